#include "webspaces/AsyncConnectionTest.h"

#include "publishing/CreateVirtualFileSystem.h"
#include "publishing/FtpCommander.h"
#include "publishing/VirtualFileSystem.h"
#include "webspaces/MakeVFSConnexionSettings.h"

#include <QMutexLocker>

namespace {

const char *const noBackEndText = QT_TRANSLATE_NOOP("AsyncConnectionTest",
                                                    "There is no possible VFS for your configuration, cancelled.");

} // namespace

AsyncConnectionTest::AsyncConnectionTest(QObject *parent) : QThread(parent)
{
    animation = new QMovie(this);
    animation->setFileName(QStringLiteral(":/images/Resources/actions/loading.gif"));
    animation->start();
    // Reached queued, in this object's thread, once the worker has ended.
    QObject::connect(this, &QThread::finished, this, &AsyncConnectionTest::internal_finished);
}

AsyncConnectionTest::~AsyncConnectionTest()
{
    abort();
    wait();
}

QString AsyncConnectionTest::testFileName()
{
    return QStringLiteral("tessaline.connect.test");
}

void AsyncConnectionTest::start(const QString &testName, const SitePublicationSettings &testSettings)
{
    QMutexLocker lock(&mutex);
    if (isRunning())
        return;
    name = testName;
    settings = testSettings;
    // Cleared here rather than in the worker, so that a stop that comes before the worker runs
    // is never forgotten.
    aborted = false;
    QThread::start();
}

void AsyncConnectionTest::setSilenceLimit(int ms)
{
    QMutexLocker lock(&mutex);
    if (!isRunning())
        silenceLimitMs = ms;
}

void AsyncConnectionTest::abort()
{
    {
        QMutexLocker lock(&mutex);
        aborted = true;
        if (vfs)
            vfs->abort();
    }
    // Outside the lock: a receiver may ask for the back-end.
    emit clearLabel();
    emit error(tr("Abort by user"));
}

QPointer<VirtualFileSystem> AsyncConnectionTest::backEnd()
{
    QMutexLocker lock(&mutex);
    return vfs;
}

void AsyncConnectionTest::internal_finished()
{
    emit setCheckedButton(false);
    emit setTextButton(tr("Test Connection"));
}

void AsyncConnectionTest::run()
{
    runTest();
    // The back-end lives and dies in this thread, with the runner it drives; once the pointer is
    // gone, abort no longer reaches it.
    VirtualFileSystem *ended = nullptr;
    {
        QMutexLocker lock(&mutex);
        ended = vfs.data();
        vfs = nullptr;
    }
    delete ended;
}

void AsyncConnectionTest::runTest()
{
    emit setTextButton(tr("Stop Test"));

    const int type = settings.getPublicationProtocol();
    if (type == -1) {
        emit error(tr(noBackEndText));
        return;
    }
    emit clearLabel();
    emit setMovieLabel(animation);

    VirtualFileSystem *backEnd = createVirtualFileSystem(type);
    {
        QMutexLocker lock(&mutex);
        vfs = backEnd;
    }
    if (!backEnd) {
        emit error(tr(noBackEndText));
        return;
    }

    if (silenceLimitMs > 0) {
        if (auto *commander = backEnd->findChild<FtpCommander *>())
            commander->setTimeoutInterval(silenceLimitMs);
    }
    if (!backEnd->connect(makeVFSConnexionSettingsForSite(settings, name))) {
        emit error(tr("Can't connect to host."));
        return;
    }
    QString root = backEnd->getConnectionSettings().rootPath;
    if (root == QLatin1String("/"))
        root.clear();
    const QString path = root + testFileName();

    if (aborted)
        return;
    bool outcome = backEnd->putData(path.toUtf8(), path, true);
    if (aborted)
        return;
    if (outcome)
        outcome = backEnd->removeResource(path);
    if (aborted)
        return;

    emit clearLabel();
    // The login comes with the test file: a refusal or a silence there put nothing.
    const QString failure = outcome ? QString() : backEnd->failureText();
    const QString format = QStringLiteral("<img src=\"%1\" width=\"16\" height=\"16\"> %2");
    // Shown as rich text: a server's words such as "<user>" stay words.
    emit setTextLabel(outcome ? format.arg(QStringLiteral(":/mod_backup/ok.png"), tr("Success"))
                              : format.arg(QStringLiteral(":/mod_backup/failed.png"), failure.toHtmlEscaped()));
}
