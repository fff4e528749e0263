#pragma once

#include "references/VersionedData.h"

#include <QString>

class MarketOptions;

// The shop's printable order form of the generated site: a PHP page at the site
// root, built from the data folder's two templates and the shop settings.
class MarketPrintForm : public VersionedData
{
public:
    // The kind "php" names the PHP page; any other kind an HTML page of the same content.
    explicit MarketPrintForm(const QString &kind);

    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path, QString *writeError = nullptr) override;
    // Turns the form's placeholders into PHP that prints the page's variables.
    QString fillGlobalForm(WebProject *project, const QString &form) const;

    const QString &kind() const { return m_kind; }

    static QString pageTemplatePath();
    static QString formTemplatePath();
    // The text as a PHP single-quoted literal, quotes included.
    static QString phpQuoted(const QString &text);
    // What the page states of the seller, as a PHP array literal.
    static QString settingsArray(MarketOptions &shop, const QString &language);

private:
    static QString fillForm(const MarketOptions &shop, const QString &form);

    QString m_kind;
};
