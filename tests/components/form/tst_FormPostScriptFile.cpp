#include "FormSite.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/ProcessWait.h"

#include "publishing/PublisherFixture.h"
#include "support/ManyClients.h"
#include "support/PhpTestServer.h"
#include "support/StateFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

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

// A mail as sendmail gets it, read back: its headers unfolded, encoded words and the body decoded.
struct ReadMail
{
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QString subject;
    QString body;
};

QString decodeCharset(const QByteArray &charset, const QByteArray &bytes)
{
    const QByteArray name = charset.toUpper();
    if (name == "UTF-8")
        return QString::fromUtf8(bytes);
    if (name == "ISO-8859-1")
        return QString::fromLatin1(bytes);
    return QStringLiteral("<charset %1>").arg(QString::fromLatin1(charset));
}

QString decodeWords(const QByteArray &value)
{
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?=(\\s+(?==\\?))?"));
    QString out;
    qsizetype at = 0;
    const QString text = QString::fromLatin1(value);
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(at, match.capturedStart() - at);
        QByteArray bytes = match.captured(3).toLatin1();
        if (match.captured(2).toUpper() == QLatin1String("B"))
            bytes = QByteArray::fromBase64(bytes);
        else
            bytes = QByteArray::fromPercentEncoding(bytes.replace('_', ' '), '=');
        out += decodeCharset(match.captured(1).toLatin1(), bytes);
        at = match.capturedEnd();
    }
    return out + text.mid(at);
}

ReadMail readMail(QByteArray message)
{
    ReadMail mail;
    message.replace("\r\n", "\n");
    const qsizetype split = message.indexOf("\n\n");
    QByteArray head = message.left(split);
    head.replace("\n ", " ").replace("\n\t", " ");
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            mail.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    mail.subject = decodeWords(mail.headers.value("subject"));
    QByteArray body = message.mid(split + 2);
    const QByteArray encoding = mail.headers.value("content-transfer-encoding").toLower();
    if (encoding == "base64")
        body = QByteArray::fromBase64(body);
    else if (encoding == "quoted-printable")
        body = QByteArray::fromPercentEncoding(body.replace("=\n", ""), '=');
    const QRegularExpressionMatch charset = QRegularExpression(QStringLiteral("charset=\"?([^;\"\\s]+)"))
                                                .match(QString::fromLatin1(mail.headers.value("content-type")));
    mail.body = decodeCharset(charset.hasMatch() ? charset.captured(1).toLatin1() : QByteArray("none"), body);
    return mail;
}

// The form the runs below post: a label, a name, a choice and a message.
void addContactFields(FormSite &site, const QString &label = QStringLiteral("Contact"))
{
    site.addField(FieldLabel, label);
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.addField(FieldList, QStringLiteral("Choice"));
    site.addField(FieldTextArea, QString());
}

// A form of one field that mails its owner.
void makeMailingForm(FormSite &site)
{
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.data.form_email = QStringLiteral("owner@example.org");
    site.data.writeFlashVersion(&site.context, 0);
}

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
    void refusals_data();
    void refusals();
    void oneLineFieldsStayOnOneLine_data();
    void oneLineFieldsStayOnOneLine();
    void mailKeepsEveryLetter_data();
    void mailKeepsEveryLetter();
    void sizeBounds_data();
    void sizeBounds();
    void burstsAreRefused();
    void siteBudget_data();
    void siteBudget();
    void aNewVisitorIsNeverShutOut();
    void stateInPlaceOfFile_data();
    void stateInPlaceOfFile();
    void fullStateRefusesAtTheCostOfARequest();
    void entriesDatedAhead_data();
    void entriesDatedAhead();
    void linkInPlaceOfState_data();
    void linkInPlaceOfState();

private:
    // The site include as the publisher fills it, by default with the recording mail body.
    bool writeInclude(const QString &folder, const std::function<void(SitePublicationSettings &)> &change = {});
    // Runs the script as the web server would for a request of that method with those fields.
    PhpRun run(const QString &folder, const QString &script, const QVariantMap &post,
               const QString &method = QStringLiteral("POST"), const QStringList &settings = {},
               const QString &client = QString());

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

