/*
 * Tests the site view on a project with real files: which pages, backgrounds, languages and
 * inspector sheets it shows, and what happens when a page is read, changed, saved, left, deleted
 * or closed. The usual path is to set up the site, store components in a page, reload the view,
 * act on the scene, and then check the canvas, the page data held by the project or the file on
 * disk. Modal boxes are answered by an object that must exist before the call that opens them.
 * Pictures of pages are drawn some time after a change, so tests about them wait or call the
 * timeout handler themselves.
 */
#include "canvas/SiteViewFixture.h"

#include "components/common/VrenkDataGeneric.h"
#include "support/FileBytes.h"
#include "generation/CanvasNoticeItem.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygInspectorSheet.h"
#include "support/ModalAnswers.h"
#include "util/AsyncImage.h"
#include "references/VirtualFileRecord.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

// A kind that a later version of the editor could store: the factory reads it, the canvas has
// no module for it.
class VrenkDataLaterKind : public VrenkDataGeneric
{
public:
    QString className() const override;
    // Takes over the values only from an object of the same class. A source of another kind, or
    // null, leaves this object as it is.
    XmlMapping *copyFrom(const XmlMapping *other) override
    {
        if (const auto *source = dynamic_cast<const VrenkDataLaterKind *>(other))
            *this = *source;
        return this;
    }
    void mapMembers(XmlMappingStream &stream) override
    {
        mapObject(stream, QStringLiteral("background"), background);
        mapString(stream, QStringLiteral("payload"), &payload);
    }

    // A text that the canvas does not know about. It has to come through a save unchanged, which
    // the record comparison in recordsTheCanvasCannotShowSurviveASave checks byte by byte.
    QString payload;
};
XML_MAPPING_REGISTER_CLASS(VrenkDataLaterKind)

class tst_WysiwygTessalineView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // The view.
    void pressesNeedAProject();
    void doubleClickOnEmptyCanvas();
    void sceneRect_data();
    void sceneRect();
    void templateBackground();
    void invalidColourPaintsWhite();
    void languageCodes_data();
    void languageCodes();
    void underConstructionLabel();
    void inspectorSheetsInButtonOrder();

    // The page's lifecycle.
    void readingAPageOnATemplate();
    void savingWritesTheOwnComponents();
    void recordsTheCanvasCannotShowSurviveASave();
    void leavingAModifiedPage_data();
    void leavingAModifiedPage();
    void closingTheSiteAsksAboutTheSite();
    void leavingAnUnmodifiedPageAsksNothing();
    void deleteMessages_data();
    void deleteMessages();
    void savingATemplateAnnouncesItsPages();
    void newPageMultilingual_data();
    void newPageMultilingual();
    void snapshotAfterTheLastChange();
    void nothingReachesAClosedProjectsPage();
    void pageThatDoesNotReadTakesNothing();
    void snapshotDueAfterThePageWasDropped();

private:
    void moveOwnComponent(const QPoint &by);
    // A site whose home page holds a picture, once its first page picture is drawn and removed:
    // the picture's path, empty when it was never drawn.
    QString homeWithoutItsPicture();
    ComponentDataBase *readStoredImage(const QString &pageName);

    SiteViewFixture site;
};

void tst_WysiwygTessalineView::cleanup()
{
    // Runs after each test and each data row, so every test has to start by setting up its own
    // site.
    site.tearDown();
}

// Needs a page with at least one component of its own on the canvas, so a test that stores one has
// to reload the view first. The selection is cleared beforehand so that nothing else moves along.
// Afterwards the view counts as modified, which is the state the tests about saving, leaving and
// pictures start from.
void tst_WysiwygTessalineView::moveOwnComponent(const QPoint &by)
{
    const QList<WysiwygComponent *> own = site.components(true);
    QVERIFY(!own.isEmpty());
    site.scene()->clearSelection();
    own.first()->setSelected(true);
    site.scene()->moveSelectionBy(by);
    QVERIFY(site.view->isModified());
}

// The first image of the page as its file holds it.
ComponentDataBase *tst_WysiwygTessalineView::readStoredImage(const QString &pageName)
{
    // The returned component belongs to this page, and the static pointer keeps the page alive
    // after the return. The next call replaces the page, so a pointer from an earlier call must
    // not be used after it.
    static std::unique_ptr<WebPageData> stored;
    stored = std::make_unique<WebPageData>(site.project.get(), pageName);
    // Loads from the folder of the pages into an object of its own, so the result shows what was
    // saved and not what the project holds in memory.
    if (!stored->load(site.project->projectContext().pagesPath() + pageName))
        return nullptr;
    for (XmlMapping *object : std::as_const(stored->components())) {
        if (object->className() == QLatin1String("VrenkDataImage"))
            return dynamic_cast<ComponentDataBase *>(object);
    }
    return nullptr;
}

