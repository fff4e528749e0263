/*
 * Runs the project loader dialog on a copy of a small site, both with the work done in the calling
 * thread and with it done in the loader thread. LoaderSite supplies the copy and the opened
 * project, and runLoader() executes the dialog while recording the messages and steps the thread
 * reports. The tests then compare that record, the progress bar's range and the project's page
 * cache with what five pages should give. Each test opens its own LoaderSite, so a damaged page or
 * an emptied cache stays within it.
 */
#include "app/ProjectLoaderDialog.h"
#include "app/ProjectLoaderThread.h"
#include "model/WebProject.h"

#include <QDirIterator>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Three pages and two templates, copied so that a test may damage one.
struct LoaderSite
{
    // Declared before the project so that it is destroyed after it: the files outlast the object
    // that works on them.
    QTemporaryDir folder;
    WebProject project;

    bool open()
    {
        const QString source = QStringLiteral(QV_TEST_DATA "/loader_site");
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The remainder after the source path begins with a slash, so subfolders such as
            // web_pages keep their place in the copy.
            const QString copy = folder.path() + path.mid(source.size());
            QDir().mkpath(QFileInfo(copy).path());
            if (!QFile::copy(path, copy))
                return false;
            // QFile::copy() takes over the permissions of the original, which may be read-only;
            // damagedPageIsSkipped() has to write to its copy.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        }
        return project.open(folder.path(), false);
    }
    QString pagesFolder() const { return folder.path() + QStringLiteral("/web_pages/"); }
};

struct Progress
{
    QStringList messages;
    // Pairs of step number and step count, in the order reported.
    QList<QPair<int, int>> steps;
};

// Runs the dialog as the main window does and records what the thread reported.
Progress runLoader(WebProject *project, bool regenerate, const QString &language, int *rangeMax = nullptr)
{
    Progress progress;
    ProjectLoaderDialog dialog(nullptr, project, regenerate, language, true);
    // With the dialog as context object, signals sent from the loader thread are delivered in the
    // dialog's thread, so the record needs no lock. The connections must be made before exec() to
    // catch the first report.
    QObject::connect(dialog.loaderThread(), &ProjectLoaderThread::messageProgress, &dialog,
                     [&](const QString &text) { progress.messages.append(text); });
    QObject::connect(dialog.loaderThread(), &ProjectLoaderThread::loadingProgress, &dialog,
                     [&](int step, int count) { progress.steps.append({step, count}); });
    dialog.exec();
    auto *progressBar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // Read while the dialog still exists, since the progress bar goes with it on return. Callers
    // that pass no pointer skip this.
    if (rangeMax && progressBar)
        *rangeMax = progressBar->maximum();
    return progress;
}

} // namespace

class tst_ProjectLoaderDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void loadsEveryPageThenTheReferences();
    void regenerationRefreshesTheSite();
    void escapeIsIgnoredWhileLoading();
    void damagedPageIsSkipped();
    void inPlaceLoadingClosesAfterASecond();
};

void tst_ProjectLoaderDialog::form()
{
    LoaderSite site;
    QVERIFY(site.open());
    // The last argument selects the mode: false does the work in place, within the constructor,
    // and true leaves it to the thread.
    ProjectLoaderDialog dialog(nullptr, &site.project, false, QString(), false);
    QCOMPARE(dialog.objectName(), QStringLiteral("ProjectLoaderDialog"));
    QCOMPARE(dialog.size(), QSize(442, 112));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    auto *frame = dialog.findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(frame);
    QCOMPARE(frame->frameStyle(), 54);
    auto *title = dialog.findChild<QLabel *>(QStringLiteral("label_2"));
    QCOMPARE(title->text(), QStringLiteral("Loading in progress..."));
    auto *movieLabel = dialog.findChild<QLabel *>(QStringLiteral("label_movie"));
    QVERIFY(movieLabel->movie());
    QVERIFY(movieLabel->movie()->isValid());
    QVERIFY(movieLabel->movie()->frameCount() > 1);
    // In place, the work is done before the dialog is shown.
    auto *message = dialog.findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(message->text(), QStringLiteral("Update references of project"));
}

