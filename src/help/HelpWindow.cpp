/*
 * Ties the help engine's contents, index and search widgets to one page viewer and runs the window
 * around them. setCollectionFile replaces the engine and rebuilds the three tabs; the contents
 * arrive in a later event, so a page requested before then is kept in m_pendingSource and shown by
 * internal_contentsCreated. Page requests from the tabs, the topic buttons and outside callers
 * meet in setSource, and the viewer's sourceChanged signal then brings the contents selection and
 * the topic buttons into line. The toggle action holds the state of the full or minimal view, and
 * setFullView follows it.
 */
#include "help/HelpWindow.h"

#include "help/HelpCollectionInstaller.h"
#include "help/HelpPaths.h"
#include "help/UITopicChooser.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/WindowPlacement.h"

#include "ui_HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMultiMap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QtDebug>

namespace {

// Turns null by itself when the window is destroyed, for instance along with its parent, so isOpen
// needs no bookkeeping and instance can build a new window afterwards.
QPointer<HelpWindow> s_instance;

// The outer frame of both views, and the contents pane of the full view.
constexpr int FrameWidth = 850;
constexpr int FrameHeight = 540;
constexpr int FullLeftPane = 250;
// The smallest outer frame a window may be given to fit beside a dialog: the contents pane
// keeps its width and the page beside it about forty characters a line and a dozen lines.
constexpr int SmallestFrameWidth = 560;
constexpr int SmallestFrameHeight = 320;

} // namespace

