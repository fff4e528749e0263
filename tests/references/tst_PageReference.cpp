/*
 * Checks the page and multilingual references and the background of a button state. Both
 * references are written to XML and read back, and their setters are tested for what they mark as
 * modified and what they clear. The background is also passed to two site visitors, one that
 * gathers the images it meets and one that gathers the owners of a given image.
 */
#include "references/ButtonStateBackground.h"
#include "references/MultilangReference.h"
#include "references/PageReference.h"
#include "references/SiteVisitor.h"

#include <QtTest>

class TestPageReference : public QObject
{
    Q_OBJECT

private slots:
    void pageReference();
    void multilangReference();
    void buttonStateBackground();
};

void TestPageReference::pageReference()
{
    PageReference empty;
    QVERIFY(empty.isPage() && empty.isMultilang());
    // The type is written even for an empty reference; the name and both identifiers appear only
    // once they are set.
    QCOMPARE(empty.toString(QStringLiteral("home_page")),
             QStringLiteral("<home_page>\n  <type val=\"2\"/>\n</home_page>\n"));

    PageReference page(QStringLiteral("Home.wpml"));
    page.setModification(QStringLiteral("m1"));
    page.setPublication(QStringLiteral("index.html"));
    const QString xml = page.toString(QStringLiteral("home_page"));
    QCOMPARE(xml, QStringLiteral("<home_page>\n  <type val=\"2\"/>\n  <synchro_modification val=\"m1\"/>\n"
                                 "  <synchro_publication val=\"index.html\"/>\n  <ref val=\"Home.wpml\"/>\n"
                                 "</home_page>\n"));
    PageReference back;
    QVERIFY(back.fromString(xml, QStringLiteral("home_page")));
    QCOMPARE(back.getRef(), QStringLiteral("Home.wpml"));
    QCOMPARE(back.publication(), QStringLiteral("index.html"));

    // Equal by name, whatever the identifiers.
    back.setModification(QStringLiteral("other"));
    QVERIFY(back == page);
    QVERIFY(back != PageReference(QStringLiteral("Contact.wpml")));

    // Only a change of name marks the stamp.
    page.setRef(QStringLiteral("Home.wpml"));
    // Unlike an image reference, a page reference is not marked when it is given the name it
    // already has.
    QVERIFY(!page.isModified());
    page.setRef(QStringLiteral("Start.wpml"));
    QVERIFY(page.isModified());
    page.setRef(QString());
    // Without a name there is no publication, but the modification identifier stays.
    QVERIFY(page.publication().isEmpty());
    QCOMPARE(page.modification(), QStringLiteral("m1"));

    PageReference crafted;
    // Reading succeeds as a whole, but a name that climbs out of its folder is dropped and the
    // reference stays empty.
    QVERIFY(crafted.fromString(QStringLiteral("<p><type val=\"2\"/><ref val=\"../../x.wpml\"/></p>"),
                               QStringLiteral("p")));
    QVERIFY(crafted.getRef().isEmpty());
}

void TestPageReference::multilangReference()
{
    MultilangReference empty;
    QCOMPARE(empty.type(), 3);
    // The multilang flag is written even when it is false, unlike the empty name and identifiers.
    QCOMPARE(empty.toString(QStringLiteral("definition_file")),
             QStringLiteral("<definition_file>\n  <type val=\"3\"/>\n  <multilang val=\"false\"/>\n"
                            "</definition_file>\n"));

    MultilangReference file(QStringLiteral("kx_menu.js"));
    file.setMultilang(true);
    file.setPublication(QStringLiteral("lib/kx_menu.js"));
    QVERIFY(file.isMultilang());
    MultilangReference back;
    QVERIFY(back.fromString(file.toString(QStringLiteral("f")), QStringLiteral("f")));
    QCOMPARE(back.getRef(), QStringLiteral("kx_menu.js"));
    QVERIFY(back.isMultilang());
    QCOMPARE(back.publication(), QStringLiteral("lib/kx_menu.js"));

    file.setRef(QStringLiteral("kx_menu.js"));
    QVERIFY(!file.isModified());
    // The owner keeps the publication path in step itself.
    file.setRef(QString());
    // Emptying the name marks the reference but, in contrast to a page reference, leaves the
    // publication alone.
    QVERIFY(file.isModified());
    QCOMPARE(file.publication(), QStringLiteral("lib/kx_menu.js"));
}

void TestPageReference::buttonStateBackground()
{
    ButtonStateBackground background;
    background.img = ImageReference(QStringLiteral("b.png"));
    const QString xml = background.toString(QStringLiteral("bg"));
    // The colour comes before the image in the written record.
    QVERIFY(xml.startsWith(QStringLiteral("<bg>\n  <color>")));
    QVERIFY(xml.contains(QStringLiteral("</color>\n  <img>\n    <type val=\"1\"/>\n    <ref val=\"b.png\"/>")));
    ButtonStateBackground back;
    QVERIFY(back.fromString(xml, QStringLiteral("bg")));
    QCOMPARE(back.img.getRef(), QStringLiteral("b.png"));

    SiteVisitor images(1);
    background.acceptVisitor(&images);
    background.acceptVisitor(&images);
    // The background is visited twice, yet its image is listed once.
    QCOMPARE(images.resourceList().size(), 1);
    QVERIFY(images.resourceList().containsRef(QStringLiteral("b.png")));

    // This visitor needs its target and owner name set before the visit: when the background's
    // image equals the target, the owner name is collected. The target is passed by address, so it
    // has to outlive the visit.
    SiteVisitor where(5);
    ImageReference target(QStringLiteral("b.png"));
    where.setTarget(&target);
    where.setOwnerName(QStringLiteral("p.wpml"));
    background.acceptVisitor(&where);
    QCOMPARE(where.collectedNames(), QStringList{QStringLiteral("p.wpml")});
}

QV_TEST_GUILESS_MAIN(TestPageReference)
#include "tst_PageReference.moc"
