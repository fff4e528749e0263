// The blog script with something planted in its private folder by whoever can write there: the
// pause of wrong moderation keys still holds, and the owner still deletes comments.

#include "support/FileBytes.h"
#include "support/PhpTestServer.h"
#include "support/RawHttpExchange.h"
#include "support/SmallFileSystem.h"
#include "support/StateFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace plantedblog {

const QByteArray kKey = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

// A site of the blog script alone, its one blog "b1" holding comments 1 and 2.
struct BlogSite
{
    QTemporaryDir site;
    QTemporaryDir temporary;
    PhpTestServer php{site.path()};

    QString privatePath(const QString &name) const { return site.filePath(QStringLiteral("tessaline_private/") + name); }

    bool write()
    {
        const QByteArray lines = "{\"id\":1,\"author\":\"a\",\"url\":\"\",\"text\":\"one\",\"created\":\"2026-01-01T00:00:00Z\",\"c\":\"\"}\n"
                                 "{\"id\":2,\"author\":\"a\",\"url\":\"\",\"text\":\"two\",\"created\":\"2026-01-01T00:00:00Z\",\"c\":\"\"}\n";
        return QDir().mkpath(privatePath(QString()))
               && QFile::copy(QStringLiteral(QV_BUILD_DIR "/datas/resources_project/file_resources/lite/blog/php/kx_dyn_blog.php"),
                              site.filePath(QStringLiteral("kx_dyn_blog.php")))
               && writeFileBytes(privatePath(QStringLiteral("kx_blog_ids.php")), "<?php return array('b1' => true);\n")
               && writeFileBytes(privatePath(QStringLiteral("connexion.inc.php")),
                                 "<?php\n$reserved_sql_special_identifier=\"" + kKey + "\";\n")
               && writeFileBytes(privatePath(QStringLiteral("kx_blog_c_") + md5("b1") + QStringLiteral(".php")),
                                 "<?php exit; ?>\n{\"blog\":\"b1\"}\n" + lines)
               && writeFileBytes(privatePath(QStringLiteral("kx_blog_state.php")), "<?php exit; ?>\n{\"next\":3}");
    }

    // Root reads a file of mode 000 all the same: the server is then started without that right.
    bool start(bool withoutReadingRights)
    {
        php.setIniSettings({QStringLiteral("memory_limit=32M"), QStringLiteral("sys_temp_dir=") + temporary.path()});
        if (withoutReadingRights && ::geteuid() == 0)
            php.setLauncher({QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                             QStringLiteral("--bounding-set=-dac_override,-dac_read_search")});
        return php.start();
    }

    // The answer's error, and whether it took the 100 ms of a pause.
    QString post(const QByteArray &action, const QByteArray &body, bool *waited = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        const RawHttpAnswer answer =
            httpOnce(php.url(QStringLiteral("kx_dyn_blog.php?action=") + QString::fromLatin1(action)), "POST", body,
                     QHostAddress(QStringLiteral("127.0.0.2")));
        if (waited)
            *waited = timer.elapsed() >= 100;
        const QRegularExpressionMatch ok = QRegularExpression(QStringLiteral("<result_operation val=\"(\\d)\"/>\n<error val=\"([^\"]*)\"/>"))
                                               .match(QString::fromUtf8(answer.body));
        return ok.hasMatch() ? (ok.captured(1) == QLatin1String("1") ? QStringLiteral("ok") : ok.captured(2))
                             : QString::fromUtf8(answer.body);
    }

    static QString md5(const QByteArray &text)
    {
        return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
    }
};

} // namespace plantedblog

using plantedblog::BlogSite;

class TestBlogPlantedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plantedPauseFile_data();
    void plantedPauseFile();
    void folderAtTheNewText();
    void folderAtTheBlogOnASmallDisk();
};

void TestBlogPlantedFiles::initTestCase()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
}

void TestBlogPlantedFiles::plantedPauseFile_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("link to nothing") << "link to nothing";
    QTest::newRow("link to a file elsewhere") << "link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("unreadable file") << "unreadable";
}

