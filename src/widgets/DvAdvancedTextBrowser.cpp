/*
 * Shows rich text in a label and turns a clicked link into an address for the web browser. The
 * link text is looked up as a name in the label's own table, then in the shared registry, and what
 * neither knows is treated as an address. The lookup also reports whether a name was found:
 * launch() lets named links through and checks the others with isWebAddress(). The text is kept as
 * it was given, so that it can be shown again without decoration.
 */
#include "widgets/DvAdvancedTextBrowser.h"

#include "util/DvBrowserLauncher.h"
#include "widgets/NamedLinkRegistry.h"

#include <QUrl>

namespace {

// Addresses from outside text (update notes, help) that may reach the browser.
bool isWebAddress(const QString &text)
{
    // Strict parsing rejects malformed text instead of repairing it. A bare host name parses, but
    // fails the scheme test below.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace

DvAdvancedTextBrowser::DvAdvancedTextBrowser(QWidget *parent, const char *name)
    : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWordWrap(true);
    setFrameStyle(0);
    connect(this, &QLabel::linkActivated, this, &DvAdvancedTextBrowser::onLinkClicked);
}

void DvAdvancedTextBrowser::addLink(const QString &name, const QString &url)
{
    // Lookups use simplified text, so the name must have no outer or doubled spaces.
    localLinks.insert(name, url);
}

QString DvAdvancedTextBrowser::lookupLink(const QString &link, bool *named) const
{
    const QString key = link.simplified();
    *named = true;
    const auto local = localLinks.constFind(key);
    if (local != localLinks.constEnd())
        return local.value();
    const QString registered = NamedLinkRegistry::url(key);
    if (!registered.isEmpty())
        return registered;
    *named = false;
    return key;
}

QString DvAdvancedTextBrowser::resolveLink(const QString &link) const
{
    bool named = false;
    return lookupLink(link, &named);
}

void DvAdvancedTextBrowser::openLink(const QString &link)
{
    bool named = false;
    const QString url = lookupLink(link, &named);
    launch(url, named);
}

void DvAdvancedTextBrowser::launch(const QString &url, bool named)
{
    // A name the tables do not know, or a local path or script in text from outside, never
    // reaches the browser.
    if (!named && !isWebAddress(url))
        return;
    DvBrowserLauncher::launch(url, !launchAttached);
}

void DvAdvancedTextBrowser::setText(const QString &text, const QColor &colour)
{
    if (text.isEmpty())
        return;
    m_rawText = text;
    QString shown = text;
    // Any valid colour means "warning": the text turns red.
    if (colour.isValid())
        shown = QStringLiteral("<font color='#ff0000'>") + shown + QStringLiteral("</font>");
    // Keeps the horizontal bits only: AlignRight | AlignVCenter is 0x82, and 0x82 & 0x1f gives 2,
    // which is AlignRight.
    switch (textAlignment & 0x1f) {
    case Qt::AlignRight:
        shown = QStringLiteral("<div align=right>") + shown + QStringLiteral("</div>");
        break;
    case Qt::AlignHCenter:
        shown = QStringLiteral("<div align=center>") + shown + QStringLiteral("</div>");
        break;
    default:
        break;
    }
    QLabel::setText(shown);
}

void DvAdvancedTextBrowser::setText(const QString &text)
{
    setText(text, QColor());
}

void DvAdvancedTextBrowser::onLinkClicked(const QString &link)
{
    // Drawn again without a colour, so a red warning returns to normal once one of its links is
    // clicked.
    setText(m_rawText, QColor());
    bool named = false;
    const QString url = lookupLink(link, &named);
    // Emitted even when openLinks is off or launch() is going to refuse the address.
    emit advancedTextLinkClicked(url);
    if (openLinks)
        launch(url, named);
}
