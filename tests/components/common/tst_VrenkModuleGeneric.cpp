#include "KindFixture.h"

#include "canvas/CanvasWebView.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygTessalineView.h"
#include "inspector/ComponentActionButton.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "util/CountryMessages.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

// The page view with the languages and the page a test gives it.
class LanguageView : public WysiwygTessalineView
{
public:
    using WysiwygTessalineView::WysiwygTessalineView;
    void setLanguages(const QString &current, const QString &master)
    {
        currentLangCode = current;
        masterLangCode = master;
    }
    void setPage(WebPageData *shown) { page = shown; }
};

// A kind icon exists for this class name, so that placeholders show one.
class IconKind : public VrenkDataKind
{
public:
    QString className() const override { return QStringLiteral("VrenkDataText"); }
};

// Records which action slot the buttons run.
class RecordingModule : public KindModule
{
    Q_OBJECT

public slots:
    void action_remove() { runs.append(QStringLiteral("remove")); }
    void action_show_inspector() { runs.append(QStringLiteral("inspector")); }

public:
    QStringList runs;
};

class TestVrenkModuleGeneric : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void maskingEntries();
    void noMaskingEntries_data();
    void noMaskingEntries();
    void maskingIsUndoable();
    void toggleWithoutChange();
    void languageCodes();
    void visibilityByLanguage();
    void borderSizeChange_data();
    void borderSizeChange();
    void overlayLifted();
    void actionButtonsInOrder();
    void liveView();
    void softEdge();
    void imageTiledFromInnerCorner();
    void shadowPosition_data();
    void shadowPosition();
    void shadowRect();
    void opacityWithoutRebuild();
    void placeholderCaption();
    void templatePlaceholder();
    void linkBadge_data();
    void linkBadge();

private:
    WysiwygComponent *insert(VrenkDataKind &data, bool editable = true);
    KindModule *moduleOf(WysiwygComponent *item) { return static_cast<KindModule *>(item->getModule()); }
    VrenkDataKind *dataOf(WysiwygComponent *item) { return static_cast<VrenkDataKind *>(item->getComponentData()); }
    QList<QAction *> maskingActions(WysiwygComponent *item, QMenu &menu);

    WebProject *project = nullptr;
    WebPageData *page = nullptr;
    WysiwygScene *scene = nullptr;
    LanguageView *view = nullptr;
};

void TestVrenkModuleGeneric::init()
{
    project = new WebProject;
    project->multilanguage().setMultilanguage(true);
    project->multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    WebProject::setCurrentProject(project);
    page = new WebPageData(project, QStringLiteral("Home.wpml"));
    page->multilanguage().setSupported(true);
    scene = new WysiwygScene;
    scene->setSceneRect(0, 0, 800, 600);
    view = new LanguageView;
    view->setWysiwygScene(scene);
    view->setLanguages(QStringLiteral("fr"), QStringLiteral("fr"));
    view->setPage(page);
    view->resize(640, 480);
}

void TestVrenkModuleGeneric::cleanup()
{
    delete view;
    delete scene;
    delete page;
    WebProject::setCurrentProject(nullptr);
    delete project;
}

WysiwygComponent *TestVrenkModuleGeneric::insert(VrenkDataKind &data, bool editable)
{
    const QString key = scene->addElement(QStringLiteral("VrenkDataKind"), data.toString(QStringLiteral("dump")),
                                          editable, QString(), false);
    return scene->components.value(key);
}

QList<QAction *> TestVrenkModuleGeneric::maskingActions(WysiwygComponent *item, QMenu &menu)
{
    item->getModule()->populateContextMenu(&menu);
    return menu.actions();
}

