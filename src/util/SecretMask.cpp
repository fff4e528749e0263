/*
 * Copies a text and puts six asterisks, whatever the secret's length, in place of each occurrence
 * whose letter or digit edges touch no other letter or digit.
 */
#include "util/SecretMask.h"

namespace {

bool joinsWord(const QString &text, qsizetype at, QChar edge)
{
    return at >= 0 && at < text.size() && edge.isLetterOrNumber() && text.at(at).isLetterOrNumber();
}

} // namespace

QString maskSecret(const QString &text, const QString &secret)
{
    if (secret.isEmpty())
        return text;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(secret); at >= 0; at = text.indexOf(secret, at + 1)) {
        if (at < from)
            continue;
        const qsizetype end = at + secret.size();
        // A rejected match stays in the text: for "cat", "cats cat" gives "cats ******".
        if (joinsWord(text, at - 1, secret.front()) || joinsWord(text, end, secret.back()))
            continue;
        out += QStringView(text).mid(from, at - from);
        out += QLatin1String("******");
        from = end;
    }
    out += QStringView(text).mid(from);
    return out;
}
