#pragma once

#include "records/XmlMapping.h"

#include <QList>
#include <QMetaType>
#include <QString>

class GenerationPass;
class GenerationRun;
class PublishedSite;

// Prefix of the HTML anchor names that links point to.
QString anchorPrefix();

// Where a visitor of the generated site goes on a click: a page, an outside
// address, the current page in another language, a project file, an e-mail
// address or the shop cart. Rich texts keep it as its one-line link code.
class HyperLink : public XmlMapping
{
public:
    HyperLink() = default;

    // Every field counts, so value maps holding links compare.
    bool operator==(const HyperLink &other) const;
    bool operator!=(const HyperLink &other) const { return !(*this == other); }

    // Names a link and a list of links for QVariant; safe to call more than once.
    static void registerMetaTypes();

    int type() const { return m_type; }
    int linkType() const { return m_type; }
    void setType(int type);
    void setLinkType(int type) { m_type = type; }

    bool isDefined() const { return m_type != 0; }
    bool isPageLink() const { return m_type == 1; }
    bool isExternal() const { return m_type == 2; }
    bool isLanguageChange() const { return m_type == 3; }
    bool isFileLink() const { return m_type == 4; }
    bool isEmail() const { return m_type == 5; }
    bool isShopCart() const { return m_type == 6; }

    void setUrl(const QString &url) { m_url = url; }
    QString url() const { return m_url.trimmed(); }
    void setExternalUrl(const QString &url);
    void clear();

    void setOpening(int opening) { m_opening = opening; }
    int opening() const { return m_opening; }
    bool opensNewWindow() const { return m_opening == 1; }
    bool opensSameWindow() const { return m_opening == 0; }

    void setAnchor(const QString &anchor) { m_anchor = anchor; }
    const QString &anchor() const { return m_anchor; }
    void setTargetLanguage(const QString &language) { m_targetLanguage = language; }
    QString targetLanguageFor(const PublishedSite *project = nullptr) const;
    void setFrameTarget(const QString &target) { m_frameTarget = target; }
    const QString &frameTarget() const { return m_frameTarget; }
    QString target() const;

    void map(XmlMappingStream &stream) override;

    QString linkCode(const GenerationPass *context = nullptr) const;
    void setFromLinkCode(const QString &code);
    QString displayText(PublishedSite *project, bool shortForm) const;

    // Addresses of the generated site; rendering 1 is the HTML version, 2 the Flash version.
    QString resolveUrl(bool preview, const QString &language, const QString &currentPage, PublishedSite *project,
                       GenerationRun *generation, int rendering) const;
    QString generatedUrl(const GenerationPass *context, PublishedSite *project, int rendering) const;
    QString resolveUrlForVersion2(bool preview, const QString &language, const QString &currentPage,
                                  PublishedSite *project, GenerationRun *generation) const;
    QString hrefUrl(const GenerationPass *context, PublishedSite *project) const;
    QString hrefWithTarget(const GenerationPass *context, PublishedSite *project) const;
    QString hrefWithBlankTarget(const GenerationPass *context) const;
    QString toJsObject(const GenerationPass *context, PublishedSite *project) const;
    QString toFlashXml(const GenerationPass *context, const QString &elementName, PublishedSite *project) const;
    bool isCurrentPageLink(const GenerationPass &context) const;

private:
    QString anchorPart() const;

    int m_type = 0;
    QString m_url;
    int m_opening = -1;
    QString m_targetLanguage;
    QString m_anchor;
    QString m_frameTarget;
};

Q_DECLARE_METATYPE(HyperLink)
