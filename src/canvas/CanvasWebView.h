#pragma once

#include <QTextBrowser>
#include <QUrl>

// The live view of a component's web content on the canvas. It runs no script and fetches
// nothing over the network: an address is shown as text, HTML is laid out as it stands.
class CanvasWebView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit CanvasWebView(QWidget *parent = nullptr);
    ~CanvasWebView() override;

    void load(const QUrl &url);
    // baseUrl: only an empty one is supported, so that nothing is resolved against a site.
    void setHtml(const QString &html, const QUrl &baseUrl = QUrl());
    QUrl url() const { return m_url; }

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QUrl m_url;
};
