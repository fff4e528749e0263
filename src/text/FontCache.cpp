/*
 * Hands out shared fonts by description from one mutex-guarded cache. Both lookups meet in
 * lookUpOrInsert, which finds the font or builds and stores it under a single lock, so two threads
 * asking for a new description at once share one object.
 */
#include "text/FontCache.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

void clearFontCache()
{
    FontCache::instance().clear();
}

} // namespace

FontCache &FontCache::instance()
{
    static FontCache cache;
    return cache;
}

FontCache::FontCache()
    : m_fonts(capacity())
{
}

std::shared_ptr<const QFont> FontCache::sharedFont(const QString &description)
{
    return lookUpOrInsert(description, nullptr);
}

std::shared_ptr<const QFont> FontCache::sharedFont(const QFont &font)
{
    return lookUpOrInsert(font.toString(), &font);
}

std::shared_ptr<const QFont> FontCache::lookUpOrInsert(const QString &description, const QFont *font)
{
    QMutexLocker locker(&m_mutex);
    if (!m_cleanupRegistered) {
        m_cleanupRegistered = true;
        // The static cache outlives the application object, so Qt is asked to empty it while the
        // application is being destroyed. The flag, guarded by the lock, keeps this to one
        // registration.
        qAddPostRoutine(clearFontCache);
    }
    if (std::shared_ptr<const QFont> *cached = m_fonts.object(description))
        return *cached;
    std::shared_ptr<const QFont> shared;
    if (font) {
        shared = std::make_shared<const QFont>(*font);
    } else {
        auto made = std::make_shared<QFont>();
        made->fromString(description);
        shared = made;
    }
    // A cost of 1 per entry makes the capacity a count of fonts.
    m_fonts.insert(description, new std::shared_ptr<const QFont>(shared), 1);
    return shared;
}

void FontCache::clear()
{
    QMutexLocker locker(&m_mutex);
    m_fonts.clear();
}

int FontCache::count() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_fonts.count());
}

bool FontCache::contains(const QString &description) const
{
    QMutexLocker locker(&m_mutex);
    return m_fonts.contains(description);
}