void tst_WysiwygTessalineView::pressesNeedAProject()
{
    // With an empty name the site is set up without an open page, and no current project is set.
    // The view must then ignore presses.
    site.setUp(QString());
    site.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(site.window.get()));
    // No page has set the scene's size here, so the test does it. The mapping from scene to
    // viewport depends on this size and on the shown window, so the point for the click is worked
    // out after both.
    site.scene()->setSceneRect(-10, 0, 820, 1310);
    const std::unique_ptr<VrenkDataGeneric> data =
        savedComponent(QStringLiteral("VrenkDataImage"), savedGeometry(QPoint(100, 100), QSize(80, 80)));
    WysiwygComponent *item = site.scene()->insertComponent(data.get(), QStringLiteral("add"), nullptr, false);
    QVERIFY(item);
    // The middle of the component: 100 + 80 / 2 = 140 in both directions.
    const QPoint at = site.view->mapFromScene(QPointF(140, 140));

    QTest::mouseClick(site.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!item->isSelected());
    WebProject::setCurrentProject(site.project.get());
    QTest::mouseClick(site.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(item->isSelected());
}

void tst_WysiwygTessalineView::doubleClickOnEmptyCanvas()
{
    site.setUp();
    site.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(site.window.get()));
    QAction pageProperties;
    QSignalSpy triggered(&pageProperties, &QAction::triggered);
    // A local action takes the place of the real one, so that the double click can be counted
    // without opening a properties dialog.
    site.scene()->pagePropertiesAction = &pageProperties;
    QTest::mouseDClick(site.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       site.view->mapFromScene(QPointF(300, 300)));
    QCOMPARE(triggered.count(), 1);
}

void tst_WysiwygTessalineView::sceneRect_data()
{
    QTest::addColumn<QRect>("component");
    QTest::addColumn<QRectF>("rect");
    // The workspace is 800 x 1300. The scene adds 10 on the left, on the right and at the bottom,
    // which gives 820 x 1310 starting at -10.
    QTest::newRow("inside") << QRect(100, 100, 50, 50) << QRectF(-10, 0, 820, 1310);
    // 700 + 300 = 1000 lies beyond the 800 of the workspace, so the width grows to 1000 + 20 while
    // the height stays.
    QTest::newRow("reaching 1000") << QRect(700, 10, 300, 50) << QRectF(-10, 0, 1020, 1310);
    // 1400 + 100 = 1500 lies below the 1300 of the workspace, so the height grows to 1500 + 10.
    QTest::newRow("below") << QRect(0, 1400, 50, 100) << QRectF(-10, 0, 820, 1510);
}

void tst_WysiwygTessalineView::sceneRect()
{
    QFETCH(QRect, component);
    QFETCH(QRectF, rect);
    site.setUp();
    // The template's own component never widens the page.
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Model.wtml"), QRect(0, 0, 2000, 50));
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Home.wpml"), component);
    site.view->reloadPage();
    QCOMPARE(site.scene()->sceneRect(), rect);
    // The page itself is the scene without its borders. There is none at the top, so for the first
    // row it is 800 x 1300 at (0, 0).
    QCOMPARE(site.scene()->pageRect(), rect.adjusted(10, 0, -10, -10));
}

void tst_WysiwygTessalineView::templateBackground()
{
    site.setUp(QString());
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::green);
    QVERIFY(tile.save(site.root + QStringLiteral("resources/images/tile.png")));
    // Another page is opened first, so that the template and the home page can be changed before
    // the home page is read.
    site.openProject(QStringLiteral("Contact.wpml"));
    WebPageData *model = site.page(QStringLiteral("Model.wtml"));
    model->background().workspace().setSize(QSize(600, 900));
    model->background().workspace().setCentered(false);
    model->background().setColor(VrenkColor(QColor(Qt::red)));
    model->background().image().setRef(QStringLiteral("tile.png"));
    // The home page gets a size of its own that must not win: the scene takes 600 x 900 from the
    // template and becomes 620 x 910.
    site.page(QStringLiteral("Home.wpml"))->background().workspace().setSize(QSize(1000, 1000));
    QVERIFY(site.project->openPage(QStringLiteral("Home.wpml"), false));

    QCOMPARE(site.scene()->sceneRect(), QRectF(-10, 0, 620, 910));
    QCOMPARE(site.view->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(site.scene()->backgroundBrush().color(), QColor(Qt::red));
    // The colour is there at once, but the image is loaded in the background, so the texture is
    // waited for.
    QTRY_VERIFY(!site.scene()->backgroundBrush().texture().isNull());
    QCOMPARE(site.scene()->backgroundBrush().texture().toImage().pixelColor(1, 1), QColor(Qt::green));

    // Only the newest load counts: with the image gone, a load still under way is dropped.
    model->background().image().setRef(QString());
    site.page(QStringLiteral("Home.wpml"))->background().image().setRef(QStringLiteral("tile.png"));
    // Starts a load of the home page's own image. The refresh right after it goes back to the
    // template, which has no image by now, and so makes this load out of date.
    site.view->applyPageBackground(site.page(QStringLiteral("Home.wpml")));
    site.view->refreshPageBackground();
    QVERIFY(site.scene()->backgroundBrush().texture().isNull());
    // Waits until no loader is left under the view. The texture is then checked again, because a
    // late result would be painted only at this point.
    QTRY_VERIFY(site.view->findChildren<AsyncImage *>().isEmpty());
    QVERIFY(site.scene()->backgroundBrush().texture().isNull());
}