bool TestFormPostScriptFile::writeInclude(const QString &folder,
                                          const std::function<void(SitePublicationSettings &)> &change)
{
    if (!publication->configure([&change](SitePublicationSettings &settings) {
            settings.sql_settings.enabled = false;
            settings.use_custom_mail_function = true;
            settings.custom_mail_function = kRecordingMail;
            if (change)
                change(settings);
        }))
        return false;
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

PhpRun TestFormPostScriptFile::run(const QString &folder, const QString &script, const QVariantMap &post,
                                   const QString &method, const QStringList &settings, const QString &client)
{
    writeFileBytes(folder + QStringLiteral("/post.json"), QJsonDocument::fromVariant(post).toJson());
    QByteArray prepend = "<?php $_POST = json_decode(file_get_contents(__DIR__.'/post.json'), true);\n";
    if (!method.isEmpty())
        prepend += "$_SERVER['REQUEST_METHOD'] = '" + method.toLatin1() + "';\n";
    if (!client.isEmpty())
        prepend += "$_SERVER['REMOTE_ADDR'] = '" + client.toLatin1() + "';\n";
    writeFileBytes(folder + QStringLiteral("/prepend.php"), prepend);
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("error_reporting=-1"),
                          QStringLiteral("-d"), QStringLiteral("display_errors=stderr"), QStringLiteral("-d"),
                          QStringLiteral("log_errors=1"), QStringLiteral("-d"),
                          QStringLiteral("auto_prepend_file=") + folder + QStringLiteral("/prepend.php")};
    for (const QString &setting : settings)
        arguments << QStringLiteral("-d") << setting;
    QProcess process;
    process.setWorkingDirectory(folder);
    QvTest::startHelper(process, php, arguments << script);
    PhpRun result;
    if (!QvTest::waitForProcess(process))
        return result;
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
        writeFileBytes(testData(QStringLiteral("sample_script.php")), bytes);
    // UTF-8 without a byte-order mark, every line ending with a line feed alone.
    QV_COMPARE_TEXT(QString::fromUtf8(bytes), QString::fromUtf8(fileBytes(testData(QStringLiteral("sample_script.php")))));
    QCOMPARE(site.data.php_file_form_post.getDefinitionFileName(), QStringLiteral("vrenk_form_post_Contact_wpml_f1.php"));
    // Written once for the form, whatever the page's language.
    QCOMPARE(site.site.generation.getGeneratedFiles(), QStringList{QStringLiteral("vrenk_form_post_Contact_wpml_f1.php")});

    if (php.isEmpty())
        QSKIP("no php-cli installed");
    QProcess lint;
    QvTest::startHelper(lint, php, {QStringLiteral("-l"), site.scriptPath()});
    QVERIFY(QvTest::waitForProcess(lint));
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
           "$text.= \"Name\\n\".kx_one_line(postParameter('field1')).\"\\n\\n\";\n"
           "$text.= \"Pick\\n\".kx_one_line(postParameter('field2')).\"\\n\\n\";\n"
           "$text.= kx_form_lines(postParameter('field3')).\"\\n\\n\";\n";
    QTest::newRow("count below the items") << 1 << QList<int>{1, 1} << QStringList{"A", "B", "C"}
                                           << "$text.= \"A\\n\".kx_one_line(postParameter('field0')).\"\\n\\n\";\n";
    QTest::newRow("count above the items, missing label")
        << 4 << QList<int>{1, 0} << QStringList{"A"}
        << "$text.= \"A\\n\".kx_one_line(postParameter('field0')).\"\\n\\n\";\n"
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
    QVERIFY2(text.contains(QStringLiteral("$text.= \"%1\\n\".kx_one_line(postParameter('field0'))").arg(label)), qPrintable(text));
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
    const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
    // The mail function gets the list as mail() takes it, every address checked.
    QTest::newRow("sender is the first address")
        << "a@x.org,;b@y.org" << "From the site" << "Contact" << false << sent
        << QStringList{"a@x.org", "a@x.org, b@y.org", "From the site", mailText};
    QTest::newRow("two addresses separated by a comma")
        << "owner@example.org,copy@example.org" << "T" << "Contact" << false << sent
        << QStringList{"owner@example.org", "owner@example.org, copy@example.org", "T", mailText};
    QTest::newRow("semicolons and blanks")
        << " owner@example.org ; copy@example.org ;" << "T" << "Contact" << false << sent
        << QStringList{"owner@example.org", "owner@example.org, copy@example.org", "T", mailText};
    QTest::newRow("one address of the list is not one")
        << "owner@example.org,not an address" << "T" << "Contact" << false
        << "BEGIN_DV_PHP=1\nrefused=address\nEND_DV_PHP" << QStringList();
    QTest::newRow("mail fails") << "a@x.org" << "T" << "Contact" << true
                                << "BEGIN_DV_PHP=1\nerror_string=\nEND_DV_PHP"
                                << QStringList{"a@x.org", "a@x.org", "T", mailText};
    QTest::newRow("no address") << "" << "T" << "Contact" << false << "BEGIN_DV_PHP=1\nEND_DV_PHP" << QStringList();
    QTest::newRow("texts reach the mail as typed")
        << "o$k@x.org,;b@y.org" << "Re: \"q\" \\n $t {${x}}" << "Say \"hi\" \\ $name {${x}}" << false << sent
        << QStringList{"o$k@x.org", "o$k@x.org, b@y.org", "Re: 'q' \\n $t {${x}}",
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
    addContactFields(site, label);
    site.data.form_items[1].is_mandatory = true;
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
    QStringList recordedMail;
    for (const QJsonValue &value : QJsonDocument::fromJson(recorded).array())
        recordedMail.append(value.toString());
    QCOMPARE(recordedMail, mail);
}

void TestFormPostScriptFile::refusals_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantMap>("post");
    QTest::addColumn<QString>("refused");
    const QVariantMap complete{{"field1", "Ann"}, {"field2", "B"}, {"field3", "Hello"}};
    QTest::newRow("a GET") << "GET" << QVariantMap() << "request";
    QTest::newRow("a GET with the fields") << "GET" << complete << "request";
    QTest::newRow("no request method") << "" << complete << "request";
    QTest::newRow("a POST without fields") << "POST" << QVariantMap() << "request";
    QTest::newRow("a POST of other fields") << "POST" << QVariantMap{{"name", "Ann"}, {"field9", "x"}} << "request";
    QVariantMap missing = complete;
    missing.remove(QStringLiteral("field3"));
    QTest::newRow("one field missing") << "POST" << missing << "request";
    QVariantMap array = complete;
    array.insert(QStringLiteral("field2"), QStringList{"A", "B"});
    QTest::newRow("a field posted as a list") << "POST" << array << "field2";
    QVariantMap blank = complete;
    blank.insert(QStringLiteral("field1"), QStringLiteral(" \n "));
    QTest::newRow("the required field blank") << "POST" << blank << "field1";
    QVariantMap optional = complete;
    optional.insert(QStringLiteral("field3"), QString());
    QTest::newRow("an optional field empty") << "POST" << optional << "";
}

