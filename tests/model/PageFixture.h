/*
 * Gives page tests a site in a temporary folder and a component that reports what was done to it.
 * newPage() puts a page into the project's cache, and addComponent() appends a TestComponentData
 * to it, whose counters and flags the test reads or sets directly.
 */
#pragma once

// A site in a temporary folder for the page tests, with TestComponentData, a
// component kind that registers its caption for glyphs and search words and
// counts its live objects.

#include "components/common/VrenkDataGeneric.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"

#include <QDir>
#include <QTemporaryDir>

class TestComponentData : public VrenkDataGeneric
{
public:
    TestComponentData() { ++alive; }
    // The copy has to count itself, since the destructor takes one off for it as well. The caption
    // is copied; the flags and the counters of visits and settings changes start at their
    // defaults.
    TestComponentData(const TestComponentData &other) : VrenkDataGeneric(other), caption(other.caption) { ++alive; }
    ~TestComponentData() override { --alive; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<TestComponentData>(other); }
    void mapMembers(XmlMappingStream &stream) override
    {
        VrenkDataGeneric::mapMembers(stream);
        mapString(stream, QStringLiteral("caption"), &caption);
    }
    bool isHtmlOverlay() const override { return overlay; }
    void siteSettingsChanged() override { ++settingsChanges; }
    void acceptVisitor(SiteVisitor *visitor) override
    {
        VrenkDataGeneric::acceptVisitor(visitor);
        ++visits;
        // Either collector may be absent, so both are tested for null. The visit is ended last,
        // after this component's caption has been handed over.
        if (visitor->glyphCollector())
            visitor->glyphCollector()->addText(caption, false, false, QStringLiteral("Arial"));
        if (visitor->searchWordCollector())
            visitor->searchWordCollector()->addText(QString(), caption, QString(), 3);
        if (finishes)
            visitor->setFinished();
    }

    QString caption;
    bool overlay = false;
    bool finishes = false;
    int visits = 0;
    int settingsChanges = 0;
    // Shared by all tests in one program, so compare it with its value from before the step under
    // test.
    inline static int alive = 0;
};
XML_MAPPING_REGISTER_CLASS(TestComponentData)

struct PageFixture
{
    QTemporaryDir folder;
    WebProject project;

    PageFixture()
    {
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        QDir(folder.path()).mkpath(QStringLiteral("web_pages/snaps"));
    }

    WebPageData *newPage(const QString &name)
    {
        auto *page = new WebPageData(&project, name);
        project.pageCache()->insert(name, page);
        return page;
    }

    static TestComponentData *addComponent(WebPageData *page, const QString &caption = QString())
    {
        auto *component = new TestComponentData;
        component->caption = caption;
        page->components().append(component);
        return component;
    }

    QString pagePath(const QString &name) const { return folder.path() + QLatin1String("/web_pages/") + name; }
    QString snapsPath() const { return folder.path() + QLatin1String("/web_pages/snaps/"); }
};
