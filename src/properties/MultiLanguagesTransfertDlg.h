#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class MultiLanguagesTransfertDlgClass;
}

class QListWidgetItem;
class WysiwygTessalineView;

// Asks from which language the open page's texts are copied into the language being edited; copies nothing itself.
class MultiLanguagesTransfertDlg : public QDialog
{
    Q_OBJECT

public:
    MultiLanguagesTransfertDlg(QWidget *parent, const QString &editedLanguage, const QStringList &siteLanguages,
                               WysiwygTessalineView *view);
    ~MultiLanguagesTransfertDlg() override;

    // "-1" while nothing is chosen; "" for the language-independent data.
    QString selectedLanguage() const { return chosenLanguage; }

    // The label text for a collector's "key:count" entries: distinct words, numbers left out.
    static QString wordsInformation(const QStringList &countedWords);

    // The form; its header is ui_MultiLanguagesTransfertDlg.h.
    Ui::MultiLanguagesTransfertDlgClass &form() { return *ui; }

public slots:
    void accept() override;

private slots:
    void onItemActivated(QListWidgetItem *current, QListWidgetItem *previous);
    void onDoubleClicked(QListWidgetItem *item);

private:
    std::unique_ptr<Ui::MultiLanguagesTransfertDlgClass> ui;
    QString chosenLanguage;
    WysiwygTessalineView *view = nullptr;
};
