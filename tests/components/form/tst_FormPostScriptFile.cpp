#include "FormSite.h"
#include "support/FileBytes.h"

#include "publishing/PublisherFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

QString dataFile(const QString &name)
{
    return QStringLiteral(QV_TEST_DATA "/") + name;
}

// The mail body of the site's include for these tests: it writes what it was given beside the
// script and fails when asked to.
const QString kRecordingMail = QStringLiteral(
    "file_put_contents(__DIR__.'/../mail.json', json_encode(array($sender, $to, $title, $content)));\n"
    "return !file_exists(__DIR__.'/../mail_fails');");

struct PhpRun
{
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
};

} // namespace

// The mail script of a form: its text, and what it does when PHP runs it beside the include
// that the publisher writes into the site.
class TestFormPostScriptFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sampleScriptMatchesGolden();
    void fieldLines_data();
    void fieldLines();
    void labelsOfThePagesFirstLanguage_data();
    void labelsOfThePagesFirstLanguage();
    void runs_data();
    void runs();

private:
    // The site include as the publisher fills it, with the recording mail body.
    bool writeInclude(const QString &folder);
    PhpRun run(const QString &folder, const QString &script, const QMap<QString, QString> &post);

    QString php;
    std::unique_ptr<PublisherFixture> publication;
};

void TestFormPostScriptFile::initTestCase()
{
    php = QStandardPaths::findExecutable(QStringLiteral("php"));
    publication = std::make_unique<PublisherFixture>(PublisherFixture::Ftp);
    QVERIFY(publication->configure([](SitePublicationSettings &settings) {
        settings.sql_settings.enabled = false;
        settings.use_custom_mail_function = true;
        settings.custom_mail_function = kRecordingMail;
    }));
}

bool TestFormPostScriptFile::writeInclude(const QString &folder)
{
    const QString shipped = QStringLiteral(
        QV_SOURCE_DIR "/data/datas/resources_project/file_resources/tessaline_private/php/connexion.inc.php");
    const QString work = publication->workPath() + QStringLiteral("tessaline_private/connexion.inc.php");
    QDir().mkpath(QFileInfo(work).path());
    QFile::remove(work);
    if (!QFile::copy(shipped, work))
        return false;
    Publisher publisher(nullptr, &publication->request);
    const QString include = publisher.connexionIncludeContent();
    if (!include.contains(QLatin1String("function is_kx_mail(")))
        return false;
    QDir().mkpath(folder + QStringLiteral("/tessaline_private"));
    return writeFileBytes(folder + QStringLiteral("/tessaline_private/connexion.inc.php"), include.toUtf8());
}

PhpRun TestFormPostScriptFile::run(const QString &folder, const QString &script, const QMap<QString, QString> &post)
{
    QVariantMap values;
    for (auto it = post.cbegin(); it != post.cend(); ++it)
        values.insert(it.key(), it.value());
    writeFileBytes(folder + QStringLiteral("/post.json"), QJsonDocument::fromVariant(values).toJson());
    writeFileBytes(folder + QStringLiteral("/prepend.php"),
                   "<?php $_POST = json_decode(file_get_contents(__DIR__.'/post.json'), true);\n");
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(php, {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("error_reporting=-1"),
                        QStringLiteral("-d"), QStringLiteral("display_errors=stderr"), QStringLiteral("-d"),
                        QStringLiteral("auto_prepend_file=") + folder + QStringLiteral("/prepend.php"), script});
    PhpRun result;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.exitCode = process.exitCode();
    return result;
}

void TestFormPostScriptFile::sampleScriptMatchesGolden()
{
    FormSite site;
    site.sampleForm();
    site.data.form_email = QStringLiteral("owner@example.org");
    site.data.writeFlashVersion(&site.context, 0);
    const QByteArray bytes = fileBytes(site.scriptPath());
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(dataFile(QStringLiteral("sample_script.php")), bytes);
    // UTF-8 without a byte-order mark, every line ending with a line feed alone.
    QV_COMPARE_TEXT(QString::fromUtf8(bytes), QString::fromUtf8(fileBytes(dataFile(QStringLiteral("sample_script.php")))));
    QCOMPARE(site.data.php_file_form_post.getDefinitionFileName(), QStringLiteral("vrenk_form_post_Contact_wpml_f1.php"));
    // Written once for the form, whatever the page's language.
    QCOMPARE(site.site.generation.getGeneratedFiles(), QStringList{QStringLiteral("vrenk_form_post_Contact_wpml_f1.php")});

    if (php.isEmpty())
        QSKIP("no php-cli installed");
    QProcess lint;
    lint.start(php, {QStringLiteral("-l"), site.scriptPath()});
    QVERIFY(lint.waitForFinished(20000));
    QVERIFY2(lint.exitCode() == 0, lint.readAll().constData());
}

void TestFormPostScriptFile::fieldLines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("lines");
    QTest::newRow("one of each kind")
        << 5 << QList<int>{0, 1, 2, 3, 7} << QStringList{"Hi", "Name", "Pick", "Not shown", "Odd"}
        << "$text.= \"Hi\\n\\n\";\n"
           "$text.= \"Name\\n\".postParameter('field1').\"\\n\\n\";\n"
           "$text.= \"Pick\\n\".postParameter('field2').\"\\n\\n\";\n"
           "$text.= postParameter('field3').\"\\n\\n\";\n";
    QTest::newRow("count below the items") << 1 << QList<int>{1, 1} << QStringList{"A", "B", "C"}
                                           << "$text.= \"A\\n\".postParameter('field0').\"\\n\\n\";\n";
    QTest::newRow("count above the items, missing label")
        << 4 << QList<int>{1, 0} << QStringList{"A"}
        << "$text.= \"A\\n\".postParameter('field0').\"\\n\\n\";\n"
           "$text.= \"\\n\\n\";\n";
    QTest::newRow("quotes, backslashes and dollars")
        << 1 << QList<int>{0} << QStringList{"Say \"hi\" \\ $name {${x}}"}
        << "$text.= \"Say 'hi' \\\\ \\$name {\\${x}}\\n\\n\";\n";
}

