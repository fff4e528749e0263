/*
 * Converts numbers, colours, sizes and names between the forms the program computes with and those
 * it stores or shows. Most functions stand alone; parseHexColor reads its channels through hexPair
 * and hexDigit, and the two unique-name functions share the search in uniqueInSequence. The only
 * thing remembered between calls is the name generateUniqueName last made, kept per thread, so the
 * functions can be called in any order.
 */
#include "util/Utils.h"

#include "util/NumberText.h"

#include <QDateTime>

#include <cmath>

int roundHalfUp(double value)
{
    // std::round would take -2.5 to -3, while floor(-2.0) gives -2. The rounded value must fit an
    // int, since casting a larger one or NaN is undefined.
    return static_cast<int>(std::floor(value + 0.5));
}

QString generateUniqueName()
{
    // Reading a page makes thousands of records within the same millisecond, and the local
    // time conversion is the costly part: the name is kept for the millisecond it was made in.
    thread_local qint64 cachedAt = -1;
    // Each thread has its own pair, so no lock is needed.
    thread_local QString cached;
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    if (at == cachedAt)
        return cached;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(at);
    const QDate date = now.date();
    const QTime time = now.time();
    // Built from the fields: year in two digits, then month, day, hour, minute,
    // second and milliseconds, each without leading zeros.
    const QString digits = QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'))
                           + QString::number(date.month()) + QString::number(date.day())
                           + QString::number(time.hour()) + QString::number(time.minute())
                           + QString::number(time.second()) + QString::number(time.msec());
    // 2024-03-05 14:07:09.042 gives "2435147942", split into 24351 and 47942 and written as "isf"
    // + "10zq". At most 15 digits are split, so each half fits its integer; with an odd count the
    // second half is the longer one.
    const qsizetype half = digits.size() / 2;
    const qulonglong first = digits.left(half).toULongLong();
    const qulonglong second = digits.mid(half).toULongLong();
    cached = QString::number(first, 36) + QString::number(second, 36);
    cachedAt = at;
    return cached;
}

QString shortReal(double value)
{
    // Whole values, the usual case, skip the floating-point formatter.
    if (value == std::trunc(value) && std::abs(value) < 1e6 && !(value == 0 && std::signbit(value)))
        return QString::number(qint64(value));
    // Also reached by -0, which keeps its sign, by NaN and by infinities. 1234567 comes out as
    // "1.23457e+06".
    return QString::number(value, 'g', 6);
}

static int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

static int hexPair(const QString &text, int at)
{
    if (at + 1 < text.size()) {
        const int high = hexDigit(text.at(at));
        const int low = hexDigit(text.at(at + 1));
        if (high >= 0 && low >= 0)
            return high * 16 + low;
    }
    // Anything else as the number parser reads it (signs, spaces).
    bool ok = false;
    const int value = text.mid(at, 2).toInt(&ok, 16);
    return ok ? value : 0;
}

QColor parseHexColor(const QString &text)
{
    const QString hex = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    if (hex.size() < 6)
        return QColor();
    // Only exactly eight digits carry an alpha: "#11223380" gives 17, 34, 51 and alpha 128. Any
    // other length from six up is opaque and read from its first six characters.
    const int alpha = hex.size() == 8 ? hexPair(hex, 6) : 255;
    return QColor(hexPair(hex, 0), hexPair(hex, 2), hexPair(hex, 4), alpha);
}

QString toHexColor(const QColor &color, bool withAlpha)
{
    char16_t digits[8];
    return hexColorText(color, withAlpha, digits).toString();
}

bool fitSizeKeepingRatio(QSize &size, const QSize &bounds)
{
    // 64 bits keep the cross products below from overflowing: 100000 x 100000 is already beyond an
    // int.
    const qint64 w = size.width();
    const qint64 h = size.height();
    const qint64 W = bounds.width();
    const qint64 H = bounds.height();
    // Equal cross products mean equal ratios without dividing. A 0 x 0 size lands here too and
    // takes the bounds.
    if (w * H == h * W) {
        size = bounds;
        return false;
    }
    if (W == 0 || H == 0) {
        size = bounds;
        return true;
    }
    // A zero side cannot be scaled: the other side takes the whole bound.
    if (w == 0 || h == 0) {
        size = QSize(w == 0 ? 1 : int(W), h == 0 ? 1 : int(H));
        return true;
    }
    // fw is the width when the height fills its bound, fh the height when the width does. 400x300
    // into 200x200 gives fw 266 and fh 150; the width is the tighter limit, so the result is
    // 200x150.
    const qint64 fw = qint64(std::trunc(double(w) / double(h) * double(H)));
    const qint64 fh = qint64(std::trunc(double(h) / double(w) * double(W)));
    // Truncation may hide a tiny difference of ratio: 1000x999 into 100x100 gives fw 100, and the
    // whole bounds are taken.
    if (fw == W || fh == H) {
        size = bounds;
        return true;
    }
    if (h * W <= w * H)
        size = QSize(int(W), int(fh));
    else
        size = QSize(int(fw), int(H));
    // A very flat or narrow size can truncate to nothing: 1000x1 into 100x100 gives fh 0, raised
    // to 1 here.
    if (size.width() <= 0)
        size.setWidth(1);
    if (size.height() <= 0)
        size.setHeight(1);
    return true;
}

QString removeAccents(const QString &text)
{
    struct Fold { char16_t base; const char16_t *from; };
    static const Fold folds[] = {
        { u'e', u"èéêë" },
        { u'a', u"àáâãäå" },
        { u'u', u"ùúûü" },
        { u'i', u"ìíï" },
        { u'c', u"ç" },
        { u'n', u"ð" },
        { u'o', u"òóôõöø" },
    };
    // Lowering first lets the table list small letters only.
    QString result = text.toLower();
    for (QChar &c : result) {
        for (const Fold &fold : folds) {
            for (const char16_t *f = fold.from; *f; ++f) {
                if (c.unicode() == *f) {
                    c = QChar(fold.base);
                    // Leaves only the innermost loop; the remaining folds are still tried, but no
                    // base letter appears in any of their lists.
                    break;
                }
            }
        }
    }
    return result;
}

// Tries the plain name, then numbers from 0: with "a.png" and "a0.png" taken, base "a" gives
// "a1.png". An empty base starts with the number at once. The comparison is case-sensitive.
static QString uniqueInSequence(const QStringList &taken, const QString &base, const QString &suffix)
{
    if (!base.isEmpty() && !taken.contains(base + suffix))
        return base + suffix;
    for (qint64 n = 0;; ++n) {
        const QString candidate = base + QString::number(n) + suffix;
        if (!taken.contains(candidate))
            return candidate;
    }
}

QString uniqueNameInList(const QStringList &taken, const QString &base, const QString &extension)
{
    // "png" and ".png" both end up as ".png"; an empty extension adds no dot.
    QString suffix;
    if (!extension.isEmpty())
        suffix = extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
    return uniqueInSequence(taken, base, suffix);
}

QString uniqueSuffixedName(const QStringList &taken, const QString &base, const QString &suffix)
{
    return uniqueInSequence(taken, base, suffix);
}

bool appendIfMissing(QStringList &list, const QString &text)
{
    if (list.contains(text))
        return false;
    list.append(text);
    return true;
}

int compareTexts(const QString &first, const QString &second)
{
    if (first.isEmpty() && second.isEmpty())
        return 0;
    // Ordered by character code, not by language rules: "Z" comes before "a".
    return QString::compare(first, second);
}