// A link, a folder or an unreadable file in the place of the pause's file: 10 wrong keys from
// one client, the last two past its bound each wait their pause, and the link leads nowhere new.
void TestBlogPlantedFiles::plantedPauseFile()
{
    QFETCH(QString, planted);
    BlogSite blog;
    QVERIFY(blog.write());
    const QString pause = stateFilePath(blog.site.path(), QStringLiteral("kx_blog_pause"));
    QTemporaryDir outside;
    const QString led = outside.filePath(QStringLiteral("elsewhere.php"));
    if (planted == QLatin1String("link"))
        QVERIFY(writeFileBytes(led, "kept"));
    if (planted.startsWith(QLatin1String("link")))
        QVERIFY(QFile::link(led, pause));
    else if (planted == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(pause));
    else
        QVERIFY(writeFileBytes(pause, QByteArray()) && QFile::setPermissions(pause, QFileDevice::Permissions()));
    if (planted == QLatin1String("unreadable") && ::geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("root reads any file, and setpriv is missing to start the server without that right");
    QVERIFY(blog.start(planted == QLatin1String("unreadable")));
    QStringList answers;
    for (int n = 0; n < 10; ++n) {
        bool waited = false;
        const QString error = blog.post("get_comments", "id=" + QByteArray(32, 'f'), &waited);
        // Only a lower bound of time is sure on a loaded machine.
        answers << (n < 8 ? error : error + (waited ? QStringLiteral(", waited") : QString()));
    }
    QCOMPARE(answers, QStringList(8, QStringLiteral("not allowed")) + QStringList(2, QStringLiteral("not allowed, waited")));
    if (planted == QLatin1String("link"))
        QCOMPARE(fileBytes(led), QByteArray("kept"));
    else if (planted == QLatin1String("link to nothing"))
        QVERIFY(!QFileInfo::exists(led));
    // The owner's right key is never held back.
    QCOMPARE(blog.post("get_comments", "id=" + plantedblog::kKey), QStringLiteral("ok"));
}

// A folder in the place where a blog's new text is written: the owner's deletion still goes.
void TestBlogPlantedFiles::folderAtTheNewText()
{
    BlogSite blog;
    QVERIFY(blog.write());
    const QString newText = blog.privatePath(QStringLiteral("kx_blog_t_") + BlogSite::md5("b1") + QStringLiteral(".php"));
    QVERIFY(QDir().mkpath(newText + QStringLiteral("/inside")));
    QVERIFY(blog.start(false));
    QCOMPARE(blog.post("delete_comment", "id_comment=1&id=" + plantedblog::kKey), QStringLiteral("ok"));
    const QByteArray kept = fileBytes(blog.privatePath(QStringLiteral("kx_blog_c_") + BlogSite::md5("b1") + QStringLiteral(".php")));
    QVERIFY2(!kept.contains("\"text\":\"one\"") && kept.contains("\"text\":\"two\""), kept.constData());
    // Nothing is left beside it but what was planted.
    QStringList beside = QDir(blog.privatePath(QString())).entryList({QStringLiteral("kx_blog_t_*")}, QDir::AllEntries);
    QCOMPARE(beside, QStringList{QFileInfo(newText).fileName()});
}

// A folder in a blog's place, on a private folder with less free room than the other scripts'
// states need: a comment there is refused as unreadable, with no PHP message.
void TestBlogPlantedFiles::folderAtTheBlogOnASmallDisk()
{
    BlogSite blog;
    SmallFileSystem disk(1 << 20, blog.privatePath(QString()));
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    QVERIFY(blog.write());
    QVERIFY(QFile::remove(blog.privatePath(QStringLiteral("kx_blog_c_") + BlogSite::md5("b1") + QStringLiteral(".php"))));
    QVERIFY(QDir().mkpath(blog.privatePath(QStringLiteral("kx_blog_c_") + BlogSite::md5("b1") + QStringLiteral(".php"))));
    QVERIFY(blog.start(false));
    QCOMPARE(blog.post("post_comment", "blog_id=b1&author=A&comment=hello"), QStringLiteral("comments unavailable"));
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal"})
        QVERIFY2(!blog.php.log().contains(QLatin1String(word)), qPrintable(blog.php.log()));
}

QV_TEST_GUILESS_MAIN(TestBlogPlantedFiles)
#include "tst_BlogPlantedFiles.moc"