HelpWindow::HelpWindow(const QString &collectionFile, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::HelpWindow)
{
    // The on_<object>_<signal> slots have no connect call in this class: setupUi connects them by
    // name, so renaming a slot or its form object silently breaks the link.
    ui->setupUi(this);

    // The tool bar sits above the whole window as its layout's menu bar, not as one of its items.
    ui->vboxLayout->removeWidget(ui->toolBar);
    ui->vboxLayout->setMenuBar(ui->toolBar);
    ui->toolBar->setStyleSheet(QStringLiteral(".QToolBar{ border: 0; }"));

    // Return in the find field starts a search; as an auto-default button, Close could be pressed
    // by the same key and dismiss the dialog.
    ui->dbbButtons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    ui->layoutWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->aCopy->setEnabled(false);
    ui->wFind->hide();
    ui->lFind->hide();

    HelpViewer *viewer = ui->hvHelp;
    connect(viewer, &QTextBrowser::backwardAvailable, ui->aPrevious, &QAction::setEnabled);
    connect(viewer, &QTextBrowser::forwardAvailable, ui->aNext, &QAction::setEnabled);
    connect(ui->aPrevious, &QAction::triggered, viewer, &QTextBrowser::backward);
    connect(ui->aNext, &QAction::triggered, viewer, &QTextBrowser::forward);
    connect(ui->aHome, &QAction::triggered, this, &HelpWindow::showHome);
    connect(ui->aCopy, &QAction::triggered, viewer, &QTextEdit::copy);
    connect(viewer, &QTextEdit::copyAvailable, ui->aCopy, &QAction::setEnabled);
    connect(ui->aZoomIn, &QAction::triggered, viewer, [viewer] { viewer->zoomIn(); });
    connect(ui->aZoomOut, &QAction::triggered, viewer, [viewer] { viewer->zoomOut(); });
    connect(ui->aZoomReset, &QAction::triggered, viewer, &HelpViewer::resetZoom);
    connect(ui->tbFindNext, &QToolButton::clicked, this, &HelpWindow::findNext);
    connect(ui->leFind, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    connect(ui->leFind, &QLineEdit::textChanged, this, &HelpWindow::findCurrentText);
    connect(ui->tbFindPrevious, &QToolButton::clicked, this, &HelpWindow::findPrevious);
    // The signal carries the action's new checked state, which becomes the argument of
    // setFullView.
    connect(ui->aToggleView, &QAction::triggered, this, &HelpWindow::setFullView);

    setCollectionFile(collectionFile);
}

HelpWindow::~HelpWindow() = default;

HelpWindow *HelpWindow::instance(const QString &collectionFile, QWidget *parent)
{
    if (s_instance.isNull())
        s_instance = new HelpWindow(collectionFile, parent);
    return s_instance;
}

bool HelpWindow::isOpen()
{
    return !s_instance.isNull();
}

bool HelpWindow::showMinimalTopic(const QString &topic)
{
    if (!isOpen())
        return false;
    // The empty arguments are never used, because the check above has made sure that the shared
    // window exists.
    instance(QString(), nullptr)->showMinimalHelp(QUrl(helpPageUrl(topic)));
    return true;
}

void HelpWindow::setSourceFolder(const QString &folder)
{
    m_sourceFolder = folder;
    // An empty path would name the working folder, which holds no manual sources.
    ui->aCompile->setVisible(!folder.isEmpty() && QFileInfo(folder).isDir());
}

QString HelpWindow::sourceFolder() const
{
    return m_sourceFolder;
}

void HelpWindow::setOutputFolder(const QString &folder)
{
    m_outputFolder = folder;
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

QString HelpWindow::outputFolder() const
{
    return m_outputFolder;
}

// The manual's language filters are the collection's custom filters: the help generator makes
// nothing else of them, so the engine keeps its older filter interface.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

QString HelpWindow::currentFilter() const
{
    return m_helpEngine ? m_helpEngine->currentFilter() : QString();
}

void HelpWindow::setCurrentFilter(const QString &filter)
{
    if (!m_helpEngine)
        return;
    // The filter is read back from the engine instead of being compared with the argument, so the
    // flag goes up only on a real change. Raised with no rebuild to clear it, the flag would make
    // showRequested store pages without showing them.
    const QString before = m_helpEngine->currentFilter();
    m_helpEngine->setCurrentFilter(filter);
    // A new filter rebuilds the contents a moment later.
    if (m_helpEngine->currentFilter() != before)
        m_contentsPending = true;
}

QStringList HelpWindow::customFilters() const
{
    return m_helpEngine ? m_helpEngine->customFilters() : QStringList();
}

QT_WARNING_POP

bool HelpWindow::isFullView() const
{
    return m_fullView;
}

void HelpWindow::setCollectionFile(const QString &file)
{
    // The engine goes first and the tab pages holding its widgets follow. Until setHelpEngine runs
    // below, the viewer still holds the old engine's address, so nothing in between may make it
    // load a page.
    delete m_helpEngine;
    m_helpEngine = nullptr;
    // Deleting a page also removes its tab, so index 0 names the next page on each pass and the
    // loop ends when none is left.
    while (ui->twDocks->count() > 0)
        delete ui->twDocks->widget(0);

    // The help engine creates a collection file that does not exist yet, so a missing file is
    // passed as an empty path rather than by its name.
    m_helpEngine = new QHelpEngine(QFileInfo::exists(file) ? file : QString(), this);
    ui->hvHelp->setHelpEngine(m_helpEngine);

    m_contentsPage = createContentsPage();
    ui->twDocks->addTab(m_contentsPage, tr("Summary"));
    m_indexPage = createIndexPage();
    ui->twDocks->addTab(m_indexPage, tr("Index"));
    m_searchPage = createSearchPage();
    ui->twDocks->addTab(m_searchPage, tr("Search"));

    // The signals are connected before setupData runs, so that none is missed: contentsCreated in
    // particular clears the pending flag and shows the first page.
    QHelpSearchEngine *search = m_helpEngine->searchEngine();
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, &HelpWindow::internal_search);
    connect(search, &QHelpSearchEngine::indexingFinished, this, &HelpWindow::internal_indexingFinished);
    connect(search, &QHelpSearchEngine::indexingStarted, this, &HelpWindow::internal_indexingStarted);
    connect(search, &QHelpSearchEngine::searchingFinished, this, &HelpWindow::internal_searchingFinished);
    connect(search, &QHelpSearchEngine::searchingStarted, this, &HelpWindow::internal_searchingStarted);
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::setSource);
    QHelpContentWidget *contents = m_helpEngine->contentWidget();
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::setSource);
    connect(contents, &QTreeView::pressed, this, &HelpWindow::internal_contentWidget_pressed);
    QHelpIndexWidget *index = m_helpEngine->indexWidget();
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document) { setSource(document.url); });
    // A keyword with a single page opens it directly through the connection above, while one with
    // several pages goes through the topic chooser.
    connect(index, &QHelpIndexWidget::documentsActivated, this, &HelpWindow::internal_indexWidget_linksActivated);
    connect(m_helpEngine->contentModel(), &QHelpContentModel::contentsCreated, this,
            &HelpWindow::internal_contentsCreated);

    // The flag may still be set from the previous engine. If the set-up fails it has to stay
    // false, or showRequested would wait for contents that are not coming.
    m_contentsPending = false;
    if (m_helpEngine->setupData()) {
        // The contents are built a moment after the set-up, not during it.
        m_contentsPending = true;
        search->reindexDocumentation();
    } else {
        qWarning() << "Can't setup data";
    }
}

