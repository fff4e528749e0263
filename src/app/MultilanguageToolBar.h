#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class MultilanguageSettings;
class QHBoxLayout;
class StylizedButton;
class StylizedGroupButton;

// The page panel's row of language flags, led by the switch that asks for the page's language settings.
class MultilanguageToolBar : public QWidget
{
    Q_OBJECT

public:
    // The current-language string is owned by the caller, shared with it and written on a click; it must outlive the bar.
    MultilanguageToolBar(QWidget *parent, QString *currentLanguage);
    ~MultilanguageToolBar() override;

    // Only read during the call.
    void setMultilanguageSettings(MultilanguageSettings *settings);
    void setMultilanguageEnabled(bool enabled);

signals:
    void langChanged(const QString &code);
    void langDialogSettingsRequired();

protected slots:
    void changeLang();

private:
    QList<StylizedButton *> languageButtons() const;
    void refreshButtons();

    QString *currentLanguage;
    QPointer<QHBoxLayout> layout;
    QPointer<StylizedButton> settingsButton;
    QPointer<StylizedGroupButton> buttonGroup;
    bool multilanguageEnabled = false;
    // Off while the checked states are being set, so that only the user's clicks are reported.
    bool ready = false;
};
