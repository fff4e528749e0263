/*
 * Moves users' settings between memory, the process-wide cache and each user's user.xml, and
 * checks every step. Most tests write a file or save a record, then ask
 * ApplicationSettings::instance() for the record by name and compare fields, pointers or bytes.
 * Asking with false gives a record only if it is cached or its file can be read, while asking with
 * true creates one as well. The temporary home and the cache last for the whole run, so a record
 * stays known to later tests unless it is renamed, forgotten, evicted or dropped by a change of
 * data folder.
 */
#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "app/SettingsSaving.h"
#include "app/UserSettings.h"
#include "publishing/CustomConnexionSettings.h"
#include "webspaces/MakeVFSConnexionSettings.h"
#include "widgets/StylizedMessageBox.h"

#include "support/ModalAnswers.h"
#include "support/SmallFileSystem.h"
#include "support/TempHome.h"

#include <QSettings>

#include <sys/stat.h>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

// The users' records live in the process-wide cache, so each test works with names of its own.
class TestUserSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void writesGoldenFiles_data();
    void writesGoldenFiles();
    void earlierFilesKept_data();
    void earlierFilesKept();
    void hostCodeElement_data();
    void hostCodeElement();
    void missingElementsKeepDefaults();
    void cacheLoadsOrCreates();
    void namesAreCaseSensitive();
    void leastRecentlyUsedIsEvicted();
    void renameWritesNewFolder();
    void renameOntoCachedName();
    void currentUserIsNeverCreated();
    void forgottenUserIsReadAgain();
    void otherDataFolderHasOwnUsers();
    void passwordFileIsOwnerOnly_data();
    void passwordFileIsOwnerOnly();
    void unwritableFileIsReported();
    void fullDiskIsReported();

private:
    // Adds the file name with no separator, so it relies on getUserFolder() ending in a slash.
    QString userFile(const QString &name) const
    {
        return ApplicationSettings::instance()->getUserFolder(name) + QStringLiteral("user.xml");
    }

    // Held by pointer so that it lives from initTestCase() to cleanupTestCase() and not as long as
    // the test object.
    std::unique_ptr<TempHome> home;
};

void TestUserSettings::initTestCase()
{
    // The home comes first and the identity second: a default QSettings finds its store by the
    // application's identity, so clear() would empty another store if it ran before
    // setApplicationIdentity().
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
    QSettings().clear();
}

void TestUserSettings::cleanupTestCase()
{
    // Cleared while the home still exists; the home goes last.
    QSettings().clear();
    home.reset();
}

// The row's tag becomes part of the user name, giving "golden defaults" and "golden every field
// set", so the two rows share neither a file nor a cached record.
void TestUserSettings::writesGoldenFiles_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("file");
    QTest::newRow("defaults") << false << "user_defaults.xml";
    QTest::newRow("every field set") << true << "user_full.xml";
}

