/*
 * Lists the possible source languages and previews, for the current row, the words the open page
 * holds in that language. Each change of row sends a visitor over the page and puts the collected
 * words in the label. Accepting copies the current row's code into the result, which the caller
 * reads afterwards.
 */
#include "properties/MultiLanguagesTransfertDlg.h"

#include "ui_MultiLanguagesTransfertDlg.h"

#include "canvas/WysiwygTessalineView.h"
#include "generation/SearchWordCollector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"
#include "util/CountryMessages.h"

#include <QSet>
#include <QTimer>

#include <algorithm>

MultiLanguagesTransfertDlg::MultiLanguagesTransfertDlg(QWidget *parent, const QString &editedLanguage,
                                                       const QStringList &siteLanguages, WysiwygTessalineView *view)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MultiLanguagesTransfertDlgClass>())
    , chosenLanguage(QStringLiteral("-1"))
    , view(view)
{
    ui->setupUi(this);
    // The language-independent data is offered only when a language is being edited; otherwise it
    // would itself be the target.
    if (!editedLanguage.isEmpty()) {
        auto *item = new QListWidgetItem(tr("label_unlocalized_datas"), ui->list_lang);
        item->setData(Qt::UserRole, QString());
    }
    for (const QString &code : siteLanguages) {
        if (code == editedLanguage)
            continue;
        auto *item = new QListWidgetItem(CountryMessages::languageName(code), ui->list_lang);
        item->setData(Qt::UserRole, code);
    }
    connect(ui->list_lang, &QListWidget::itemDoubleClicked, this, &MultiLanguagesTransfertDlg::onDoubleClicked);
    connect(ui->list_lang, &QListWidget::currentItemChanged, this, &MultiLanguagesTransfertDlg::onItemActivated);
}

MultiLanguagesTransfertDlg::~MultiLanguagesTransfertDlg() = default;

void MultiLanguagesTransfertDlg::accept()
{
    // With no current row the dialog is still accepted and the result stays "-1", so acceptance
    // alone does not prove that a language was chosen.
    if (QListWidgetItem *current = ui->list_lang->currentItem())
        chosenLanguage = current->data(Qt::UserRole).toString();
    QDialog::accept();
}

QString MultiLanguagesTransfertDlg::wordsInformation(const QStringList &countedWords)
{
    QSet<QString> distinct;
    for (const QString &entry : countedWords) {
        // "cat@fr:2" is cut at the colon to "cat@fr", then at the last @ to "cat". With "cat:1"
        // and "2024:5" beside it, the label counts one word. An entry without a colon is kept
        // whole, since left(-1) returns the full string.
        QString word = entry.left(entry.indexOf(QLatin1Char(':')));
        const qsizetype at = word.lastIndexOf(QLatin1Char('@'));
        if (at >= 0)
            word.truncate(at);
        // Years and other numbers are no words; "3D" is.
        bool number = false;
        word.toDouble(&number);
        if (!number)
            distinct.insert(word);
    }
    QStringList words(distinct.cbegin(), distinct.cend());
    // A QSet has no fixed order; sorting gives the same words the same text each time.
    std::sort(words.begin(), words.end());
    return tr("%1 words:<br>%2").arg(words.size()).arg(words.join(QLatin1Char(' ')));
}

void MultiLanguagesTransfertDlg::onItemActivated(QListWidgetItem *current, QListWidgetItem *)
{
    const QString code = current ? current->data(Qt::UserRole).toString() : QString();
    QStringList entries;
    // Without a view or an open page the entries stay empty and the label reports 0 words.
    WebPageData *page = view ? view->currentPage() : nullptr;
    if (page) {
        SearchWordCollector collector;
        SiteVisitor visitor;
        visitor.initSearchWordCollection(&collector);
        // The components then hand over the records of that language only.
        visitor.argument1() = code;
        page->acceptVisitor(&visitor);
        entries = collector.countedWords(code);
    }
    ui->label_text_information->setText(wordsInformation(entries));
}

void MultiLanguagesTransfertDlg::onDoubleClicked(QListWidgetItem *)
{
    // The dialog closes from the event loop, not inside the list's own signal, and the timer is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(100, this, &MultiLanguagesTransfertDlg::accept);
}