void TestVrenkModuleGeneric::maskingEntries()
{
    VrenkDataKind data;
    data.hidden_langs = {QStringLiteral("en")};
    WysiwygComponent *item = insert(data);
    QMenu menu;
    const QList<QAction *> actions = maskingActions(item, menu);
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->data().toString(), QStringLiteral("fr"));
    QVERIFY(!actions.at(0)->isChecked());
    QVERIFY(!actions.at(0)->isEnabled()); // the last visible language cannot be masked
    QVERIFY(actions.at(0)->text().startsWith(QLatin1String("Mask component in '")));
    QCOMPARE(actions.at(1)->data().toString(), QStringLiteral("en"));
    QVERIFY(actions.at(1)->isChecked());
    QVERIFY(actions.at(1)->isEnabled());
    QCOMPARE(actions.at(1)->text(),
             QStringLiteral("Show component in '%1'").arg(CountryMessages::languageName(QStringLiteral("en"))));
    QVERIFY(actions.at(2)->isSeparator());
}

void TestVrenkModuleGeneric::noMaskingEntries_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("current");
    QTest::newRow("single language site") << false << "fr";
    QTest::newRow("no current language") << true << "";
}

void TestVrenkModuleGeneric::noMaskingEntries()
{
    QFETCH(bool, multilingual);
    QFETCH(QString, current);
    project->multilanguage().setMultilanguage(multilingual);
    view->setLanguages(current, current);
    VrenkDataKind data;
    WysiwygComponent *item = insert(data);
    QMenu menu;
    QVERIFY(maskingActions(item, menu).isEmpty());
}

void TestVrenkModuleGeneric::maskingIsUndoable()
{
    VrenkDataKind data;
    WysiwygComponent *item = insert(data);
    const int before = scene->undoStack.count();
    QMenu menu;
    QAction *french = maskingActions(item, menu).at(0);
    french->trigger();
    QCOMPARE(scene->undoStack.count(), before + 1);
    QCOMPARE(dataOf(item)->hidden_langs, QStringList{QStringLiteral("fr")});
    QVERIFY(!item->isVisible()); // masked in the language the view shows
    scene->undoStack.undo();
    QVERIFY(dataOf(item)->hidden_langs.isEmpty());
}

void TestVrenkModuleGeneric::toggleWithoutChange()
{
    VrenkDataKind data;
    data.hidden_langs = {QStringLiteral("fr")};
    WysiwygComponent *item = insert(data);
    item->setVisible(true);
    const int before = scene->undoStack.count();
    QAction stale;
    stale.setCheckable(true);
    stale.setChecked(true);
    stale.setData(QStringLiteral("fr"));
    connect(&stale, SIGNAL(triggered()), item->getModule(), SLOT(action_masking_component_in_lang()));
    stale.setChecked(false);
    stale.setChecked(true);
    emit stale.triggered();
    QCOMPARE(scene->undoStack.count(), before);
    QCOMPARE(dataOf(item)->hidden_langs, QStringList{QStringLiteral("fr")});
    QVERIFY(!item->isVisible()); // visibility was still recomputed
}

void TestVrenkModuleGeneric::languageCodes()
{
    VrenkDataKind data;
    WysiwygComponent *pageItem = insert(data);
    QCOMPARE(moduleOf(pageItem)->getLanguageCodes(), QStringList({QStringLiteral("fr"), QStringLiteral("en")}));
    view->setLanguages(QStringLiteral("fr"), QString());
    WysiwygComponent *templateItem = insert(data, false);
    QCOMPARE(moduleOf(templateItem)->getLanguageCodes(), QStringList{QString()});
    QCOMPARE(moduleOf(templateItem)->getLangCodeOrDefault(), QStringLiteral("fr"));

    KindModule detached;
    QTest::ignoreMessage(QtWarningMsg, "dev error:VrenkModuleGeneric::getCurrentLangCode");
    QVERIFY(detached.getCurrentLangCode().isNull());
}

void TestVrenkModuleGeneric::visibilityByLanguage()
{
    view->setLanguages(QStringLiteral("fr"), QStringLiteral("en"));
    VrenkDataKind data;
    data.hidden_langs = {QStringLiteral("en")};
    WysiwygComponent *own = insert(data);
    WysiwygComponent *fromTemplate = insert(data, false);
    view->refreshComponentsVisibility();
    QVERIFY(own->isVisible());           // shown in the current language
    QVERIFY(!fromTemplate->isVisible()); // hidden in the master language
    page->multilanguage().setSupported(false);
    view->refreshComponentsVisibility();
    QVERIFY(fromTemplate->isVisible());
}