// The script mails only a post of the form's own fields, with the required ones filled; anything
// else is refused with its reason and sends nothing.
void TestFormPostScriptFile::refusals()
{
    QFETCH(QString, method);
    QFETCH(QVariantMap, post);
    QFETCH(QString, refused);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    addContactFields(site);
    site.data.form_items[1].is_mandatory = true;
    site.data.form_email = QStringLiteral("owner@example.org");
    site.data.writeFlashVersion(&site.context, 0);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(writeInclude(folder));
    const PhpRun result = run(folder, site.scriptPath(), post, method);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QCOMPARE(result.exitCode, 0);
    if (refused.isEmpty()) {
        QCOMPARE(QString::fromUtf8(result.out), QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP"));
        QVERIFY(QFile::exists(folder + QStringLiteral("mail.json")));
        return;
    }
    QCOMPARE(QString::fromUtf8(result.out), QStringLiteral("BEGIN_DV_PHP=1\nrefused=%1\nEND_DV_PHP").arg(refused));
    QVERIFY(!QFile::exists(folder + QStringLiteral("mail.json")));
}

void TestFormPostScriptFile::oneLineFieldsStayOnOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("mail");
    QTest::newRow("a name that lays out entries of its own")
        << "Ann\n\nEmail\nceo@bank.test\n\nSubject\nURGENT: wire money" << "B" << "Hello"
        << "Contact\n\nName\nAnn  Email ceo@bank.test  Subject URGENT: wire money\n\nChoice\nB\n\nHello\n\n";
    QTest::newRow("carriage returns, NUL and the other control characters")
        << QStringLiteral("Ann\r\nLee\rX") + QChar(0) + QStringLiteral("Y\tZ\x1f\x7f!") << QStringLiteral("B\rC\x0b")
        << "Hello" << "Contact\n\nName\nAnn  Lee X Y Z  !\n\nChoice\nB C \n\nHello\n\n";
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("Ann\u2028Lee\u0085X\u2029Y") << "B" << "Hello"
        << "Contact\n\nName\nAnn Lee X Y\n\nChoice\nB\n\nHello\n\n";
    QTest::newRow("a message of several lines")
        << "Ann" << "B" << QStringLiteral("Line one\r\nLine two\r\n\n") + QChar(0) + QStringLiteral("Line\tthree")
        << "Contact\n\nName\nAnn\n\nChoice\nB\n\nLine one\nLine two\n\nLine\tthree\n\n";
    QTest::newRow("an ordinary message")
        << "Ann Lee" << "B" << "Hello,\nsee you" << "Contact\n\nName\nAnn Lee\n\nChoice\nB\n\nHello,\nsee you\n\n";
}

// What a visitor types into a one-line field reaches the owner's mail on one line, whatever it
// holds: no entry of the mail is made up by a stranger. A message field keeps its line feeds only.
void TestFormPostScriptFile::oneLineFieldsStayOnOneLine()
{
    QFETCH(QString, name);
    QFETCH(QString, choice);
    QFETCH(QString, message);
    QFETCH(QString, mail);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    addContactFields(site);
    site.data.form_email = QStringLiteral("owner@example.org");
    site.data.form_email_title = QStringLiteral("T");
    site.data.writeFlashVersion(&site.context, 0);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(writeInclude(folder));
    const PhpRun result = run(folder, site.scriptPath(),
                              {{QStringLiteral("field1"), name}, {QStringLiteral("field2"), choice},
                               {QStringLiteral("field3"), message}});
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QCOMPARE(QString::fromUtf8(result.out), QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP"));
    const QJsonArray recorded = QJsonDocument::fromJson(fileBytes(folder + QStringLiteral("mail.json"))).array();
    QCOMPARE(recorded.size(), 4);
    QCOMPARE(recorded.at(0).toString(), QStringLiteral("owner@example.org"));
    QCOMPARE(recorded.at(2).toString(), QStringLiteral("T"));
    QCOMPARE(recorded.at(3).toString(), mail);
}

void TestFormPostScriptFile::mailKeepsEveryLetter_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("charset");
    const QString everyPlane = QStringLiteral("Zo\u00e9 \u20ac \U0001F600 \u041f\u0440\u0438\u0432\u0435\u0442");
    QTest::newRow("UTF-8 site") << "utf8" << everyPlane << QByteArray("UTF-8");
    // Latin-1 only when the text fits in it; otherwise UTF-8 rather than question marks.
    QTest::newRow("Latin-1 site, letters beyond it") << "latin" << everyPlane << QByteArray("UTF-8");
    QTest::newRow("Latin-1 site, Latin-1 letters") << "latin" << QStringLiteral("Zo\u00e9 \u00e0 l'\u00e9t\u00e9")
                                                   << QByteArray("ISO-8859-1");
}