// Covers both directions: a record is saved and compared with the golden file, then read back
// through the cache and compared with the one that was saved.
void TestUserSettings::writesGoldenFiles()
{
    QFETCH(bool, full);
    QFETCH(QString, file);
    const QString name = QStringLiteral("golden ") + QTest::currentDataTag();
    UserSettings settings(name);
    if (full) {
        settings.setRecentWebsiteIndex(3);
        // The date is a fixed one because the file must match byte for byte; the current time
        // would differ on each run.
        QVERIFY(settings.fromString(QStringLiteral("<user_settings><last_successfull_publication "
                                                   "val=\"2025-11-12T13:14:15\"/></user_settings>")));
        // The angle brackets, ampersand and quotes need escaping inside an XML attribute, and must
        // come back unescaped for equals() to hold further down.
        settings.setLastImageFolder(QStringLiteral("/pictures/<new> & \"old\""));
        settings.setLastFileFolder(QStringLiteral("/files"));
        // Stored as site1 before site0, so the golden file also pins the order in which the
        // folders are written.
        settings.setSiteBackupFolder(QStringLiteral("site1"), QStringLiteral("/backups/one"));
        settings.setSiteBackupFolder(QStringLiteral("site0"), QStringLiteral("/backups/zero"));
        SitePublicationSettings connection;
        connection.host_code = QStringLiteral("custom");
        connection.internet_adress = QStringLiteral("http://www.example.org");
        connection.ftp_settings.host = QStringLiteral("ftp.example.org");
        settings.setCustomConnectionSettings(connection);
        settings.getCredentialStore().store(QUrl(QStringLiteral("http://a.example/x")), UrlCredentials());
    }
    QVERIFY(settings.save());
    const QString path = userFile(name);
    QCOMPARE(UserSettings::getSettingsFilePath(name), path);
    // Compared as text first because a mismatch then prints readably. The byte comparison after it
    // is the stricter one, since decoding can turn different invalid bytes into the same
    // replacement character.
    QCOMPARE(QString::fromUtf8(readFileBytes(path)), QString::fromUtf8(readFileBytes(QStringLiteral(QV_TEST_DATA "/") + file)));
    QCOMPARE(readFileBytes(path), readFileBytes(QStringLiteral(QV_TEST_DATA "/") + file));

    // The record above is a local object, not one obtained from the cache, and false forbids
    // creating one, so this answer depends on the file just saved.
    UserSettings *cached = ApplicationSettings::instance()->getUserSettings(name, false);
    QVERIFY(cached);
    QVERIFY(cached->equals(&settings));
    QCOMPARE(cached->getName(), name);
    // The defaults row stored no backup folder, so site0 gives an empty string there, just as the
    // unknown site9 does in both rows.
    QCOMPARE(cached->getSiteBackupFolder(QStringLiteral("site0")), full ? QStringLiteral("/backups/zero") : QString());
    QCOMPARE(cached->getSiteBackupFolder(QStringLiteral("site9")), QString());
}

void TestUserSettings::earlierFilesKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("usesTls");
    QTest::newRow("never saw TLS, as written before") << "user_plain_ftp.xml" << "" << false;
    // Builds 31 times "AB:" and then "CD": 32 pairs joined by colons, 95 characters in all.
    QTest::newRow("known by a certificate, as written before")
        << "user_certificate.xml" << QStringLiteral("AB:").repeated(31) + QStringLiteral("CD") << false;
    QTest::newRow("TLS kept, certificate forgotten") << "user_tls_kept.xml" << "" << true;
}

// A web space's file reads with what it says of TLS, and is written again byte for byte: one that
// never saw TLS as it always was.
void TestUserSettings::earlierFilesKept()
{
    QFETCH(QString, file);
    QFETCH(QString, certificate);
    QFETCH(bool, usesTls);
    const QString name = QStringLiteral("earlier ") + QTest::currentDataTag();
    const QByteArray before = readFileBytes(QStringLiteral(QV_TEST_DATA "/") + file);
    QVERIFY(!before.isEmpty());
    // Written before the first lookup of this name, since a cached record would be returned
    // without reading the file.
    writeFileBytes(userFile(name), before);
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(name, false);
    QVERIFY(settings);
    const FtpConnectionSettings &ftp = settings->getCustomConnectionSettings().ftp_settings;
    QCOMPARE(ftp.password.value(), QStringLiteral("s3cret"));
    QCOMPARE(ftp.certificate, certificate);
    QCOMPARE(ftp.uses_tls, usesTls);
    // What the file says of TLS must also survive the conversion into the settings a connection is
    // made from.
    const CustomConnexionSettings connection =
        makeVFSConnexionSettingsForSite(settings->getCustomConnectionSettings(), name);
    QCOMPARE(connection.certificate, certificate);
    QCOMPARE(connection.tls, usesTls);
    // Nothing was changed in the record, so any field lost or written differently on the way
    // through shows up as changed bytes below.
    QVERIFY(settings->save());
    QCOMPARE(QString::fromUtf8(readFileBytes(userFile(name))), QString::fromUtf8(before));
    QCOMPARE(readFileBytes(userFile(name)), before);
}

// A host code can stand inside custom_connexion_settings and also directly under user_settings.
// The outer one wins only when it holds text, so an empty one does not wipe out the nested value.
void TestUserSettings::hostCodeElement_data()
{
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty keeps nested") << "<host_code val=\"\"/>" << "nested";
    QTest::newRow("missing keeps nested") << "" << "nested";
    QTest::newRow("non-empty wins") << "<host_code val=\"outer\"/>" << "outer";
}