void TestVrenkModuleGeneric::borderSizeChange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("2 to 5") << 2 << 5 << QRect(97, 47, 106, 56);
    QTest::newRow("5 to 2") << 5 << 2 << QRect(103, 53, 94, 44);
}

void TestVrenkModuleGeneric::borderSizeChange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    KindModule module;
    VrenkDataKind shown;
    shown.background.border_size = from;
    VrenkDataKind copy;
    copy.geometry.pos = QPoint(100, 50);
    copy.geometry.size = QSize(100, 50);
    copy.background.border_size = to;
    QComboBox other;
    QVERIFY(!module.onPropertyChanged(&other, &shown, &copy));
    QComboBox border;
    border.setObjectName(QStringLiteral("cb_border_size"));
    QVERIFY(module.onPropertyChanged(&border, &shown, &copy));
    QTEST(copy.getRect(), "expected");
}

void TestVrenkModuleGeneric::overlayLifted()
{
    VrenkDataKind data;
    data.geometry.z = 7;
    WysiwygComponent *item = insert(data);
    QCOMPARE(moduleOf(item)->getCanvasZValue(), 7);
    dataOf(item)->overlay = true;
    QCOMPARE(moduleOf(item)->getCanvasZValue(), 10007);
}

void TestVrenkModuleGeneric::actionButtonsInOrder()
{
    RecordingModule module;
    const QList<QGraphicsItem *> buttons = module.getActionButtons();
    QCOMPARE(buttons.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(buttons.at(i)->type(), int(ComponentActionButton::Type));
        scene->addItem(buttons.at(i));
        buttons.at(i)->show();
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        scene->sendEvent(buttons.at(i), &release);
    }
    QTRY_COMPARE(module.runs, QStringList({QStringLiteral("remove"), QStringLiteral("inspector")}));
    QVERIFY(!QIcon(QStringLiteral(":/inspectors/icone_delete.png")).isNull());
    QVERIFY(!QIcon(QStringLiteral(":/inspectors/icone_edit_properties.png")).isNull());
}

void TestVrenkModuleGeneric::liveView()
{
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    VrenkDataKind data;
    data.geometry.pos = QPoint(100, 100);
    data.geometry.size = QSize(200, 120);
    const QString key = scene->addElement(QStringLiteral("VrenkDataKind"), data.toString(QStringLiteral("dump")), true,
                                          QString(), false);
    WysiwygComponent *item = scene->components.value(key);
    auto *module = moduleOf(item);
    QVERIFY(!module->canvasProxy); // only kinds with a live view get one
    module->liveView = true;
    module->initialize(false);
    module->updateFromData(QString());
    QVERIFY(module->webView);
    QCOMPARE(module->canvasProxy->parentItem(), item);
    QCOMPARE(module->canvasProxy->widget(), module->webView.data());
    QCOMPARE(module->canvasProxy->geometry(), QRectF(0, 0, 200, 120));
    QCOMPARE(module->webView->palette().brush(QPalette::Active, QPalette::Window).color().alpha(), 0);
    QCOMPARE(module->webView->palette().brush(QPalette::Inactive, QPalette::Window).color().alpha(), 0);

    scene->clearSelection();
    const QPoint inside = view->mapFromScene(QPointF(item->mapToScene(QPointF(100, 60))));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(item->isSelected());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
}

// Decoration built by a module that has no canvas item: the shapes alone.
namespace {

VrenkDataKind *filled(const QSize &size)
{
    auto *data = new VrenkDataKind;
    data->geometry.size = size;
    data->background.gradient.col1.setColor(QColor(0, 128, 0));
    data->background.border_color.setColor(QColor());
    return data;
}

} // namespace

