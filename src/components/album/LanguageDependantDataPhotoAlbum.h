#pragma once

#include "records/XmlMappingVector.h"
#include "values/LanguageDependantData.h"

#include <QList>
#include <QString>

// The description and tooltip of one photo of an older album in one language.
class ItemDescriptionData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    const QString &description() const { return m_description; }
    const QString &tooltip() const { return m_tooltip; }
    void setDescription(const QString &text) { m_description = text; }
    void setTooltip(const QString &text) { m_tooltip = text; }

private:
    QString m_description;
    QString m_tooltip;
};

// The texts of an older album's photos in one language, one item per photo.
class LanguageDependantDataPhotoAlbum : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    bool isEmpty() const override { return m_items.isEmpty(); }
    // Never compared: an older record only lives until its album is converted.
    int differsFrom(const LanguageDependantData *) const override { return -1; }
    // Older texts take part in no visitor pass.
    void acceptVisitor(SiteVisitor *) override {}

    void addItem(const ItemDescriptionData &item) { m_items.append(item); }
    QList<ItemDescriptionData> items() const { return m_items; }
    void clearItems() { m_items.clear(); }

private:
    XmlMappingVector<ItemDescriptionData> m_items;
};
