#pragma once

#include <QChar>
#include <QColor>
#include <QString>
#include <QStringList>

// Text written into generated HTML, JavaScript, CSS and PHP. User text never
// goes into a page without passing through one of these.

// True for "&", "<", ">", '"' and every character above "}".
bool needsHtmlEntity(QChar c);
// Numeric character references, one per code point; a line feed becomes "&#10;".
QString encodeHtmlEntities(const QString &text, bool nonBreakingBlanks);
// encodeHtmlEntities(text, false) appended to out.
void appendHtmlEntities(QString &out, QStringView text);
// For text shown in pages.
QString textToHtml(const QString &text);
// textToHtml for a single-quoted script string: a backslash or a carriage return
// left as it stands would end or break the string.
QString textToScriptHtml(const QString &text);
QString decodeHtmlEntities(const QString &text);

// For a single-quoted script string: "\\" and "'" get a backslash, nothing else changes.
QString toScriptStringText(const QString &text);
// For a double-quoted attribute value: "&", '"', "<" and ">" become references, nothing else
// changes. Every value a page puts into an attribute goes through it.
QString toAttributeText(const QString &text);
// The text an attribute value stands for: the references of toAttributeText, "&#39;", "&apos;"
// and numeric references are decoded; anything else stays as written.
QString fromAttributeText(const QString &text);
// name="value" with the value escaped as above: a frame's name and the targets of the links
// into it are written by it, so that they always read back the same.
QString htmlAttribute(const QString &name, const QString &value);

// For a double-quoted JavaScript string.
QString toJavaScriptString(const QString &text);
// The whole double-quoted JavaScript string literal of the text, whatever it holds: the quote,
// the backslash, control characters and every character beyond ASCII are escaped.
QString jsStringLiteral(const QString &text);
// "#rrggbb", or "rgba(r,g,b,a)" for a colour that is not opaque.
QString cssColor(const QColor &color);
// Cross-browser opacity declarations; null for 100 percent and above.
QString getCssOpacityStyle(int percent);

// One member of a JavaScript object literal each.
QString jsTextProperty(const QString &name, const QString &text);
QString jsBoolProperty(const QString &name, bool value);
QString jsIntProperty(const QString &name, int value);
QString jsColorProperty(const QString &name, const QColor &color);
QString jsTextListProperty(const QString &name, const QStringList &texts);

QString boxShadowCss();

// The PHP function is_kx_mail($sender, $to, $title, $content) the site's form
// scripts send their mail with: $to is a list of addresses separated by "," or ";".
// The mail goes out in UTF-8, or in Latin-1 when asked and the text holds nothing else.
QString phpMailFunction(const QString &customBody, bool latin1Site);