void tst_WysiwygTessalineView::invalidColourPaintsWhite()
{
    site.setUp(QString());
    site.openProject(QStringLiteral("Contact.wpml"));
    // A default colour holds no valid QColor. Painted as it is, it would not give the white that
    // the canvas has to show.
    const VrenkColor missing;
    QVERIFY(!missing.color().isValid());
    site.page(QStringLiteral("Contact.wpml"))->background().setColor(missing);
    site.view->reloadPage();
    QCOMPARE(site.scene()->backgroundBrush().color(), QColor(Qt::white));
    QCOMPARE(site.view->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

void tst_WysiwygTessalineView::languageCodes_data()
{
    QTest::addColumn<bool>("site");
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("model");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("master");
    QTest::newRow("single-language site") << false << true << true << QString() << QString();
    QTest::newRow("multilingual page") << true << true << true << QStringLiteral("de") << QStringLiteral("de");
    // The two codes follow different switches. The current one depends on the page and is empty
    // here, while the master one depends on the template and is "en", although the language being
    // edited is "de".
    QTest::newRow("page off, template on") << true << false << true << QString() << QStringLiteral("en");
    QTest::newRow("template off") << true << true << false << QStringLiteral("de") << QString();
}

void tst_WysiwygTessalineView::languageCodes()
{
    QFETCH(bool, site);
    QFETCH(bool, page);
    QFETCH(bool, model);
    QFETCH(QString, current);
    QFETCH(QString, master);
    // The fetched variables site, page and model hide the member of the same name, so the fixture
    // has to be reached through this.
    this->site.setUp();
    this->site.language = QStringLiteral("de");
    this->site.project->multilanguage().setMultilanguage(site);
    this->site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(page);
    this->site.page(QStringLiteral("Model.wtml"))->multilanguage().setSupported(model);
    this->site.view->reloadPage();
    QCOMPARE(this->site.view->getCurrentLangCode(), current);
    QCOMPARE(this->site.view->getMasterLangCode(), master);
    // This reports the switch of the page alone: in the row of the single-language site it is true
    // although both codes are empty.
    QCOMPARE(this->site.view->isCurrentPageMultilingual(), page);
}

void tst_WysiwygTessalineView::underConstructionLabel()
{
    site.setUp();
    // The component far down makes the page tall enough for the view to be scrolled to 300.
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Home.wpml"), QRect(0, 2000, 50, 50));
    site.page(QStringLiteral("Home.wpml"))->setUnderConstruction(true);
    site.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(site.window.get()));
    site.view->reloadPage();
    CanvasNoticeItem *label = nullptr;
    for (QGraphicsItem *item : site.scene()->items()) {
        if (auto *notice = dynamic_cast<CanvasNoticeItem *>(item))
            label = notice;
    }
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Under Construction"));

    site.view->verticalScrollBar()->setValue(300);
    // The label is moved while the view paints, so that it stays 3 pixels from the corner of the
    // viewport. repaint() paints before it returns, which update() would not do.
    site.view->viewport()->repaint();
    QVERIFY(label->isVisible());
    QCOMPARE(label->pos(), site.view->mapToScene(QPoint(3, 3)));

    // The switch is read on painting: the label disappears with the next repaint, without the page
    // being read again.
    site.page(QStringLiteral("Home.wpml"))->setUnderConstruction(false);
    site.view->viewport()->repaint();
    QVERIFY(!label->isVisible());
}

void tst_WysiwygTessalineView::inspectorSheetsInButtonOrder()
{
    site.setUp(QString());
    // The comparison covers the order as well as the names, so a sheet added to the view has to be
    // entered here at the position of its button.
    const QStringList expected = {
        QStringLiteral("InspectorSearchEngine_general"), QStringLiteral("InspectorPhotoAlbum_general"),
        QStringLiteral("InspectorPhotoAlbum_settings1"), QStringLiteral("InspectorVideo_general"),
        QStringLiteral("InspectorVideo_design"), QStringLiteral("InspectorSound_general"),
        QStringLiteral("InspectorSound_design"), QStringLiteral("InspectorFlash_general"),
        QStringLiteral("InspectorFlash_variables"), QStringLiteral("InspectorCounter_general"),
        QStringLiteral("InspectorAnchor_general"), QStringLiteral("InspectorFrame_general"),
        QStringLiteral("InspectorHtml_general"), QStringLiteral("InspectorForm_general"),
        QStringLiteral("InspectorForm_text_design"), QStringLiteral("InspectorForm_but_design"),
        QStringLiteral("InspectorDynMenu_general"), QStringLiteral("InspectorDynMenu_design"),
        QStringLiteral("InspectorImage_general"), QStringLiteral("InspectorButton_general"),
        QStringLiteral("InspectorButton_text"), QStringLiteral("InspectorRichText"),
        QStringLiteral("InspectorText_general"), QStringLiteral("InspectorMarketPlace_general"),
        QStringLiteral("InspectorMarketPlace_design"), QStringLiteral("InspectorGoogleMap_general"),
        QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink"),
        QStringLiteral("InspectorText_blog"), QStringLiteral("InspectorGeometry")};
    const auto names = [](WysiwygInspector *inspector) {
        QStringList list;
        // The class names come from Qt's meta objects, so each sheet class needs its own Q_OBJECT.
        // Without it the name of its base class would appear here.
        for (WysiwygInspectorSheet *sheet : inspector->getSheets())
            list.append(QString::fromLatin1(sheet->metaObject()->className()));
        return list;
    };
    WysiwygInspector *inspector = site.view->getInspector();
    QVERIFY(inspector);
    QCOMPARE(names(inspector), expected);

    // Each view's inspector gets sheets of its own.
    WysiwygTessalineView other(site.window.get());
    other.setupView(site.window.get());
    WysiwygInspector *otherInspector = other.getInspector();
    QVERIFY(otherInspector && otherInspector != inspector);
    QCOMPARE(names(otherInspector), expected);
    for (WysiwygInspectorSheet *sheet : otherInspector->getSheets()) {
        // A widget has one parent at a time. Sheets shared between the two views would have moved
        // to the second inspector and be missing from the first.
        QVERIFY(otherInspector->isAncestorOf(sheet));
        QVERIFY(!inspector->getSheets().contains(sheet));
    }
}

void tst_WysiwygTessalineView::readingAPageOnATemplate()
{
    site.setUp();
    site.language = QStringLiteral("de");
    site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(true);
    site.page(QStringLiteral("Model.wtml"))->multilanguage().setSupported(true);
    auto *hidden = site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Model.wtml"), QRect(0, 0, 40, 40));
    // Hidden in German, the language that is being edited, while the second template component is
    // not. Both must be on the canvas, but just one of them visible.
    hidden->hidden_langs = QStringList{QStringLiteral("de")};
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Model.wtml"), QRect(50, 0, 40, 40));
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Home.wpml"), QRect(100, 100, 40, 40), 12);
    site.view->reloadPage();

    const QList<WysiwygComponent *> locked = site.components(false);
    QCOMPARE(locked.size(), 2);
    int shown = 0;
    for (WysiwygComponent *item : locked) {
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
        // Components of the template keep the key of their own page, which tells them apart from
        // those of the page being edited.
        QCOMPARE(static_cast<VrenkDataGeneric *>(item->getComponentData())->getPageKey(), QStringLiteral("Model.wtml"));
        shown += item->isVisible() ? 1 : 0;
    }
    QCOMPARE(shown, 1);
    const QList<WysiwygComponent *> own = site.components(true);
    QCOMPARE(own.size(), 1);
    QVERIFY(own.first()->zValue() > locked.first()->zValue());
    // Own components are stacked anew on reading: the single one on this page has height 0.
    QCOMPARE(own.first()->getComponentData()->geometry.z, 0);
    // Reading a page is not an action of the user, so it can't be undone and does not mark the
    // page as modified.
    QCOMPARE(site.scene()->undoStack.count(), 0);
    QVERIFY(!site.view->isModified());
    // The page's own list is left as it was.
    QCOMPARE(site.page(QStringLiteral("Home.wpml"))->components().size(), 1);
}

void tst_WysiwygTessalineView::savingWritesTheOwnComponents()
{
    site.setUp();
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Model.wtml"), QRect(0, 0, 40, 40));
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Home.wpml"), QRect(100, 100, 40, 40));
    site.view->reloadPage();
    moveOwnComponent(QPoint(5, 7));
    QString name;
    // The name is passed in empty, and the page that is open gets saved.
    QVERIFY(site.project->savePage(name));

    QVERIFY(!site.view->isModified());
    WebPageData *home = site.page(QStringLiteral("Home.wpml"));
    // The template's component is on the canvas as well but must not be written into the page, so
    // the count stays 1.
    QCOMPARE(home->components().size(), 1);
    ComponentDataBase *stored = readStoredImage(QStringLiteral("Home.wpml"));
    QVERIFY(stored);
    // Read from the file: the stored (100, 100) moved by (5, 7).
    QCOMPARE(stored->geometry.pos, QPoint(105, 107));
}

namespace {

// The component records of a page file as written, each with its class name, in file order.
QList<QPair<QString, QByteArray>> storedComponents(const QString &path)
{
    QList<QPair<QString, QByteArray>> records;
    const QByteArray bytes = fileBytes(path);
    // The line break and the four spaces belong to the pattern, so only objects at this depth
    // count as records. Objects nested inside them are indented further and stay part of the
    // record around them.
    const QByteArray open("\n    <OBJECT type=\"");
    const QByteArray close("\n    </OBJECT>");
    qsizetype at = bytes.indexOf(open);
    while (at >= 0) {
        const qsizetype end = bytes.indexOf(close, at);
        // A record without its closing line ends the search, and the ones found so far are
        // returned.
        if (end < 0)
            break;
        const qsizetype nameStart = at + open.size();
        const QString name = QString::fromLatin1(bytes.mid(nameStart, bytes.indexOf('"', nameStart) - nameStart));
        // The record is cut from its first line break to the end of the closing tag. Two records
        // can thus be compared byte by byte, indentation included.
        records.append({name, bytes.mid(at, end + close.size() - at)});
        at = bytes.indexOf(open, end);
    }
    return records;
}

} // namespace

void tst_WysiwygTessalineView::recordsTheCanvasCannotShowSurviveASave()
{
    site.setUp(QString());
    const QString path = site.root + QStringLiteral("web_pages/Home.wpml");
    {
        // The page file as a later version of the editor would leave it: an album and a kind
        // without a canvas module around a text.
        WebPageData file(nullptr, path);
        // The braces around this part end the life of the page object before the project opens the
        // same file.
        QVERIFY(file.load(QString()));
        // Its viewer files are named after the page it is on, as a saved album's are.
        VrenkDataGeneric *album =
            savedComponent(QStringLiteral("VrenkDataPhotoAlbum"),
                           savedGeometry(QPoint(20, 400), QSize(300, 200))
                               + savedLanguageRecord(QStringLiteral("VrenkLanguageDataPhotoAlbum"), QString())
                               + QStringLiteral(R"(<plugin><plugin_gallery_file><synchro_modification val="m1"/>)"
                                                R"(<synchro_publication val="vrenk_pa_Home_p_a1/plugin-gallery.xml"/>)"
                                                R"(<ref val="plugin-gallery.xml"/></plugin_gallery_file>)"
                                                R"(<plugin_gallery_file_fullscreen><synchro_modification val="m2"/>)"
                                                R"(<synchro_publication val="vrenk_pa_Home_p_a1/plugin-gallery.html"/>)"
                                                R"(<ref val="plugin-gallery.html"/></plugin_gallery_file_fullscreen>)"
                                                R"(</plugin><unid val="a1"/>)"))
                .release();
        // The page being written has the full path as its name. The album's key is therefore taken
        // from a second page object that has the plain file name, as the project uses it.
        const WebPageData home(nullptr, QStringLiteral("Home.wpml"));
        album->setPageKey(&home);
        VrenkDataGeneric *text =
            savedComponent(QStringLiteral("VrenkDataText"),
                           savedGeometry(QPoint(100, 100), QSize(200, 60), 4)
                               + savedLanguageRecord(QStringLiteral("VrenkLanguageDataText"),
                                                     savedValue(QStringLiteral("text"),
                                                                QStringLiteral("<vrenk_text_02><a=left f=Arial s=16 "
                                                                               "c=#000000 y=0 b=0 i=0 u=0 >Moved"))))
                .release();
        auto *later = new VrenkDataLaterKind;
        later->geometry.pos = QPoint(400, 400);
        later->geometry.size = QSize(250, 300);
        later->geometry.z = 8;
        later->payload = QStringLiteral("kept as it was");
        // The order in the file is album, text, later kind. It differs from the stacking order on
        // purpose, since the save below is expected to change it.
        file.components() << album << text << later;
        QVERIFY(file.save());
    }
    const QList<QPair<QString, QByteArray>> before = storedComponents(path);
    // The records as first written are the measure for the two saves that follow.
    QCOMPARE(before.size(), 3);
    site.openProject(QStringLiteral("Home.wpml"));
    // The album is drawn on the canvas, the later kind is not; the text stacks above the album.
    QCOMPARE(site.components(true).size(), 2);

    // The first own component is the topmost one, here the text, so the album is not touched and
    // its record has to stay the same.
    moveOwnComponent(QPoint(15, 9));
    QString name;
    QVERIFY(site.project->savePage(name));

    const QList<QPair<QString, QByteArray>> after = storedComponents(path);
    // The save swaps the first two records: the album goes from place 0 to 1 and the text from 1
    // to 0, while the later kind stays at 2. The comparisons below use these places.
    QCOMPARE(after.size(), 3);
    QStringList kinds;
    for (const auto &record : after)
        kinds << record.first;
    // The canvas writes its components topmost first; the later kind keeps its place.
    QCOMPARE(kinds, QStringList({QStringLiteral("VrenkDataText"), QStringLiteral("VrenkDataPhotoAlbum"),
                                 QStringLiteral("VrenkDataLaterKind")}));
    // The album reopens and is saved equal.
    QCOMPARE(after.at(1).second, before.at(0).second);
    QCOMPARE(after.at(2).second, before.at(2).second);
    // The text stood at (100, 100) and was moved by (15, 9).
    QVERIFY(after.at(0).second.contains("<pos x=\"115\" y=\"109\"/>"));

    // Saved again, after the page was read back, nothing moves either.
    site.view->reloadPage();
    // A small move marks the page as modified again. From here on the order in the file is already
    // that of the canvas, so the places are the same as after the first save.
    moveOwnComponent(QPoint(1, 0));
    QVERIFY(site.project->savePage(name));
    const QList<QPair<QString, QByteArray>> again = storedComponents(path);
    QCOMPARE(again.size(), 3);
    QCOMPARE(again.at(1).second, before.at(0).second);
    QCOMPARE(again.at(2).second, before.at(2).second);
}

void tst_WysiwygTessalineView::leavingAModifiedPage_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes") << int(QDialogButtonBox::Yes) << true << true;
    QTest::newRow("no") << int(QDialogButtonBox::No) << true << false;
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << false << false;
    // Closing the box without pressing a button counts as a cancel: the page stays open and
    // nothing is written.
    QTest::newRow("box closed") << int(QDialogButtonBox::NoButton) << false << false;
}

