#pragma once

#include "references/ImageReference.h"
#include "records/XmlMappingVector.h"

#include <QMap>
#include <QString>
#include <QStringList>

class ComponentDataBase;
class GlyphSink;
class HyperLink;
class ModificationStamp;
class ResourceUsageIndex;
class SearchWordSink;
class SynchroStamp;
class XmlMapping;

// Image references collected by a visitor, each image once.
class ImageReferenceList : public XmlMappingVector<ImageReference>
{
public:
    ~ImageReferenceList() override = default;

    bool containsRef(const QString &resourcePath) const;
    void addUnique(const ImageReference &reference);
};

// One pass over the project data: its kind says what the visited records do
// with their references, links, page names and texts.
class SiteVisitor
{
public:
    SiteVisitor();
    explicit SiteVisitor(int kind);
    SiteVisitor(ResourceUsageIndex *usageIndex, int kind);
    SiteVisitor(QMap<QString, QString> *renameMap, int kind);
    ~SiteVisitor();

    SiteVisitor(const SiteVisitor &) = delete;
    SiteVisitor &operator=(const SiteVisitor &) = delete;

    void reset(int kind);
    void initPageReferenceCollection();
    // The passes that gather glyphs or search words into a collector the caller owns.
    void initGlyphCollection(GlyphSink *collector);
    void initSearchWordCollection(SearchWordSink *collector);
    void initPageLinkRemoval(const QString &pageName);
    void initLanguageTransfer(const QString &sourceLanguage, const QString &targetLanguage);
    void initResourceRemoval(SynchroStamp *target);

    void setTarget(SynchroStamp *target) { m_target = target; }
    SynchroStamp *target() const { return m_target; }
    void setTargetLink(HyperLink *link) { m_targetLink = link; }
    HyperLink *targetLink() const { return m_targetLink; }
    void setOwnerName(const QString &name) { m_ownerName = name; }
    const QString &ownerName() const { return m_ownerName; }
    void setResult(bool result) { m_result = result; }
    bool result() const { return m_result; }
    void setFinished() { m_finished = true; }
    bool isFinished() const { return m_finished; }
    void setCurrentData(ComponentDataBase *data) { m_currentData = data; }
    ComponentDataBase *currentData() const { return m_currentData; }

    int kind() const { return m_kind; }
    ImageReferenceList &resourceList() { return m_resourceList; }
    ResourceUsageIndex *usageIndex() const { return m_usageIndex; }
    GlyphSink *glyphCollector() const { return m_glyphCollector; }
    SearchWordSink *searchWordCollector() const { return m_searchWordCollector; }
    QString &argument1() { return m_argument1; }
    const QString &argument1() const { return m_argument1; }
    QString &argument2() { return m_argument2; }
    const QString &argument2() const { return m_argument2; }
    // The names collected, in ascending order, each once.
    QStringList collectedNames() const;

    void visitReference(SynchroStamp &reference, const QString &owner);
    void visitImageReference(ImageReference &image, const QString &owner);
    void visitPageReference(SynchroStamp &reference, const QString &owner);
    // True when the link was cleared or reset.
    bool visitHyperLink(HyperLink &link, const QString &owner);
    // Whether visitHyperLink does anything under this kind: texts need not look for their links
    // when it does not.
    bool visitsHyperLinks() const;
    void visitPageName(QString &name, const QString &owner);
    void visitModificationStamp(ModificationStamp &stamp);

    // Every page is walked once per visitor; later requests are answered from here.
    bool cachedPageResult(const QString &pageFileName, bool *result) const;
    bool storePageResult(const QString &pageFileName, bool result);
    // A record taken out of its owner during the pass: deleted with the visitor, when no
    // visited code can still hold it.
    void disposeAfterPass(XmlMapping *record);

private:
    void recordName(const QString &name) { m_names.insert(name, true); }

    int m_kind = 0;
    SynchroStamp *m_target = nullptr;
    HyperLink *m_targetLink = nullptr;
    ImageReferenceList m_resourceList;
    ResourceUsageIndex *m_usageIndex = nullptr;
    QMap<QString, QString> *m_renameMap = nullptr;
    QString m_ownerName;
    bool m_result = false;
    bool m_finished = false;
    QMap<QString, int> m_pageResults;
    QString m_argument1;
    QString m_argument2;
    QMap<QString, bool> m_names;
    GlyphSink *m_glyphCollector = nullptr;
    SearchWordSink *m_searchWordCollector = nullptr;
    ComponentDataBase *m_currentData = nullptr;
    QList<XmlMapping *> m_disposed;
};
