#include "util/DvBrowserLauncher.h"

#include "util/SystemInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

QString DvBrowserLauncher::browserProgram;

BrowserSettings::BrowserSettings(const QString &program)
    : m_program(program)
{
}

void BrowserSettings::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("program"), &m_program);
}

DvBrowserLauncher::DvBrowserLauncher(QObject *parent)
    : QObject(parent)
{
}

// A browser started attached belongs to the window it was started from, not to
// the launcher, so it stays open here.
DvBrowserLauncher::~DvBrowserLauncher() = default;

namespace {

bool isUsableProgram(const QString &program)
{
    if (program.isEmpty())
        return false;
    const QFileInfo info(program);
    return info.exists() && info.isFile() && info.isExecutable();
}

QWidget *activeWindow()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
}

} // namespace

QString DvBrowserLauncher::fileAddress(const QString &path)
{
    const QString prefix = QStringLiteral("file:///");
    if (path.startsWith(prefix))
        return path;
    // An absolute path of this system brings its own leading "/".
    if (path.startsWith(QLatin1Char('/')))
        return QStringLiteral("file://") + path;
    return prefix + path;
}

bool DvBrowserLauncher::openUrl(const QString &address, const QString &program, bool detached)
{
    m_detached = detached;
    QWidget *window = activeWindow();
    const QString chosen = program.isEmpty() ? browserSettings().program() : program;
    stopProcess();
    m_program = chosen;

    QString effective = chosen;
    if (!isUsableProgram(effective))
        effective = defaultBrowserProgram();

    if (isUsableProgram(effective)) {
        m_process = new QProcess(window);
        if (!window) {
            // Nobody owns it: it goes once the browser has ended or could not start.
            QProcess *process = m_process;
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
            connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    process->deleteLater();
            });
        }
        const QString kind = m_program.toLower();
        // A mail address is handed on as it stands, never made into a file address.
        const QString lower = address.toLower();
        const bool webAddress = lower.startsWith(QLatin1String("http")) || lower.startsWith(QLatin1String("mailto:"));
        QStringList arguments;
        if (webAddress) {
            if (kind.contains(QLatin1String("safari")))
                arguments << QStringLiteral("-url");
            arguments << address;
        } else if (kind.contains(QLatin1String("mirravel"))) {
            arguments << address;
        } else if (kind.contains(QLatin1String("safari"))) {
            arguments << QStringLiteral("-url") << fileAddress(QUrl::fromLocalFile(address).toLocalFile());
        } else {
            arguments << fileAddress(address);
        }

        if (!m_detached) {
            // Only a failed start: a crash or a kill comes after the page was shown.
            connect(m_process, &QProcess::errorOccurred, this, [this, address](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    emit launchFailed(address);
            });
            m_process->start(effective, arguments, QIODevice::ReadWrite);
            return true;
        }
        // A detached start never runs the process object; without an owner it would stay forever.
        if (!window)
            m_process->deleteLater();
        if (QProcess::startDetached(effective, arguments))
            return true;
    }

    return openWithDesktop(address);
}

namespace {
qint64 openerAnswerWindow = DvBrowserLauncher::defaultOpenerAnswerWindowMs;
}

qint64 DvBrowserLauncher::openerAnswerWindowMs()
{
    return openerAnswerWindow;
}

void DvBrowserLauncher::setOpenerAnswerWindowMs(qint64 ms)
{
    openerAnswerWindow = ms;
}

bool DvBrowserLauncher::openWithDesktop(const QString &address)
{
    QUrl url(address);
    if (url.scheme().isEmpty())
        url = QUrl::fromLocalFile(address);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    // The desktop's opener is watched, so that one that cannot be started is told, and one that
    // finds no browser: it says so at once with its code 3. How it ends later says nothing of the
    // kind: it waits for some browsers and hands on their exit code, so a browser that ends badly
    // after showing the page would be taken for one never started.
    // The opener may outlive the launcher: it owns itself.
    auto *process = new QProcess;
    QElapsedTimer sinceCall;
    sinceCall.start();
    connect(process, &QProcess::finished, this,
            [this, address, sinceCall](int exitCode, QProcess::ExitStatus status) {
                constexpr int noBrowserFound = 3;
                if (status == QProcess::NormalExit && exitCode == noBrowserFound
                    && sinceCall.elapsed() < openerAnswerWindowMs())
                    emit launchFailed(address);
            });
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, this, [this, address](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit launchFailed(address);
    });
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    return true;
}

QProcess *DvBrowserLauncher::process() const
{
    return m_process;
}

void DvBrowserLauncher::stopProcess()
{
    if (!m_process)
        return;
    if (m_terminateOnStop)
        m_process->terminate();
    if (m_process) {
        m_process->close();
        m_process->deleteLater();
    }
}

void DvBrowserLauncher::launch(const QString &address, bool detached)
{
    auto *launcher = new DvBrowserLauncher(nullptr);
    launcher->openUrl(address, QString(), detached);
    launcher->deleteLater();
}

void DvBrowserLauncher::setBrowserProgram(const QString &program)
{
    browserProgram = program.trimmed();
}

BrowserSettings DvBrowserLauncher::browserSettings()
{
    if (!browserProgram.isEmpty())
        return BrowserSettings(browserProgram);
    return BrowserSettings(defaultBrowserProgram());
}
