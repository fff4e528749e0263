#pragma once

#include "records/XmlMapping.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QProcess;

// The browser program the user chose; empty for the system's default browser.
class BrowserSettings : public XmlMapping
{
public:
    BrowserSettings() = default;
    explicit BrowserSettings(const QString &program);

    void map(XmlMappingStream &stream) override;

    QString &program() { return m_program; }
    const QString &program() const { return m_program; }

private:
    QString m_program;
};

// Opens web addresses and local pages in the chosen browser, else in the
// system's default browser, else through the desktop services.
class DvBrowserLauncher : public QObject
{
    Q_OBJECT

public:
    explicit DvBrowserLauncher(QObject *parent = nullptr);
    ~DvBrowserLauncher() override;

    bool openUrl(const QString &address, const QString &program, bool detached);
    void stopProcess();
    // The process object of the last start; null once it has been released.
    QProcess *process() const;

    // How soon the desktop's opener says it found no browser: sooner than any page could show.
    // An opener that fails later ended with a browser that had shown the page.
    static qint64 openerAnswerWindowMs();
    // The window is measured when the end is handled, after any wait of the event loop: a test
    // sets it so that its outcome does not depend on the machine's load.
    static void setOpenerAnswerWindowMs(qint64 ms);
    static constexpr qint64 defaultOpenerAnswerWindowMs = 2000;

    static void launch(const QString &address, bool detached);
    static void setBrowserProgram(const QString &program);
    static BrowserSettings browserSettings();

signals:
    // The browser, or the desktop's opener, could not be started after openUrl accepted the
    // address, or the opener found no browser; a browser that ends, however it ends, is not
    // reported.
    void launchFailed(const QString &address);

private:
    bool openWithDesktop(const QString &address);

    static QString fileAddress(const QString &path);

    QPointer<QProcess> m_process;
    QString m_program;
    bool m_terminateOnStop = true;
    bool m_detached = false;

    static QString browserProgram;
};