void tst_WysiwygTessalineView::leavingAModifiedPage()
{
    QFETCH(int, answer);
    QFETCH(bool, leaves);
    QFETCH(bool, saved);
    site.setUp();
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Home.wpml"), QRect(100, 100, 40, 40));
    // The file needs a first version with the component at (100, 100), so that the rows that do
    // not save have something to be compared with.
    QVERIFY(site.page(QStringLiteral("Home.wpml"))->save());
    site.view->reloadPage();
    moveOwnComponent(QPoint(5, 0));

    QStringList asked;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        asked.append(box->mainText());
        // For the row that closes the box there is no such button, so nothing is clicked and the
        // returned value alone ends the dialog.
        if (QPushButton *button = box->buttonBox()->button(QDialogButtonBox::StandardButton(answer)))
            button->click();
        return answer;
    });
    site.project->openPage(QStringLiteral("Contact.wpml"), false);

    QCOMPARE(asked, QStringList{QStringLiteral("msgbox_confirm_save_changes_before_change_page")});
    QCOMPARE(site.project->currentPageName(), leaves ? QStringLiteral("Contact.wpml") : QStringLiteral("Home.wpml"));
    // The project and the view must agree on the page, also when leaving was refused.
    QCOMPARE(site.view->currentPage()->fileName(), site.project->currentPageName());
    ComponentDataBase *stored = readStoredImage(QStringLiteral("Home.wpml"));
    QVERIFY(stored);
    // Only the answer yes writes the move by (5, 0) to the file.
    QCOMPARE(stored->geometry.pos, saved ? QPoint(105, 100) : QPoint(100, 100));
}

