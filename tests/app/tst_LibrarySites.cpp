#include "app/ApplicationSettings.h"
#include "model/WebProject.h"
#include "util/FileSystemUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The blank library site shipped with the program, from which a site without pages starts.
class tst_LibrarySites : public QObject
{
    Q_OBJECT

private slots:
    void emptySiteOpensOnItsHomePage();
};

void tst_LibrarySites::emptySiteOpensOnItsHomePage()
{
    const QString model = QStringLiteral(QV_SOURCE_DIR "/data/") + ApplicationSettings::getLibrarySitesFolder()
                          + QStringLiteral("empty/");
    QVERIFY(QFileInfo::exists(model + QStringLiteral("web_project.xml")));
    QTemporaryDir copy;
    QVERIFY(FileSystemUtil::copyDirectory(model, copy.path() + QStringLiteral("/"), QString()));
    WebProject project;
    QVERIFY(project.open(copy.path(), false));
    const QStringList pages = project.getPagesList(WebProject::PageListPages);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(project.projectContext().homePage(), pages.first());
}

QTEST_MAIN(tst_LibrarySites)
#include "tst_LibrarySites.moc"
