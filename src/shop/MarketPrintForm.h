#pragma once

#include "references/VersionedData.h"

// The shop's printable order form of the generated site.
class MarketPrintForm : public VersionedData
{
public:
    // The kind "php" names the PHP page; any other kind an HTML page of the same content.
    explicit MarketPrintForm(const QString &kind);

    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path) override;
    // While the form's content is not produced it is no file of the run, and no error either.
    void generate(WebProject *project, ProjectGeneration *generation) override;

    const QString &kind() const { return m_kind; }

private:
    QString m_kind;
};
