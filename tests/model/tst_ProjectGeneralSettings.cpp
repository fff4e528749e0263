/*
 * Checks the XML form of a project's general settings: the default record, elements from older
 * files, the encrypted password, texts kept by language, and copying. Many checks go through text,
 * reading a small record with fromString() and comparing what toString() writes back. An element
 * that is absent leaves the current value alone, so the tests set values first to tell "reset"
 * from "kept". Two tests change state outside the settings object, the default cipher key and the
 * list of translation languages, and save the former value first.
 */
#include "model/ProjectGeneralSettings.h"
#include "records/EncryptedString.h"
#include "util/Translations.h"
#include "values/LanguageDependantDataProject.h"

#include "support/SiteFixture.h"

#include <QtTest>

class TestProjectGeneralSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecord();
    void olderElements_data();
    void olderElements();
    void rendering_data();
    void rendering();
    void plainPasswordIsWrittenEncrypted();
    void defaultMessageLanguage();
    void perLanguageTexts();
    void copies();
};

namespace {

const QString kTag = QStringLiteral("general_settings");

// Puts elements inside the same root name that kTag holds; fromString() is given that name, so
// both must stay equal.
QString wrap(const QString &content)
{
    return QStringLiteral("<general_settings>") + content + QStringLiteral("</general_settings>");
}

} // namespace

void TestProjectGeneralSettings::defaultRecord()
{
    ProjectGeneralSettings settings;
    const QString written = settings.toString(kTag);
    QV_COMPARE_TEXT(written, readTextFile(QStringLiteral(QV_TEST_DATA "/general_settings_default.xml")));

    // Reading it over changed values restores every default.
    ProjectGeneralSettings read;
    // These values differ from the defaults, so the read has something to undo. The right-click
    // switch has no check of its own below and relies on the comparison of the whole rewritten
    // text.
    read.setSitemapEnabled(false);
    read.setBlockMouseRightClick(true);
    read.setHasWebRenderingFlash(true);
    read.searchIndexationSettings().setIndexOnlyPagesReferencedFromHomepage(true);
    read.setAccessPassword(QStringLiteral("old"));
    QVERIFY(read.fromString(written, kTag));
    QCOMPARE(read.toString(kTag), written);
    // Since an absent element would keep "old", an empty password here means the default record
    // carries the password element even when there is nothing in it.
    QVERIFY(read.accessPassword().isEmpty());
    QVERIFY(read.isSitemapEnabled());
    QVERIFY(!read.hasWebRenderingFlash());
    QVERIFY(!read.searchIndexationSettings().indexOnlyPagesReferencedFromHomepage());

    // A file without an element keeps what the record held.
    ProjectGeneralSettings kept;
    kept.setAccessPassword(QStringLiteral("secret"));
    kept.setGlobalHeadCode(QStringLiteral("<meta>"));
    QVERIFY(kept.fromString(wrap(QStringLiteral("<screenshot_enabled val=\"true\"/>")), kTag));
    QCOMPARE(kept.accessPassword(), QStringLiteral("secret"));
    QCOMPARE(kept.globalHeadCode(), QStringLiteral("<meta>"));
    QVERIFY(kept.isScreenshotEnabled());
}

void TestProjectGeneralSettings::olderElements_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("sitemap");
    QTest::addColumn<QString>("headCode");
    QTest::newRow("only the old sitemap switch")
        << "<google_sitemap_enabled val=\"false\"/>" << false << "";
    // The two switches disagree on purpose: old false and new true give true.
    QTest::newRow("the new switch wins")
        << "<google_sitemap_enabled val=\"false\"/><sitemap_enabled val=\"true\"/>" << true << "";
    QTest::newRow("old head code replaces the head code")
        << "<global_head_code val=\"a\"/><google_sitemaps_code val=\"b\"/>" << true << "b";
    // Same pair as the row above in reverse order. Both give "b", so the outcome does not depend
    // on which element is read last.
    QTest::newRow("old head code read first still wins")
        << "<google_sitemaps_code val=\"b\"/><global_head_code val=\"a\"/>" << true << "b";
    // An empty old element does not wipe the head code: "a" stays. The sitemap is expected on in
    // these rows because neither switch is present and the default is true.
    QTest::newRow("empty old head code")
        << "<global_head_code val=\"a\"/><google_sitemaps_code val=\"\"/>" << true << "a";
}

