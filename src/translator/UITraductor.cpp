/*
 * An editor window for translation files that works on one domain at a time. One model holds the
 * source language, a second the target language, and a proxy lists the first with the finished
 * state copied over from the second. Choosing a domain runs initGui, which fills the language
 * boxes and has setSourceLocale and setTargetLocale load the models. Edits go to the target model
 * through counterpart and reach the disk in saveTranslation. Release, import and export visit
 * domains by switching the domain box, so they take the same loading path and should save pending
 * edits first.
 */
#include "translator/UITraductor.h"

#include "translator/LetterPairMatrix.h"
#include "translator/MessageModel.h"
#include "translator/MessageModelProxy.h"
#include "translator/PhraseModel.h"
#include "translator/Translator.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "util/CountryMessages.h"
#include "util/CheckedSaveFile.h"
#include "widgets/DetailledView.h"
#include "widgets/DvEventFilter.h"
#include "widgets/LangageChooserDlg.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QActionGroup>
#include <QDebug>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

namespace {

// The callers compare the answer with Yes, so whatever else comes back counts as No.
int ask(QWidget *parent, const QString &text, const QString &info)
{
    return StylizedMessageBox::question(parent, QString(), text, info, QString(),
                                        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
}

void inform(QWidget *parent, const QString &text, const QString &info)
{
    StylizedMessageBox::information(parent, QString(), text, info, QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

void informTitled(QWidget *parent, const QString &title, const QString &text)
{
    StylizedMessageBox::information(parent, title, text, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

// The exchange flows of the web buttons work on this domain of the selector.
constexpr int webDomainIndex = 3;

// The last "_"-separated part of the base name: app_pt_BR.ts gives BR.
QString languageCodeOfFile(const QFileInfo &file)
{
    // The name is cut at its first dot, so app_de.old.ts gives de. Without an underscore the whole
    // base name is returned; split keeps empty parts and so has at least one piece for last.
    const QString base = file.fileName().section(QLatin1Char('.'), 0, 0);
    return base.split(QLatin1Char('_'), Qt::KeepEmptyParts).last();
}

// Blocks a widget's signals for a scope and then restores the state it found.
class SignalBlock
{
public:
    // Blocks can be nested: an inner one finds the signals blocked already and leaves them
    // blocked, so the outer one stays in force until its own scope ends.
    explicit SignalBlock(QObject *object)
        : m_object(object)
        , m_wasBlocked(object->blockSignals(true))
    {
    }
    ~SignalBlock() { m_object->blockSignals(m_wasBlocked); }

private:
    // Not owned, and used again in the destructor: the object has to outlive the scope of the
    // block.
    QObject *m_object;
    bool m_wasBlocked;
};

} // namespace

// The order of the steps matters: the form comes first, then the models, then the views that show
// them, and the connections last, because setModel gives a view a new selection model.
UITraductor::UITraductor(QWidget *parent)
    : QMainWindow(parent, Qt::Tool)
{
    ui.setupUi(this);
    // Closing the window deletes it, and the destructor then stores the session. The window
    // therefore has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);

    ui.aSeparator->setSeparator(true);
    ui.toolBar->addAction(ui.aSeparator);
    // The box stays out of sight, yet the import and export buttons still read it to choose
    // between CSV and plain text.
    ui.cbExportImportCSV->hide();

    DvEventFilter::instance()->registerEditShortcuts(this);
    setFontPixelSize(ui.tvSource, 11, false);
    setFontPixelSize(ui.tvGuesses, 11, false);
    ui.tvSource->setFocus(Qt::OtherFocusReason);

    m_pageActions = new QActionGroup(this);
    m_pageActions->addAction(ui.aTraductor);
    m_pageActions->addAction(ui.aSettings);
    m_pageActions->addAction(ui.aExport);
    m_pageActions->setExclusive(true);

    m_sourceModel = new MessageModel(this);
    m_targetModel = new MessageModel(this);
    m_guessModel = new PhraseModel(this);
    // The views work with indexes of the proxy. They have to go through mapToSource before
    // m_sourceModel can use them, and through mapFromSource on the way back.
    m_proxyModel = new MessageModelProxy(m_sourceModel, m_targetModel);

    ui.tvSource->setModel(m_proxyModel);
    ui.cbContext->setModel(m_proxyModel);
    ui.cbContext->setModelColumn(1);
    ui.tvGuesses->setModel(m_guessModel);
    ui.tvGuesses->setColumnHidden(2, true);

    // The two detail views take rows 0 and 5 across both columns, so the form must use a grid
    // layout for this box and leave these rows to them.
    auto *grid = qobject_cast<QGridLayout *>(ui.gbTranslation->layout());
    m_sourceTextView = new DetailledView(this);
    m_sourceTextView->setAutoResizeWindow(false);
    m_sourceTextView->setTitle(tr("Source Text..."));
    m_sourceTextView->setDetailWidget(ui.teTargetSourceText);
    grid->addWidget(m_sourceTextView, 0, 0, 1, 2);
    m_guessesView = new DetailledView(this);
    m_guessesView->setAutoResizeWindow(false);
    m_guessesView->setTitle(tr("Guesses..."));
    m_guessesView->setDetailWidget(ui.tvGuesses);
    grid->addWidget(m_guessesView, 5, 0, 1, 2);

    m_applyGroup = new StylizedGroupButton(this, Qt::Horizontal);
    m_applyGroup->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_releaseApplyButton = new StylizedButton(m_applyGroup);
    m_releaseApplyButton->setToolTip(tr("Release and Apply Target"));
    setEmbossedIcon(m_releaseApplyButton, QPixmap(QStringLiteral(":/icons/refresh.png")));
    m_applySourceButton = new StylizedButton(m_applyGroup);
    m_applySourceButton->setToolTip(tr("Apply Source"));
    m_applyTargetButton = new StylizedButton(m_applyGroup);
    m_applyTargetButton->setToolTip(tr("Apply Target"));
    m_applyGroup->addButton(m_releaseApplyButton);
    m_applyGroup->addButton(m_applySourceButton);
    m_applyGroup->addButton(m_applyTargetButton);
    // A widget in a tool bar is shown and hidden through the action returned here, not through the
    // widget itself, so the action is kept for updateLabelInformations.
    m_applyGroupAction = ui.toolBar->addWidget(m_applyGroup);

    // An item view receives its mouse events on the viewport; a filter on the list widget itself
    // would not see the presses and moves that start a drag.
    ui.lwExport->viewport()->installEventFilter(this);

    connect(m_releaseApplyButton, &StylizedButton::clicked, this, &UITraductor::sbApply_clicked);
    connect(m_applySourceButton, &StylizedButton::clicked, this, &UITraductor::sbApplySource_clicked);
    connect(m_applyTargetButton, &StylizedButton::clicked, this, &UITraductor::sbApplyTarget_clicked);
    // This selection model was created by the setModel call above. Another model set on the view
    // later would need this connection made anew.
    connect(ui.tvSource->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &UITraductor::tvSource_currentChanged);
    // A change of domain reloads everything through initGui, which takes no index and reads the
    // current mask from the box instead.
    connect(ui.cbMasks, qOverload<int>(&QComboBox::currentIndexChanged), this, &UITraductor::initGui);
    connect(m_targetModel, &MessageModel::modifiedChanged, ui.aSave, &QAction::setEnabled);
    // The opener is reached by the slot's name alone; this window knows nothing more of it.
    if (parent)
        connect(this, SIGNAL(applyTranslationRequested(QString)), parent, SLOT(retranslateApplication(QString)));
    connect(ui.cbDeveloperInterface, &QCheckBox::clicked, this, &UITraductor::setDeveloperInterface);
    connect(ui.cbAdvancedInterface, &QCheckBox::clicked, this, &UITraductor::setAdvancedInterface);

    // Triggering the action checks its button and takes the same way as a click, so the button and
    // the page shown agree from the start.
    ui.aTraductor->activate(QAction::Trigger);
    initIgnoredSourceTexts();
}

// Stores the session, provided that setSettingsFilePath was given a path. The widgets and models
// are still alive here, since the QObject base class deletes the children only after this body has
// run.
UITraductor::~UITraductor()
{
    if (m_settingsFilePath.isEmpty())
        return;
    m_settings.sourceLocale = sourceLocale();
    m_settings.targetLocale = targetLocale();
    m_settings.showFinished = ui.cbShowFinished->isChecked();
    m_settings.showContext = ui.cbShowContext->isChecked();
    m_settings.mask = currentFilesMask();
    // The selection belongs to the proxy and is mapped before the source model is asked for its
    // message. The context name and source text are stored rather than a row, since rows change
    // with the files.
    const QModelIndex selected = firstSelectedIndex();
    const QModelIndex sourceIndex = selected.isValid() ? m_proxyModel->mapToSource(selected) : QModelIndex();
    // With nothing or a context selected, the message read at start is kept.
    if (MessageItem *message = sourceIndex.isValid() ? m_sourceModel->messageItem(sourceIndex) : nullptr) {
        m_settings.context = message->context()->name();
        m_settings.sourceText = message->sourceText();
    }
    m_settings.targetViewDetailled = m_sourceTextView->isDetailled();
    m_settings.guessesViewDetailled = m_guessesView->isDetailled();
    m_settings.developerInterface = isDeveloperInterface();
    m_settings.advancedInterface = isAdvancedInterface();
    m_settings.saveToFile(m_settingsFilePath, QStringLiteral("Session"));
}

// Call this after setFilesMask, because the saved mask is looked up in the domain box. The two
// languages are just remembered here; initGui applies them when it loads the files.
void UITraductor::setSettingsFilePath(const QString &path)
{
    m_settingsFilePath = path;
    if (path.isEmpty())
        return;
    m_settings.loadFromFile(path, QStringLiteral("Session"));

    {
        // Choosing the saved domain must not reload it: the opener loads once everything is set.
        SignalBlock block(ui.cbMasks);
        QString mask = m_settings.mask;
        // A mask that was never saved, or that the box no longer offers, gives way to the first
        // domain.
        if (mask.isEmpty() || ui.cbMasks->findData(mask, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            mask = ui.cbMasks->itemData(0, Qt::UserRole).toString();
        ui.cbMasks->setCurrentIndex(ui.cbMasks->findData(mask, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }

    // The codes become part of file names later on, so what the settings file holds goes through
    // usableLanguageCode first.
    m_sourceLocale = TranslatorSettings::usableLanguageCode(m_settings.sourceLocale);
    m_targetLocale = TranslatorSettings::usableLanguageCode(m_settings.targetLocale);

    ui.cbShowFinished->setChecked(m_settings.showFinished);
    // Set directly as well, because the check box reports a toggle only when its state really
    // changes.
    m_proxyModel->setShowFinished(ui.cbShowFinished->isChecked());
    ui.cbShowContext->setChecked(m_settings.showContext);
    m_sourceTextView->setDetailled(m_settings.targetViewDetailled);
    m_guessesView->setDetailled(m_settings.guessesViewDetailled);
    setDeveloperInterface(m_settings.developerInterface);
    setAdvancedInterface(m_settings.advancedInterface);
}

// ---- release and apply

bool UITraductor::releaseDomain(int index)
{
    // A domain other than the shown one is loaded first, which creates a missing target file.
    ui.cbMasks->setCurrentIndex(index);

    // A mask holds a star in place of the language code: with app_*.ts and the code fr, the target
    // file is app_fr.ts and the compiled file app_fr.qm. Each replacement works on a copy, since
    // replace changes the string it is called on.
    const QString pattern = currentFilesMask();
    const QString code = ui.cbTSTarget->currentData(Qt::UserRole).toString();
    const QString englishWorking = m_targetPath + QString(pattern).replace(QLatin1Char('*'), QLatin1String("en"));
    const QString englishReference = m_sourcePath + QString(pattern).replace(QLatin1Char('*'), QLatin1String("en"));
    const QString targetPath = m_targetPath + QString(pattern).replace(QLatin1Char('*'), code);
    const QString compiledPath = m_qmPath
        + QString(pattern).replace(QLatin1Char('*'), code).replace(QLatin1String(".ts"), QLatin1String(".qm"),
                                                                    Qt::CaseInsensitive);

    MessageModel english(this);
    // The English file in the target folder comes first, so the user's own changes to it count.
    // The reference file is read only when that one cannot be loaded.
    if (!english.load(englishWorking) && !english.load(englishReference)) {
        inform(window(), tr("Can't load english translation"), tr("Release aborted."));
        return false;
    }
    // The target is read from disk, not taken from the editor's model, so pending edits have to be
    // saved before this method is called. The changes made below stay in this temporary model:
    // nothing here writes them back to the target file.
    MessageModel target(this);
    if (!target.load(targetPath)) {
        inform(window(), tr("Can't load temporary translation"), tr("Release aborted."));
        return false;
    }

    // What the target language has not finished shows in English rather than as its source text;
    // texts carrying style markup are left out so that their source shows as it is.
    for (ContextItem *context : target.contexts()) {
        for (MessageItem *message : context->messages()) {
            if (!message->isFinished()) {
                // Messages are matched by context and source text. Without an English match the
                // unfinished message stays as it was loaded.
                if (MessageItem *original = english.findMessage(context->name(), message->sourceText(), QString()))
                    message->setTranslation(original->translation());
            }
            if (message->sourceText().contains(QLatin1String("font-size"), Qt::CaseInsensitive))
                message->setType(TranslationMessage::Obsolete);
        }
    }

    // The compiled folder is the user's own, which a fresh home does not have yet.
    if (!QFileInfo(compiledPath).absoluteDir().exists())
        QDir().mkpath(QFileInfo(compiledPath).absolutePath());
    if (!target.release(compiledPath, false, false, QmSaveCompact)) {
        inform(window(), tr("Can't release to: %1").arg(compiledPath), tr("The release file can't be created."));
        return false;
    }
    return true;
}

bool UITraductor::releaseAllDomains()
{
    // Saving comes first for two reasons: releaseDomain reads the files on disk, and moving to
    // another domain with unsaved edits would bring up a question.
    if (!saveTranslation())
        return false;
    // The shown domain is restored after a full run. When a domain fails, the method returns at
    // once: that domain stays selected, and the ones before it have been released already.
    const int shown = ui.cbMasks->currentIndex();
    for (int i = 0; i < ui.cbMasks->count(); ++i) {
        if (!releaseDomain(i))
            return false;
    }
    // Without any domain a combo box still reports a change to "none", which would reload.
    if (ui.cbMasks->currentIndex() != shown)
        ui.cbMasks->setCurrentIndex(shown);
    return true;
}

void UITraductor::sbApply_clicked()
{
    // The program is asked to switch languages only after every domain was released, so a failed
    // release leaves it as it is.
    if (releaseAllDomains())
        emit applyTranslationRequested(ui.cbTSTarget->currentData(Qt::UserRole).toString());
}

void UITraductor::sbApplySource_clicked()
{
    emit applyTranslationRequested(ui.cbTSSource->currentData(Qt::UserRole).toString());
}

void UITraductor::sbApplyTarget_clicked()
{
    // Nothing is saved or released first, unlike in sbApply_clicked.
    emit applyTranslationRequested(ui.cbTSTarget->currentData(Qt::UserRole).toString());
}

// ---- exchange files

void UITraductor::on_pbWebImport_clicked()
{
    if (ui.cbExportImportCSV->isChecked())
        importWebCsv();
    else
        importWebText();
}

void UITraductor::on_pbAppImport_clicked()
{
    if (ui.cbExportImportCSV->isChecked())
        importAppCsv();
    else
        importAppText();
}

void UITraductor::on_pbWebExport_clicked()
{
    if (ui.cbExportImportCSV->isChecked())
        exportWebCsv();
    else
        exportWebText();
}

void UITraductor::on_pbAppExport_clicked()
{
    if (ui.cbExportImportCSV->isChecked())
        exportAppCsv();
    else
        exportAppText();
}

void UITraductor::importWebCsv()
{
    importExchange(ExchangeFormat::Csv, true);
}

void UITraductor::importAppCsv()
{
    importExchange(ExchangeFormat::Csv, false);
}

void UITraductor::exportWebCsv()
{
    exportExchange(ExchangeFormat::Csv, true);
}

void UITraductor::exportAppCsv()
{
    exportExchange(ExchangeFormat::Csv, false);
}

void UITraductor::importWebText()
{
    importExchange(ExchangeFormat::Text, true);
}

void UITraductor::importAppText()
{
    importExchange(ExchangeFormat::Text, false);
}

void UITraductor::exportWebText()
{
    exportExchange(ExchangeFormat::Text, true);
}

void UITraductor::exportAppText()
{
    exportExchange(ExchangeFormat::Text, false);
}

// Reads the exchange file completely before a domain is touched, then fills in the translations,
// saves, releases and asks the program to show the result. With web set, just the web domain takes
// part; otherwise each domain in the box does.
void UITraductor::importExchange(ExchangeFormat format, bool web)
{
    const bool csv = format == ExchangeFormat::Csv;
    const QString title = csv ? tr("CSV Import...") : tr("Text Import...");
    ExchangeMap map;
    // A cancelled file dialog and a file that cannot be read both end here, and the latter has
    // shown its own message.
    if (!(csv ? readCsvFile(web, map) : readTextFile(web, map)))
        return;
    // Moving to another domain with unsaved edits would ask the user about them, so they are
    // written now.
    saveTranslation();

    bool imported = false;
    QString applied;
    if (web) {
        applyExchangeMap(webDomainIndex, map);
        // The order counts: releaseDomain compiles what is on disk, so the save has to succeed
        // first. If it fails, the release is not tried.
        imported = saveTranslation() && releaseDomain(webDomainIndex);
        // A web import asks for the program's current language again, whereas a full import
        // switches the program to the target language.
        applied = Translations::currentLanguage();
    } else {
        for (int i = 0; i < ui.cbMasks->count(); ++i)
            applyExchangeMap(i, map);
        imported = releaseAllDomains();
        applied = ui.cbTSTarget->currentData(Qt::UserRole).toString();
    }
    if (imported) {
        emit applyTranslationRequested(applied);
        informTitled(this, title, tr("The translations were imported successfully."));
    } else {
        // Whatever failed has shown its own message already.
        informTitled(this, title, tr("Failed to import the translations."));
    }
}

void UITraductor::exportExchange(ExchangeFormat format, bool web)
{
    const bool csv = format == ExchangeFormat::Csv;
    const QString fileName = csv ? chooseCsvExportFile(web) : chooseTextExportFile(web);
    if (fileName.isEmpty())
        return;
    // No is the preset answer, and whatever is not Yes leaves the finished translations out.
    const bool exportFinished =
        StylizedMessageBox::question(window(), QString(), tr("Export finished translations ?"),
                                     tr("If you click \"No\", only untranslated items will be exported."), QString(),
                                     QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
        == QDialogButtonBox::Yes;

    // One map serves all domains visited, so a text that occurs in several of them becomes a
    // single entry in the file.
    ExchangeMap map;
    QStringList report;
    int words = 0;
    int nonBlankCharacters = 0;
    int characters = 0;
    saveTranslation();
    if (web) {
        collectExchangeMap(webDomainIndex, map, report, words, nonBlankCharacters, characters, exportFinished);
    } else {
        for (int i = 0; i < ui.cbMasks->count(); ++i)
            collectExchangeMap(i, map, report, words, nonBlankCharacters, characters, exportFinished);
    }
    // A failed write has shown its own message, so neither the report nor the success box follows.
    if (!(csv ? writeCsvFile(fileName, map) : writeTextFile(fileName, map)))
        return;
    // Texts that deserve a look are exported all the same; the report about them goes to the log,
    // not to a box.
    if (!report.isEmpty())
        qWarning() << report.join(QLatin1Char('\n'));
    informTitled(this, csv ? tr("CSV Export...") : tr("Text Export..."),
                 tr("The translations were exported successfully.") + QStringLiteral("\n\n") + tr("Messages exported: %1.").arg(words));
}

// Fills one domain from the exchange map and saves it. Entries are looked up by the source
// language's text, so a single entry fills each message that shows this text, whatever its
// context.
void UITraductor::applyExchangeMap(int domainIndex, const ExchangeMap &map)
{
    // When this is another domain, initGui runs within this call and reloads both models, so the
    // loop below already sees the new domain.
    ui.cbMasks->setCurrentIndex(domainIndex);
    for (MessageIterator it(m_sourceModel); MessageItem *message = it.current(); it.next()) {
        if (message->isObsolete())
            continue;
        const auto entry = map.constFind(message->translation());
        if (entry == map.constEnd())
            continue;
        MessageItem *target = counterpart(message);
        // The target file may lack a message the source file has. It is then created, together
        // with its context if that is missing too.
        if (!target) {
            qWarning() << "Create item" << message->sourceText() << message->comment();
            ContextItem *context = m_targetModel->findContext(message->context()->name());
            if (!context)
                context = m_targetModel->createContext(message->context()->name(), message->context()->comment());
            TranslationMessage data = message->message();
            // Created unfinished, so that finishing it below keeps the context's count right.
            data.setType(TranslationMessage::Unfinished);
            target = m_targetModel->createMessage(data, message->sourceText(), message->comment(), context);
        }
        target->setTranslation(entry->translation);
        // An entry with an empty translation counts too: it clears the target text and marks the
        // message unfinished. A message whose text is not in the map keeps what it has.
        target->setFinished(!entry->translation.isEmpty());
    }
    // The flag is set even when nothing matched, so the file is written again in any case.
    m_targetModel->setModified(true);
    m_targetModel->resetModel();
    // The source messages carry a copy of the finished state for the list. It has to be renewed
    // before the proxy filters and sorts again.
    updateSourceStatus();
    m_proxyModel->invalidate();
    // Saved here, before the caller moves on to the next domain, so that the switch finds nothing
    // pending to ask about.
    saveTranslation();
}

// Adds the texts of one domain to the map. The map, the report and the counters are added to, not
// reset, so a caller can run through several domains with the same ones.
void UITraductor::collectExchangeMap(int domainIndex, ExchangeMap &map, QStringList &report, int &words,
                                     int &nonBlankCharacters, int &characters, bool exportFinished)
{
    ui.cbMasks->setCurrentIndex(domainIndex);
    auto addBlock = [&report](const MessageItem *message, const QString &translation) {
        report << QStringLiteral("--------------------------")
               << QStringLiteral("Context: '%1'").arg(message->context()->name())
               << QStringLiteral("Source Text: '%1'").arg(message->sourceText())
               << QStringLiteral("Translation: '%1'").arg(translation);
    };
    for (MessageIterator it(m_sourceModel); MessageItem *message = it.current(); it.next()) {
        if (message->isObsolete())
            continue;
        // The comparison uses the trimmed text and minds case: " px " is left out, "PX" is not.
        if (m_ignoredSourceTexts.contains(message->sourceText().trimmed(), Qt::CaseSensitive))
            continue;
        const QString key = message->translation();
        const QString trimmedKey = key.trimmed();
        bool isNumber = false;
        // The number itself is of no interest, just whether the text is one: 42 is reported as
        // suspicious, 42 px is not.
        trimmedKey.toInt(&isNumber, 10);
        bool suspicious = isNumber || trimmedKey.contains(QLatin1String("qrichtext")) || trimmedKey != key;
        // Suspicious texts are reported but still exported. An empty one is reported and skipped,
        // because it could not serve as a key for the import.
        if (suspicious || trimmedKey.isEmpty()) {
            addBlock(message, key);
            if (trimmedKey.isEmpty())
                continue;
        }
        QString translation;
        if (MessageItem *target = counterpart(message)) {
            // This test comes after the report, so a finished message that is left out may still
            // appear there.
            if (target->isFinished() && !exportFinished)
                continue;
            translation = target->translation();
            // A lost keyboard accelerator.
            if (!suspicious && key.contains(QLatin1Char('&')) && !translation.contains(QLatin1Char('&')))
                suspicious = true;
            if (suspicious)
                addBlock(target, translation);
        }
        // Texts that are equal in the source language share one entry. The first translation that
        // is not empty stays; later ones just raise the count.
        ExchangeEntry &entry = map[key];
        if (entry.translation.isEmpty()) {
            entry.translation = translation;
            countWords(message->sourceText(), &words, &nonBlankCharacters, &characters);
        }
        ++entry.count;
    }
}

QString UITraductor::exchangeFileName(bool web, const QString &extension) const
{
    // Exchange files live with the user's documents until the user picks another folder.
    QString folder = m_settings.csvImportExportFolder;
    // A remembered folder that has since gone is not offered. The name is appended directly, so
    // whichever folder is used here has to end with a slash.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = chooserStartFolder(DocumentsFolder);
    else if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // From en to fr with the extension .csv the name is localization_en_fr.csv, or
    // web_localization_en_fr.csv for the web domain.
    return folder + (web ? QStringLiteral("web_") : QString())
        + QStringLiteral("localization_") + m_sourceLocale + QLatin1Char('_') + m_targetLocale + extension;
}

void UITraductor::rememberExchangeFolder(const QString &fileName)
{
    // The slash is added just where it is missing, because the root folder already ends with one.
    // The folder reaches the settings file when the window is destroyed.
    QString folder = QFileInfo(fileName).absolutePath();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_settings.csvImportExportFolder = folder;
}

bool UITraductor::writeExchangeFile(const QString &fileName, const QByteArray &bytes, const QString &title)
{
    // A failed export leaves the file it would replace as it was.
    CheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        informTitled(this, title, tr("Can't open file for writing, cancel."));
        return false;
    }
    file.write(bytes);
    // The file counts as written only if the commit succeeds, so its result is checked and not
    // just that of open.
    if (!file.commitOrCancel()) {
        informTitled(this, title, tr("Can't write in file, cancel."));
        return false;
    }
    return true;
}

// Shows its own message on failure and leaves the text untouched; it is filled only when true is
// returned.
bool UITraductor::readExchangeFile(const QString &fileName, const QString &title, QString *text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        informTitled(this, title, tr("Can't open file for reading, cancel."));
        return false;
    }
    QByteArray bytes = file.readAll();
    // Decoding would go on past a NUL; whatever follows one is not text.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    *text = QString::fromUtf8(bytes);
    return true;
}

QString UITraductor::csvQuote(const QString &text)
{
    // Each field is quoted, whether it needs it or not, so commas and line feeds inside are kept.
    // A quotation mark inside is doubled, which parseCsv undoes.
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool UITraductor::writeCsvFile(const QString &fileName, const ExchangeMap &map)
{
    QByteArray bytes;
    // One record per entry, with the source language's text first and the translation second. The
    // count of an entry is not written.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        bytes += (csvQuote(it.key()) + QLatin1Char(',') + csvQuote(it->translation)).toUtf8() + '\n';
    return writeExchangeFile(fileName, bytes, tr("CSV Export..."));
}

QString UITraductor::chooseCsvExportFile(bool web)
{
    const QString fileName = ModalRunner::getSaveFileName(this, tr("Choose a file for exporting the translations"),
                                                          exchangeFileName(web, QStringLiteral(".csv")),
                                                          QStringLiteral("Text CSV (*.csv);;All Files (*)"));
    if (!fileName.isEmpty())
        rememberExchangeFolder(fileName);
    return fileName;
}

// Returns false both for a cancelled dialog and for a file that cannot be read. The map is
// replaced only on success.
bool UITraductor::readCsvFile(bool web, ExchangeMap &map)
{
    const QString fileName = ModalRunner::getOpenFileName(this, tr("Choose a file for importing the translations"),
                                                          exchangeFileName(web, QStringLiteral(".csv")),
                                                          QStringLiteral("Text CSV (*.csv);;All Files (*)"));
    if (fileName.isEmpty())
        return false;
    rememberExchangeFolder(fileName);
    QString text;
    if (!readExchangeFile(fileName, tr("CSV Import..."), &text))
        return false;
    map = parseCsv(text);
    return true;
}

ExchangeMap UITraductor::parseCsv(const QString &text)
{
    // Fields are quoted (with doubled quotation marks inside) or bare; records end with LF or
    // CR LF outside quotation marks, as spreadsheets save them.
    ExchangeMap map;
    const qsizetype size = text.size();
    // Spreadsheets may begin a UTF-8 file with a byte order mark; left in place, it would become
    // part of the first key.
    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    // A carriage return alone does not end a record and stays in the field. The position passed in
    // must lie inside the text, which the callers check first.
    auto atLineEnd = [&](qsizetype at) {
        return text.at(at) == QLatin1Char('\n')
            || (text.at(at) == QLatin1Char('\r') && at + 1 < size && text.at(at + 1) == QLatin1Char('\n'));
    };
    QStringList record;
    // Stores the first two fields of a finished record and ignores further ones. Records with a
    // single field or a blank first field are dropped, and a repeated key takes the later
    // translation.
    auto endRecord = [&] {
        if (record.size() >= 2 && !record.at(0).trimmed().isEmpty())
            map[record.at(0)].translation = record.at(1);
        record.clear();
    };
    // Each pass reads one field and what ends it. For "x, y",z and a line feed, the first pass
    // yields x, y and steps over the comma after the quotation mark; the second yields z, steps
    // over the line feed and stores the pair.
    while (i < size) {
        // Remembered so that a bare field can be read again from here with its leading blanks,
        // while blanks before a quotation mark are dropped.
        qsizetype start = i;
        while (i < size && isBlank(text.at(i)))
            ++i;
        QString field;
        if (i < size && text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < size) {
                if (text.at(i) == QLatin1Char('"')) {
                    // Two marks in a row stand for one mark inside the field; a single one closes
                    // it. When the closing mark is missing, the field runs to the end of the text.
                    if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i++);
            }
            while (i < size && isBlank(text.at(i)))
                ++i;
            // Anything stray after the closing mark stays with the field.
            while (i < size && text.at(i) != QLatin1Char(',') && !atLineEnd(i))
                field += text.at(i++);
        } else {
            i = start;
            while (i < size && text.at(i) != QLatin1Char(',') && !atLineEnd(i))
                field += text.at(i++);
        }
        record << field;
        if (i >= size)
            break;
        if (text.at(i) == QLatin1Char(',')) {
            ++i;
            // A comma at the very end still opens an empty last field.
            if (i >= size)
                record << QString();
            continue;
        }
        // A record ends with CR LF or LF, so either two characters or one are stepped over.
        i += text.at(i) == QLatin1Char('\r') ? 2 : 1;
        endRecord();
    }
    // Stores a last record that has no line end. After a final line end the record is empty and
    // nothing is added.
    endRecord();
    return map;
}

QString UITraductor::textEscape(const QString &text)
{
    // An entry has to stay on a single line, because parseText takes each line feed in the file as
    // the end of one.
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

bool UITraductor::writeTextFile(const QString &fileName, const ExchangeMap &map)
{
    QByteArray bytes;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        bytes += (textEscape(it.key()) + QLatin1Char('=') + textEscape(it->translation)).toUtf8() + '\n';
    return writeExchangeFile(fileName, bytes, tr("Text Export..."));
}

QString UITraductor::chooseTextExportFile(bool web)
{
    const QString fileName = ModalRunner::getSaveFileName(this, tr("Choose a file for exporting the translations"),
                                                          exchangeFileName(web, QStringLiteral(".txt")),
                                                          QStringLiteral("Text (*.txt);;All Files (*)"));
    if (!fileName.isEmpty())
        rememberExchangeFolder(fileName);
    return fileName;
}

bool UITraductor::readTextFile(bool web, ExchangeMap &map)
{
    const QString fileName = ModalRunner::getOpenFileName(this, tr("Choose a file for importing the translations"),
                                                          exchangeFileName(web, QStringLiteral(".txt")),
                                                          QStringLiteral("Text (*.txt);;All Files (*)"));
    if (fileName.isEmpty())
        return false;
    rememberExchangeFolder(fileName);
    QString text;
    // The map is still as the caller passed it when reading fails.
    if (!readExchangeFile(fileName, tr("Text Import..."), &text))
        return false;
    map = parseText(text);
    return true;
}

ExchangeMap UITraductor::parseText(const QString &text)
{
    ExchangeMap map;
    // A text that ends with a line feed gives an empty last piece. Even an empty text gives one
    // piece, so removeLast has something to remove.
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only lines that end with a line feed count.
    lines.removeLast();
    for (QString line : std::as_const(lines)) {
        // The split took the line feed away. It is put back so that the endings tested below look
        // as they do in the file.
        line += QLatin1Char('\n');
        line.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
        // Just the real line end is cut off. A line feed that came from an escaped one at the end
        // of the translation stays, since at most one is removed.
        if (line.endsWith(QLatin1String("\r\n")))
            line.chop(2);
        else if (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        // A line "Open=" gives one piece, and its translation is then empty. A line "a=b=c" stores
        // b for a, logs a warning and drops c.
        const QStringList pieces = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (pieces.size() > 2)
            qWarning() << "More than one = in the imported line:" << line;
        map[pieces.value(0)].translation = pieces.value(1);
    }
    return map;
}

// Texts that look the same in all languages or are not meant for translators. collectExchangeMap
// compares them with trimmed texts, so an entry with blanks around it would not match.
void UITraductor::initIgnoredSourceTexts()
{
    m_ignoredSourceTexts << QStringLiteral("Quorvastelle") << QStringLiteral("Euro") << QStringLiteral("X:")
                         << QStringLiteral("Y:") << QStringLiteral("px") << QStringLiteral("<-")
                         << QStringLiteral("->") << QStringLiteral("Ctrl+Shift+P") << QStringLiteral("Shift+F3")
                         << QStringLiteral("F3") << QStringLiteral("TRANSLATOR_HIDE_IN_STANDARD")
                         << QStringLiteral("Ctrl++") << QStringLiteral("Ctrl+-") << QStringLiteral("Ctrl+A")
                         << QStringLiteral("Ctrl+F") << QStringLiteral("Ctrl+I") << QStringLiteral("Ctrl+S")
                         << QStringLiteral("Ctrl+T") << QStringLiteral("10 MB of 100 MB completed")
                         << QStringLiteral("2 / 5 files") << QStringLiteral("24% of 100MB (Copying...)")
                         << QStringLiteral("5 MB/s (00:00:15 remaining)") << QStringLiteral("< S E P A R A T O R >")
                         << QStringLiteral("W:") << QStringLiteral("H:") << QStringLiteral("Plugins")
                         << QStringLiteral("0 B") << QStringLiteral("0 / 1 dirs");
}

bool UITraductor::isTranslationModified() const
{
    return m_targetModel->isModified();
}

QString UITraductor::currentFilesMask() const
{
    return ui.cbMasks->currentData(Qt::UserRole).toString();
}

// QWidget's method of this name is not virtual, so a call through a QWidget pointer does not come
// here and leaves the button group as it is.
void UITraductor::setEnabled(bool enabled)
{
    QMainWindow::setEnabled(enabled);
    if (enabled)
        m_applyGroup->setEnabled(true);
}

// File names are appended to this path as they are, so it has to end with a slash.
void UITraductor::setSourcePath(const QString &path)
{
    m_sourcePath = path;
}

// As with the source path, a slash is expected at the end. The folder itself may be missing, as
// initGui creates it.
void UITraductor::setTargetPath(const QString &path)
{
    m_targetPath = path;
    ui.lTargetPathInfos->setText(path);
}

void UITraductor::setFilesMask(const QStringList &mask)
{
    if (mask == m_filesMask)
        return;
    m_filesMask = mask;
    // Filling the box would otherwise select the first entry and load it at once, before paths and
    // languages are set.
    SignalBlock block(ui.cbMasks);
    ui.cbMasks->clear();
    for (const QString &entry : mask) {
        // An entry holds the name shown and the mask, separated by a bar: "Program|app_*.ts" shows
        // Program and stores app_*.ts. Without a bar the mask stays empty.
        const QStringList parts = entry.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        ui.cbMasks->addItem(parts.value(0), parts.value(1));
    }
}

// Needs a slash at the end too; releaseDomain creates the folder when it is missing.
void UITraductor::setQmPath(const QString &path)
{
    m_qmPath = path;
}

void UITraductor::setDeveloperInterface(bool on)
{
    m_developerInterface = on;
    m_proxyModel->setDeveloperInterface(on);
    m_sourceTextView->setVisible(on);
    m_guessesView->setVisible(on);
    // Setting the state from code does not emit clicked, the signal this method is connected to,
    // so it does not call itself.
    ui.cbDeveloperInterface->setChecked(on);
}

void UITraductor::setAdvancedInterface(bool on)
{
    m_advancedInterface = on;
    ui.toolBar->setVisible(on);
    ui.lInformations->setVisible(on);
    ui.cbDeveloperInterface->setVisible(on);
    ui.gbStatisticsInfos->setVisible(on);
    // The tool bar is hidden now and with it the buttons that change pages, so the settings page
    // is brought up.
    if (!on)
        ui.aSettings->activate(QAction::Trigger);
    ui.cbAdvancedInterface->setChecked(on);
}

// These languages are offered as targets even when they have no file, and deleting their files
// does not remove them from the box. The list takes effect the next time initGui fills the box.
void UITraductor::setPredefinedLanguages(const QStringList &codes)
{
    m_predefinedLanguages = codes;
}

void UITraductor::setTranslationModified(bool modified)
{
    m_targetModel->setModified(modified);
}

void UITraductor::on_toolBar_actionTriggered(QAction *action)
{
    // The tool bar also reports actions that are not pages, such as saving; they have their own
    // handling.
    if (!m_pageActions->actions().contains(action))
        return;
    if (action == ui.aTraductor)
        ui.swPages->setCurrentWidget(ui.wTraductor);
    else if (action == ui.aSettings)
        ui.swPages->setCurrentWidget(ui.wSettings);
    else if (action == ui.aExport)
        ui.swPages->setCurrentWidget(ui.wExport);
}

void UITraductor::on_aSave_triggered()
{
    saveTranslation();
}

// Statistics and packages are brought up to date when their page opens. Opening the export page
// therefore writes the package files anew.
void UITraductor::on_swPages_currentChanged(int index)
{
    if (ui.swPages->widget(index) == ui.wSettings)
        updateLabelInformations();
    else if (ui.swPages->widget(index) == ui.wExport)
        updatePackages();
}

void UITraductor::on_cbShowContext_toggled(bool checked)
{
    ui.tvSource->setColumnHidden(1, !checked);
}

// The caller takes over the returned object; in eventFilter the drag becomes its owner.
QMimeData *UITraductor::packagesMimeData() const
{
    QList<QUrl> urls;
    const QList<QListWidgetItem *> selected = ui.lwExport->selectedItems();
    for (QListWidgetItem *item : selected)
        urls.append(QUrl::fromLocalFile(item->data(Qt::UserRole).toString()));
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

bool UITraductor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.lwExport->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // A press with another button, or without a selected package, must not leave the
            // starting point of an earlier drag behind.
            m_dragStartPosition = QPoint(0, 0);
            if (mouse->button() == Qt::LeftButton && !ui.lwExport->selectedItems().isEmpty())
                m_dragStartPosition = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // A drag starts when the left button alone is held and the pointer has moved further
            // than the system's drag distance, so a slightly shaky click stays a click.
            if (mouse->buttons() == Qt::LeftButton && !ui.lwExport->selectedItems().isEmpty()
                && (mouse->position().toPoint() - m_dragStartPosition).manhattanLength()
                    > QApplication::startDragDistance()) {
                // Has to live on the heap: Qt deletes the drag object by itself once the drag is
                // over.
                auto *drag = new QDrag(this);
                drag->setMimeData(packagesMimeData());
                drag->exec(Qt::CopyAction);
            }
        }
    }
    // The events go on to the list as usual, so clicking and selecting keep working.
    return QMainWindow::eventFilter(watched, event);
}

// ---- translation packages

namespace {

// Used in two ways: as a filter for listing the packages, and with the star replaced by a code as
// the name of one.
const QString packagePattern = QStringLiteral("translation_*.zip");

void showZipError(const QString &step, QuaZip *zip)
{
    StylizedMessageBox::information(nullptr, QString(), QStringLiteral("%1:\n%2").arg(step).arg(zip->getZipError()),
                                    QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// Appends one file to a package that is already open for writing. The errors are shown here, so
// the caller can go on with the next file.
bool addFileToZip(const QFileInfo &file, QuaZip *zip)
{
    QFile input(file.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly)) {
        showZipError(QStringLiteral("zipFile:iFile.open()"), zip);
        return false;
    }
    QuaZipFile entry(zip);
    // The bare name: nothing unpacked from a package can land outside the folder it is unpacked in.
    const QuaZipNewInfo info(file.fileName(), file.absoluteFilePath());
    // The negative window size asks zlib for raw deflate data without its own header, which is the
    // form a zip entry holds.
    if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION, false, -MAX_WBITS, 8,
                    Z_DEFAULT_STRATEGY)) {
        showZipError(QStringLiteral("zipFile:zFile.open()"), zip);
        return false;
    }
    // Copies in pieces of 64 KiB so that a large file need not fit in memory. A read error gives
    // an empty piece and ends the loop early; the test for the end of the input then finds it.
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(64 * 1024);
        if (chunk.isEmpty() || entry.write(chunk) != chunk.size())
            break;
    }
    if (entry.getZipError() != 0 || !input.atEnd()) {
        showZipError(QStringLiteral("zipFile:zFile.write()"), zip);
        return false;
    }
    // Closing writes the compressed data still held back, so errors can appear here that the
    // writes did not show.
    entry.close();
    if (entry.getZipError() != 0) {
        showZipError(QStringLiteral("zipFile:zFile.close()"), zip);
        return false;
    }
    return true;
}

} // namespace

// Writes one package for each language with files in the target folder, then fills the list from
// the packages found on disk. Trouble with one language is shown and the loop goes on with the
// next.
void UITraductor::updatePackages()
{
    // The conditions run in order: the question appears only with unsaved edits, the save is tried
    // only after a Yes, and the message follows only if it fails. The packages are built in each
    // case, from the files on disk.
    if (isTranslationModified()
        && ask(window(), tr("The translation has been modified. Save it?"),
               tr("If you click on \"no\" the zipped file will not content uptodate translations."))
            == QDialogButtonBox::Yes
        && !saveTranslation())
        inform(window(), tr("Can't save current translation."),
               tr("The zipped file will not content uptodate translations."));

    ui.lwExport->clear();
    const QString archivePattern = m_targetPath + packagePattern;
    // Every language that has a target file gets its package, also one the language list does
    // not offer now (a file of another domain, a language added by mistake): so each can be removed.
    QStringList codes;
    for (int i = 0; i < ui.cbTSTarget->count(); ++i)
        codes << ui.cbTSTarget->itemData(i, Qt::UserRole).toString();
    for (const QString &code : targetFileCodes()) {
        if (!codes.contains(code))
            codes << code;
    }
    for (const QString &listed : std::as_const(codes)) {
        // The item "Choose a language" has an empty code and is passed over here, as are codes
        // that cannot be used in a file name.
        const QString code = TranslatorSettings::usableLanguageCode(listed);
        if (code.isEmpty())
            continue;
        const QString packagePath = QString(archivePattern).replace(QLatin1Char('*'), code);
        // A link in the package's place is replaced, never written through.
        if (QFileInfo(packagePath).isSymLink())
            QFile::remove(packagePath);

        // The old package stays whole until the new one is complete.
        CheckedSaveFile output(packagePath);
        // The archive writes into the save object, which lives for one pass of the loop. Each way
        // out of the pass has to take the device away from m_zip again before that.
        m_zip.setIoDevice(&output);
        // The package is committed here, where a write that failed on the way is seen.
        m_zip.setAutoClose(false);
        if (!m_zip.open(QuaZip::mdCreate)) {
            showZipError(QStringLiteral("mZip.open( mdCreate )"), &m_zip);
            // Drops the device before it goes out of scope.
            m_zip.setZipName(QString());
            m_zip.setAutoClose(true);
            continue;
        }
        for (int d = 0; d < ui.cbMasks->count(); ++d) {
            const QString name = ui.cbMasks->itemData(d, Qt::UserRole).toString().replace(QLatin1Char('*'), code);
            const QFileInfoList found = QDir(m_targetPath).entryInfoList({ name }, QDir::Files | QDir::Readable,
                                                                         QDir::Name | QDir::IgnoreCase);
            // A domain without a file for this language is left out of the package.
            if (found.size() == 1)
                addFileToZip(found.first(), &m_zip);
        }
        m_zip.close();
        m_zip.setAutoClose(true);
        // Closing writes the archive's directory, so its error counts as much as those of the
        // entries. On failure the pass ends without a commit.
        if (m_zip.getZipError() != 0) {
            showZipError(QStringLiteral("mZip.close()"), &m_zip);
            m_zip.setZipName(QString());
            continue;
        }
        m_zip.setZipName(QString());
        // The new package replaces the old one only when it is whole.
        QString reason;
        if (!output.commitOrCancel(&reason)) {
            StylizedMessageBox::information(nullptr, QString(), QStringLiteral("%1:\n%2").arg(packagePath, reason),
                                            QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            continue;
        }

        // The finished package is opened again to count its entries. One that is empty or cannot
        // be read is removed, so a language without files does not show up in the list.
        int entries = 0;
        m_zip.setZipName(packagePath);
        if (m_zip.open(QuaZip::mdUnzip)) {
            entries = m_zip.getEntriesCount();
            m_zip.close();
        } else {
            qWarning("mZip.open( mdUnzip ), invalid file, remove it");
        }
        if (entries == 0 && QFile::exists(packagePath))
            QFile::remove(packagePath);
    }

    const QFileInfoList packages = QDir(m_targetPath).entryInfoList({ packagePattern }, QDir::Files | QDir::Readable,
                                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &package : packages) {
        const QString code = package.baseName().split(QLatin1Char('_'), Qt::KeepEmptyParts).value(1);
        auto *item = new QListWidgetItem(CountryMessages::languageName(code) + QStringLiteral(" (%1)").arg(package.fileName()),
                                         ui.lwExport);
        // The full path is what dragging and deleting work with; the text of the item is just for
        // display.
        item->setData(Qt::UserRole, package.absoluteFilePath());
    }
    ui.pbDelete->setEnabled(ui.lwExport->count() > 0);
}

QStringList UITraductor::targetFileCodes() const
{
    QStringList codes;
    for (int d = 0; d < ui.cbMasks->count(); ++d) {
        const QString pattern = ui.cbMasks->itemData(d, Qt::UserRole).toString();
        const int star = pattern.indexOf(QLatin1Char('*'));
        // Only a pattern with one "*" names a code by its files.
        if (star < 0 || pattern.indexOf(QLatin1Char('*'), star + 1) >= 0)
            continue;
        const QString head = pattern.left(star);
        const QString tail = pattern.mid(star + 1);
        const QStringList names =
            QDir(m_targetPath).entryList({ pattern }, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        // The code is what stands in place of the star. With app_*.ts, the name app_pt_BR.ts has
        // 12 characters, less 4 before and 3 after the star leaves 5: pt_BR. Shorter names would
        // leave no code and are skipped.
        for (const QString &name : names) {
            if (name.size() <= head.size() + tail.size())
                continue;
            const QString code = name.mid(head.size(), name.size() - head.size() - tail.size());
            if (!codes.contains(code))
                codes << code;
        }
    }
    return codes;
}

void UITraductor::on_pbDelete_clicked()
{
    const QList<QListWidgetItem *> selected = ui.lwExport->selectedItems();
    // Only a plain Yes deletes: Escape or closing the box keeps every file.
    if (!selected.isEmpty()
        && StylizedMessageBox::question(window(), QString(),
                                        tr("Are you sure you want to delete all the files relating to the selected items ?"),
                                        tr("All files will be permanently deleted."), QString(),
                                        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton)
            != QDialogButtonBox::Yes)
        return;

    // Closes the open target before its file may go. Pending edits are settled by this call, so no
    // later save brings a deleted file back.
    setTargetLocale(QString());

    // A language's files are one per domain plus its package. They are found by putting the code
    // in place of the star, not by a search that might match more.
    QStringList patterns;
    for (int d = 0; d < ui.cbMasks->count(); ++d)
        patterns << m_targetPath + ui.cbMasks->itemData(d, Qt::UserRole).toString();
    patterns << m_targetPath + packagePattern;
    const QString prefix = packagePattern.section(QLatin1Char('*'), 0, 0);

    for (QListWidgetItem *item : selected) {
        const QString code = QFileInfo(item->data(Qt::UserRole).toString()).baseName().remove(prefix);
        // The code comes from a file name and is about to form paths for deletion, so it is used
        // only if usableLanguageCode returns it unchanged.
        if (TranslatorSettings::usableLanguageCode(code) == code) {
            for (const QString &pattern : std::as_const(patterns)) {
                QFile file(QString(pattern).replace(QLatin1Char('*'), code));
                // A file that cannot be removed is reported, and the others are still tried.
                if (file.exists() && !file.remove())
                    inform(window(), tr("An error occur while deleting file:\n%1\nError: %2").arg(file.fileName(), file.errorString()),
                           tr("The file is still present on your computer."));
            }
        }
        // Deleting an item also takes it out of the list widget.
        delete item;
        if (!m_predefinedLanguages.contains(code)) {
            const int index = ui.cbTSTarget->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                ui.cbTSTarget->removeItem(index);
        }
    }
    ui.pbDelete->setEnabled(ui.lwExport->count() > 0);
}

// ---- domains, languages and files

QString UITraductor::languageFile(const QString &folder, const QString &code) const
{
    // The path depends on the domain shown at the moment, so the same code gives another file
    // after a switch.
    QString name = currentFilesMask();
    name.replace(QLatin1Char('*'), code);
    return folder + name;
}

void UITraductor::addLanguageItem(QComboBox *box, const QString &code)
{
    box->addItem(CountryMessages::languageName(code), code);
}

// Loads the domain chosen in the box: fills both language boxes from the files found, settles on a
// source and a target language and has them loaded. It runs on each change of domain and has to be
// called once at the start.
void UITraductor::initGui()
{
    if (!QDir(m_targetPath).exists() && !QDir().mkpath(m_targetPath)) {
        inform(window(), tr("Can't create target translations path"), tr("The initialization will abort."));
        return;
    }
    setEnabled(false);
    {
        // Filling the boxes changes their current item, which would load a language each time. The
        // signals stay off until both are complete.
        SignalBlock sourceBlock(ui.cbTSSource);
        SignalBlock targetBlock(ui.cbTSTarget);
        ui.cbTSSource->clear();
        ui.cbTSTarget->clear();

        const QStringList filters { currentFilesMask() };
        const QDir::Filters kinds = QDir::Files | QDir::Readable;
        const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
        const QFileInfoList sources = QDir(m_sourcePath).entryInfoList(filters, kinds, order);
        for (const QFileInfo &file : sources)
            addLanguageItem(ui.cbTSSource, languageCodeOfFile(file));

        // The first item has an empty code and stands for no target. It also keeps this box from
        // being empty.
        ui.cbTSTarget->addItem(tr("Choose a language"), QString());
        for (const QString &code : std::as_const(m_predefinedLanguages))
            addLanguageItem(ui.cbTSTarget, code);
        const QFileInfoList targets = QDir(m_targetPath).entryInfoList(filters, kinds, order);
        for (const QFileInfo &file : targets) {
            const QString code = languageCodeOfFile(file);
            // The predefined languages are in the box already, so one that also has a file must
            // not be added again.
            if (ui.cbTSTarget->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                addLanguageItem(ui.cbTSTarget, code);
        }
        if (!m_targetLocale.isEmpty()
            && ui.cbTSTarget->findData(m_targetLocale, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            addLanguageItem(ui.cbTSTarget, m_targetLocale);
    }

    if (ui.cbTSSource->count() == 0 || ui.cbTSTarget->count() == 0) {
        updateLabelInformations();
    } else {
        // A language without a file in this domain gives way to the first source found. For the
        // target the first item is the empty code, so no target is opened.
        if (ui.cbTSSource->findData(m_sourceLocale, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            m_sourceLocale = ui.cbTSSource->itemData(0).toString();
        if (ui.cbTSTarget->findData(m_targetLocale, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            m_targetLocale = ui.cbTSTarget->itemData(0).toString();
        // The source has to be loaded before the target: setTargetLocale copies finished states
        // into the source messages and looks for the stored message among them.
        setSourceLocale(m_sourceLocale);
        setTargetLocale(m_targetLocale);
    }

    // Called without a previous index, so the edit fields are refreshed but nothing from them is
    // written back into the newly loaded models.
    tvSource_currentChanged(firstSelectedIndex(), QModelIndex());
    m_proxyModel->invalidate();
    setEnabled(true);
}

bool UITraductor::setSourceLocale(const QString &code)
{
    // initGui calls this with the window already disabled. Restoring the state found, rather than
    // enabling, leaves the moment of enabling to the outermost caller.
    const bool wasEnabled = isEnabled();
    setEnabled(false);
    m_sourceModel->clear();
    const QString path = languageFile(m_sourcePath, code);
    // On failure the source model stays empty and m_sourceLocale keeps the former code.
    if (!m_sourceModel->load(path)) {
        inform(window(), tr("Can't load source translation:\n%1").arg(path), QString());
        setEnabled(wasEnabled);
        return false;
    }
    if (ui.cbTSSource->currentData().toString() != code) {
        // The box is brought in line when the call did not come from it. With its signals on, it
        // would call this method again.
        SignalBlock block(ui.cbTSSource);
        ui.cbTSSource->setCurrentIndex(
            ui.cbTSSource->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    m_sourceLocale = code;
    // Messages without a text in the source language show their source text instead. The change
    // stays in memory, and exchange files use these texts as keys.
    for (MessageIterator it(m_sourceModel); MessageItem *message = it.current(); it.next()) {
        if (message->translation().isEmpty())
            message->setTranslation(message->sourceText());
    }
    ui.teSourceTranslation->setSpellLanguage(code);
    setEmbossedIcon(m_applySourceButton, QPixmap::fromImage(CountryMessages::languageFlag(QLocale(code))));
    updateSourceStatus();
    ui.tvSource->setColumnHidden(1, !ui.cbShowContext->isChecked());
    setEnabled(wasEnabled);
    updateLabelInformations();
    return true;
}

// The empty code opens no file, so this way ends even when a language fails again and again.
bool UITraductor::reopenAfterFailure(const QString &failedCode)
{
    // Reopening the very language that failed would fail again: leave no target open instead.
    if (failedCode == m_targetLocale)
        return setTargetLocale(QString());
    return setTargetLocale(m_targetLocale);
}

// Settles unsaved edits, makes sure the language has a file, loads it and then brings the box, the
// flag and the list in line. An empty code stands for no target: the model is emptied and no file
// is opened.
bool UITraductor::setTargetLocale(const QString &code)
{
    const bool wasEnabled = isEnabled();
    setEnabled(false);
    ui.tvSource->selectionModel()->clearSelection();
    // Giving up the current row makes tvSource_currentChanged store the text still in the edit
    // field. That has to happen before the test for modifications and before the model is emptied.
    ui.tvSource->setCurrentIndex(QModelIndex());

    if (isTranslationModified()
        && ask(window(), tr("The translation has been modified. Save it?"),
               tr("If you click on \"no\" the modifications will be lost."))
            == QDialogButtonBox::Yes
        && !saveTranslation()) {
        inform(window(), tr("Can't save current translation"), tr("Loading will abort."));
        setTargetLocale(m_targetLocale);
        setEnabled(wasEnabled);
        return false;
    }

    // A language that comes with a source file starts from a copy of it; others start from the
    // English file with its translations removed.
    const bool hasSource =
        ui.cbTSSource->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    if (!(hasSource ? copySourceTranslation(code) : createNewTranslation(code))) {
        inform(window(), tr("Can't create current translation"), tr("Loading will abort."));
        reopenAfterFailure(code);
        setEnabled(wasEnabled);
        return false;
    }

    m_targetModel->clear();
    const QString path = languageFile(m_targetPath, code);
    // Kept apart from the model's own file name, which is cleared when loading fails.
    // saveTranslation needs it to name the file in its message.
    m_targetFile = code.isEmpty() ? QString() : path;
    if (!code.isEmpty() && !m_targetModel->load(path)) {
        // The emptied model must never be saved over the file it came from.
        m_targetModel->setFileName(QString());
        setTranslationModified(false);
        inform(window(), tr("Can't load target file:\n%1").arg(path), QString());
        setEnabled(wasEnabled);
        return false;
    }
    if (code.isEmpty())
        m_targetModel->setFileName(QString());

    if (ui.cbTSTarget->currentData().toString() != code) {
        // Without the block, setting the index would load the same language a second time.
        SignalBlock block(ui.cbTSTarget);
        ui.cbTSTarget->setCurrentIndex(
            ui.cbTSTarget->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    m_targetLocale = code;
    ui.teTargetTranslation->setSpellLanguage(code);
    setEmbossedIcon(m_applyTargetButton, QPixmap::fromImage(CountryMessages::languageFlag(QLocale(code))));
    updateSourceStatus();
    // A freshly loaded target counts as unmodified, which also disables the save action through
    // the model's signal.
    setTranslationModified(false);
    // Has to follow loading, because selecting a message shows its counterpart from the target
    // model.
    if (!code.isEmpty())
        selectStoredMessage();
    updateLabelInformations();
    setEnabled(wasEnabled);
    return true;
}

// Selects the message stored with the session, if this domain has it. Selecting fills the edit
// fields through tvSource_currentChanged; without a match nothing is selected.
void UITraductor::selectStoredMessage()
{
    for (int c = 0; c < m_sourceModel->contexts().size(); ++c) {
        const ContextItem *context = m_sourceModel->contexts().at(c);
        if (context->name() != m_settings.context)
            continue;
        for (int m = 0; m < context->messages().size(); ++m) {
            if (context->messages().at(m)->sourceText() != m_settings.sourceText)
                continue;
            // A message hidden by the current filter has no index in the proxy, and the list then
            // stays without a current row.
            const QModelIndex index = m_proxyModel->mapFromSource(m_sourceModel->modelIndex(c, m, 0));
            ui.tvSource->setCurrentIndex(index);
            ui.tvSource->scrollTo(index, QAbstractItemView::EnsureVisible);
            return;
        }
    }
}

// Makes a target file for a language without a source file. A file that exists already is left
// alone, and without an English template nothing is created and the result is still true;
// setTargetLocale then finds out when loading.
bool UITraductor::createNewTranslation(const QString &code)
{
    if (code.isEmpty())
        return true;
    const QString templatePath = languageFile(m_sourcePath, QStringLiteral("en"));
    const QString destination = languageFile(m_targetPath, code);
    if (QFile::exists(templatePath) && !QFile::exists(destination)) {
        if (!QFile::copy(templatePath, destination)) {
            qWarning("%s", qPrintable(QStringLiteral("Can't copy %1 to %2").arg(templatePath, destination)));
            return false;
        }
        auto *model = new MessageModel(this);
        if (model->load(destination)) {
            for (ContextItem *context : model->contexts()) {
                for (MessageItem *message : context->messages()) {
                    // The template brings the English texts along. They are removed so that each
                    // message starts empty and unfinished.
                    message->setTranslation(QString());
                    message->setFinished(false);
                    message->setDanger(false);
                }
            }
            // The copy still names the template's language. The saved file has to carry the
            // language and country of the new code.
            const QLocale locale(code);
            model->setLanguage(locale.language());
            model->setCountry(locale.territory());
            model->save(destination);
        }
        delete model;
    }
    return true;
}

bool UITraductor::copySourceTranslation(const QString &code)
{
    if (code.isEmpty())
        return true;
    const QString source = languageFile(m_sourcePath, code);
    const QString destination = languageFile(m_targetPath, code);
    // An existing target file is never overwritten, as it holds the user's work. A copy that was
    // tried and failed is what gives false; setTargetLocale then stops.
    if (QFile::exists(source) && !QFile::exists(destination) && !QFile::copy(source, destination)) {
        qWarning("%s", qPrintable(QStringLiteral("Can't copy %1 to %2").arg(source, destination)));
        return false;
    }
    return true;
}

// Copies the finished and danger marks of the target messages to the source messages, which the
// list shows. A message without a counterpart counts as unfinished. The model is reset once after
// the loop, not for each message.
void UITraductor::updateSourceStatus()
{
    for (MessageIterator it(m_sourceModel); MessageItem *message = it.current(); it.next()) {
        MessageItem *target = counterpart(message);
        message->setFinished(target && target->isFinished());
        message->setDanger(target && target->danger());
    }
    m_sourceModel->resetModel();
}

// Having nothing to save counts as success, so callers can chain this with the steps that need the
// files on disk.
bool UITraductor::saveTranslation()
{
    if (!isTranslationModified())
        return true;
    if (m_targetModel->save(m_targetModel->fileName()))
        return true;
    // A target file that did not load leaves the model without a file: the box names that file.
    const QString file = m_targetModel->fileName().isEmpty() ? m_targetFile : m_targetModel->fileName();
    inform(window(), tr("An error occure while saving file :\n%1").arg(QDir::toNativeSeparators(file)),
           tr("The translation will not be saved."));
    return false;
}

void UITraductor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void UITraductor::retranslate()
{
    // The form clears the labels it has no text for: what they showed is put back.
    const QString context = ui.lCurrentContextInfos->text();
    ui.retranslateUi(this);
    ui.lCurrentContextInfos->setText(context);
    ui.lTargetPathInfos->setText(m_targetPath);
    m_sourceTextView->setTitle(tr("Source Text..."));
    m_guessesView->setTitle(tr("Guesses..."));
    m_releaseApplyButton->setToolTip(tr("Release and Apply Target"));
    m_applySourceButton->setToolTip(tr("Apply Source"));
    m_applyTargetButton->setToolTip(tr("Apply Target"));
    // Just the names are rewritten, in place. The codes and the current items stay, so no language
    // is loaded again.
    for (QComboBox *box : { ui.cbTSSource, ui.cbTSTarget }) {
        for (int i = 0; i < box->count(); ++i) {
            const QString code = box->itemData(i).toString();
            box->setItemText(i, code.isEmpty() ? tr("Choose a language") : CountryMessages::languageName(code));
        }
    }
    updateLabelInformations();
}

void UITraductor::closeEvent(QCloseEvent *event)
{
    if (isTranslationModified()) {
        // Escape or closing the box answers Cancel: the editor stays open with its changes.
        const int answer = StylizedMessageBox::question(
            window(), QString(), tr("The translation has been modified. Save it?"), QString(), QString(),
            QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, QDialogButtonBox::Yes);
        if (answer != QDialogButtonBox::Yes && answer != QDialogButtonBox::No) {
            event->ignore();
            return;
        }
        // Answering Yes closes the window only if the save worked; otherwise it stays open with
        // the edits.
        if (answer == QDialogButtonBox::Yes && !saveTranslation()) {
            inform(window(), tr("Can't save current translation"), tr("Translation will not be saved."));
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void UITraductor::on_cbTSSource_currentIndexChanged(int index)
{
    setSourceLocale(ui.cbTSSource->itemData(index).toString());
}

void UITraductor::on_cbTSTarget_currentIndexChanged(int index)
{
    // The first item and an index of -1 both give an empty code, which leaves the editor without a
    // target.
    setTargetLocale(ui.cbTSTarget->itemData(index).toString());
}

void UITraductor::on_pbAddLanguage_clicked()
{
    LangageChooserDlg dialog(window());
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    const QString code = dialog.selectedLanguage();
    // A language already in the box is opened rather than added a second time.
    if (ui.cbTSTarget->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        setTargetLocale(code);
        return;
    }
    addLanguageItem(ui.cbTSTarget, code);
    // The new item is the last one. Making it current emits the box's signal, and the slot
    // connected to it creates and loads the file.
    ui.cbTSTarget->setCurrentIndex(ui.cbTSTarget->count() - 1);
}

// ---- message list, editing and statistics

QModelIndex UITraductor::firstSelectedIndex() const
{
    // The index belongs to the proxy; with nothing selected it is invalid, which the callers have
    // to expect.
    const QModelIndexList selected = ui.tvSource->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

// Finds the target message for a source message by context name and source text. The result is
// null for a null message and when the target lacks it, so it has to be tested before use.
MessageItem *UITraductor::counterpart(MessageItem *message) const
{
    if (!message)
        return nullptr;
    return m_targetModel->findMessage(message->context()->name(), message->sourceText(), QString());
}

// Stores the text of the row that is left and shows the new one. A missing target message is
// created on the way, so merely selecting a row can mark the target as modified.
void UITraductor::tvSource_currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    m_guessModel->removePhrases();

    // The edit field still holds the text of the former row, so it is stored before the field is
    // filled anew. Callers that pass no previous row skip this step.
    if (previous.isValid() && !targetLocale().isEmpty()) {
        MessageItem *left = m_sourceModel->messageItem(m_proxyModel->mapToSource(previous));
        if (MessageItem *target = counterpart(left))
            target->setTranslation(ui.teTargetTranslation->toPlainText().trimmed());
    }

    const QModelIndex sourceIndex = current.isValid() ? m_proxyModel->mapToSource(current) : QModelIndex();
    MessageItem *message = sourceIndex.isValid() ? m_sourceModel->messageItem(sourceIndex) : nullptr;
    // Filling the field would otherwise run the text-changed slot and store the text as if the
    // user had typed it.
    SignalBlock block(ui.teTargetTranslation);
    if (message && !targetLocale().isEmpty()) {
        MessageItem *target = counterpart(message);
        if (!target) {
            ContextItem *context = m_targetModel->findContext(message->context()->name());
            if (!context)
                context = m_targetModel->createContext(message->context()->name(), message->context()->comment());
            // The data is copied from the source message, so its text and finished mark have to be
            // cleared for the new target message.
            target = m_targetModel->createMessage(message->message(), message->sourceText(), message->comment(),
                                                  context);
            target->setFinished(false);
            target->setTranslation(QString());
            m_targetModel->setModified(true);
        }
        ui.lCurrentContextInfos->setText(message->context()->name());
        ui.teTargetSourceText->setPlainText(target->sourceText());
        ui.teSourceTranslation->setPlainText(message->translation());
        ui.teTargetTranslation->setPlainText(target->translation());
        ui.teTargetTranslation->setEnabled(!message->isObsolete());
        ui.cbFinished->setEnabled(!message->isObsolete());
        ui.cbFinished->setChecked(target->isFinished());
        updateGuesses(target->sourceText());
    } else {
        // The row is a context, nothing is selected or no target is open. The fields are emptied
        // and locked; for a context at least its name is shown.
        ui.lCurrentContextInfos->clear();
        if (ContextItem *context = sourceIndex.isValid() ? m_sourceModel->contextItem(sourceIndex) : nullptr)
            ui.lCurrentContextInfos->setText(context->name());
        ui.teTargetSourceText->clear();
        ui.teSourceTranslation->clear();
        ui.teTargetTranslation->clear();
        ui.teTargetTranslation->setEnabled(false);
        ui.cbFinished->setEnabled(false);
        ui.cbFinished->setChecked(false);
    }
}

void UITraductor::on_teTargetTranslation_textChanged()
{
    MessageItem *message = m_sourceModel->messageItem(m_proxyModel->mapToSource(firstSelectedIndex()));
    MessageItem *target = counterpart(message);
    if (!target)
        return;
    // Stored at each keystroke and without blanks around it. The field itself keeps the blanks, so
    // typing between words is not disturbed.
    target->setTranslation(ui.teTargetTranslation->toPlainText().trimmed());
    if (sourceLocale() == targetLocale())
        m_proxyModel->invalidate();
}

void UITraductor::on_cbFinished_clicked(bool checked)
{
    const QModelIndex sourceIndex = m_proxyModel->mapToSource(firstSelectedIndex());
    MessageItem *message = m_sourceModel->messageItem(sourceIndex);
    MessageItem *target = counterpart(message);
    if (!target)
        return;
    // Both sides need the mark: the list shows the one of the source message, while the target
    // message's is the one saved.
    message->setFinished(checked);
    m_sourceModel->updateRow(sourceIndex);
    target->setFinished(checked);
    m_proxyModel->invalidate();
    updateLabelInformations();
}

void UITraductor::on_tvSource_doubleClicked(const QModelIndex &index)
{
    // Double-clicking toggles the finished mark in the first column only.
    if (index.column() != 0)
        return;
    MessageItem *message = m_sourceModel->messageItem(m_proxyModel->mapToSource(index));
    MessageItem *target = counterpart(message);
    if (!target)
        return;
    target->setFinished(!target->isFinished());
    message->setFinished(target->isFinished());
    m_proxyModel->invalidate();
}

void UITraductor::updateGuesses(const QString &sourceText)
{
    if (!sourceText.isEmpty()) {
        // The bytes need a variable of their own, as the search gets a bare pointer to them.
        // Characters outside Latin-1 become question marks here and do not help the comparison.
        const QByteArray latin1 = sourceText.toLatin1();
        const QList<GuessCandidate> guesses =
            findSimilarTranslations(MessageIterator(m_targetModel), latin1.constData(), 5);
        for (int i = 0; i < guesses.size(); ++i) {
            // The first guess gets Ctrl+1, the second Ctrl+2. Counting on from the key 1 works for
            // up to nine guesses.
            const QKeySequence key(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_1 + i)));
            const QString label = tr("Guess (%1)").arg(key.toString(QKeySequence::NativeText));
            m_guessModel->addPhrase(Phrase(guesses.at(i).source, guesses.at(i).translation, label, i));
        }
    }
    m_guessModel->resort();
}

void UITraductor::on_tvGuesses_doubleClicked(const QModelIndex &index)
{
    // Being disabled stops the user's typing but not a call from code, so obsolete messages and an
    // empty selection have to be ruled out here.
    if (!ui.teTargetTranslation->isEnabled() || !index.isValid())
        return;
    // An ordinary edit: the text-changed handling stores it in the target message.
    ui.teTargetTranslation->insertPlainText(m_guessModel->phrase(index).target);
}

void UITraductor::on_cbShowFinished_toggled(bool checked)
{
    m_proxyModel->setShowFinished(checked);
}

void UITraductor::on_cbContext_currentIndexChanged(int index)
{
    // Children hang under column 0, so the context's column-0 index is the root that lists them.
    const QModelIndex root = ui.cbContext->model()->index(index, 1).siblingAtColumn(0);
    ui.tvSource->setRootIndex(root);
    // An index of -1 gives an invalid root. The list then shows all contexts, and the label keeps
    // its text.
    if (ContextItem *context = root.isValid() ? m_sourceModel->contextItem(m_proxyModel->mapToSource(root)) : nullptr)
        ui.lCurrentContextInfos->setText(context->name());
}

void UITraductor::on_pbClearContext_clicked()
{
    ui.cbContext->setCurrentIndex(-1);
    // Set directly too, since the box emits no signal when its index is -1 already.
    ui.tvSource->setRootIndex(QModelIndex());
    const QModelIndex current = ui.tvSource->currentIndex();
    ContextItem *context = current.isValid() ? m_sourceModel->contextItem(m_proxyModel->mapToSource(current)) : nullptr;
    if (context)
        ui.lCurrentContextInfos->setText(context->name());
    else
        ui.lCurrentContextInfos->clear();
}

void UITraductor::on_leSearch_textChanged(const QString &text)
{
    m_proxyModel->setFilterFixedString(text);
    m_proxyModel->invalidate();
    // The filter may have hidden the selected row, so the fields are filled from what is selected
    // now. Without a previous row nothing is stored back.
    tvSource_currentChanged(firstSelectedIndex(), QModelIndex());
}

void UITraductor::on_pbClearSearch_clicked()
{
    ui.leSearch->clear();
    // A field that was already empty emits no change, so the filter is reset here as well.
    m_proxyModel->setFilterFixedString(QString());
    m_proxyModel->invalidate();
}

void UITraductor::updateStatistics()
{
    // These two counts cover the shown domain alone, while the words below are added up over all
    // domains. With 3 of 8 messages finished the percentage is 37.5.
    const int finished = m_targetModel->finishedCount();
    const int messages = m_targetModel->messageCount();
    // Without a message to count, nothing is finished.
    m_finishedPercent = messages > 0 ? double(finished) / double(messages) * 100.0 : 0.0;

    int sourceWords = 0;
    int targetWords = 0;
    // Obsolete messages are left out. The two character counts are needed for the call but are not
    // used.
    auto countModel = [](MessageModel *model, int *words) {
        int chars = 0;
        int charsWithSpaces = 0;
        for (MessageIterator it(model); MessageItem *message = it.current(); it.next()) {
            if (!message->isObsolete())
                countWords(message->translation(), words, &chars, &charsWithSpaces);
        }
    };
    // The files of the other domains are loaded from disk on each call, so a call costs more with
    // each domain.
    for (int i = 0; i < ui.cbMasks->count(); ++i) {
        QString pattern = ui.cbMasks->itemData(i, Qt::UserRole).toString();
        const bool current = i == ui.cbMasks->currentIndex();
        // The shown domain is counted from the models in memory, so edits not yet saved are
        // included.
        if (current) {
            if (m_sourceModel->fileName().isEmpty())
                continue;
            countModel(m_sourceModel, &sourceWords);
        } else {
            const QString path = m_sourcePath + QString(pattern).replace(QLatin1Char('*'), m_sourceLocale);
            MessageModel model;
            // A domain whose source file cannot be loaded is left out altogether: the jump skips
            // its target words as well.
            if (!model.load(path)) {
                qWarning("1/ can't load tmpModel for stats: %s", qPrintable(path));
                continue;
            }
            countModel(&model, &sourceWords);
        }
        if (current) {
            // Without an open target the model has no file, and no target words are added for this
            // domain.
            if (!m_targetModel->fileName().isEmpty())
                countModel(m_targetModel, &targetWords);
        } else {
            const QString path = m_targetPath + QString(pattern).replace(QLatin1Char('*'), m_targetLocale);
            MessageModel model;
            if (model.load(path))
                countModel(&model, &targetWords);
            else
                qWarning("2/ can't load tmpModel for stats: %s", qPrintable(path));
        }
    }
    ui.lSourceTotalWords->setText(tr("Total words for '%1' :").arg(CountryMessages::languageName(m_sourceLocale)));
    ui.lSourceTotalWordsCount->setText(QString::number(sourceWords));
    ui.lTargetTotalWords->setText(tr("Total words for '%1' :").arg(CountryMessages::languageName(m_targetLocale)));
    ui.lTargetTotalWordsCount->setText(QString::number(targetWords));
}

// Brings the labels, page buttons and exchange buttons in line with the current languages. It runs
// the statistics first, because the percentage shown below comes from them.
void UITraductor::updateLabelInformations()
{
    updateStatistics();
    ui.lInformations->clear();
    const QString sourceName = CountryMessages::languageName(m_sourceLocale);
    QString targetName = CountryMessages::languageName(m_targetLocale);
    // A code without a language gives an empty name or C, and both count as no target.
    const bool hasTarget = !targetName.isEmpty() && targetName != QLatin1String("C");
    if (!hasTarget)
        targetName = tr("None");
    ui.aTraductor->setVisible(hasTarget);
    ui.aSave->setVisible(hasTarget);
    ui.aExport->setVisible(hasTarget);
    ui.aSeparator->setVisible(hasTarget);
    if (!hasTarget && ui.swPages->currentWidget() != ui.wSettings) {
        // Checking the action from code does not trigger it, so the slot that changes the page is
        // called directly.
        ui.aSettings->setChecked(true);
        on_toolBar_actionTriggered(ui.aSettings);
    }
    // The three names are put in by one call, so a percent sign in one of them is not taken for a
    // place to fill. The number follows with two decimals, as in 37.50, and the last percent sign
    // is plain text.
    ui.lInformations->setText(tr("Translation from %1 to %2 (%3, %4%)")
                                  .arg(sourceName, targetName, ui.cbMasks->currentText())
                                  .arg(m_finishedPercent, 0, 'f', 2));
    ui.lSource->setText(tr("Source : %1").arg(sourceName));
    ui.lTarget->setText(tr("Target : %1").arg(targetName));
    m_applyGroupAction->setVisible(targetName != tr("None"));
    ui.lInformations->setVisible(targetName != tr("None") && m_advancedInterface);
    // Exchange files map one language to another, so the buttons need a target that differs from
    // the source.
    const bool exchange = m_sourceLocale != m_targetLocale && !m_targetLocale.isEmpty();
    ui.pbAppExport->setEnabled(exchange);
    ui.pbAppImport->setEnabled(exchange);
    ui.pbWebExport->setEnabled(exchange);
    ui.pbWebImport->setEnabled(exchange);
}
