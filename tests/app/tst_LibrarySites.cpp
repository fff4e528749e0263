#include "app/ApplicationSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebProject.h"
#include "util/FileSystemUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The blank library site shipped with the program. Its files are written by the program itself:
// with QV_WRITE_EMPTY_SITE naming a folder, the test writes a fresh one there.
class tst_LibrarySites : public QObject
{
    Q_OBJECT

private slots:
    void writeEmptySite();
    void emptySiteOpensOnItsHomePage();
};

void tst_LibrarySites::writeEmptySite()
{
    const QString target = qEnvironmentVariable("QV_WRITE_EMPTY_SITE");
    if (target.isEmpty())
        QSKIP("writes the shipped model only when asked");
    QDir(target).removeRecursively();
    QVERIFY(QDir().mkpath(target));
    WebProject project;
    WebProject::setCurrentProject(&project);
    WysiwygTessalineView view;
    view.setupView(nullptr);
    WebProject::connectEditor(&project, nullptr, &view);
    QVERIFY(project.open(target, true));
    const QString page = project.newPage(false, true);
    QVERIFY(!page.isEmpty());
    QVERIFY(project.saveProject());
    project.closeProject(0);
    WebProject::setCurrentProject(nullptr);
}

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