void tst_WysiwygTessalineView::closingTheSiteAsksAboutTheSite()
{
    // Quitting, or opening another site, closes the site: the question says that, not
    // that another page opens.
    site.setUp();
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Home.wpml"), QRect(100, 100, 40, 40));
    QVERIFY(site.page(QStringLiteral("Home.wpml"))->save());
    site.view->reloadPage();
    moveOwnComponent(QPoint(5, 0));
    QStringList asked;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        asked.append(box->mainText());
        box->buttonBox()->button(QDialogButtonBox::Cancel)->click();
        return int(QDialogButtonBox::Cancel);
    });
    // Starts as true, so the check proves that the cancel has changed it.
    bool proceed = true;
    site.project->closeProject(2, &proceed);
    QCOMPARE(asked, QStringList{QStringLiteral("msgbox_confirm_save_changes_before_close_site")});
    QVERIFY(!proceed);
    // After the cancel the project must no longer be marked as closing, since the site stays open.
    QVERIFY(!site.project->property("closingSite").toBool());
}

void tst_WysiwygTessalineView::leavingAnUnmodifiedPageAsksNothing()
{
    site.setUp();
    int asked = 0;
    // Counts each dialog and answers it with 0, so that an unexpected question fails the check
    // below and does not block the test.
    ModalAnswers answers([&](QDialog *) { return ++asked, 0; });
    QVERIFY(site.project->openPage(QStringLiteral("Contact.wpml"), false));
    QCOMPARE(asked, 0);
}

