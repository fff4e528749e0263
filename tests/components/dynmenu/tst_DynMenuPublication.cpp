#include "support/ComponentFixture.h"

#include "MenuSamples.h"
#include "model/WebLibraries.h"

#include <QtTest>

// A page with a dynamic menu saved, read again, generated as a Flash site and published to the FTP test server.
class TestDynMenuPublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
    void htmlSitePublished();
};

void TestDynMenuPublication::saveReopenPublish()
{
    ComponentSite site(2);
    QVERIFY(site.publishable());

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *menu = new VrenkDataDynMenu;
    menu->unid = QStringLiteral("m1");
    menu->geometry.pos = QPoint(20, 30);
    menu->setSize(QSize(300, 30));
    // A site in one language keeps its labels under the empty code, as the editor stores them.
    const QString language;
    fillXYZ(*menu, language);
    VrenkLanguageDataDynMenu *record = menu->getLanguageData(language);
    menu->menu_data.applyLabels(record);
    menu->menu_data.layoutRootItems(menu->menu_graphics, menu->geometry.size, record);
    menu->menu_data.collectLabels(record);
    QCOMPARE(record->indexVisibleTopmenu(), 1);
    home->components().append(menu);
    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));

    QVERIFY2(site.publish(&error), qPrintable(error));

    // The page's Flash-version data holds the menu with its items; its Flash page, the labels.
    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    QString data;
    QString page;
    for (const QString &file : published) {
        const QByteArray bytes = fileBytes(root + file);
        if (bytes.contains("<object class='WebCompDynamicMenuData'>"))
            data = QString::fromUtf8(bytes);
        else if (bytes.contains("<a href=") && bytes.contains(">X</a> Y Z"))
            page = file;
    }
    QVERIFY2(!data.isEmpty(), qPrintable(published.join(QLatin1Char(','))));
    QVERIFY2(data.contains(QLatin1String("<label v=\"X\"/>")), qPrintable(data));
    QVERIFY(data.contains(QLatin1String("<label v=\"Z\"/>")));
    QVERIFY(!data.contains(QLatin1String("external_menu")));
    QVERIFY2(!page.isEmpty(), qPrintable(published.join(QLatin1Char(','))));
}

void TestDynMenuPublication::htmlSitePublished()
{
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    QVERIFY(site.publishable());
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *menu = new VrenkDataDynMenu;
    menu->unid = QStringLiteral("m1");
    menu->geometry.pos = QPoint(20, 30);
    menu->setSize(QSize(300, 30));
    fillXYZ(*menu, QString());
    // Both roots shown, as a layout of the bar leaves them.
    menu->getLanguageData(QString())->setIndexVisibleTopmenu(1);
    home->components().append(menu);
    QVERIFY(home->save());
    site.project.webLibraries()->update();

    QString error;
    QVERIFY2(site.publish(&error), qPrintable(error));

    // The page declares the menu and loads the menu script, which is the working one.
    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    QVERIFY2(published.contains(QStringLiteral("kx_dynmenu.js")), qPrintable(published.join(QLatin1Char(','))));
    const QByteArray script = fileBytes(root + QStringLiteral("kx_dynmenu.js"));
    QVERIFY(script.contains("function KX_declare_menu(id, look)"));
    QVERIFY(script.contains("function KX_dynmenu_onmouseover(cell, id, items, anchor)"));
    QVERIFY(!script.contains("Loaded by pages that hold the matching component."));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    QVERIFY(page.contains("KX_declare_menu('canvas-m1',{"));
    QVERIFY(page.contains("src='kx_dynmenu.js"));
    QVERIFY(page.contains("KX_dynmenu_onmouseover(this,'canvas-m1',[[['Z','','',0]],0],"));
}

QV_TEST_MAIN(TestDynMenuPublication)
#include "tst_DynMenuPublication.moc"
