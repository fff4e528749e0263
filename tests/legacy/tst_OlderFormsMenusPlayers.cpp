/*
 * Tests the conversion of older forms, menus and sound and video players. One test converts
 * records made by the class registry under several versions and compares the results. The other
 * loads a record in a page, saves it, compares the masked components with a golden file, then
 * reloads the saved page and expects the same text from a second save.
 */
#include "support/FileBytes.h"
#include "OlderPages.h"
#include "OlderRecords.h"
#include "support/SiteFixture.h"

#include "legacy/WebCompData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Returns the components element with its closing tag and a final newline, or an empty string when
// either tag is absent. Whatever changes from run to run is replaced by a star, so that the text
// can be compared with a golden file and with a second save.
QString savedComponents(const QString &pageFile)
{
    const QString text = readFile(pageFile);
    const qsizetype from = text.indexOf(QStringLiteral("<components>"));
    const qsizetype to = text.indexOf(QStringLiteral("</components>"));
    if (from < 0 || to < 0)
        return QString();
    QString part = text.mid(from, to - from + int(qstrlen("</components>"))) + QLatin1Char('\n');
    static const QRegularExpression unid(QStringLiteral("<unid val=\"[^\"]*\"/>"));
    // The form's mail script is named and stamped after its identifier.
    static const QRegularExpression script(QStringLiteral("<ref val=\"[^\"]*\\.php\"/>"));
    // The group keeps the element's name: synchro_publication stays synchro_publication, and only
    // its value becomes a star.
    static const QRegularExpression stamps(QStringLiteral("<(synchro_modification|synchro_publication) val=\"[^\"]*\"/>"));
    part.replace(unid, QStringLiteral("<unid val=\"*\"/>"));
    part.replace(script, QStringLiteral("<ref val=\"*.php\"/>"));
    return part.replace(stamps, QStringLiteral("<\\1 val=\"*\"/>"));
}

} // namespace

// Older forms, menus and players: which engine versions convert them, and the pages they are saved in.
class TestOlderFormsMenusPlayers : public QObject
{
    Q_OBJECT

private slots:
    void onlyVersion25Converts_data();
    void onlyVersion25Converts();
    void savedPages_data();
    void savedPages();
};

// The last column tells whether versions other than 2.5 convert too. That holds for the two kinds
// that become VrenkDataHtml, while the first four must refuse 2.0, 2.4 and 3.0. Version 2.5 has no
// row because the test tries it for each kind.
void TestOlderFormsMenusPlayers::onlyVersion25Converts_data()
{
    QTest::addColumn<QString>("olderClass");
    QTest::addColumn<QString>("currentClass");
    QTest::addColumn<double>("version");
    QTest::addColumn<bool>("converts");
    const struct
    {
        const char *older;
        const char *current;
        bool anyVersion;
    } kinds[] = {{"WebCompFormData", "VrenkDataForm", false},        {"WebCompDynamicMenuData", "VrenkDataDynMenu", false},
                 {"WebCompFlashSoundData", "VrenkDataSound", false}, {"WebCompFlashVideoData", "VrenkDataVideo", false},
                 {"WebCompVideoData", "VrenkDataHtml", true},        {"WebCompSoundData", "VrenkDataHtml", true}};
    for (const auto &kind : kinds) {
        for (double version : {2.0, 2.4, 3.0}) {
            QTest::addRow("%s %g", kind.older, version) << QString::fromLatin1(kind.older)
                                                        << QString::fromLatin1(kind.current) << version << kind.anyVersion;
        }
    }
}

void TestOlderFormsMenusPlayers::onlyVersion25Converts()
{
    QFETCH(QString, olderClass);
    QFETCH(QString, currentClass);
    QFETCH(double, version);
    QFETCH(bool, converts);
    std::unique_ptr<XmlMapping> record(XmlMapping::createInstance(olderClass));
    auto *old = dynamic_cast<WebCompData *>(record.get());
    QVERIFY(old);
    QCOMPARE(old->className(), olderClass);
    // Held by a smart pointer, since for some rows this is a real object that has to be deleted.
    std::unique_ptr<XmlMapping> other(old->convertToCurrent(version));
    QCOMPARE(bool(other), converts);
    std::unique_ptr<XmlMapping> current(old->convertToCurrent(2.5));
    QVERIFY(current);
    QCOMPARE(current->className(), currentClass);
    // Where both versions convert, the results must agree in all but the identifier. The second
    // conversion uses the same record, so this also shows that the first did not alter it.
    if (other)
        QCOMPARE(xmlOf(*other).remove(QRegularExpression(QStringLiteral("<unid[^>]*>"))),
                 xmlOf(*current).remove(QRegularExpression(QStringLiteral("<unid[^>]*>"))));
}