void TestVrenkModuleGeneric::softEdge()
{
    KindModule module;
    VrenkDataKind *data = filled(QSize(100, 50));
    module.setData(data);
    module.rebuildBackground(data);
    QCOMPARE(qAlpha(module.backgroundImage.pixel(0, 25)), 255); // hard edges without blur
    data->background.border_blur = 8;
    module.rebuildBackground(data);
    const QImage &image = module.backgroundImage;
    QCOMPARE(image.size(), QSize(100, 50));
    QCOMPARE(qAlpha(image.pixel(50, 25)), 255);
    QVERIFY(qAlpha(image.pixel(0, 25)) < 30);
    QVERIFY(qAlpha(image.pixel(0, 0)) < 10);
    // The mask's edge at (8, 8, 84, 34), blurred across it; replaced, so the colour is kept.
    QVERIFY(qAlpha(image.pixel(8, 25)) > 60 && qAlpha(image.pixel(8, 25)) < 200);
    QVERIFY(qAlpha(image.pixel(91, 25)) > 60 && qAlpha(image.pixel(91, 25)) < 200);
    QVERIFY(qAlpha(image.pixel(50, 8)) > 60 && qAlpha(image.pixel(50, 8)) < 200);
    QCOMPARE(QColor(image.pixel(4, 25)).rgb() & 0xffffff, QColor(0, 128, 0).rgb() & 0xffffff);
}

void TestVrenkModuleGeneric::imageTiledFromInnerCorner()
{
    QTemporaryDir folder;
    project->projectContext().setRootPath(folder.path() + QLatin1Char('/'));
    QDir(folder.path()).mkpath(QStringLiteral("resources/images"));
    QImage tile(10, 10, QImage::Format_ARGB32);
    tile.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            tile.setPixel(x, y, qRgb(0, 0, 255));
    QVERIFY(tile.save(project->projectContext().imagesPath() + QLatin1String("tile.png")));
    KindModule module;
    VrenkDataKind *data = filled(QSize(40, 40));
    data->background.border_size = 3;
    data->background.setImage(QStringLiteral("tile.png"));
    module.setData(data);
    module.initialize(false);
    const QImage &image = module.backgroundImage;
    QCOMPARE(image.pixel(3, 20), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(7, 20), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(8, 20), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(13, 20), qRgb(255, 0, 0)); // tiled at its own size, not stretched
    QCOMPARE(image.pixel(18, 20), qRgb(0, 0, 255));
}

void TestVrenkModuleGeneric::shadowPosition_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QPoint>("corner"); // the shadow's top-left pixel on a canvas offset by (20, 20)
    QTest::newRow("straight: (-3.88, -3.88)") << 0 << QPoint(16, 16);
    QTest::newRow("rotated 90: (-3.88, -8.12)") << 90 << QPoint(16, 12);
}