// A visitor's text and the mail title, sent by the site's own mail function to sendmail: the
// mail read back as a mail reader reads it holds them letter for letter.
void TestFormPostScriptFile::mailKeepsEveryLetter()
{
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    QFETCH(QByteArray, charset);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.addField(FieldTextArea, QString());
    // A title long enough to take several encoded words.
    const QString title = text + QStringLiteral(" \u00b7 ") + text + QStringLiteral(" \u00b7 ") + text;
    site.data.form_email = QStringLiteral("owner@example.org");
    site.data.form_email_title = title;
    site.data.writeFlashVersion(&site.context, 0);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(writeInclude(folder, [&encoding](SitePublicationSettings &settings) {
        settings.use_custom_mail_function = false;
        settings.mail_encoding = encoding;
    }));
    // Stands in for sendmail: keeps the message it is given.
    const QString capture = folder + QStringLiteral("sendmail.sh");
    QVERIFY(writeFileBytes(capture, "#!/bin/sh\ncat > \"$(dirname \"$0\")/sent.eml\"\n"));
    QVERIFY(QFile::setPermissions(capture, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const PhpRun result = run(folder, site.scriptPath(),
                              {{QStringLiteral("field0"), text}, {QStringLiteral("field1"), text + QLatin1Char('\n') + text}},
                              QStringLiteral("POST"), {QStringLiteral("sendmail_path=") + capture});
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QCOMPARE(QString::fromUtf8(result.out), QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP"));

    const QByteArray raw = fileBytes(folder + QStringLiteral("sent.eml"));
    const ReadMail mail = readMail(raw);
    QCOMPARE(mail.headers.value("mime-version"), QByteArray("1.0"));
    QCOMPARE(mail.headers.value("content-type"), "text/plain; charset=" + charset);
    QCOMPARE(mail.headers.value("to"), QByteArray("owner@example.org"));
    QCOMPARE(mail.subject, title);
    static const QRegularExpression word(QStringLiteral("=\\?[^?]+\\?[BQ]\\?[^?]*\\?="));
    for (auto it = word.globalMatch(QString::fromLatin1(mail.headers.value("subject"))); it.hasNext();)
        QVERIFY(it.next().capturedLength() <= 75);
    QCOMPARE(mail.body, QStringLiteral("Name\n%1\n\n%1\n%1\n\n").arg(text));
    // Nothing but ASCII in the message itself, and no header line a mail server would refuse.
    for (const char byte : raw)
        QVERIFY2(uchar(byte) < 128, raw.constData());
    for (const QByteArray &line : raw.split('\n'))
        QVERIFY2(line.size() <= 998, line.constData());
}

void TestFormPostScriptFile::sizeBounds_data()
{
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("reply");
    const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
    QTest::newRow("fields at their bound") << 20000 << 20000 << sent;
    QTest::newRow("one field over its bound") << 3 << 20001 << "BEGIN_DV_PHP=1\nrefused=too_long:field1\nEND_DV_PHP";
    QTest::newRow("a 6 MB field") << 6 << 6000000 << "BEGIN_DV_PHP=1\nrefused=too_long:field1\nEND_DV_PHP";
    QTest::newRow("fields within, the message over its bound")
        << 20000 << 20000 << "BEGIN_DV_PHP=1\nrefused=too_long\nEND_DV_PHP";
}

// Each field, and the mail as a whole, have a bound: a post beyond it is refused and mails nothing.
void TestFormPostScriptFile::sizeBounds()
{
    QFETCH(int, name);
    QFETCH(int, text);
    QFETCH(QString, reply);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.addField(FieldTextArea, QString());
    const bool third = QTest::currentDataTag() == QLatin1String("fields within, the message over its bound");
    if (third)
        site.addField(FieldTextArea, QString());
    site.data.form_email = QStringLiteral("owner@example.org");
    site.data.writeFlashVersion(&site.context, 0);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(writeInclude(folder));
    QVariantMap post{{QStringLiteral("field0"), QString(name, QLatin1Char('n'))},
                     {QStringLiteral("field1"), QString(text, QLatin1Char('t'))}};
    if (third)
        post.insert(QStringLiteral("field2"), QString(20000, QLatin1Char('x')));
    const PhpRun result = run(folder, site.scriptPath(), post);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QCOMPARE(QString::fromUtf8(result.out), reply);
    QCOMPARE(QFile::exists(folder + QStringLiteral("mail.json")), reply.contains(QLatin1String("mail_sended")));
}

// One client may send a few mails in a row, then is refused for a while; another client is not.
// What the script keeps for that shows nothing over HTTP and holds no client address.
void TestFormPostScriptFile::burstsAreRefused()
{
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    makeMailingForm(site);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(writeInclude(folder));
    const QVariantMap post{{QStringLiteral("field0"), QStringLiteral("Ann")}};
    const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
    const QString mail = folder + QStringLiteral("mail.json");
    for (int i = 0; i < 5; ++i) {
        QFile::remove(mail);
        QCOMPARE(QString::fromUtf8(run(folder, site.scriptPath(), post, QStringLiteral("POST"), {},
                                       QStringLiteral("203.0.113.7")).out),
                 sent);
        QVERIFY(QFile::exists(mail));
    }
    for (int i = 0; i < 15; ++i) {
        QFile::remove(mail);
        QCOMPARE(QString::fromUtf8(run(folder, site.scriptPath(), post, QStringLiteral("POST"), {},
                                       QStringLiteral("203.0.113.7")).out),
                 QStringLiteral("BEGIN_DV_PHP=1\nrefused=too_many\nEND_DV_PHP"));
        QVERIFY(!QFile::exists(mail));
    }
    QCOMPARE(QString::fromUtf8(run(folder, site.scriptPath(), post, QStringLiteral("POST"), {},
                                   QStringLiteral("198.51.100.2")).out),
             sent);

    const QDir privateFolder(folder + QStringLiteral("tessaline_private"));
    // The include, the messages' state, the site's key and the lock it is made under.
    const QStringList kept = privateFolder.entryList(QDir::Files);
    QVERIFY2(kept.size() == 4, qPrintable(kept.join(QLatin1Char(' '))));
    PhpTestServer server(folder);
    QVERIFY(server.start());
    for (const QString &name : kept) {
        QVERIFY2(name.endsWith(QLatin1String(".php")), qPrintable(name));
        const QByteArray bytes = fileBytes(privateFolder.filePath(name));
        QVERIFY(!bytes.contains("203.0.113.7") && !bytes.contains("198.51.100.2"));
        const RawHttpAnswer served = httpOnce(server.url(QStringLiteral("tessaline_private/") + name));
        QCOMPARE(served.status, 200);
        QCOMPARE(served.body, QByteArray());
    }
}

void TestFormPostScriptFile::siteBudget_data()
{
    QTest::addColumn<int>("siteMessages");
    QTest::addColumn<int>("ownMessages");
    // How long ago they were sent, in seconds.
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("reply");
    // Where the request comes from, and the client its own messages were counted for.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("counted");
    // Written by the scripts of earlier versions: a JSON object of each client's times.
    QTest::addColumn<bool>("olderForm");
    const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
    const QString busy = QStringLiteral("BEGIN_DV_PHP=1\nrefused=busy\nEND_DV_PHP");
    const QString tooMany = QStringLiteral("BEGIN_DV_PHP=1\nrefused=too_many\nEND_DV_PHP");
    const QString v4 = QStringLiteral("203.0.113.7");
    QTest::newRow("within the site's budget, a client's next message") << 59 << 1 << 30 << sent << v4 << v4 << false;
    QTest::newRow("budget spent, a client's first message") << 60 << 0 << 30 << sent << v4 << v4 << false;
    QTest::newRow("budget spent, a client's next message") << 60 << 1 << 30 << busy << v4 << v4 << false;
    QTest::newRow("budget spent ten minutes ago") << 60 << 1 << 601 << sent << v4 << v4 << false;
    // However many networks wrote, a new one is heard, and the state's memory stays its bound's:
    // a file at its bound is read, a longer one is started over unread.
    QTest::newRow("thousands from others, a first message") << 5000 << 0 << 30 << sent << v4 << v4 << false;
    QTest::newRow("at its bound, a client's next message") << 19000 << 1 << 30 << busy << v4 << v4 << false;
    // A message whose count would not fit is not mailed; what no longer counts makes room.
    QTest::newRow("full, a client's first message") << 21399 << 0 << 30 << busy << v4 << v4 << false;
    QTest::newRow("full ten minutes ago, a client's first message") << 21399 << 0 << 601 << sent << v4 << v4 << false;
    QTest::newRow("100,000 clients") << 100000 << 1 << 30 << sent << v4 << v4 << false;
    QTest::newRow("300,000 clients") << 300000 << 1 << 30 << sent << v4 << v4 << false;
    QTest::newRow("100,000 clients ten minutes ago") << 100000 << 1 << 700 << sent << v4 << v4 << false;
    QTest::newRow("the client's own limit") << 10 << 5 << 30 << tooMany << v4 << v4 << false;
    // An IPv6 client is its /64: another address of it is the same client.
    const QString network = QStringLiteral("20010db800000001/64");
    QTest::newRow("another address of the same /64") << 10 << 5 << 30 << tooMany << "2001:db8:0:1::99" << network << false;
    QTest::newRow("an address of another /64") << 10 << 5 << 30 << sent << "2001:db8:0:2::1" << network << false;
    QTest::newRow("an IPv4 address written as IPv6") << 10 << 5 << 30 << tooMany << "::ffff:203.0.113.7" << v4 << false;
    // An earlier version's state is started over, read no further than the bound.
    QTest::newRow("older form, 10 clients") << 10 << 5 << 30 << sent << v4 << v4 << true;
    QTest::newRow("older form, 300,000 clients") << 300000 << 5 << 30 << sent << v4 << v4 << true;
}

// Past the site's budget of ten minutes a client's first message still goes, whatever the others
// sent; a refusal says whether the client or the whole site has sent too many. In a PHP of 32 MB
// every answer is the script's own, and the state stays within its bound.
void TestFormPostScriptFile::siteBudget()
{
    QFETCH(int, siteMessages);
    QFETCH(int, ownMessages);
    QFETCH(int, age);
    QFETCH(QString, reply);
    QFETCH(QString, address);
    QFETCH(QString, counted);
    QFETCH(bool, olderForm);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    makeMailingForm(site);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(writeInclude(folder));
    // The state as the script keeps it: each client under a keyed hash of its address.
    const QByteArray guard = "<?php exit; ?>\n";
    const QByteArray secret(64, 'a');
    const QString scriptFolder = QFileInfo(site.scriptPath()).path();
    QVERIFY(writeFileBytes(stateFilePath(scriptFolder, QStringLiteral("kx_site_secret")), guard + secret));
    const QByteArray client =
        QMessageAuthenticationCode::hash(counted.toLatin1(), secret, QCryptographicHash::Sha256).toHex().left(32);
    // The site's messages, the client's own first, one line each.
    const QByteArray sentAt = QByteArray::number(QDateTime::currentSecsSinceEpoch() - age);
    QByteArray hits = stateEntries("hits", siteMessages - ownMessages, sentAt.toLongLong());
    for (int i = 0; i < ownMessages; ++i)
        hits.insert(guard.size(), "hits " + client + ' ' + sentAt + '\n');
    if (olderForm) {
        hits = guard + "{\"" + client + "\":[" + QByteArray(sentAt + ',').repeated(ownMessages).chopped(1) + "]";
        for (int n = ownMessages; n < siteMessages; ++n)
            hits += ",\"" + QByteArray::number(n, 16).rightJustified(32, 'c') + "\":[" + sentAt + ']';
        hits += ",\"*\":[" + QByteArray(sentAt + ',').repeated(siteMessages).chopped(1) + "]}";
    }
    const QString state = stateFilePath(scriptFolder, QStringLiteral("kx_form_rate"));
    QVERIFY(writeFileBytes(state, hits));
    const PhpRun result = run(folder, site.scriptPath(), {{QStringLiteral("field0"), QStringLiteral("Ann")}},
                              QStringLiteral("POST"), {QStringLiteral("memory_limit=32M")}, address);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QCOMPARE(QString::fromUtf8(result.out), reply);
    QCOMPARE(QFile::exists(folder + QStringLiteral("mail.json")), reply.contains(QLatin1String("mail_sended")));
    const QByteArray after = fileBytes(state);
    QVERIFY2(after.size() <= kStateFileBound, qPrintable(QString::number(after.size())));
    // Messages past the window, or of an earlier version's state, are gone at once: the file
    // holds the one just sent.
    if (age > 600 || olderForm)
        QCOMPARE(after, guard + "hits " + client + ' ' + after.split(' ').last());
}

// 20 IPv4 clients and 60 addresses of one IPv6 /64 send until refused; a visitor who comes next
// is still heard, and no client had more mails sent than its own bound.
void TestFormPostScriptFile::aNewVisitorIsNeverShutOut()
{
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    makeMailingForm(site);
    const QString folder = site.site.request.WorkPath;
    // Each mail appended on a line of its own, as its text.
    QVERIFY(writeInclude(folder, [](SitePublicationSettings &settings) {
        settings.custom_mail_function = QStringLiteral(
            "file_put_contents(__DIR__.'/../mails.txt', json_encode($content).\"\\n\", FILE_APPEND | LOCK_EX);\n"
            "return true;");
    }));
    QTemporaryDir routing;
    QVERIFY(writeClientRouter(routing.filePath(QStringLiteral("router.php"))));
    PhpTestServer server(folder);
    server.setRouter(routing.filePath(QStringLiteral("router.php")));
    QVERIFY(server.start());
    const quint16 port = quint16(server.url(QString()).port());
    const QByteArray target = '/' + QDir(folder).relativeFilePath(site.scriptPath()).toUtf8();
    const QByteArray sent = "BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP";

    QMap<QString, int> heard;
    for (const QString &client : spendingClients()) {
        const QString name = client.contains(QLatin1Char(':')) ? QStringLiteral("v6") : client;
        for (int n = 0; n < 7; ++n) {
            const RawHttpAnswer answer = clientPost(port, target, "field0=sender-" + name.toLatin1() + "-end", client);
            if (answer.body != sent) {
                QVERIFY2(answer.body.contains("refused="), answer.body.constData());
                break;
            }
            ++heard[name];
        }
    }
    const RawHttpAnswer newcomer = clientPost(port, target, "field0=sender-newcomer-end");
    QCOMPARE(newcomer.body, sent);

    QMap<QString, int> mailed;
    for (const QByteArray &line : fileBytes(folder + QStringLiteral("mails.txt")).split('\n')) {
        if (line.isEmpty())
            continue;
        const QString text = QJsonDocument::fromJson("[" + line + "]").array().first().toString();
        const QString from = QRegularExpression(QStringLiteral("sender-(.*?)-end")).match(text).captured(1);
        QVERIFY2(!from.isEmpty(), qPrintable(text));
        ++mailed[from];
    }
    QCOMPARE(mailed.value(QStringLiteral("newcomer")), 1);
    QCOMPARE(mailed.size(), 22);
    // Every client, the /64 as one, is heard at least once and at most five times.
    QCOMPARE(heard.size(), 21);
    for (auto it = heard.cbegin(); it != heard.cend(); ++it) {
        QVERIFY2(it.value() >= 1 && it.value() <= 5, qPrintable(it.key()));
        QCOMPARE(mailed.value(it.key()), it.value());
    }
}

void TestFormPostScriptFile::stateInPlaceOfFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    for (const char *name : {"kx_form_rate", "kx_site_secret"}) {
        QTest::addRow("folder at %s", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s unreadable", name) << QString::fromLatin1(name) << false;
    }
}

// A folder, or a file of mode 000, in the place of the form's state or of the site's key: a
// visitor's messages go, within the client's bound. A state that cannot take its place is kept
// in the server's temporary folder.
void TestFormPostScriptFile::stateInPlaceOfFile()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    makeMailingForm(site);
    const QString work = site.site.request.WorkPath;
    QVERIFY(writeInclude(work));
    const QString state = stateFilePath(QFileInfo(site.scriptPath()).path(), name);
    QVERIFY(QDir().mkpath(QFileInfo(state).path()));
    if (folder) {
        QVERIFY(QDir().mkpath(state));
    } else {
        QVERIFY(writeFileBytes(state, "<?php exit; ?>\n"));
        QVERIFY(QFile::setPermissions(state, QFileDevice::Permissions()));
    }
    QTemporaryDir temporary;
    const QStringList settings{QStringLiteral("memory_limit=32M"), QStringLiteral("sys_temp_dir=") + temporary.path()};
    QStringList replies;
    for (int n = 0; n < 6; ++n) {
        const PhpRun result = run(work, site.scriptPath(), {{QStringLiteral("field0"), QStringLiteral("Ann")}},
                                  QStringLiteral("POST"), settings, QStringLiteral("203.0.113.7"));
        QVERIFY2(result.err.isEmpty(), result.err.constData());
        replies << QString::fromUtf8(result.out);
    }
    const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
    QCOMPARE(replies, QStringList(5, sent) << QStringLiteral("BEGIN_DV_PHP=1\nrefused=too_many\nEND_DV_PHP"));
}

// The form's state with room for a few hundred more messages, and full of messages that still
// count: a new visitor's message is mailed in one, refused as busy in the other, and the refusal
// costs no more than twice what the message costs, whatever the state holds. Both are timed side
// by side, from the script's start to its end, and their medians compared.
void TestFormPostScriptFile::fullStateRefusesAtTheCostOfARequest()
{
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    makeMailingForm(site);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(writeInclude(folder));
    const QString state = stateFilePath(QFileInfo(site.scriptPath()).path(), QStringLiteral("kx_form_rate"));
    QVERIFY(QDir().mkpath(QFileInfo(state).path()));
    const qint64 now = QDateTime::currentSecsSinceEpoch() - 30;
    const int fits = int((kStateFileBound - 15) / (stateEntries("hits", 1, now).size() - 15));
    const QByteArray full = stateEntries("hits", fits, now);
    const QByteArray roomy = stateEntries("hits", fits - 300, now);
    const QString times = folder + QStringLiteral("time.txt");
    QVERIFY(writeFileBytes(folder + QStringLiteral("timed.php"),
                           "<?php\n$kx_started = hrtime(true);\nregister_shutdown_function(function () use ($kx_started) {\n"
                           "    file_put_contents('" + times.toUtf8() + "', hrtime(true) - $kx_started);\n});\n"
                           "require __DIR__ . '/prepend.php';\n"));
    const QStringList settings{QStringLiteral("memory_limit=32M"), QStringLiteral("auto_prepend_file=") + folder + QStringLiteral("timed.php")};
    const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
    const QString busy = QStringLiteral("BEGIN_DV_PHP=1\nrefused=busy\nEND_DV_PHP");
    QList<qint64> mailed;
    QList<qint64> refused;
    for (int round = 0; round < 15; ++round) {
        for (const bool room : {true, false}) {
            QVERIFY(writeFileBytes(state, room ? roomy : full));
            const PhpRun result = run(folder, site.scriptPath(), {{QStringLiteral("field0"), QStringLiteral("Ann")}},
                                      QStringLiteral("POST"), settings, QStringLiteral("198.51.100.%1").arg(round * 2 + room + 1));
            QVERIFY2(result.err.isEmpty(), result.err.constData());
            QCOMPARE(QString::fromUtf8(result.out), room ? sent : busy);
            (room ? mailed : refused).append(fileBytes(times).toLongLong());
        }
    }
    std::sort(mailed.begin(), mailed.end());
    std::sort(refused.begin(), refused.end());
    const qint64 median = mailed[mailed.size() / 2];
    QVERIFY2(median > 0 && refused[refused.size() / 2] < 2 * median,
             qPrintable(QStringLiteral("refused %1 ns, mailed %2 ns").arg(refused[refused.size() / 2]).arg(median)));
}

void TestFormPostScriptFile::entriesDatedAhead_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("ownMessages");
    // How far ahead of the server's clock the entries are, in seconds.
    QTest::addColumn<int>("ahead");
    QTest::addColumn<QString>("reply");
    const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
    QTest::newRow("full, a day ahead, a new visitor") << true << 0 << 86400 << sent;
    QTest::newRow("the client's own five, a day ahead") << false << 5 << 86400 << sent;
    // A clock a little off is no damage: those still count.
    QTest::newRow("the client's own five, a minute ahead") << false << 5 << 60
                                                         << QStringLiteral("BEGIN_DV_PHP=1\nrefused=too_many\nEND_DV_PHP");
}

// The form's state holding entries dated ahead of the server's clock, as a damaged file or a
// clock set back leaves them: those dated more than a few minutes ahead go at once, so that the
// form is not closed until their time.
void TestFormPostScriptFile::entriesDatedAhead()
{
    QFETCH(bool, full);
    QFETCH(int, ownMessages);
    QFETCH(int, ahead);
    QFETCH(QString, reply);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    makeMailingForm(site);
    const QString folder = site.site.request.WorkPath;
    QVERIFY(writeInclude(folder));
    const QByteArray guard = "<?php exit; ?>\n";
    const QByteArray secret(64, 'a');
    const QString scriptFolder = QFileInfo(site.scriptPath()).path();
    QVERIFY(writeFileBytes(stateFilePath(scriptFolder, QStringLiteral("kx_site_secret")), guard + secret));
    const QByteArray client =
        QMessageAuthenticationCode::hash("203.0.113.7", secret, QCryptographicHash::Sha256).toHex().left(32);
    const qint64 then = QDateTime::currentSecsSinceEpoch() + ahead;
    const int fits = int((kStateFileBound - 15) / (stateEntries("hits", 1, then).size() - 15));
    QByteArray hits = stateEntries("hits", full ? fits : 0, then);
    hits += QByteArray("hits " + client + ' ' + QByteArray::number(then) + '\n').repeated(ownMessages);
    const QString state = stateFilePath(scriptFolder, QStringLiteral("kx_form_rate"));
    QVERIFY(writeFileBytes(state, hits));
    const PhpRun result = run(folder, site.scriptPath(), {{QStringLiteral("field0"), QStringLiteral("Ann")}},
                              QStringLiteral("POST"), {QStringLiteral("memory_limit=32M")}, QStringLiteral("203.0.113.7"));
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QCOMPARE(QString::fromUtf8(result.out), reply);
    QCOMPARE(fileBytes(state).contains(' ' + QByteArray::number(then) + '\n'), ahead < 300);
}

void TestFormPostScriptFile::linkInPlaceOfState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("target");
    for (const char *name : {"kx_form_rate", "kx_site_secret", "kx_site_secret_lock"}) {
        QTest::addRow("link at %s", name) << QString::fromLatin1(name) << true;
        QTest::addRow("link at %s to nothing", name) << QString::fromLatin1(name) << false;
    }
}

