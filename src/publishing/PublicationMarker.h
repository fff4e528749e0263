#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QString>
#include <QStringList>

// The file the program keeps in a site's folder on its target: a token that every publication
// changing the target renews, and the files the program published there with the bytes each had.
// The record of a machine keeps the token it wrote last: another token on the target means that
// the target was published from elsewhere since, and the files named tell which of the target's
// files are the program's to replace or remove (never the owner's own).
class PublicationMarker
{
public:
    // In the site's folder on the target.
    static const char *const fileName;
    // Appended to the record's path: the token the machine last wrote to the target.
    static const char *const tokenSuffix;
    // Far above any site's, as for a listing: a marker past either bound, compressed or not, is damaged.
    static const qint64 largestSize;
    static const int mostFiles;
    // Of one file on its way: runs cut short one after another, each before it sent the file.
    static const int mostFormerSizes;

    // Empty when no marker was found.
    QString token;
    // Element name -> bytes sent; -1 when not known.
    QMap<QString, qint64> files;
    // Of a file that a run was to send or remove: the other sizes the file may have had on the
    // target meanwhile (-1 for bytes that are not known to be the program's), the latest first.
    // A file named here may also have the copy that a replacement writes beside it.
    QMap<QString, QList<qint64>> formerSizes;

    // Every size the marker says the file may have on the target, the bytes sent first.
    QList<qint64> sizesOf(const QString &name) const;

    static QString newToken();
    // Sealed with a key drawn from the site's own key, so that the web server, which hands the
    // file to anyone, gives away no name; empty without a site key.
    QByteArray toBytes(const QString &siteKey) const;
    // Opened: read. Sealed: the bytes are sealed, and no key given opens them (another site's, or
    // damaged). Plain: in the unsealed form of older runs, refused where it may not be read.
    // Damaged: anything else.
    enum ReadState { Opened, Sealed, Plain, Damaged };
    static ReadState read(const QByteArray &bytes, const QList<QByteArray> &sealKeys, bool plainAllowed,
                          PublicationMarker *marker);
    // False for bytes that are no marker (damaged, or another program's file of that name), and
    // for a sealed one that does not open with the site's key. Plain markers of older runs still read.
    static bool fromBytes(const QByteArray &bytes, const QString &siteKey, PublicationMarker *marker);
    // The same, tried with each key a marker may have been sealed with.
    static bool fromBytes(const QByteArray &bytes, const QList<QByteArray> &sealKeys, PublicationMarker *marker);
    // The key a marker is sealed with, drawn from the site's key; empty without one.
    static QByteArray sealKey(const QString &siteKey);
    // One file as the marker and the token file beside a record write it: its size (-1 when not
    // known), a blank and its name percent-encoded, so that no blank nor line break remains.
    static QByteArray fileLine(const QString &name, qint64 size);
    // False for a line of any other form.
    static bool readFileLine(const QByteArray &line, QString *name, qint64 *size);
    // A name as a marker may hold one: relative, without empty, "." or ".." steps, without a
    // trailing "/" or a NUL. A backslash is no separator on the targets the program writes to.
    static bool isPlainName(const QString &name);
    // The name as a line of the log may show it: control characters replaced.
    static QString readableName(const QString &name);

    static QString tokenPath(const QString &recordPath);
    static bool isTokenFile(const QString &path);
    static QString readToken(const QString &recordPath);
    // Kept with the token: the key the marker was sealed with, so that the site's records still
    // open it once the site has another key (another site imported in its place).
    static QByteArray readSealKey(const QString &recordPath);
    static bool writeToken(const QString &recordPath, const QString &token, const QByteArray &sealKey);

    // What the token file beside a record holds: the token the target was last given with its
    // key, and what this machine sent there as it last wrote a marker, whether or not the run
    // that wrote it could give the token: the marker's token and, per file, every size the file
    // may have on the target since.
    struct TokenFile
    {
        QString token;
        QByteArray sealKey;
        QString sentToken;
        // The markers this machine began to send before that one, since the target last held one
        // it knew whole, and the token it gave up vouching for: any of them may be the target's, a
        // run cut short once the server had put it in place and before the run heard so.
        QStringList earlierTokens;
        QMultiMap<QString, qint64> sent;
        // A marker of that token is one this machine sent.
        bool isOwn(const QString &markerToken) const
        {
            return !markerToken.isEmpty() && (markerToken == sentToken || earlierTokens.contains(markerToken));
        }
        // Before a marker of another token goes, or as the record's token no longer vouches: that
        // one may stay the target's.
        void keepEarlier(const QString &markerToken);
    };
    static TokenFile readTokenFile(const QString &recordPath);
    static bool writeTokenFile(const QString &recordPath, const TokenFile &file);
};