void TestVrenkModuleGeneric::shadowPosition()
{
    QFETCH(int, rotation);
    QFETCH(QPoint, corner);
    VrenkDataKind data;
    data.geometry.size = QSize(30, 30);
    data.geometry.rot = rotation;
    data.background.has_shadow = true;
    WysiwygComponent *item = insert(data);
    KindModule *module = moduleOf(item);
    module->backgroundImage = QImage();
    module->shadowImage = QImage(10, 10, QImage::Format_ARGB32);
    module->shadowImage.fill(Qt::red);
    QImage canvas(60, 60, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.translate(20, 20);
    module->paintShadow(&painter);
    painter.end();
    QCOMPARE(canvas.pixel(corner), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(canvas.pixel(corner - QPoint(1, 1))), 0);
    QCOMPARE(canvas.pixel(corner + QPoint(9, 9)), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(canvas.pixel(corner + QPoint(10, 10))), 0);

    item->resizing = true; // no shadow while a handle is dragged
    canvas.fill(Qt::transparent);
    const QImage blank = canvas;
    QPainter again(&canvas);
    again.translate(20, 20);
    module->paintShadow(&again);
    again.end();
    QCOMPARE(canvas, blank);
    item->resizing = false;
}

void TestVrenkModuleGeneric::shadowRect()
{
    KindModule module;
    module.setData(new VrenkDataKind);
    QImage shape(100, 50, QImage::Format_ARGB32);
    shape.fill(Qt::black);
    QImage shadow;
    const QRect rect = module.buildShadowImage(QRect(10, 10, 100, 50), shape, shadow);
    QCOMPARE(rect.topLeft(), QPoint(6, 6));
    QCOMPARE(rect.bottomRight(), QPoint(117, 67));
    QCOMPARE(shadow.size(), QSize(112, 62));
}

void TestVrenkModuleGeneric::opacityWithoutRebuild()
{
    VrenkDataKind *data = filled(QSize(60, 40));
    data->background.has_shadow = true;
    WysiwygComponent *item = insert(*data);
    delete data;
    KindModule *module = moduleOf(item);
    module->rebuildBackground(dataOf(item));
    const qint64 built = module->opaqueBackgroundImage.cacheKey();
    const int shadowAlpha = qAlpha(module->shadowImage.pixel(36, 26));
    QVERIFY(shadowAlpha > 100);
    const QString previous = dataOf(item)->toString(QStringLiteral("dump"));
    dataOf(item)->background.setOpacity(50);
    module->updateFromData(previous);
    QCOMPARE(module->opaqueBackgroundImage.cacheKey(), built);
    QVERIFY(qAbs(qAlpha(module->backgroundImage.pixel(30, 20)) - 128) <= 2);
    QVERIFY(qAbs(qAlpha(module->shadowImage.pixel(36, 26)) - shadowAlpha / 2) <= 2);
}

namespace {

QImage placeholder(KindModule &module, const QSize &size, const QString &caption)
{
    QImage canvas(size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    module.paintPlaceholder(&painter, QRect(QPoint(0, 0), size), caption);
    return canvas;
}

} // namespace

void TestVrenkModuleGeneric::placeholderCaption()
{
    KindModule module;
    module.setData(new IconKind);
    const QImage plain = placeholder(module, QSize(100, 60), QString());
    // The icon at its own size, centred.
    QVERIFY(qAlpha(plain.pixel(50, 30)) == 255);
    QCOMPARE(plain.pixel(50, 30), placeholder(module, QSize(100, 60), QString()).pixel(50, 30));
    const QString tooWide = QStringLiteral("Averyveryverylongcaptionwithoutanyroomtowrap");
    QCOMPARE(placeholder(module, QSize(100, 60), tooWide), plain);
    QVERIFY(placeholder(module, QSize(100, 60), QStringLiteral("Hi")) != plain);
}

void TestVrenkModuleGeneric::templatePlaceholder()
{
    VrenkDataKind data;
    data.geometry.size = QSize(60, 40);
    WysiwygComponent *item = insert(data, false);
    dataOf(item)->content = false;
    QImage empty(60, 40, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(placeholder(*moduleOf(item), QSize(60, 40), QString()), empty);
    dataOf(item)->content = true;
    const QImage grey = placeholder(*moduleOf(item), QSize(60, 40), QString());
    const QRgb probe = grey.pixel(5, 35);
    QVERIFY(qAlpha(probe) > 0);
    QVERIFY(qRed(probe) == qGreen(probe) && qGreen(probe) == qBlue(probe));
}

void TestVrenkModuleGeneric::linkBadge_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QRect>("badge");
    // The 12 x 12 badge at (right - 14, 2), its outline drawn with a one-pixel pen.
    QTest::newRow("30 x 30") << 30 << QRect(15, 2, 13, 13);
    QTest::newRow("12 x 12: too small") << 12 << QRect();
}

void TestVrenkModuleGeneric::linkBadge()
{
    QFETCH(int, side);
    QFETCH(QRect, badge);
    KindModule module;
    module.setData(new VrenkDataKind);
    QImage canvas(side, side, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    module.link_icon(&painter, QRect(0, 0, side, side), {QStringLiteral("other"), QStringLiteral("link")});
    painter.end();
    QRect drawn;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (qAlpha(canvas.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
    QCOMPARE(drawn, badge);
}

QV_TEST_MAIN(TestVrenkModuleGeneric)
#include "tst_VrenkModuleGeneric.moc"
#include "moc_KindFixture.cpp"
