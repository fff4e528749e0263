#pragma once

// Generated pages inspected from inside a real browser: a probe page on the same local server
// loads them into frames, runs a test's script once they have loaded and puts its JSON result
// into <pre id="out">.

#include "support/FileBytes.h"
#include "support/HeadlessBrowser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>
#include <QtTest>

// The probe page over the generated pages, each in a frame of the given size. The script may
// call frame(i) for the window of the i-th page, done(result) to end the probe and when(test,
// then) to wait for a condition.
inline QString probePage(const QStringList &pages, const QString &script, const QSize &frameSize = QSize(900, 700))
{
    QString frames;
    for (int i = 0; i < pages.size(); ++i)
        frames += QStringLiteral("<iframe id='f%1' src='%2' style='width:%3px;height:%4px;border:0'></iframe>")
                      .arg(QString::number(i), pages.at(i), QString::number(frameSize.width()),
                           QString::number(frameSize.height()));
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset='utf-8'></head><body style='margin:0'>") + frames
           + QStringLiteral("<pre id='out'></pre><script>\n"
                            "function frame(i){return document.getElementById('f'+i).contentWindow}\n"
                            "function done(r){document.getElementById('out').textContent=JSON.stringify(r)}\n"
                            "function when(test,then){(function poll(){if(test())then();else setTimeout(poll,20)})()}\n"
                            "window.addEventListener('load',function(){\n")
           + script + QStringLiteral("\n});</script></body></html>");
}

// Writes the probe page as probe.html into the folder.
inline void writeProbe(const QString &folder, const QStringList &pages, const QString &script,
                       const QSize &frameSize = QSize(900, 700))
{
    QVERIFY(writeFileBytes(folder + QStringLiteral("probe.html"), probePage(pages, script, frameSize).toUtf8()));
}

// The result the probe left in <pre id="out"> of the page's DOM, its entities read; empty when none.
inline QString probeJson(const QString &dom)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("<pre id=\"out\">([^<]*)</pre>")).match(dom);
    // The ampersand last, so that an escaped entity stays one.
    return match.captured(1)
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// Loads the probe page at url and gives back its result; no page may report a script error.
inline QJsonObject probeResult(const QUrl &url, const QStringList &arguments = {}, int virtualTimeMs = 5000,
                               int timeoutMs = 30000)
{
    const HeadlessBrowser::Run run = HeadlessBrowser::load(url, virtualTimeMs, timeoutMs, arguments);
    if (run.dom.isEmpty()) {
        QTest::qFail(qPrintable(run.error), __FILE__, __LINE__);
        return {};
    }
    const QStringList errors = run.scriptErrors();
    if (!errors.isEmpty()) {
        QTest::qFail(qPrintable(errors.join(QLatin1Char('\n'))), __FILE__, __LINE__);
        return {};
    }
    const QString json = probeJson(run.dom);
    if (json.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("no probe result in:\n") + run.dom.left(3000)), __FILE__, __LINE__);
        return {};
    }
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Serves the folder, runs the probe and gives back its result; no page may report a script error.
inline QJsonObject runProbe(const QString &folder)
{
    LocalHttpServer server(folder);
    if (!server.start()) {
        QTest::qFail("the local server did not start", __FILE__, __LINE__);
        return {};
    }
    return probeResult(server.url(QStringLiteral("probe.html")));
}
