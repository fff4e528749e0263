/*
 * Carries one operation through a site's references, selected by the number in m_kind. The
 * constructors and init methods go through reset() and then set what the operation needs. The
 * visit methods act on the reference they are given according to the kind: they collect it, rename
 * it, clear it or note its owner. m_result tells whether a visit changed something.
 */
#include "core/SiteVisitor.h"

#include "core/HyperLink.h"
#include "core/SynchroStamp.h"
#include "generation/SearchWordCollector.h"

bool ImageReferenceList::containsRef(const QString &resourcePath) const
{
    // Equality looks at type and path only, so a bare reference finds one that has a
    // transformation.
    return contains(ImageReference(resourcePath));
}

void ImageReferenceList::addUnique(const ImageReference &reference)
{
    if (!contains(reference))
        append(reference);
}

SiteVisitor::SiteVisitor()
{
    reset(0);
}

SiteVisitor::SiteVisitor(int kind)
{
    reset(kind);
}

SiteVisitor::SiteVisitor(QMap<QString, QString> *renameMap, int kind)
{
    reset(kind);
    // Set after reset(), which would put it back to null. The map is not deleted here and stays
    // the caller's.
    m_renameMap = renameMap;
}

SiteVisitor::~SiteVisitor()
{
    delete m_searchWordCollector;
}

void SiteVisitor::reset(int kind)
{
    m_kind = kind;
    m_target = nullptr;
    m_targetLink = nullptr;
    m_renameMap = nullptr;
    // The constructors come through here too, so the pointer must already be null or valid.
    delete m_searchWordCollector;
    m_searchWordCollector = nullptr;
    m_ownerName.clear();
    m_result = false;
    m_finished = false;
}

void SiteVisitor::initPageReferenceCollection()
{
    reset(9);
}

void SiteVisitor::initSearchWordCollection()
{
    reset(18);
    m_searchWordCollector = new SearchWordCollector;
}

void SiteVisitor::initPageLinkRemoval(const QString &pageName)
{
    reset(12);
    m_argument1 = pageName;
}

void SiteVisitor::initLanguageTransfer(const QString &sourceLanguage, const QString &targetLanguage)
{
    reset(16);
    m_argument1 = sourceLanguage;
    m_argument2 = targetLanguage;
}

QStringList SiteVisitor::collectedNames() const
{
    return m_names.keys();
}

void SiteVisitor::visitReference(SynchroStamp &reference, const QString &owner)
{
    if (m_kind == 6) {
        // A total regeneration renews every stamp.
        m_result = true;
        reference.setModification(QString());
        // commitModification() returns early without the modified flag, so the flag is raised
        // first.
        reference.setModified(true);
        reference.commitModification();
        return;
    }
    // References are compared within one type only: an image target, type 1, never matches a page
    // name, type 2.
    if (!m_target || m_target->type() != reference.type())
        return;
    if (m_kind == 15) {
        if (m_target->ref() == reference.ref()) {
            m_result = true;
            reference.clear();
        }
    } else if (m_kind == 5) {
        if (reference.ref() == m_target->ref())
            recordName(owner);
    }
}

void SiteVisitor::visitImageReference(ImageReference &image, const QString &owner)
{
    // Once finished, images are passed over whatever the kind.
    if (m_finished)
        return;
    switch (m_kind) {
    case 1:
        // The list gets a new reference made from the path alone, so uses with different
        // transformations count once.
        m_resourceList.addUnique(ImageReference(image.getRef()));
        break;
    case 2:
        if (m_renameMap && m_renameMap->contains(image.getRef()))
            image.setRef(m_renameMap->value(image.getRef()));
        break;
    default:
        visitReference(image, owner);
        break;
    }
}

void SiteVisitor::visitPageName(QString &name, const QString &owner)
{
    switch (m_kind) {
    case 11:
        if (!name.isEmpty()) {
            m_result = true;
            name.clear();
        }
        break;
    case 12:
        if (!name.isEmpty() && name == m_argument1) {
            m_result = true;
            name.clear();
        }
        break;
    case 9:
        if (!name.isEmpty())
            recordName(name);
        break;
    case 5:
        if (m_targetLink) {
            if (m_targetLink->url() == name)
                recordName(owner);
        } else if (m_target && m_target->type() == 2 && m_target->ref() == name) {
            recordName(owner);
        }
        break;
    default:
        break;
    }
}
