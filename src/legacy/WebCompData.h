#pragma once

#include "model/OlderComponentRecord.h"
#include "records/XmlMapping.h"
#include "records/XmlStringVector.h"
#include "values/ComponentBackground.h"
#include "values/LanguageDependantDataList.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>

class ComponentDataBase;
class GenerationContext;
class LanguageDependantData;
class SiteVisitor;
class VrenkDataGeneric;
class WebPageData;

// Editor settings of an older component record.
class IdeSettings : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    bool inter_comp_magnetism = true;
};

// Base of the component records of older page files, which the page converts
// into current component data when it reads them.
class WebCompData : public XmlMapping, public OlderComponentRecord
{
public:
    WebCompData();
    ~WebCompData() override;

    void map(XmlMappingStream &stream) override;

    // The current record that replaces this one; the caller owns it. Null here.
    XmlMapping *convertToCurrent(double version) override;
    // An absolutely placed block at the record's rectangle around writeContent.
    virtual void writeHtml(GenerationContext *context, int zIndex);
    virtual void writeContent(GenerationContext *context, const QRect &inner);
    virtual void acceptVisitor(SiteVisitor *visitor);
    // Registered class of the per-language records; null for a class without them.
    virtual const char *languageDataClassName() const;
    virtual void mapMembers(XmlMappingStream &stream) = 0;

    // The page being converted; set only while the page converts the record.
    void setParentPage(WebPageData *page) override { m_parentPage = page; }
    WebPageData *parentPage() const { return m_parentPage; }

    // The record of the language, read as the empty code unless the parent page is multilingual.
    LanguageDependantData *dataForLanguage(const QString &code, bool create, const char *className);
    LanguageDependantData *findLanguageData(const QString &code, bool create, const char *className);
    // The members every older record has, without the per-language records and the page.
    void copyBaseFrom(const WebCompData *other);
    // Class names of the entries of the file's per-language list that made no per-language
    // record (a component class, an unknown name), in file order.
    const QStringList &unreadLanguageEntries() const override { return m_unreadLanguageEntries; }

    QRect rect;
    IdeSettings ide_settings;
    int z_index = 0;
    XmlStringVector hidden_lang;
    ComponentBackground bg_properties;
    QString unid;
    QDateTime modified_datetime;
    LanguageDependantDataList data_depend_lang;

protected:
    // The current record of a direct conversion, or null for any version but 2.5
    // or when the class is not registered as component data.
    template<class T>
    static T *createCurrent(double version, const QString &className)
    {
        XmlMapping *object = createCurrentObject(version, className);
        T *current = dynamic_cast<T *>(object);
        if (!current)
            delete object;
        return current;
    }
    // Position, size, stacking order and hidden languages; the size is also the
    // keep-ratio reference when asked.
    void transferBase(VrenkDataGeneric *current, bool keepRatio, bool sizeIsRatioReference) const;
    // Each older per-language record feeds the current record of its code through its XML text.
    void handOverLanguages(ComponentDataBase *current, const QString &languageClass) const;

private:
    static XmlMapping *createCurrentObject(double version, const QString &className);
    void noteUnreadLanguageEntries(XmlMappingStream &stream);

    WebPageData *m_parentPage = nullptr;
    QStringList m_unreadLanguageEntries;
};
