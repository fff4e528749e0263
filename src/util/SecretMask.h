#pragma once

#include <QString>

// Hides a password in a text shown or logged: each occurrence that stands as a token of its own
// (not inside a longer word) becomes "******", so a short password does not cut up the other words.
QString maskSecret(const QString &text, const QString &secret);