void TestProjectGeneralSettings::olderElements()
{
    QFETCH(QString, content);
    ProjectGeneralSettings settings;
    QVERIFY(settings.fromString(wrap(content), kTag));
    QTEST(settings.isSitemapEnabled(), "sitemap");
    QTEST(settings.globalHeadCode(), "headCode");
    const QString written = settings.toString(kTag);
    // The old head code is taken over on reading and never written again, whereas the sitemap
    // switch is written under both its old and new names with one value. For the first row both
    // come out as false, though only the old one was read.
    QVERIFY(!written.contains(QStringLiteral("google_sitemaps_code")));
    const QString value = settings.isSitemapEnabled() ? QStringLiteral("true") : QStringLiteral("false");
    QVERIFY(written.contains(QStringLiteral("<google_sitemap_enabled val=\"%1\"/>").arg(value)));
    QVERIFY(written.contains(QStringLiteral("<sitemap_enabled val=\"%1\"/>").arg(value)));
}

void TestProjectGeneralSettings::rendering_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("flash");
    QTest::newRow("no element: an HTML site") << "" << false;
    QTest::newRow("stored Flash site") << "<has_web_rendering_flash val=\"true\"/>" << true;
    QTest::newRow("stored HTML site") << "<has_web_rendering_flash val=\"false\"/>" << false;
}

void TestProjectGeneralSettings::rendering()
{
    QFETCH(QString, content);
    QFETCH(bool, flash);
    ProjectGeneralSettings settings;
    QVERIFY(settings.fromString(wrap(content), kTag));
    QCOMPARE(settings.hasWebRenderingFlash(), flash);
    WebProject project;
    project.setGeneralSettings(settings);
    // The project derives its primary rendering from the settings it was given: 2 for a Flash
    // site, 1 for an HTML site.
    QCOMPARE(project.primaryRendering(), flash ? 2 : 1);
}

void TestProjectGeneralSettings::plainPasswordIsWrittenEncrypted()
{
    ProjectGeneralSettings settings;
    // Without the encrypted attribute the value is taken as plain text, with the XML escape
    // resolved: "p&amp;ss w" becomes "p&ss w".
    QVERIFY(settings.fromString(wrap(QStringLiteral("<access_password val=\"p&amp;ss w\"/>")), kTag));
    QCOMPARE(settings.accessPassword(), QStringLiteral("p&ss w"));

    const QString written = settings.toString(kTag);
    // The value must be at least one hexadecimal digit and nothing else; the pattern allows
    // several spaces between the attributes.
    QVERIFY(QRegularExpression(QStringLiteral("<access_password encrypted=\"true\" +val=\"[0-9a-fA-F]+\"/>"))
                .match(written)
                .hasMatch());
    QVERIFY(!written.contains(QStringLiteral("p&amp;ss")));
    ProjectGeneralSettings read;
    QVERIFY(read.fromString(written, kTag));
    QCOMPARE(read.accessPassword(), QStringLiteral("p&ss w"));

    // The cipher key is the setting's: another key cannot read the password.
    const QByteArray shipped = EncryptedString::defaultKey();
    EncryptedString::setDefaultKey(QByteArrayLiteral("0123456789abcdef"));
    ProjectGeneralSettings otherKey;
    // Reading with a different key still succeeds; the mismatch shows only in the password that
    // comes out.
    QVERIFY(otherKey.fromString(written, kTag));
    EncryptedString::setDefaultKey(shipped);
    QVERIFY(otherKey.accessPassword() != QStringLiteral("p&ss w"));
}