void TestOlderFormsMenusPlayers::savedPages_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("golden");
    // The second form item is empty and the field colour is not a colour, so the golden file also
    // settles what such members become.
    QTest::newRow("form") << older(QStringLiteral("WebCompFormData"), QRect(10, 20, 200, 100),
                                   QStringLiteral("<bg_properties><border_size val=\"3\"/></bg_properties>")
                                       + formLanguages
                                       + QStringLiteral("<nb_form_fields val=\"2\"/><form_items><OBJECT>"
                                                        "<type val=\"3\"/></OBJECT><OBJECT/></form_items>"
                                                        "<field_bg_color val=\"zz\"/>"
                                                        "<form_email val=\"me@example.org\"/>"))
                          << "form.xml";
    // The arg() call fills the marker in menuTree with the orientation and the two heights before
    // older() receives the members.
    QTest::newRow("menu") << older(QStringLiteral("WebCompDynamicMenuData"), QRect(10, 20, 200, 30),
                                   QStringLiteral("<bg_properties><border_size val=\"2\"/></bg_properties>")
                                       + menuLanguages
                                       + menuTree.arg(QStringLiteral("<orientation val=\"true\"/>"
                                                                     "<height_rootmenu val=\"18\"/>"
                                                                     "<height_submenu val=\"15\"/>")))
                          << "menu.xml";
    QTest::newRow("player sound") << older(QStringLiteral("WebCompFlashSoundData"), QRect(5, 5, 200, 30),
                                           QStringLiteral("<data><file><type val=\"4\"/><url val=\"a.mp3\"/></file>"
                                                          "<default_volume val=\"40\"/></data>"))
                                  << "flash_sound.xml";
    QTest::newRow("html video") << older(QStringLiteral("WebCompVideoData"), QRect(0, 0, 320, 240),
                                         QStringLiteral("<html_data><link><type val=\"4\"/><url val=\"m.avi\"/>"
                                                        "</link></html_data>"))
                                << "html_video.xml";
}

void TestOlderFormsMenusPlayers::savedPages()
{
    QFETCH(QString, element);
    QFETCH(QString, golden);
    OlderSite site;
    const auto page = site.load(pageText(element));
    QVERIFY(page);
    // Checked before the golden file is touched: a record the page did not read would otherwise be
    // written down as an empty component list and then pass on later runs.
    QCOMPARE(page->components().size(), 1);
    QVERIFY(page->save());
    const QString actual = savedComponents(site.pagePath(QStringLiteral("Old.wpml")));
    const QString goldenPath = QStringLiteral(QV_TEST_DATA "/") + golden;
    // On a first run the output becomes the golden file and the test fails, so a file that nobody
    // has read does not count as a pass.
    if (!QFile::exists(goldenPath)) {
        writeFileBytes(goldenPath, actual.toUtf8());
        QFAIL(qPrintable(QStringLiteral("golden file written: ") + goldenPath));
    }
    QV_COMPARE_TEXT(actual, readFile(goldenPath));

    // The second page gets its own file name, which leaves the first file in place, and is read
    // from the saved current classes, no longer from the older record.
    const auto again = site.load(readFile(site.pagePath(QStringLiteral("Old.wpml"))), QStringLiteral("Again.wpml"));
    QVERIFY(again);
    QVERIFY(again->save());
    QV_COMPARE_TEXT(savedComponents(site.pagePath(QStringLiteral("Again.wpml"))), actual);
}

QV_TEST_MAIN(TestOlderFormsMenusPlayers)
#include "tst_OlderFormsMenusPlayers.moc"