void tst_WysiwygTessalineView::deleteMessages_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("template, ok") << QStringLiteral("Model.wtml") << int(QDialogButtonBox::Ok)
                                  << QStringLiteral("msgbox_confirm_delete_template /Model.wtml") << true;
    QTest::newRow("page, cancel") << QStringLiteral("Contact.wpml") << int(QDialogButtonBox::Cancel)
                                  << QStringLiteral("msgbox_confirm_delete_page /Contact.wpml") << false;
    // This page is in the project's cache but has no entry in the virtual file tree. The message
    // then ends after the space, with no path or name behind it.
    QTest::newRow("no virtual entry, box closed")
        << QStringLiteral("Orphan.wpml") << int(QDialogButtonBox::NoButton)
        << QStringLiteral("msgbox_confirm_delete_page ") << false;
}

void tst_WysiwygTessalineView::deleteMessages()
{
    QFETCH(QString, fileName);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(bool, confirmed);
    site.setUp();
    site.project->pageCache()->insert(QStringLiteral("Orphan.wpml"),
                                      new WebPageData(site.project.get(), QStringLiteral("Orphan.wpml")));
    QStringList shown;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        shown << box->mainText() << box->infoText();
        if (QPushButton *button = box->buttonBox()->button(QDialogButtonBox::StandardButton(answer)))
            button->click();
        return answer;
    });
    // Starts with the opposite of what a cancel should give, so a handler that leaves the value
    // alone is noticed.
    bool accept = true;
    // The answer comes back through the reference, so the connected handler has to finish before
    // emit returns.
    emit site.project->sig_ConfirmationDeletePage(fileName, accept);
    const VirtualFileRecord record = site.page(fileName)->getVirtualFileRecord();
    QCOMPARE(record.vName().isEmpty(), fileName == QLatin1String("Orphan.wpml"));
    // The path is taken from the page's own record: section() keeps the message up to the first
    // space, for instance "msgbox_confirm_delete_page", and the virtual path and name are added to
    // it.
    const QString expected = record.vName().isEmpty() ? message
                                                      : message.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')
                                                            + record.vPath() + record.vName();
    QCOMPARE(shown, (QStringList{expected, QStringLiteral("Delete is irreversible.")}));
    QCOMPARE(accept, confirmed);

    // With no current project the deletion is refused without a question. The list keeps the two
    // texts of the first box.
    WebProject::setCurrentProject(nullptr);
    accept = true;
    emit site.project->sig_ConfirmationDeletePage(fileName, accept);
    QVERIFY(!accept);
    QCOMPARE(shown.size(), 2);
}

