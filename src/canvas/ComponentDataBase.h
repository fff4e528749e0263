#pragma once

#include "canvas/ComponentGeometry.h"
#include "canvas/LanguageDataList.h"
#include "records/XmlMapping.h"

#include <QSize>
#include <QString>
#include <QStringList>

class ClipboardItem;
class LanguageDataBase;
class WysiwygModuleGeneric;

// Root of every component kind's data: its geometry, its per-language records and the
// hooks through which the canvas creates the component's module and pastes copies.
class ComponentDataBase : public XmlMapping
{
public:
    ComponentDataBase();
    ComponentDataBase(const ComponentDataBase &other) = default;
    ComponentDataBase &operator=(const ComponentDataBase &other) = default;
    ~ComponentDataBase() override;

    void map(XmlMappingStream &stream) override;

    // Makes this object equal to the other as far as the mapping goes, through a text dump.
    virtual void copyDataFrom(const ComponentDataBase *other);
    // A new module for this kind; the module takes the data through setData.
    virtual WysiwygModuleGeneric *createModule();
    virtual void afterPaste();
    virtual bool adoptPastedData(const ClipboardItem &source, const ClipboardItem &target);
    // The kind's own members, mapped after the geometry and the language records.
    virtual void mapMembers(XmlMappingStream &stream);

    LanguageDataBase *getLanguageData(const QString &lang, bool create, const QString &className);
    // True when the record holds no more than a new record of its kind for its language, also
    // once the component has read it back from its file (reading may rewrite an empty record).
    bool isBlankLanguageRecord(LanguageDataBase *record);
    // Each of the languages without texts of its own (no record, or a blank one) gets a copy of
    // the source language's record; a language with texts of its own keeps them.
    void startLanguagesWith(const QString &source, const QStringList &languages);
    void setSize(const QSize &size);

    static bool lessByZ(const ComponentDataBase *a, const ComponentDataBase *b);

    LanguageDataList lang_datas;
    ComponentGeometry geometry;
};
