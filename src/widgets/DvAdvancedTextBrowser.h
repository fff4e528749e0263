#pragma once

#include <QColor>
#include <QLabel>
#include <QMap>
#include <QString>

// Word-wrapped rich text whose links may name pages of the maker's web site ("faq") instead of
// giving addresses; clicked links are resolved and opened in the web browser.
class DvAdvancedTextBrowser : public QLabel
{
    Q_OBJECT

public:
    explicit DvAdvancedTextBrowser(QWidget *parent = nullptr, const char *name = nullptr);

    void setTextAlignment(int alignment) { textAlignment = alignment; }
    void setOpenLinks(bool open) { openLinks = open; }
    void setLaunchAttached(bool attached) { launchAttached = attached; }
    void addLink(const QString &name, const QString &url);

    // The browser's own table first, then the registry; any other text is taken as an address.
    QString resolveLink(const QString &link) const;
    void openLink(const QString &link);

    QString rawText() const { return m_rawText; }

public slots:
    // A valid colour shows the text in red; an empty text changes nothing.
    void setText(const QString &text, const QColor &colour);
    void setText(const QString &text);

signals:
    void advancedTextLinkClicked(const QString &url);

protected slots:
    void onLinkClicked(const QString &link);

private:
    QString lookupLink(const QString &link, bool *named) const;
    void launch(const QString &url, bool named);

    QMap<QString, QString> localLinks;
    QString m_rawText;
    int textAlignment = 0;
    bool openLinks = true;
    // Detached: a browser the user opened from a link outlives the window that showed it.
    bool launchAttached = false;
};