QWidget *HelpWindow::createContentsPage()
{
    auto *page = new QWidget(this);
    QFont font = page->font();
    font.setPixelSize(11);
    page->setFont(font);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    // Adding the engine's widget to the layout makes it a child of the page, so it takes the
    // page's smaller font and is destroyed with the page when the collection is replaced.
    layout->addWidget(m_helpEngine->contentWidget());
    return page;
}

QWidget *HelpWindow::createIndexPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    // retranslateTexts finds this label again as the first QLabel of the page, so no other label
    // may be placed before it.
    layout->addWidget(new QLabel(tr("Look for :"), page));
    auto *filter = new QLineEdit(page);
    layout->addWidget(filter);
    QHelpIndexWidget *index = m_helpEngine->indexWidget();
    layout->addWidget(index);
    connect(filter, &QLineEdit::textChanged, index, [index](const QString &text) { index->filterIndices(text); });
    return page;
}

QWidget *HelpWindow::createSearchPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    QHelpSearchEngine *search = m_helpEngine->searchEngine();
    QHelpSearchQueryWidget *query = search->queryWidget();
    layout->addWidget(query);
    layout->addWidget(search->resultWidget());
    // Only the query's text field and its clear button stay; Return in the field starts the search.
    const QList<QWidget *> parts = query->findChildren<QWidget *>();
    // The two parts that stay are known only by their position in the child list, 1 and 2 counted
    // from 0. The numbers depend on how Qt builds its query widget and need checking whenever that
    // changes.
    for (int i = 0; i < parts.size(); ++i) {
        if (i != 1 && i != 2)
            parts.at(i)->hide();
    }
    return page;
}

// The home page is the first top-level entry of the contents, so it changes with the filter. The
// address is empty when there is no such entry yet or the entry has no valid page.
QUrl HelpWindow::homeUrl() const
{
    if (!m_helpEngine)
        return QUrl();
    QHelpContentModel *model = m_helpEngine->contentModel();
    const QModelIndex first = model->index(0, 0);
    QHelpContentItem *item = first.isValid() ? model->contentItemAt(first) : nullptr;
    if (item && item->url().isValid())
        return item->url();
    return QUrl();
}

void HelpWindow::setSource(const QUrl &url)
{
    QUrl source = url;
    if (url.scheme().isEmpty()) {
        const QString home = homeUrl().toString();
        source = QUrl(QStringLiteral("%1/%2").arg(home.left(home.lastIndexOf(QLatin1Char('/'))), url.toString()));
    }
    qWarning() << "Settings source:" << source;
    ui->hvHelp->setSource(source);
}

void HelpWindow::showHome()
{
    setSource(homeUrl());
}

void HelpWindow::showHelp(const QUrl &url)
{
    showRequested(url, true);
}