void TestUserSettings::hostCodeElement()
{
    QFETCH(QString, outer);
    QFETCH(QString, expected);
    UserSettings settings(QStringLiteral("host"));
    // The row's XML replaces %1 after the nested settings. With "outer" the document holds nested
    // first and outer second, and the result is "outer"; with an empty val the result stays
    // "nested".
    QVERIFY(settings.fromString(QStringLiteral("<user_settings><custom_connexion_settings>"
                                               "<host_code val=\"nested\"/></custom_connexion_settings>%1"
                                               "</user_settings>")
                                    .arg(outer)));
    QCOMPARE(settings.getCustomConnectionSettings().host_code, expected);
}

// One known and one unknown element: the known one is taken, the unknown one is skipped without
// failing the read, and every field checked that the file does not mention keeps its default, such
// as -1 for the website index.
void TestUserSettings::missingElementsKeepDefaults()
{
    const QString name = QStringLiteral("partial");
    writeFileBytes(userFile(name), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<user_settings>\n"
                                   "  <last_fs_file_folder val=\"/f\"/>\n  <unknown val=\"x\"/>\n</user_settings>\n");
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(name, false);
    QVERIFY(settings);
    QCOMPARE(settings->getLastFileFolder(), QStringLiteral("/f"));
    QCOMPARE(settings->getRecentWebsiteIndex(), -1);
    QCOMPARE(settings->getCustomConnectionSettings().extended_site_path, QStringLiteral("quorvastelle"));
    // The folders are derived from the name and not read from the file: the data folder, then
    // "partial/", and below that "projects_backup/".
    QCOMPARE(settings->getFolder(), ApplicationSettings::instance()->getDataFolder() + name + QLatin1Char('/'));
    QCOMPARE(settings->getBackupFolder(), settings->getFolder() + QStringLiteral("projects_backup/"));

    // An unreadable file is as good as none.
    writeFileBytes(userFile(QStringLiteral("broken")), "<user_settings><oops></user_settings>");
    // The oops element is never closed, so the XML is not well-formed. The lookup then gives null
    // instead of a half-filled record.
    QVERIFY(!ApplicationSettings::instance()->getUserSettings(QStringLiteral("broken"), false));
}

void TestUserSettings::cacheLoadsOrCreates()
{
    ApplicationSettings *app = ApplicationSettings::instance();
    const QString name = QStringLiteral("fresh");
    // The folder exists but holds no user.xml, which is not enough to count as a user: the lookup
    // with false still gives null.
    QVERIFY(QDir().mkpath(app->getUserFolder(name)));
    QVERIFY(!app->getUserSettings(name, false));
    UserSettings *created = app->getUserSettings(name, true);
    QVERIFY(created);
    QCOMPARE(created->getRecentWebsiteIndex(), -1);
    // Creating a record leaves the disk alone; the file has to wait for a save().
    QVERIFY(!QFile::exists(userFile(name)));
    // Now on disk, but the cached record answers.
    writeFileBytes(userFile(name), "<user_settings><recent_website_index val=\"5\"/></user_settings>");
    UserSettings *again = app->getUserSettings(name, false);
    QCOMPARE(again, created);
    QCOMPARE(again->getRecentWebsiteIndex(), -1);
}

// Two spellings that differ only in case must give two records, each keeping the name it was asked
// for.
void TestUserSettings::namesAreCaseSensitive()
{
    ApplicationSettings *app = ApplicationSettings::instance();
    UserSettings *lower = app->getUserSettings(QStringLiteral("case"), true);
    UserSettings *upper = app->getUserSettings(QStringLiteral("CASE"), true);
    QVERIFY(lower && upper);
    QVERIFY(lower != upper);
    QCOMPARE(upper->getName(), QStringLiteral("CASE"));
}

