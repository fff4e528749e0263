#pragma once

#include <QString>

class GenerationRun;
class PublishedSite;

// One page being written in one language, as the values and references that write into
// it see it. The generation context implements it; values and references ask nothing more.
class GenerationPass
{
public:
    virtual ~GenerationPass() = default;

    virtual bool isPreview() const = 0;
    virtual bool isOutputEnabled() const = 0;
    virtual void write(const QString &text) = 0;
    virtual QString getDataLanguage() const = 0;
    virtual QString getPassLanguage() const = 0;
    virtual const QString &getPageName() const = 0;
    // The run and the site the page belongs to; null outside a run.
    virtual GenerationRun *generationRun() const = 0;
    virtual PublishedSite *publishedSite() const = 0;
};