void tst_WysiwygTessalineView::savingATemplateAnnouncesItsPages()
{
    site.setUp(QStringLiteral("Model.wtml"));
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Model.wtml"), QRect(0, 0, 40, 40));
    site.view->reloadPage();
    moveOwnComponent(QPoint(1, 1));
    // The spy is created after the move, so the signals of the earlier steps are not in the list.
    QSignalSpy announced(site.view, &WysiwygTessalineView::sig_snapShotWebPageChanged);
    QString name;
    QVERIFY(site.project->savePage(name));
    QStringList names;
    for (const QList<QVariant> &arguments : std::as_const(announced))
        names.append(arguments.first().toString());
    // The template itself comes first, then the home page that is built on it, because a change to
    // the template alters the look of both. Contact.wpml is not announced.
    QCOMPARE(names, (QStringList{QStringLiteral("Model.wtml"), QStringLiteral("Home.wpml")}));
    // In the name of the picture the dot of the page's file name becomes an underscore. After a
    // save the file is there at once, without waiting.
    QVERIFY(QFile::exists(site.project->projectContext().snapsPath() + QStringLiteral("Model_wtml_snap.png")));
}

void tst_WysiwygTessalineView::newPageMultilingual_data()
{
    QTest::addColumn<bool>("editedInALanguage");
    QTest::newRow("language edited") << true;
    QTest::newRow("no language") << false;
}

void tst_WysiwygTessalineView::newPageMultilingual()
{
    QFETCH(bool, editedInALanguage);
    site.setUp();
    site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(editedInALanguage);
    site.view->reloadPage();
    // Checks the starting point: the view has a language exactly when the open page supports
    // several.
    QCOMPARE(site.view->getCurrentLangCode().isEmpty(), !editedInALanguage);
    const QString name = site.project->newPage(false, true);
    QVERIFY(!name.isEmpty());
    // The new page takes this setting from the page that was open when it was created.
    QCOMPARE(site.page(name)->multilanguage().isSupported(), editedInALanguage);
}

QString tst_WysiwygTessalineView::homeWithoutItsPicture()
{
    site.setUp();
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Home.wpml"), QRect(10, 10, 300, 100));
    site.view->reloadPage();
    const QString path = site.project->projectContext().snapsPath() + QStringLiteral("Home_wpml_snap.png");
    // The first picture has to be drawn before it is removed. If it came late, a test could take
    // it for the picture of its own change. The file is removed only if it appeared in time, and a
    // failure of either step gives the empty path that callers check.
    if (!QTest::qWaitFor([&] { return QFile::exists(path); }, QvTest::stateWait(5000)) || !QFile::remove(path))
        return QString();
    return path;
}

void tst_WysiwygTessalineView::snapshotAfterTheLastChange()
{
    const QString path = homeWithoutItsPicture();
    QVERIFY(!path.isEmpty());
    QSignalSpy announced(site.view, &WysiwygTessalineView::sig_snapShotWebPageChanged);
    moveOwnComponent(QPoint(2, 2));
    // The change only starts a delay, so there is no picture right after it.
    QVERIFY(!QFile::exists(path));
    QTRY_VERIFY(QFile::exists(path));
    QCOMPARE(announced.count(), 1);
    const QImage snapshot(path);
    // An image that could not be read has a width and height of 0 and would pass the limit of 200
    // below, so this is checked first.
    QVERIFY(!snapshot.isNull());
    QVERIFY(snapshot.width() <= 200 && snapshot.height() <= 200);
}