// Shows that the cache holds exactly 100 records. The names lru0 to lru99 fill it and push out
// whatever earlier tests left. Looking up lru0 then makes it the most recent, which leaves lru1 as
// the oldest, so adding lru100 drops lru1 and nothing else.
void TestUserSettings::leastRecentlyUsedIsEvicted()
{
    ApplicationSettings *app = ApplicationSettings::instance();
    // Records without user.xml exist only in the cache: a null answer means evicted.
    for (int i = 0; i < 100; ++i)
        QVERIFY(app->getUserSettings(QStringLiteral("lru%1").arg(i), true));
    QVERIFY(app->getUserSettings(QStringLiteral("lru0"), false));
    QVERIFY(app->getUserSettings(QStringLiteral("lru100"), true));
    QVERIFY(app->getUserSettings(QStringLiteral("lru0"), false));
    // A failed lookup with false adds no record, so asking for lru1 does not push out lru2 before
    // it is checked.
    QVERIFY(!app->getUserSettings(QStringLiteral("lru1"), false));
    QVERIFY(app->getUserSettings(QStringLiteral("lru2"), false));
}

// A rename moves the record to its new name in the cache at once, while the disk changes with the
// next save(). The old folder and its file are left behind untouched.
void TestUserSettings::renameWritesNewFolder()
{
    ApplicationSettings *app = ApplicationSettings::instance();
    UserSettings *settings = app->getUserSettings(QStringLiteral("before"), true);
    settings->setRecentWebsiteIndex(2);
    QVERIFY(settings->save());
    const QByteArray old = readFileBytes(userFile(QStringLiteral("before")));
    // The file under "before" holds index 2 at this point. Index 4 is set after the rename and
    // must reach only the file under "after".
    settings->setName(QStringLiteral("after"));
    settings->setRecentWebsiteIndex(4);
    QVERIFY(settings->save());
    QCOMPARE(readFileBytes(userFile(QStringLiteral("before"))), old);
    QVERIFY(readFileBytes(userFile(QStringLiteral("after"))).contains("<recent_website_index val=\"4\"/>"));
    // The same pointer as before, so code that holds the record can go on using it after a rename.
    QCOMPARE(app->getUserSettings(QStringLiteral("after"), false), settings);
    // The old name reads its own file again, as a new record.
    UserSettings *reloaded = app->getUserSettings(QStringLiteral("before"), false);
    QVERIFY(reloaded && reloaded != settings);
    QCOMPARE(reloaded->getRecentWebsiteIndex(), 2);
}

// Renames a record to a name another record already has in the cache. The record takes the name,
// but the cache keeps both entries under their old keys and reports the clash in a message box.
void TestUserSettings::renameOntoCachedName()
{
    ApplicationSettings *app = ApplicationSettings::instance();
    UserSettings *first = app->getUserSettings(QStringLiteral("first"), true);
    UserSettings *second = app->getUserSettings(QStringLiteral("second"), true);
    QStringList shown;
    {
        // Answers the message box with Ok in the user's place and notes its text; otherwise the
        // modal dialog would wait for someone to close it.
        ModalAnswers answers([&shown](QDialog *dialog) {
            if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
                shown.append(box->mainText());
            return int(QDialogButtonBox::Ok);
        });
        first->setName(QStringLiteral("second"));
    }
    // The whole list is compared, so a second message would fail the test as surely as none.
    QCOMPARE(shown, QStringList{ QStringLiteral("error ApplicationSettings::changeNameInCache") });
    QCOMPARE(first->getName(), QStringLiteral("second"));
    // The key "first" still finds the renamed record, although that record now calls itself
    // "second", and the key "second" still finds the record that had it before.
    QCOMPARE(app->getUserSettings(QStringLiteral("first"), false), first);
    QCOMPARE(app->getUserSettings(QStringLiteral("second"), false), second);
}

// The current user is looked up by the recent user's name, but without creating a record when
// there is none.
void TestUserSettings::currentUserIsNeverCreated()
{
    ApplicationSettings *app = ApplicationSettings::instance();
    app->setRecentUser(QStringLiteral("nobody yet"));
    QVERIFY(!app->getCurrentUserSettings());
    // The failed lookup above must not be remembered: as soon as the file exists, the next call
    // finds it.
    writeFileBytes(userFile(QStringLiteral("nobody yet")), "<user_settings><recent_website_index val=\"1\"/></user_settings>");
    UserSettings *current = app->getCurrentUserSettings();
    QVERIFY(current);
    QCOMPARE(current->getRecentWebsiteIndex(), 1);
}