void TestFormPostScriptFile::fieldLines()
{
    QFETCH(int, count);
    QFETCH(QList<int>, types);
    QFETCH(QStringList, labels);
    QFETCH(QString, lines);
    FormSite site;
    for (int type : types) {
        ItemFormularyData item;
        item.type = type;
        site.data.form_items.append(item);
    }
    site.data.nb_form_fields = count;
    site.texts()->setLabels(labels);
    const QString text = FormPostScriptFile::scriptText(&site.data, QStringLiteral("en"));
    const QString head = QStringLiteral("$text=\"\";\n");
    const QString tail = QStringLiteral("echo \"END_DV_PHP\";\n?>\n");
    const qsizetype start = text.indexOf(head) + head.size();
    QVERIFY(text.endsWith(tail));
    // Without an address nothing is sent.
    QCOMPARE(text.mid(start, text.size() - tail.size() - start), lines);
}

void TestFormPostScriptFile::labelsOfThePagesFirstLanguage_data()
{
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("label");
    QTest::newRow("first language's pass") << "en" << "Name";
    QTest::newRow("second language's pass") << "de" << "Name";
    QTest::newRow("page in one language") << "" << "Single";
}

void TestFormPostScriptFile::labelsOfThePagesFirstLanguage()
{
    QFETCH(QString, pass);
    QFETCH(QString, label);
    FormSite site;
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.texts(QStringLiteral("de"))->setLabels({QStringLiteral("Ihr Name")});
    site.texts(QString())->setLabels({QStringLiteral("Single")});
    site.context.setLanguages(pass, pass.isEmpty() ? QStringLiteral("en") : pass);
    site.data.writeFlashVersion(&site.context, 0);
    const QString text = QString::fromUtf8(fileBytes(site.scriptPath()));
    QVERIFY2(text.contains(QStringLiteral("$text.= \"%1\\n\".postParameter('field0')").arg(label)), qPrintable(text));
}

void TestFormPostScriptFile::runs_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("mail");

    const QString mailText = QStringLiteral("Contact\n\nName\nAnn\n\nChoice\nB\n\nHello\n\n");
    QTest::newRow("sender is the first address")
        << "a@x.org,;b@y.org" << "From the site" << "Contact" << false << "BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP"
        << QStringList{"a@x.org", "a@x.org,;b@y.org", "From the site", mailText};
    // The whole list is then the sender, which the site's mail function refuses.
    QTest::newRow("comma alone") << "a@x.org,b@y.org" << "T" << "Contact" << false
                                 << "BEGIN_DV_PHP=1\nerror_string=\nEND_DV_PHP" << QStringList();
    QTest::newRow("mail fails") << "a@x.org" << "T" << "Contact" << true
                                << "BEGIN_DV_PHP=1\nerror_string=\nEND_DV_PHP"
                                << QStringList{"a@x.org", "a@x.org", "T", mailText};
    QTest::newRow("no address") << "" << "T" << "Contact" << false << "BEGIN_DV_PHP=1\nEND_DV_PHP" << QStringList();
    QTest::newRow("texts reach the mail as typed")
        << "o$k@x.org,;b@y.org" << "Re: \"q\" \\n $t {${x}}" << "Say \"hi\" \\ $name {${x}}" << false
        << "BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP"
        << QStringList{"o$k@x.org", "o$k@x.org,;b@y.org", "Re: 'q' \\n $t {${x}}",
                       QStringLiteral("Say 'hi' \\ $name {${x}}\n\nName\nAnn\n\nChoice\nB\n\nHello\n\n")};
}

void TestFormPostScriptFile::runs()
{
    QFETCH(QString, email);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(bool, fails);
    QFETCH(QString, reply);
    QFETCH(QStringList, mail);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    site.addField(FieldLabel, label);
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.addField(FieldList, QStringLiteral("Choice"));
    site.addField(FieldTextArea, QString());
    site.data.form_email = email;
    site.data.form_email_title = title;
    site.data.writeFlashVersion(&site.context, 0);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(QFile::exists(site.scriptPath()));
    QVERIFY(writeInclude(folder));
    if (fails)
        QVERIFY(writeFileBytes(folder + QStringLiteral("mail_fails"), QByteArray()));

    // A mandatory field is posted under its plain name too.
    const PhpRun result = run(folder, site.scriptPath(),
                              {{QStringLiteral("field1"), QStringLiteral("Ann")},
                               {QStringLiteral("field2"), QStringLiteral("B")},
                               {QStringLiteral("field3"), QStringLiteral("Hello")}});
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.out), reply);
    const QByteArray recorded = fileBytes(folder + QStringLiteral("mail.json"));
    QStringList sent;
    for (const QJsonValue &value : QJsonDocument::fromJson(recorded).array())
        sent.append(value.toString());
    QCOMPARE(sent, mail);
}

QTEST_MAIN(TestFormPostScriptFile)
#include "tst_FormPostScriptFile.moc"