void tst_ProjectLoaderDialog::loadsEveryPageThenTheReferences()
{
    LoaderSite site;
    QVERIFY(site.open());
    // Empties what opening may have cached, so the five entries counted below come from the
    // loader.
    site.project.pageCache()->clear();
    int rangeMax = -1;
    const Progress progress = runLoader(&site.project, false, QString(), &rangeMax);

    QStringList expected;
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("Load page %1 of 5").arg(i);
    expected << QStringLiteral("Update references of project");
    QCOMPARE(progress.messages, expected);
    // The count is 6, five pages and the references, and steps run from 0 to 5. The bar's maximum
    // is therefore 5, the last step number, not the count.
    const QList<QPair<int, int>> steps{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}};
    QCOMPARE(progress.steps, steps);
    QCOMPARE(rangeMax, 5);
    QCOMPARE(site.project.pageCache()->size(), 5);
    QVERIFY(site.project.pagesDirectory());
}

void tst_ProjectLoaderDialog::regenerationRefreshesTheSite()
{
    LoaderSite site;
    QVERIFY(site.open());
    const QString before = site.project.modificationId();
    int rangeMax = -1;
    const Progress progress = runLoader(&site.project, true, QStringLiteral("fr"), &rangeMax);
    QCOMPARE(progress.messages.last(), QStringLiteral("Refresh project"));
    // The refresh raises the count from 6 to 7 and the bar's maximum from 5 to 6, yet the last
    // step reported is still 5: the refresh shows by its message only.
    QCOMPARE(progress.steps.last(), qMakePair(5, 7));
    QCOMPARE(rangeMax, 6);
    QCOMPARE(site.project.generalSettings().defaultMessageLanguage(), QStringLiteral("fr"));
    QVERIFY(site.project.modificationId() != before);
}

void tst_ProjectLoaderDialog::escapeIsIgnoredWhileLoading()
{
    LoaderSite site;
    QVERIFY(site.open());
    site.project.pageCache()->clear();
    ProjectLoaderDialog dialog(nullptr, &site.project, false, QString(), true);
    // The thread waits in its report while the keys are pressed: it is running for certain.
    bool pressed = false;
    bool stayed = false;
    connect(
        dialog.loaderThread(), &ProjectLoaderThread::messageProgress, &dialog,
        [&]() {
            // Acts once, on the first report that finds the dialog visible; later reports return
            // at once and let the thread go on.
            if (pressed || !dialog.isVisible())
                return;
            pressed = true;
            QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.close();
            // Has to be noted here, while the thread is held. After exec() the dialog is closed in
            // any case.
            stayed = dialog.isVisible() && dialog.loaderThread()->isRunning();
        },
        Qt::BlockingQueuedConnection);
    dialog.exec();
    if (!pressed)
        QSKIP("the site loaded before the dialog was shown");
    QVERIFY(stayed);
    QVERIFY(dialog.loaderThread()->isFinished());
}

void tst_ProjectLoaderDialog::damagedPageIsSkipped()
{
    LoaderSite site;
    QVERIFY(site.open());
    QFile damaged(site.pagesFolder() + QStringLiteral("1.wpml"));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("<page><unclosed>");
    damaged.close();
    // Comes after the damage, because a sound copy of the page could still be cached from open().
    site.project.pageCache()->clear();
    const Progress progress = runLoader(&site.project, false, QString());
    // The total is already 4 in the first message, so the unreadable page is dropped before
    // counting starts and not in the middle of the run.
    QCOMPARE(progress.messages.first(), QStringLiteral("Load page 1 of 4"));
    QCOMPARE(progress.messages.at(3), QStringLiteral("Load page 4 of 4"));
    QVERIFY(site.project.pageCache()->contains(QStringLiteral("2.wpml")));
    QVERIFY(!site.project.pageCache()->contains(QStringLiteral("1.wpml")));
}

void tst_ProjectLoaderDialog::inPlaceLoadingClosesAfterASecond()
{
    LoaderSite site;
    QVERIFY(site.open());
    ProjectLoaderDialog dialog(nullptr, &site.project, false, QString(), false);
    QElapsedTimer clock;
    // Started after the constructor has done the loading, so only the time the dialog stays open
    // is measured.
    clock.start();
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The limit lies below a full second because Qt's default timers may fire slightly early.
    // There is no upper limit, so a slow machine does not fail the test.
    QVERIFY(clock.elapsed() >= 900);
}

QV_TEST_MAIN(tst_ProjectLoaderDialog)
#include "tst_ProjectLoaderDialog.moc"