void tst_WysiwygTessalineView::nothingReachesAClosedProjectsPage()
{
    site.setUp();
    site.store(QStringLiteral("VrenkDataImage"), QStringLiteral("Home.wpml"), QRect(10, 10, 40, 40));
    // The label of such a page looks at the page on each repaint, which makes the repaint at the
    // end of this test a real check.
    site.page(QStringLiteral("Home.wpml"))->setUnderConstruction(true);
    site.view->reloadPage();
    site.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(site.window.get()));
    // The move leaves the page modified and a picture due at the moment the project closes.
    moveOwnComponent(QPoint(1, 1));
    QVERIFY(site.project->closeProject(0));

    // The project has released its pages: everything the view still offers must leave them alone.
    QCOMPARE(site.view->currentPage(), nullptr);
    QVERIFY(site.components(true).isEmpty());
    QVERIFY(!site.view->isCurrentPageMultilingual());
    site.view->refreshPageBackground();
    site.view->updateSceneRect();
    site.view->updateLanguageCodes();
    site.view->onSelectorLangChanged(QStringLiteral("de"));
    site.view->reloadPage();
    site.view->createSnapShot(nullptr, true);
    // Called by hand, as if the delay after the last change had ended when the project was already
    // closed.
    site.view->onTimeoutSnapshot();
    site.view->viewport()->repaint();
}

// A page whose file does not read leaves the canvas empty and saying why: nothing is added,
// pasted or brought back by the history of the page before, and leaving it asks nothing.
void tst_WysiwygTessalineView::pageThatDoesNotReadTakesNothing()
{
    site.setUp();
    QVERIFY(site.view->addNewComponent(QStringLiteral("VrenkDataImage"), QStringLiteral("Add image")));
    QVERIFY(site.view->isModified());
    QStringList asked;
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            asked.append(box->mainText());
            // Presses No where the box has it, which is the question about unsaved changes, and Ok
            // otherwise, which is the message about the page. These are the two boxes counted
            // below.
            box->buttonBox()->button(box->buttonBox()->button(QDialogButtonBox::No) ? QDialogButtonBox::No
                                                                                    : QDialogButtonBox::Ok)
                ->click();
        }
        return 0;
    });
    // The link is created although its target does not exist. The page is thus listed in the
    // folder but cannot be read.
    QVERIFY(QFile::link(site.root + QStringLiteral("gone.wpml"), site.root + QStringLiteral("web_pages/Lost.wpml")));
    QVERIFY(!site.project->openPage(QStringLiteral("Lost.wpml"), true));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.last(), QStringLiteral("The page Lost.wpml could not be opened: its file is a link to a file that "
                                          "does not exist."));
    QCOMPARE(site.view->currentPage(), nullptr);
    QCOMPARE(site.view->noticeHeadline(),
             QStringLiteral("The page Lost.wpml cannot be read: its file is a link to a file that does not exist."));
    WysiwygVrenkScene *scene = site.scene();
    QVERIFY(!scene->takesComponents());
    QVERIFY(!site.view->addNewComponent(QStringLiteral("VrenkDataImage"), QStringLiteral("Add image")));
    // The component added to the home page left a command on the stack. It has to be gone, or the
    // undo and redo below could bring that page's content onto the empty canvas.
    QCOMPARE(scene->undoStack.count(), 0);
    scene->undo();
    scene->redo();
    // Something has to be on the clipboard, since an empty one could by itself be the reason for a
    // disabled paste.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    scene->updateActionsState();
    QVERIFY(!scene->actions.value(QStringLiteral("paste"))->isEnabled());
    // Called directly as well, because a disabled action stops menus and shortcuts but not a call
    // from code.
    scene->action_pasteSelection();
    QVERIFY(site.components(true).isEmpty());
    QVERIFY(!site.view->isModified());

    // Even marked modified, it holds nothing to save: another page opens without a question.
    site.view->setModified(true);
    QVERIFY(site.project->openPage(QStringLiteral("Contact.wpml"), true));
    QCOMPARE(asked.size(), 2);
    QVERIFY(site.view->noticeHeadline().isEmpty());
    QVERIFY(scene->takesComponents());
    // Adding works again on a page that reads, so the refusal ended with the page that caused it.
    QVERIFY(site.view->addNewComponent(QStringLiteral("VrenkDataImage"), QStringLiteral("Add image")));
}

// A restore or an import can drop the project's pages without closing the view first: the
// picture due a moment after the last change is then drawn for no page, and reads none.
void tst_WysiwygTessalineView::snapshotDueAfterThePageWasDropped()
{
    const QString path = homeWithoutItsPicture();
    QVERIFY(!path.isEmpty());
    moveOwnComponent(QPoint(2, 2));
    // Takes the page away while the picture for the last move is still due. The view is not told
    // and has to notice on its own that its page is gone.
    QVERIFY(site.project->pageCache()->remove(QStringLiteral("Home.wpml")));
    QSignalSpy announced(site.view, &WysiwygTessalineView::sig_snapShotWebPageChanged);
    // Runs the end of the delay directly. The earlier picture was removed, so a file at this path
    // could only have been drawn now.
    site.view->onTimeoutSnapshot();
    QCOMPARE(announced.count(), 0);
    QVERIFY(!QFile::exists(path));
}

QV_TEST_MAIN(tst_WysiwygTessalineView)
#include "tst_WysiwygTessalineView.moc"
