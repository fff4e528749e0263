/*
 * Feeds a text browser from the help engine and keeps its own count of zoom steps. Each resource
 * request resolves a relative address against the current page and reads its bytes from the
 * engine; without an engine nothing is loaded. Clicked links either leave for the desktop or go
 * through setSource.
 */
#include "help/HelpViewer.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QHelpEngine>
#include <QTextDocument>
#include <QtGlobal>

HelpViewer::HelpViewer(QWidget *parent)
    : QTextBrowser(parent)
{
    connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::anchorClicked);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::setHelpEngine(QHelpEngine *engine)
{
    m_helpEngine = engine;
}

QHelpEngine *HelpViewer::helpEngine() const
{
    return m_helpEngine;
}

int HelpViewer::zoomCount() const
{
    return m_zoomCount;
}

QVariant HelpViewer::loadResource(int type, const QUrl &name)
{
    if (!m_helpEngine)
        return QVariant();
    if (type > QTextDocument::StyleSheetResource)
        return QVariant(QByteArray());
    QUrl url = name;
    if (name.isRelative())
        url = source().resolved(name);
    const QByteArray bytes = m_helpEngine->fileData(url);
    // The text ends at the first zero byte, if there is one, so padding after it never reaches the
    // page.
    if (type == QTextDocument::HtmlResource)
        return QVariant(QString::fromUtf8(bytes.constData(), qstrnlen(bytes.constData(), bytes.size())));
    return QVariant(bytes);
}

void HelpViewer::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    if (!name.isValid()) {
        qWarning("Url is invalid: %s", name.toString().toLocal8Bit().constData());
        return;
    }
    QTextBrowser::doSetSource(name, type);
}

void HelpViewer::anchorClicked(const QUrl &link)
{
    if (link.scheme().toLower().startsWith(QStringLiteral("http"))) {
        QDesktopServices::openUrl(link);
        return;
    }
    setSource(link);
}

void HelpViewer::zoomIn(int range)
{
    QTextEdit::zoomIn(range);
    m_zoomCount += range;
}

void HelpViewer::zoomOut(int range)
{
    QTextEdit::zoomOut(range);
    m_zoomCount -= range;
}

void HelpViewer::resetZoom()
{
    if (m_zoomCount == 0)
        return;
    // A negative count works too: after two zoomOut steps it is -2, and zooming out by -2 enlarges
    // the font again. The base class call leaves the count alone.
    QTextEdit::zoomOut(m_zoomCount);
    m_zoomCount = 0;
}
