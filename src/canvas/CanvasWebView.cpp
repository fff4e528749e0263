/*
 * Shows either an address as plain text or laid-out HTML, in a frameless, transparent browser
 * without scroll bars. load() and setHtml() replace each other's content.
 */
#include "canvas/CanvasWebView.h"

#include <QPalette>

CanvasWebView::CanvasWebView(QWidget *parent)
    : QTextBrowser(parent)
{
    // A click on a link must not replace the component's content by the link's target.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(Qt::transparent));
    palette.setBrush(QPalette::Base, QBrush(Qt::transparent));
    setPalette(palette);
    viewport()->setAutoFillBackground(false);
}

CanvasWebView::~CanvasWebView() = default;

void CanvasWebView::load(const QUrl &url)
{
    m_url = url;
    setPlainText(url.toString());
}

void CanvasWebView::setHtml(const QString &html, const QUrl &)
{
    // HTML given directly has no address, so url() must not go on returning that of an earlier
    // load().
    m_url = QUrl();
    QTextBrowser::setHtml(html);
}

QVariant CanvasWebView::loadResource(int, const QUrl &)
{
    // Nothing is fetched, neither from the network nor from files.
    return QVariant();
}