void TestUserSettings::forgottenUserIsReadAgain()
{
    ApplicationSettings *app = ApplicationSettings::instance();
    const QString name = QStringLiteral("forgotten");
    UserSettings *first = app->getUserSettings(name, true);
    first->setRecentWebsiteIndex(2);
    QVERIFY(first->save());
    // Index 7 is never saved. Forgetting the record drops it without writing, so the next lookup
    // reads the saved 2.
    first->setRecentWebsiteIndex(7);
    app->forgetUserSettings(name);
    UserSettings *again = app->getUserSettings(name, false);
    QVERIFY(again);
    QCOMPARE(again->getRecentWebsiteIndex(), 2);
    // Forgetting a name that is not cached changes nothing.
    app->forgetUserSettings(QStringLiteral("never cached"));
    QCOMPARE(app->getUserSettings(name, false), again);
}

// The same user name exists in two data folders, with index 1 in the first and 5 in the second.
// Records are asked for by name alone, so a change of folder must empty the cache, or the first
// folder's user would answer for the second.
void TestUserSettings::otherDataFolderHasOwnUsers()
{
    ApplicationSettings *app = ApplicationSettings::instance();
    QTemporaryDir first;
    QTemporaryDir second;
    // Both temporary folders start out empty, so this relies on writeFileBytes() to make the
    // folder "A" as well.
    const auto userXml = [](const QTemporaryDir &folder, int index) {
        writeFileBytes(folder.filePath(QStringLiteral("A/user.xml")),
                       QByteArrayLiteral("<user_settings><recent_website_index val=\"")
                           + QByteArray::number(index) + QByteArrayLiteral("\"/></user_settings>"));
    };
    userXml(first, 1);
    userXml(second, 5);

    app->setCustomDataFolder(first.path());
    UserSettings *a = app->getUserSettings(QStringLiteral("A"), false);
    QVERIFY(a);
    // Changed in memory only, to tell the cached record (9) from the one on disk (1) in the checks
    // that follow.
    a->setRecentWebsiteIndex(9);
    // The same folder again, even spelt otherwise, keeps what is cached.
    app->setCustomDataFolder(first.path() + QStringLiteral("/"));
    QCOMPARE(app->getUserSettings(QStringLiteral("A"), false)->getRecentWebsiteIndex(), 9);

    app->setCustomDataFolder(second.path());
    QCOMPARE(app->getUserSettings(QStringLiteral("A"), false)->getRecentWebsiteIndex(), 5);
    // An earlier test saved this user in the default data folder. It must be found neither in the
    // second folder nor in the cache.
    QVERIFY(!app->getUserSettings(QStringLiteral("forgotten"), false));
    // Back again: the unsaved change went with the cache.
    app->setCustomDataFolder(first.path());
    QCOMPARE(app->getUserSettings(QStringLiteral("A"), false)->getRecentWebsiteIndex(), 1);
    // Leaves the custom folder before both temporary folders are deleted at the end of the
    // function, so later tests do not work in a folder that is gone.
    app->setCustomDataFolder(QString());
}

// The first column says whether file and folder exist with open modes before the save, the second
// whether the file already holds exactly what will be saved. The second has a meaning only when
// the first is true.
void TestUserSettings::passwordFileIsOwnerOnly_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("new web space") << false << false;
    QTest::newRow("file and folder of an earlier save") << true << false;
    // Saving what the file holds already rewrites nothing, but still closes what is open.
    QTest::newRow("unchanged file of an earlier save") << true << true;
}

