#pragma once

#include <QString>

// Packs a text with back-references to earlier repeats, in the format the
// generated site unpacks: "v1.0 ", a marker character absent from the text,
// then literals and four-character references (marker, two distance
// characters, one length character). A text that holds every possible marker
// is returned as it is.
QString compressText(const QString &text);

// The text a packed one was made from, or a text that is not packed as it is; false, with
// nothing written, for a packed text that breaks the format.
bool expandText(const QString &packed, QString *text);
