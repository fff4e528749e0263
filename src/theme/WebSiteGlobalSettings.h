#pragma once

#include "references/VersionedData.h"
#include "theme/GlobalUISettings.h"
#include "theme/ThemeHarmony.h"

#include <QSet>
#include <QString>
#include <QStringList>

class ColourPalette;
class MarketOptions;

// The site-wide settings of the generated site, stored inside the project file: the theme
// and the interface colours, written with the shop settings into the settings file of the
// Flash version (its own element name) and the script file of the HTML version.
class WebSiteGlobalSettings : public VersionedData
{
public:
    WebSiteGlobalSettings();

    void map(XmlMappingStream &stream) override;
    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path, QString *writeError = nullptr) override;
    // The settings file when the site has a Flash version, then the script when it has an HTML one.
    void generate(WebProject *project, GenerationRun *generation) override;

    const ThemeHarmony &harmony() const { return m_harmony; }
    GlobalUISettings &globalUISettings() { return m_globalUISettings; }
    const GlobalUISettings &globalUISettings() const { return m_globalUISettings; }
    // Both mark the files for rebuilding only when the palette's colours change.
    void setHarmony(const ThemeHarmony &harmony);
    void setPalette(const ColourPalette &palette);

    static QString scriptFileName(const QString &elementName);
    // True only once the whole file is in place; else writeError, when given, says why.
    bool writeFlashXml(WebProject *project, const QString &path, QString *writeError = nullptr);
    bool writeScript(WebProject *project, const QString &path, QString *writeError = nullptr) const;
    QString flashXmlText(WebProject *project) const;
    QString scriptText(WebProject *project) const;
    static QString marketSettingsXml(WebProject *project);
    // The shop currency that the settings files generated into the folder were written with
    // (the script, else the Flash settings when not packed); empty when neither tells.
    static QString currencyInGeneratedFiles(const QString &folder);
    // The shop's shipping, tax and promotion rules as entries of a PHP array, the same rules the
    // checkout script is given, so that the order form prices an order as the checkout did.
    static QString marketRulesPhp(const MarketOptions &shop);

    // Pieces of the two files.
    QString themeColorObject(int index, int role) const;
    // The countries the shop serves: the preferred and the priority ones, every country when both are empty.
    static QStringList shopCountryList(const MarketOptions &options);
    static QSet<QString> shopCountrySet(const MarketOptions &options);
    static QString filterCountryEntries(const QString &entries, const QSet<QString> &countries);
    static QString filterCountryEntryList(const QStringList &entries, const QSet<QString> &countries);
    static QString keyedListObject(const QString &key, const QString &items, const QString &tail);
    static QString pairListProperty(const QString &name, const QStringList &entries, const QString &keyName,
                                    const QString &valueName, const QString &kind);
    static QString promoCodesArray(const QStringList &entries);
    static QString extraShippingProperty(const QString &name, const QStringList &entries,
                                         const QSet<QString> &countries);
    // A code as the checkout and the order form compare it: blanks around it dropped, ASCII
    // letters in upper case, nothing else changed.
    static QString foldPromoCode(const QString &code);
    // Unsalted, of the folded code's UTF-8: the codes are kept out of sight, not protected.
    static QString promoCodeHash(const QString &code);
    // The codes for a host without PHP, whose checkout cannot ask the order form: a PHP file that
    // shows nothing where PHP runs. Written only while the shop uses codes.
    static QString promoCodesFileName();
    static QString promoCodesFileText(WebProject *project);

private:
    GlobalUISettings m_globalUISettings;
    ThemeHarmony m_harmony;
};
