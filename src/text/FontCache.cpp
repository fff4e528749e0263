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
    QMutexLocker locker(&m_mutex);
    if (!m_cleanupRegistered) {
        m_cleanupRegistered = true;
        qAddPostRoutine(clearFontCache);
    }
    if (std::shared_ptr<const QFont> *cached = m_fonts.object(description))
        return *cached;
    auto font = std::make_shared<QFont>();
    font->fromString(description);
    std::shared_ptr<const QFont> shared = font;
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