void HelpWindow::showMinimalHelp(const QUrl &url)
{
    showRequested(url, false);
}

void HelpWindow::showRequested(const QUrl &url, bool full)
{
    // Triggering the action runs setFullView before the next line, so the view has its final shape
    // by the time the page loads.
    if (ui->aToggleView->isChecked() != full)
        ui->aToggleView->trigger();
    // The address is kept even after it has been shown, so contents rebuilt later, for a new
    // filter or collection, bring up the last requested page again rather than the home page.
    m_pendingSource = url;
    // Contents about to be or being built: they show the page once ready.
    if (m_helpEngine && (m_contentsPending || m_helpEngine->contentModel()->isCreatingContents()))
        return;
    setSource(url);
}

void HelpWindow::setFullView(bool full)
{
    // A direct call that disagrees with the action only flips the action. For example,
    // setFullView(false) with the action checked triggers it, and the signal calls back with
    // false; this second call finds both equal and does the work.
    if (ui->aToggleView->isChecked() != full) {
        // Its triggered signal calls back here with the matching state.
        ui->aToggleView->trigger();
        return;
    }
    m_fullView = full;
    const bool shown = ui->aToggleView->isChecked();
    // These actions are left alone in both views. aCompile has to be among them because
    // setSourceFolder decides whether it is visible, and the loop below would overrule that.
    const QList<QAction *> kept = { ui->aPrevious, ui->aNext, ui->aFind, ui->aToggleView, ui->aCompile };
    const QList<QAction *> actions = ui->toolBar->actions();
    for (QAction *action : actions) {
        if (!kept.contains(action))
            action->setVisible(shown);
    }
    ui->twDocks->setVisible(shown);
    updateViewGeometry();
}

void HelpWindow::updateViewGeometry()
{
    // The frame constants count the window's borders and title bar, but resize takes the size
    // without them. With a decoration of 16 by 39, the inner size becomes 834 by 501.
    const QSize decoration = windowFrameSize(this) - size();
    const int left = m_fullView ? FullLeftPane : 0;
    // In the full view with a handle 5 wide this gives 850 - 250 - 5 = 595 for the page, and in
    // the minimal view 845. The splitter treats the numbers as proportions if its real width
    // differs.
    const int right = FrameWidth - left - ui->splitter->handleWidth();
    resize(QSize(FrameWidth, FrameHeight) - decoration);
    ui->splitter->setSizes({ left, right });
}

QSize HelpWindow::smallestFrameSize() const
{
    const QSize decoration = windowFrameSize(this) - size();
    // Width and height are compared separately: a hint of 480 by 400 with decoration gives 560 by
    // 400.
    return (minimumSizeHint() + decoration).expandedTo(QSize(SmallestFrameWidth, SmallestFrameHeight));
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show sets size and place, so a window that is hidden and shown again stays
    // where the user left it. The size comes first, since the placement works on the whole frame.
    if (m_firstShow) {
        m_firstShow = false;
        updateViewGeometry();
        // Over the window it helps with, by its whole frame: one the window manager has not
        // framed yet would otherwise be placed by its client area.
        placeFrameOver(this, parentWidget());
    }
}

void HelpWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
}

void HelpWindow::retranslateTexts()
{
    // This renews only the texts that come from the form. The tab titles and the index label were
    // made in code and are set again by hand, with each tab looked up by its page rather than by a
    // fixed number.
    ui->retranslateUi(this);
    ui->twDocks->setTabText(ui->twDocks->indexOf(m_contentsPage), tr("Summary"));
    ui->twDocks->setTabText(ui->twDocks->indexOf(m_indexPage), tr("Index"));
    ui->twDocks->setTabText(ui->twDocks->indexOf(m_searchPage), tr("Search"));
    if (QLabel *look = m_indexPage ? m_indexPage->findChild<QLabel *>() : nullptr)
        look->setText(tr("Look for :"));
}