// user.xml holds the FTP and database passwords: whatever the umask or the modes found, it is the
// owner's alone, and so is its folder.
void TestUserSettings::passwordFileIsOwnerOnly()
{
    QFETCH(bool, existing);
    QFETCH(bool, unchanged);
    const QString name = QStringLiteral("private ") + QTest::currentDataTag();
    const QString folder = ApplicationSettings::instance()->getUserFolder(name);
    // Amounts to mode 0644 for the file; the execute bits added for the folder further down make
    // that 0755.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(name, true);
    settings->getCustomConnectionSettings().ftp_settings.password.setValue(QStringLiteral("s3cret"));
    QByteArray before;
    if (existing) {
        QVERIFY(QDir().mkpath(folder));
        // A first save gives the file the very content the later save would write. The other row
        // puts a minimal file there, which the save has to replace.
        if (unchanged) {
            QVERIFY(settings->save());
            before = readFileBytes(userFile(name));
        } else {
            writeFileBytes(userFile(name), "<user_settings/>");
        }
        QVERIFY(QFile::setPermissions(userFile(name), open));
        QVERIFY(QFile::setPermissions(folder, open | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    }
    // Under this mask new files commonly come out as 0644 and new folders as 0755, so the tighter
    // modes must come from save() itself. The mask belongs to the whole process and is put back
    // before the first check, because a failing QVERIFY returns at once.
    const mode_t previous = ::umask(022);
    const bool saved = settings->save();
    ::umask(previous);
    QVERIFY(saved);

    // The user bits only mirror the owner's for the test's own files.
    const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // Expects 0600 for the file and 0700 for its folder in every row.
    QCOMPARE(QFile::permissions(userFile(name)) & ~user, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(QFile::permissions(QDir::cleanPath(folder)) & ~user,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Written as ever, the password enciphered.
    const QByteArray bytes = readFileBytes(userFile(name));
    // Proves that the connection settings were written at all; without it, a missing clear
    // password would say nothing.
    QVERIFY(bytes.contains("<ftp_settings>"));
    QVERIFY(!bytes.contains("s3cret"));
    if (unchanged)
        QCOMPARE(bytes, before);
    // Without this the lookup would return the cached record, and the password would never be
    // deciphered from the file.
    ApplicationSettings::instance()->forgetUserSettings(name);
    QCOMPARE(ApplicationSettings::instance()->getUserSettings(name, false)
                 ->getCustomConnectionSettings().ftp_settings.password.value(),
             QStringLiteral("s3cret"));
}

// A folder in the file's place stops every user, root included.
void TestUserSettings::unwritableFileIsReported()
{
    const QString name = QStringLiteral("blocked");
    // Makes a folder that is itself named user.xml, so there is no way to put a file at that path.
    QVERIFY(QDir().mkpath(userFile(name)));
    UserSettings settings(name);
    QString error;
    QVERIFY(!settings.save(&error));
    QVERIFY(!error.isEmpty());
    // The failed save must not have removed or replaced what stood in its way.
    QVERIFY(QFileInfo(userFile(name)).isDir());
}

// On a full disk the file stays as it was, and the user learns which file and why.
void TestUserSettings::fullDiskIsReported()
{
    const QString name = QStringLiteral("full disk");
    // A small file system of its own at this user's folder can be filled up without filling the
    // disk the other tests use.
    SmallFileSystem disk(1 << 20, ApplicationSettings::instance()->getUserFolder(name));
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(name, true);
    settings->setRecentWebsiteIndex(1);
    // Saved while there is still room: this version, with index 1, is the one that has to survive
    // the failed save.
    QVERIFY(settings->save());
    const QByteArray before = readFileBytes(userFile(name));
    settings->setRecentWebsiteIndex(2);
    QVERIFY(disk.fill());
    QStringList told;
    // Notes the main text and then the further text of each message box, the order in which they
    // are compared below.
    ModalAnswers answers([&told](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            told << box->mainText() << box->infoText();
        return 0;
    });

    // Where save() hands the error to its caller, saveUserSettings() also shows it to the user, so
    // both the return value and the message are checked.
    QVERIFY(!saveUserSettings(settings, nullptr));
    // Taken from the C library because the wording of the system error depends on the platform and
    // the locale.
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    QCOMPARE(told, QStringList({QCoreApplication::translate("SettingsSaving", "The settings could not be saved in %1.")
                                    .arg(userFile(name)),
                                QStringLiteral("Can't write user.xml: ") + noSpace}));
    QCOMPARE(readFileBytes(userFile(name)), before);
    disk.release();
    // The record in memory still says 2, so it has to be forgotten before the lookup can show the
    // 1 that stayed on disk.
    ApplicationSettings::instance()->forgetUserSettings(name);
    QCOMPARE(ApplicationSettings::instance()->getUserSettings(name, false)->getRecentWebsiteIndex(), 1);
}

QV_TEST_MAIN(TestUserSettings)
#include "tst_UserSettings.moc"
