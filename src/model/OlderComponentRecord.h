#pragma once

#include <QStringList>

class WebPageData;
class XmlMapping;

// A component record of an older page file, as the page that read it converts it into current
// component data. The older records implement it.
class OlderComponentRecord
{
public:
    virtual ~OlderComponentRecord() = default;

    // Class names of the entries of the record's per-language list that made no per-language
    // record, in file order.
    virtual const QStringList &unreadLanguageEntries() const = 0;
    // The page being converted; set only while the page converts the record.
    virtual void setParentPage(WebPageData *page) = 0;
    // The current record that replaces this one; the caller owns it. Null when there is none.
    virtual XmlMapping *convertToCurrent(double version) = 0;
};