void HelpWindow::internal_contentsCreated()
{
    // Cleared before the early return, because the build is over even if no page is shown. Without
    // a filter nothing is displayed; choosing one later rebuilds the contents and leads back here.
    m_contentsPending = false;
    if (!m_helpEngine || currentFilter().isEmpty())
        return;
    QHelpContentWidget *contents = m_helpEngine->contentWidget();
    contents->expand(m_helpEngine->contentModel()->index(0, 0));
    if (m_pendingSource.isEmpty())
        showHome();
    else
        setSource(m_pendingSource);
    // The history is dropped so that the Previous button cannot lead back to a page from before
    // the rebuild.
    ui->hvHelp->clearHistory();
}

void HelpWindow::internal_contentWidget_pressed(const QModelIndex &index)
{
    if (!m_helpEngine || !index.isValid())
        return;
    QHelpContentItem *item = m_helpEngine->contentModel()->contentItemAt(index);
    if (item && item->url().isValid())
        setSource(item->url());
}

void HelpWindow::on_hvHelp_sourceChanged(const QUrl &url)
{
    if (!m_helpEngine)
        return;
    QHelpContentWidget *contents = m_helpEngine->contentWidget();
    const QModelIndex current = contents->currentIndex();
    QHelpContentItem *item = current.isValid() ? m_helpEngine->contentModel()->contentItemAt(current) : nullptr;
    // An entry that already has this address stays selected. A page can be listed more than once,
    // and looking it up again could move the selection to a different entry. A page that is not in
    // the contents clears the selection.
    if (!item || item->url() != url)
        contents->setCurrentIndex(contents->indexOf(url));
    updateTopicButtons();
}

void HelpWindow::updateTopicButtons()
{
    // Callers must have checked that there is an engine. With no current entry, sibling returns an
    // invalid index and both buttons are disabled.
    QHelpContentModel *model = m_helpEngine->contentModel();
    const QModelIndex current = m_helpEngine->contentWidget()->currentIndex();
    auto hasTopic = [model](const QModelIndex &index) { return index.isValid() && model->contentItemAt(index); };
    ui->pbPreviousTopic->setEnabled(hasTopic(current.sibling(current.row() - 1, current.column())));
    ui->pbNextTopic->setEnabled(hasTopic(current.sibling(current.row() + 1, current.column())));
}

void HelpWindow::on_pbPreviousTopic_clicked()
{
    stepTopic(-1);
}

void HelpWindow::on_pbNextTopic_clicked()
{
    stepTopic(1);
}

void HelpWindow::stepTopic(int rows)
{
    if (!m_helpEngine)
        return;
    QHelpContentWidget *contents = m_helpEngine->contentWidget();
    const QModelIndex current = contents->currentIndex();
    // Siblings only: no descent into children, no climb to the parent, no wrapping.
    const QModelIndex target = current.sibling(current.row() + rows, current.column());
    QHelpContentItem *item = target.isValid() ? m_helpEngine->contentModel()->contentItemAt(target) : nullptr;
    if (!item || !item->url().isValid())
        return;
    // The entry is made current before its page loads, so on_hvHelp_sourceChanged finds a matching
    // address and leaves the selection where the step put it.
    contents->setCurrentIndex(target);
    setSource(item->url());
}

void HelpWindow::internal_indexingFinished()
{
}

void HelpWindow::internal_indexingStarted()
{
}

void HelpWindow::internal_indexWidget_linksActivated(const QList<QHelpLink> &documents, const QString &keyword)
{
    // A multi-map keeps pages that share a title as separate choices, and orders them by title.
    QMultiMap<QString, QUrl> topics;
    for (const QHelpLink &document : documents)
        topics.insert(document.title, document.url);
    UITopicChooser chooser(topics, keyword, this);
    if (ModalRunner::exec(&chooser) == QDialog::Accepted)
        setSource(chooser.link());
}

