/*
 * Checks the link sheet inside a real inspector, next to the background sheet, which serves as the
 * sheet that does accept several components. initTestCase() loads one project from a temporary
 * copy of the sample site and makes it current for all tests, while init() and cleanup() renew
 * scene and view around each one. The tests cover when the sheet appears, when a change of allowed
 * link types shows in the list, and that binding a component of the fixture's kind leaves the
 * editor's link alone.
 */
#include "KindFixture.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygTessalineView.h"
#include "components/common/InspectorBackground.h"
#include "components/common/InspectorHyperlink.h"
#include "components/common/VrenkLinkWidget.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebProject.h"
#include "resources/ResourcesFilesTreeView.h"
#include "util/FileSystemUtil.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Used just as the source of a copy, so the tests work on files in a temporary folder and not in
// the source tree.
const QString kSite = QStringLiteral(QV_SOURCE_DIR "/tests/model/data/site");
// The entry that tells whether bit 0x80 of the link type mask has reached the list.
const QString kCart = QStringLiteral("Link to the shopping cart");

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace

// A page view that registers the background and link sheets, in the page view's order.
class SheetView : public WysiwygTessalineView
{
public:
    using WysiwygTessalineView::WysiwygTessalineView;
    using WysiwygTessalineView::resourcesPath;

    // Filled during initializeView(), and checked in init() to prove that the registration took
    // place.
    InspectorHyperlink *link = nullptr;

protected:
    void registerInspectorSheets() override
    {
        inspector->addSheet(new InspectorBackground(inspector.data()));
        link = new InspectorHyperlink(inspector.data());
        inspector->addSheet(link);
    }
};

class TestInspectorHyperlink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void registeredSheet();
    void startsInsideItsInspector();
    void oneComponentOnly();
    void maskTakesEffectAtTheNextBinding();
    void otherKindKeepsTheLink();

private:
    WysiwygComponent *insert();
    void select(const QList<WysiwygComponent *> &items);
    VrenkLinkWidget *editor() const { return view->link->linkWidget(); }
    QComboBox *types() const { return editor()->findChild<QComboBox *>(QStringLiteral("cb_type_link")); }

    // Declared before the project so that it is destroyed after it: the site's files outlive the
    // object loaded from them.
    QTemporaryDir folder;
    std::unique_ptr<WebProject> project;
    WysiwygScene *scene = nullptr;
    SheetView *view = nullptr;
};

void TestInspectorHyperlink::initTestCase()
{
    // Ends in a slash because file names are appended to it directly, as in the path of the
    // project file below.
    const QString root = folder.path() + QLatin1Char('/');
    QVERIFY(FileSystemUtil::copyDirectory(kSite, folder.path(), QString()));
    project = std::make_unique<WebProject>();
    project->projectContext().setRootPath(root);
    QVERIFY(project->loadFromFile(root + QStringLiteral("web_project.xml"), QStringLiteral("web_project")));
    project->loadVirtualDirectories(false);
    project->multilanguage().setMultilanguage(false);
    WebProject::setCurrentProject(project.get());
    project->setCurrentPageName(QStringLiteral("Home.wpml"));
}

void TestInspectorHyperlink::cleanupTestCase()
{
    // The current project is a global pointer, so it is cleared before the object behind it is
    // destroyed.
    WebProject::setCurrentProject(nullptr);
    project.reset();
}

void TestInspectorHyperlink::init()
{
    scene = new WysiwygScene;
    scene->setSceneRect(0, 0, 800, 600);
    view = new SheetView;
    view->resourcesPath = QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/");
    view->setWysiwygScene(scene);
    view->initializeView();
    QVERIFY(view->link);
}

void TestInspectorHyperlink::cleanup()
{
    delete view;
    view = nullptr;
    delete scene;
    scene = nullptr;
}

