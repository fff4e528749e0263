#pragma once

#include <QCache>
#include <QFont>
#include <QMutex>
#include <QString>

#include <memory>

// The process-wide store of the fonts that text runs use, one font per text
// description, the 100 most recently used kept.
class FontCache
{
public:
    static FontCache &instance();

    // A dropped entry only loses the cache's reference: run styles keep theirs.
    std::shared_ptr<const QFont> sharedFont(const QString &description);
    // Keyed by the font's description, but a new entry keeps the font itself: Qt 6 cannot
    // read back a description whose family is empty or holds a comma (size and weight lost).
    std::shared_ptr<const QFont> sharedFont(const QFont &font);
    void clear();

    int count() const;
    bool contains(const QString &description) const;
    static int capacity() { return 100; }

private:
    FontCache();
    std::shared_ptr<const QFont> lookUpOrInsert(const QString &description, const QFont *font);

    mutable QMutex m_mutex;
    QCache<QString, std::shared_ptr<const QFont>> m_fonts;
    bool m_cleanupRegistered = false;
};