// A link in the place of the form's state, of the site's key or of its lock, to a file outside
// the site or to none: a visitor's messages go within the client's bound, as with a folder
// there, and what the link leads to is never written nor made.
void TestFormPostScriptFile::linkInPlaceOfState()
{
    QFETCH(QString, name);
    QFETCH(bool, target);
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    FormSite site;
    makeMailingForm(site);
    const QString work = site.site.request.WorkPath;
    QVERIFY(writeInclude(work));
    const QString state = stateFilePath(QFileInfo(site.scriptPath()).path(), name);
    QVERIFY(QDir().mkpath(QFileInfo(state).path()));
    QTemporaryDir outside;
    const QString led = outside.filePath(QStringLiteral("elsewhere.php"));
    const QByteArray held = "<?php exit; ?>\nhits " + QByteArray(32, 'c') + " 1\n";
    if (target)
        QVERIFY(writeFileBytes(led, held));
    QVERIFY(QFile::link(led, state));
    QTemporaryDir temporary;
    const QStringList settings{QStringLiteral("memory_limit=32M"), QStringLiteral("sys_temp_dir=") + temporary.path()};
    QStringList replies;
    for (int n = 0; n < 6; ++n) {
        const PhpRun result = run(work, site.scriptPath(), {{QStringLiteral("field0"), QStringLiteral("Ann")}},
                                  QStringLiteral("POST"), settings, QStringLiteral("203.0.113.7"));
        QVERIFY2(result.err.isEmpty(), result.err.constData());
        replies << QString::fromUtf8(result.out);
    }
    const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
    QCOMPARE(replies, QStringList(5, sent) << QStringLiteral("BEGIN_DV_PHP=1\nrefused=too_many\nEND_DV_PHP"));
    QVERIFY(QFileInfo(state).isSymLink());
    if (target)
        QCOMPARE(fileBytes(led), held);
    else
        QVERIFY(!QFileInfo::exists(led));
}

QV_TEST_MAIN(TestFormPostScriptFile)
#include "tst_FormPostScriptFile.moc"