// Names both sheets for the new component, so whether the link sheet appears depends on the
// sheet's own rules and not on the module. The record is left at its defaults, with no link set.
WysiwygComponent *TestInspectorHyperlink::insert()
{
    VrenkDataKind data;
    const QString key = scene->addElement(QStringLiteral("VrenkDataKind"), data.toString(QStringLiteral("dump")),
                                          true, QString(), false);
    WysiwygComponent *item = scene->components.value(key);
    if (item)
        static_cast<KindModule *>(item->getModule())->sheetNames
            = {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink")};
    return item;
}

void TestInspectorHyperlink::select(const QList<WysiwygComponent *> &items)
{
    scene->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
}

void TestInspectorHyperlink::registeredSheet()
{
    InspectorHyperlink *sheet = view->link;
    QCOMPARE(view->getInspector()->getSheet(QStringLiteral("InspectorHyperlink")), sheet);
    QCOMPARE(sheet->getIconName(), QStringLiteral("link.png"));
    QVERIFY(!sheet->button->icon().pixmap(30, 30).isNull());
    QCOMPARE(sheet->getPreferredHeight(), 500);
    QVERIFY(!sheet->acceptsMultipleSelection());
    QCOMPARE(editor()->parentWidget(), sheet);
}

void TestInspectorHyperlink::startsInsideItsInspector()
{
    // The default mask lacks bit 0x80, which maskTakesEffectAtTheNextBinding() adds later.
    QCOMPARE(editor()->getAllowedLinkTypes(), 0x6F);
    auto *files = editor()->findChild<ResourcesFilesTreeView *>(QStringLiteral("files_view"));
    QVERIFY(files);
    QVERIFY(!files->dragEnabled());

    // Outside an inspector the files can be dragged.
    InspectorHyperlink loose;
    auto *looseFiles = loose.linkWidget()->findChild<ResourcesFilesTreeView *>(QStringLiteral("files_view"));
    QVERIFY(looseFiles->dragEnabled());
}

void TestInspectorHyperlink::oneComponentOnly()
{
    WysiwygComponent *a = insert();
    WysiwygComponent *b = insert();
    select({a});
    QVERIFY(view->link->shown);
    // The view is not shown in these tests, so isVisible() would be false in any case. isHidden()
    // tells whether the button itself was hidden.
    QVERIFY(!view->link->button->isHidden());
    select({a, b});
    QVERIFY(!view->link->shown);
    QVERIFY(view->link->button->isHidden());
    // The background sheet stays, which shows that the link sheet left because it refuses several
    // components and not because the selection had no sheets.
    QVERIFY(view->getInspector()->getSheet(QStringLiteral("InspectorBackground"))->shown);
}

void TestInspectorHyperlink::maskTakesEffectAtTheNextBinding()
{
    WysiwygComponent *item = insert();
    select({item});
    QVERIFY(!itemTexts(types()).contains(kCart));

    // 0xEF is 0x6F with bit 0x80 added. The editor reports the new mask at once, but its list
    // still lacks the cart entry until a component is bound again.
    view->link->setAllowedLinkTypes(0xEF);
    QCOMPARE(editor()->getAllowedLinkTypes(), 0xEF);
    QVERIFY(!itemTexts(types()).contains(kCart));

    // Emptying the selection first makes choosing the same item a new binding, and that is when
    // the list is filled again.
    select({});
    select({item});
    QVERIFY(itemTexts(types()).contains(kCart));
    // Nothing sets the mask back between selections.
    select({});
    select({item});
    QCOMPARE(editor()->getAllowedLinkTypes(), 0xEF);
}

// The fixture's kind has a link member of its own, still unset, yet the sheet does not load it:
// the editor keeps the value put in by hand. Binding does hide the notice again, and it adds no
// undo step.
void TestInspectorHyperlink::otherKindKeepsTheLink()
{
    HyperLink link;
    link.setLinkType(2);
    link.setUrl(QStringLiteral("http://example.org/"));
    editor()->setValue(link);
    editor()->setSpecialCharNoticeVisible(true);
    const int before = scene->undoStack.count();

    select({insert()});
    QVERIFY(view->link->shown);
    QCOMPARE(editor()->value().url(), QStringLiteral("http://example.org/"));
    // The text field is checked as well as the value, so the link is still on display and not just
    // remembered.
    QCOMPARE(editor()->findChild<QLineEdit *>(QStringLiteral("edit_internet_url"))->text(),
             QStringLiteral("http://example.org/"));
    QVERIFY(editor()->findChild<QLabel *>(QStringLiteral("label_link_to_market_card_about_special_char"))->isHidden());
    QCOMPARE(scene->undoStack.count(), before);
}

QV_TEST_MAIN(TestInspectorHyperlink)
#include "tst_InspectorHyperlink.moc"
#include "moc_KindFixture.cpp"