void TestProjectGeneralSettings::defaultMessageLanguage()
{
    // The list belongs to Translations, not to the settings object, so it is saved here and
    // restored at the end for the tests that follow.
    const QStringList known = Translations::languages();
    ProjectGeneralSettings settings;
    Translations::setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    // The settings object was created before this list was set, so the fallback is looked up at
    // the time of the call: the first translation language, or an empty string when there is none.
    QCOMPARE(settings.defaultMessageLanguage(), QStringLiteral("fr"));
    Translations::setLanguages({});
    QCOMPARE(settings.defaultMessageLanguage(), QString());
    // A language set explicitly is returned even though the translation list is empty at this
    // point.
    settings.setDefaultMessageLanguage(QStringLiteral("de"));
    QCOMPARE(settings.defaultMessageLanguage(), QStringLiteral("de"));
    Translations::setLanguages(known);
}

void TestProjectGeneralSettings::perLanguageTexts()
{
    ProjectGeneralSettings settings;
    QCOMPARE(settings.title(QStringLiteral("de")), QString());
    QCOMPARE(settings.description(QStringLiteral("de")), QString());
    QCOMPARE(settings.webKeywords(QStringLiteral("de")), QString());
    // Asking for texts in an unknown language gives empty strings and adds no entry to the
    // collection.
    QCOMPARE(settings.languageDatas().count(), 0);

    // The second argument decides what happens when the language has no entry: true creates one,
    // false returns null, as the check for "fr" below shows. The returned pointer is the stored
    // entry itself, so titles set through it are seen by the settings.
    LanguageDependantDataProject *de = settings.languageData(QStringLiteral("de"), true);
    QVERIFY(de);
    QCOMPARE(de->lang(), QStringLiteral("de"));
    de->setTitle(QStringLiteral("Titel"));
    de->setDescription(QStringLiteral("Beschreibung"));
    QCOMPARE(settings.title(QStringLiteral("de")), QStringLiteral("Titel"));
    QCOMPARE(settings.description(QStringLiteral("de")), QStringLiteral("Beschreibung"));
    QCOMPARE(settings.findLanguageData(QStringLiteral("de")), de);
    QVERIFY(!settings.languageData(QStringLiteral("fr"), false));
    QCOMPARE(settings.languageDatas().count(), 1);
}

void TestProjectGeneralSettings::copies()
{
    ProjectGeneralSettings settings;
    settings.setAccessPassword(QStringLiteral("pw"));
    settings.favicon().setRef(QStringLiteral("icon.png"));
    settings.languageData(QStringLiteral("en"), true)->setTitle(QStringLiteral("Site"));
    // Snapshot of the whole record. The copy below is changed in its language entries, password
    // and nested search settings, then destroyed before the comparison, so the original must share
    // none of these with it.
    const QString before = settings.toString(kTag);
    {
        ProjectGeneralSettings edited = settings;
        QCOMPARE(edited.accessPassword(), QStringLiteral("pw"));
        QCOMPARE(edited.favicon().getRef(), QStringLiteral("icon.png"));
        QCOMPARE(edited.title(QStringLiteral("en")), QStringLiteral("Site"));
        // With false the copy's existing "en" entry is returned; the title check just above has
        // already shown that it is there.
        edited.languageData(QStringLiteral("en"), false)->setTitle(QStringLiteral("Changed"));
        edited.languageData(QStringLiteral("fr"), true);
        edited.setAccessPassword(QStringLiteral("other"));
        edited.searchIndexationSettings().setImageIndexationEnabled(false);
    }
    QCOMPARE(settings.toString(kTag), before);
}

QV_TEST_GUILESS_MAIN(TestProjectGeneralSettings)
#include "tst_ProjectGeneralSettings.moc"
