/*
 * Takes one form through its whole life: built on a page, saved and read back, published by FTP,
 * then checked in the files that arrived. The later steps work on the reopened page, so a setting
 * lost in saving would show up in the published script.
 */
#include "support/ComponentFixture.h"
#include "FormPage.h"

#include <QtTest>

// A page with a form saved, read again, generated and published to the FTP test server.
class TestFormPublication : public QObject
{
    Q_OBJECT

private slots:
    void saveReopenPublish();
};

void TestFormPublication::saveReopenPublish()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    fillContactForm(addForm(home, QStringLiteral("f1"), QPoint(20, 30)), QStringLiteral("owner@example.org"));
    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));

    QVERIFY2(site.publish(&error), qPrintable(error));

    const QString root = site.publishedRoot();
    const QStringList published = filesUnder(root);
    // The script's name is made from page and component: Home.wpml and f1 give Home_wpml_f1, the
    // dot turned into an underscore.
    const QString script = QStringLiteral("vrenk_form_post_Home_wpml_f1.php");
    QVERIFY2(published.contains(QStringLiteral("index.html")) && published.contains(script),
             qPrintable(published.join(QLatin1Char(','))));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html")).replace("\r\n", "\n");
    // The action is percent-encoded: %28 is an opening bracket, %27 a quote and %2C a comma.
    QVERIFY(page.contains("<form id=\"kx-id-f1-form\" ACTION=\"javascript:KX_form_action%28%27kx-id-f1-form%27%2C%27"
                          "vrenk_form_post_Home_wpml_f1.php%27%2Ctrue%29\""));
    QVERIFY(page.contains("KX_addFormDeclaration(\"kx-id-f1\")\nKX_form_bg('canvas-f1',390,300,"));
    const QByteArray sent = fileBytes(root + script);
    QVERIFY(sent.contains("$text.= \"Name\\n\".kx_one_line(postParameter('field1')).\"\\n\\n\";\n"));
    QVERIFY(sent.contains("$destinataire=\"owner@example.org\";"));
}

QV_TEST_MAIN(TestFormPublication)
#include "tst_FormPublication.moc"
