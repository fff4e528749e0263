#pragma once

#include "references/MultilangReference.h"
#include "records/EncryptedString.h"
#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QSet>
#include <QString>
#include <QStringList>

class ProjectGeneration;
class WebProject;

// The program's own library files that the project's generated site needs:
// where each comes from, its name in the site, and the numbered copy of the
// installation it was last taken from.
class WebLibraries : public XmlMapping
{
public:
    WebLibraries() = default;

    void map(XmlMappingStream &stream) override;

    WebProject *owner() const { return m_owner; }
    void setOwner(WebProject *owner) { m_owner = owner; }
    const XmlMappingVector<MultilangReference> &libraries() const { return web_libraries; }

    // Brings the entries in line with what the site's renderings and host need, every entry
    // with a stamp; true when the list changed.
    bool update();
    // The update that ended reading changed the list: the project file is behind.
    bool changedOnReading() const { return m_changedOnReading; }
    // The project file was written with the list as it is now.
    void markSaved() { m_changedOnReading = false; }
    // Follows newer numbered copies of the installation; fills the list with the
    // site names of the entries that changed.
    bool collectUpdatedLibraries(QStringList &updated);
    // Every library file is copied again at the next generation.
    void renewModificationIds();
    // Copies every library file that the run does not hold up to date.
    void generateLibraries(ProjectGeneration *generation);
    QString getLibraryVersion(const QString &name) const;
    // Names the version tokens that pages write into their links to the library files: a page
    // made with other tokens asks for files the site no longer holds as they were.
    QString versionsStamp() const;
    // The site's key for moderating its blogs, kept in the project and put into the site's
    // private include; made at random when the site has none.
    QString moderationKey() const { return moderation_key.value(); }
    void setModerationKey(const QString &key);
    // Gives the site its key when it has none; true when it did.
    bool ensureModerationKey();
    static QString makeModerationKey();
    QString scriptInclude(const QString &name) const;

    // Points the entry at the newest numbered copy of its file in the library folder.
    static bool scanLatestVersion(const QString &libraryFolder, MultilangReference &entry, bool *changed = nullptr,
                                  bool *unpublished = nullptr);
    // The installation's folder of library files.
    static QString libraryFolder();

    static const QString specialIdentifierPlaceholder;

private:
    void addLibrary(QSet<QString> &wanted, const QString &ref, const QString &prefix);
    void giveStamp(MultilangReference &entry);
    void writeLibraryFile(ProjectGeneration *generation, MultilangReference &entry, const QString &folder);
    // Puts the site's identifier into the copied file; false, with why, when it could not be rewritten.
    bool fillSpecialIdentifier(const QString &path, QString *writeError);
    // The private include's stamp follows the key, so that the include is sent again whenever the
    // key differs from the one the site was last given.
    QString keyStamp() const;
    void stampConnectionInclude(MultilangReference &entry);

    WebProject *m_owner = nullptr;
    XmlMappingVector<MultilangReference> web_libraries;
    EncryptedString moderation_key;
    bool m_changed = false;
    bool m_changedOnReading = false;
};
