#pragma once

#include <QByteArray>
#include <QString>

// Pieces of the XLIFF writer. Every character they return is below 256 and stands for one
// byte of the file.

// Codes 7 to 13 as placeholder elements, numbered across the whole run; any other code as
// a character reference.
QString xliffControlEscape(int code);
// Markup characters as entities, control bytes through xliffControlEscape, every other byte
// as the character of its value.
QString protectXliff(const QByteArray &bytes);
// Bytes that are not UTF-8 are Latin-1: from 0x7F up they become character references.
QString encodeXliffText(const QByteArray &bytes, bool utf8);
// An attribute value, which cannot hold placeholder elements: tab, line feed and carriage
// return as character references, the other control characters left out with a warning.
QString encodeXliffAttribute(const QByteArray &bytes, bool utf8);
