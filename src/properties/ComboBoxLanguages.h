#pragma once

#include <QComboBox>
#include <QString>

// Drop-down list of the open site's languages; shown only while the site is multilingual.
class ComboBoxLanguages : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxLanguages(QWidget *parent = nullptr);
    ~ComboBoxLanguages() override;

    // Refills the entries from the open site, the default-target entry first when asked.
    void fillLanguages(bool withDefaultEntry);
    void refreshVisibility();
    // Shows a language chosen by the owner; never emits langChanged.
    void setCurrentLanguage(const QString &code);
    QString currentLanguage() const { return m_currentLanguage; }

signals:
    void langChanged(const QString &code);

private slots:
    void selectionLangChange(int index);

private:
    bool m_hasDefaultEntry = false;
    QString m_currentLanguage;
    bool m_multilanguage = false;
};
