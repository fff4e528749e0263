#pragma once

#include <QByteArray>
#include <QString>

// Pieces of the translation source writer that the other translation formats share. Every
// character they return is below 256 and stands for one byte of the file.

// A control character as a byte element, any other value as a character reference.
QString numericEscape(int value);
// Markup characters as entities, control bytes but the line feed through numericEscape, every
// other byte as the character of its value.
QString protectXml(const QByteArray &bytes);
// An attribute value: its UTF-8 bytes with markup characters as entities, tab, line feed and
// carriage return as character references (kept through attribute normalisation), and the
// control characters XML cannot hold left out, with a warning.
QString protectXmlAttribute(const QString &text);
// A context name, source text or comment: bytes that are not UTF-8 and not ASCII become
// character references numbered by their value.
QString encodeTsText(const QByteArray &bytes, bool utf8);
