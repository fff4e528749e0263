/*
 * Carries one pass over the project's records: they hand their references, links and page names to
 * the matching visit method, and the kind number decides whether these are collected, compared,
 * cleared or renewed. A constructor or init method starts the pass by resetting the visitor before
 * storing its own inputs. Outcomes gather in the visitor: m_result for removals and renewals,
 * m_names for names found, the image list for kind 1. Kinds 3 and 4 pass images on to the usage
 * index.
 */
#include "references/SiteVisitor.h"

#include "records/XmlMapping.h"

#include "values/HyperLink.h"
#include "references/ModificationStamp.h"
#include "references/ResourceUsageIndex.h"
#include "references/SynchroStamp.h"

bool ImageReferenceList::containsRef(const QString &resourcePath) const
{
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

SiteVisitor::SiteVisitor(ResourceUsageIndex *usageIndex, int kind)
{
    reset(kind);
    // Stored after reset, which nulls the pointer; the rename map and the inputs of the init
    // methods follow the same order.
    m_usageIndex = usageIndex;
}

SiteVisitor::SiteVisitor(QMap<QString, QString> *renameMap, int kind)
{
    reset(kind);
    m_renameMap = renameMap;
}

SiteVisitor::~SiteVisitor()
{
    qDeleteAll(m_disposed);
}

void SiteVisitor::disposeAfterPass(XmlMapping *record)
{
    // The visitor owns what is handed in and deletes it at its end, so a record listed twice would
    // be deleted twice.
    if (record && !m_disposed.contains(record))
        m_disposed.append(record);
}

// Clears the pass inputs and flags but not the arguments, collected names, image list, page
// results or disposed records. A visitor reset for a second pass therefore adds to what the first
// one gathered.
void SiteVisitor::reset(int kind)
{
    m_kind = kind;
    m_target = nullptr;
    m_targetLink = nullptr;
    m_usageIndex = nullptr;
    m_renameMap = nullptr;
    m_currentData = nullptr;
    m_glyphCollector = nullptr;
    m_searchWordCollector = nullptr;
    m_ownerName.clear();
    m_result = false;
    m_finished = false;
}

void SiteVisitor::initPageReferenceCollection()
{
    reset(9);
}

void SiteVisitor::initGlyphCollection(GlyphSink *collector)
{
    reset(17);
    m_glyphCollector = collector;
}

void SiteVisitor::initSearchWordCollection(SearchWordSink *collector)
{
    reset(18);
    m_searchWordCollector = collector;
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

void SiteVisitor::initResourceRemoval(SynchroStamp *target)
{
    reset(15);
    m_target = target;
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
        // commitModification does nothing unless this flag is set. With it, the stamp gets a fresh
        // identifier and loses its publication.
        reference.setModified(true);
        reference.commitModification();
        return;
    }
    // The type has to match as well as the ref, so a page and an image with the same text are not
    // confused.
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

// Kinds 1 to 4 have their own handling for images; the rest get the treatment shared with other
// stamps. After setFinished, images and page references are skipped, while links and page names
// are still handled.
void SiteVisitor::visitImageReference(ImageReference &image, const QString &owner)
{
    if (m_finished)
        return;
    switch (m_kind) {
    case 1:
        m_resourceList.addUnique(ImageReference(image.getRef()));
        break;
    case 2:
        // One lookup per image: with a to b and b to c in the map, a becomes b, not c.
        if (m_renameMap && m_renameMap->contains(image.getRef()))
            image.setRef(m_renameMap->value(image.getRef()));
        break;
    case 3:
        // The index files the usage under the page being walked.
        if (m_usageIndex)
            m_usageIndex->registerUsage(m_ownerName, image);
        break;
    case 4:
        if (m_usageIndex)
            m_usageIndex->assignPublication(m_ownerName, image);
        break;
    default:
        visitReference(image, owner);
        break;
    }
}

void SiteVisitor::visitPageReference(SynchroStamp &reference, const QString &owner)
{
    if (m_finished)
        return;
    if (m_kind == 9) {
        // A page's own stamp has no name: it stands for the page itself.
        recordName(reference.ref().isEmpty() ? owner : reference.ref());
        return;
    }
    visitReference(reference, owner);
}

bool SiteVisitor::visitHyperLink(HyperLink &link, const QString &owner)
{
    const QString target = link.url();
    if (link.isPageLink()) {
        switch (m_kind) {
        case 11:
            if (target.isEmpty())
                return false;
            m_result = true;
            link.clear();
            return true;
        case 12:
            if (target.isEmpty() || target != m_argument1)
                return false;
            m_result = true;
            link.clear();
            return true;
        case 9:
            if (!target.isEmpty())
                recordName(target);
            return false;
        case 5:
            // A target link takes precedence: when one is set, the target stamp isn't consulted.
            // Without it, a stamp of type 2, a page, is compared by ref.
            if (m_targetLink) {
                if (m_targetLink->url() == target)
                    recordName(owner);
            } else if (m_target && m_target->type() == 2 && m_target->ref() == target) {
                recordName(owner);
            }
            return false;
        default:
            return false;
        }
    }
    if (link.isFileLink()) {
        switch (m_kind) {
        case 15:
            if (m_target && m_target->ref() == target) {
                m_result = true;
                if (!target.isEmpty())
                    link.clear();
            }
            return false;
        case 11:
            if (!target.isEmpty())
                link.clear();
            m_result = true;
            return false;
        case 10:
            recordName(target);
            return false;
        case 5:
            if (m_targetLink && m_targetLink->url() == target)
                recordName(owner);
            return false;
        // Puts the file link back to the values of a default link, field by field. Page links
        // don't get here: kind 13 leaves them as they are.
        case 13: {
            const HyperLink empty;
            link.setLinkType(empty.type());
            link.setUrl(empty.url());
            link.setOpening(empty.opening());
            link.setTargetLanguage(QString());
            link.setAnchor(empty.anchor());
            link.setFrameTarget(empty.frameTarget());
            m_result = true;
            return true;
        }
        default:
            return false;
        }
    }
    return false;
}

// Lists the kinds that visitHyperLink handles for page or file links. A kind added there belongs
// here too, or texts that ask first would skip their links.
bool SiteVisitor::visitsHyperLinks() const
{
    switch (m_kind) {
    case 5:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
        return true;
    default:
        return false;
    }
}

// Gives a bare page name the treatment page links get under kinds 5, 9, 11 and 12. Removal and
// collection pass over an empty name.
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

void SiteVisitor::visitModificationStamp(ModificationStamp &stamp)
{
    if (m_kind == 6)
        stamp.touch();
}

bool SiteVisitor::cachedPageResult(const QString &pageFileName, bool *result) const
{
    // The return value says whether the page is known; its result goes through the pointer, which
    // may be null and is left untouched for an unknown page.
    const auto found = m_pageResults.constFind(pageFileName);
    if (found == m_pageResults.constEnd())
        return false;
    if (result)
        *result = found.value() != 0;
    return true;
}

bool SiteVisitor::storePageResult(const QString &pageFileName, bool result)
{
    // A stored true is not taken back: false then true ends as true, and true then false stays
    // true. The return value is true just for the first store of a page.
    const auto found = m_pageResults.find(pageFileName);
    if (found == m_pageResults.end()) {
        m_pageResults.insert(pageFileName, result ? 1 : 0);
        return true;
    }
    if (result)
        found.value() = 1;
    return false;
}