void HelpWindow::internal_search()
{
    QHelpSearchEngine *search = m_helpEngine->searchEngine();
    // Repeated spaces leave no empty words, which would otherwise turn into a lone "*". For
    // example, "print  page*" is searched as "print* page*".
    QStringList words = search->queryWidget()->searchInput().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Every plain word also finds the longer words it begins.
    for (QString &word : words) {
        if (!word.contains(QLatin1Char('*')))
            word += QLatin1Char('*');
    }
    search->search(words.join(QLatin1Char(' ')));
}

void HelpWindow::internal_searchingStarted()
{
    // Override cursors are stacked, so each one set here needs its matching restore in
    // internal_searchingFinished, or the wait cursor stays on for the whole application.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void HelpWindow::internal_searchingFinished(int hits)
{
    Q_UNUSED(hits)
    QApplication::restoreOverrideCursor();
}

void HelpWindow::findNext()
{
    findText(ui->leFind->text(), true, false);
}

void HelpWindow::findPrevious()
{
    findText(ui->leFind->text(), false, true);
}

void HelpWindow::findCurrentText(const QString &text)
{
    // With neither direction set, the search runs forward from the start of the current match, so
    // typing on from "hel" to "help" can stay at the same place.
    findText(text, false, false);
}

void HelpWindow::findText(const QString &text, bool forward, bool backward)
{
    QPalette palette = ui->leFind->palette();
    // The field starts out white on each search, which removes the red left by an earlier failure.
    palette.setColor(QPalette::Active, QPalette::Base, Qt::white);

    QTextDocument *document = ui->hvHelp->document();
    QTextCursor cursor = ui->hvHelp->textCursor();
    if (!document || cursor.isNull())
        return;
    // Incremental and backward searches start at the current match, so a growing text keeps it.
    if (cursor.hasSelection())
        cursor.setPosition(forward ? cursor.position() : cursor.anchor(), QTextCursor::MoveAnchor);

    // An empty text skips the search and keeps this cursor, so the old match is no longer selected
    // but the position stays.
    QTextCursor found = cursor;
    if (!text.isEmpty()) {
        QTextDocument::FindFlags flags;
        if (backward)
            flags |= QTextDocument::FindBackward;
        if (ui->cbFindCaseSensitive->isChecked())
            flags |= QTextDocument::FindCaseSensitively;
        if (ui->cbFindWholeWords->isChecked())
            flags |= QTextDocument::FindWholeWords;

        found = document->find(text, cursor, flags);
        ui->lFind->hide();
        if (found.isNull()) {
            // The second attempt covers the whole document, starting from its beginning or, when
            // searching backward, from its end. lFind appears only if this attempt succeeds, which
            // tells the user that the search has wrapped. If it fails too, the field turns red and
            // the cursor stays at the starting point.
            QTextCursor wrapped(document);
            if (backward)
                wrapped.movePosition(QTextCursor::End);
            found = document->find(text, wrapped, flags);
            if (found.isNull()) {
                palette.setColor(QPalette::Active, QPalette::Base, QColor(255, 102, 102));
                found = cursor;
            } else {
                ui->lFind->show();
            }
        }
    }
    if (ui->wFind->isHidden())
        ui->wFind->show();
    ui->hvHelp->setTextCursor(found);
    ui->leFind->setPalette(palette);
}

void HelpWindow::on_aCompile_triggered()
{
    // The window moves to the new collection only if the build reports success; otherwise it keeps
    // the engine it has. The collection is expected as manual.qhc directly in the output folder.
    if (compileHelpCollection(m_sourceFolder, m_outputFolder, Translations::languages()))
        setCollectionFile(QStringLiteral("%1/manual.qhc").arg(m_outputFolder));
}

void HelpWindow::on_aFind_triggered()
{
    ui->wFind->show();
    ui->leFind->setFocus();
}

void HelpWindow::on_aPrint_triggered()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowFlags(Qt::Sheet);
    dialog.setWindowTitle(tr("Print Document"));
    // Printing the selection is offered only while some text on the page is selected.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, ui->hvHelp->textCursor().hasSelection());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        ui->hvHelp->print(&printer);
}
