#pragma once

#include <QString>

class SiteVisitor;

// A record that takes part in the passes of a site visitor: pages and
// component data, and the code that walks any of them.
class SiteVisitable
{
public:
    virtual ~SiteVisitable() = default;
    virtual void acceptVisitor(SiteVisitor *visitor) = 0;
};

// A page or template of the site: visited whole, and known by its file name.
class VisitablePage : public SiteVisitable
{
public:
    virtual const QString &fileName() const = 0;
};
