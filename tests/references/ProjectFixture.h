/*
 * Builds a small project in a temporary folder and walks site visitors over it. buildSite()
 * creates the pages in memory, saves them to the folder and then empties the page cache, so that
 * page() and visitAll() work on what the XML mapping wrote and read back. During a walk the page
 * passes the visitor to its components, and each fake component hands over its background, texts,
 * picture and link. The visitor carries the shared state, namely the owner name and the finished
 * flag.
 */
#pragma once

// A small site on disk for the tests of the references, the site visitor and
// the resource usage index: HTML only, languages en (first) and de, a template
// Model.wtml, the home page Home.wpml (built on the template) and Contact.wpml.
// Components are stood in for by FakeComponent, a component record that takes
// the visitor the way component data do.

#include "canvas/ComponentDataBase.h"
#include "values/ComponentBackground.h"
#include "values/HyperLink.h"
#include "values/LanguageDependantData.h"
#include "values/LanguageDependantDataList.h"
#include "values/LanguageDependantDataPage.h"
#include "references/SiteVisitable.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "generation/SearchWordCollector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QDir>
#include <QTemporaryDir>

// The text of a component in one language.
class FakeComponentText : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<FakeComponentText>(other); }
    void map(XmlMappingStream &stream) override
    {
        // The base class maps its own part first; without this call, whatever it maps would be
        // missing from the saved record.
        LanguageDependantData::map(stream);
        mapString(stream, QStringLiteral("text"), &text);
    }
    bool isEmpty() const override { return text.isEmpty(); }
    int differsFrom(const LanguageDependantData *) const override { return -1; }
    void acceptVisitor(SiteVisitor *visitor) override
    {
        // The text reaches the collector under the record's own language. A visitor of another
        // kind, or one without a collector, passes by with no effect.
        if (visitor->kind() == 18 && visitor->searchWordCollector())
            visitor->searchWordCollector()->addText(m_lang, text, QString(), 3);
    }

    QString text;
};
// setText() asks the list for this class by its name as a string, so the registered name and that
// string have to stay the same.
XML_MAPPING_REGISTER_CLASS(FakeComponentText)

// A component with a background, a picture, a link and a text per language.
class FakeComponent : public ComponentDataBase, public SiteVisitable
{
public:
    QString className() const override;
    void map(XmlMappingStream &stream) override
    {
        mapObject(stream, QStringLiteral("background"), background);
        mapObject(stream, QStringLiteral("picture"), picture);
        mapObject(stream, QStringLiteral("link"), link);
        mapObject(stream, QStringLiteral("texts"), texts);
    }
    void acceptVisitor(SiteVisitor *visitor) override
    {
        // Counted before anything is handed over, so the visit that ends a walk is included.
        ++visits;
        background.acceptVisitor(visitor);
        texts.acceptVisitor(visitor);
        visitor->visitImageReference(picture, visitor->ownerName());
        visitor->visitHyperLink(link, visitor->ownerName());
        // Set after the four parts are handed over, so the component that ends the walk has still
        // been visited in full.
        if (finishesVisits)
            visitor->setFinished();
    }

    void setText(const QString &language, const QString &text)
    {
        // The pointer is used without a null check: the call has to deliver a record, and the cast
        // relies on the class name passed here.
        auto *record = static_cast<FakeComponentText *>(
            texts.dataForLanguage(language, true, "FakeComponentText"));
        record->text = text;
    }
    // Uses find(), which does not add a record. A language without one gives an empty string, the
    // same as a record with an empty text.
    QString text(const QString &language) const
    {
        const auto *record = static_cast<const FakeComponentText *>(texts.find(language));
        return record ? record->text : QString();
    }

    ComponentBackground background;
    ImageReference picture;
    HyperLink link;
    LanguageDependantDataList texts;
    // Not part of map(), so a component read back from its file starts again at 0.
    int visits = 0;
    // Not saved either: set it after buildSite(), on the component that component() returns, or
    // the flag is lost with the cleared page.
    bool finishesVisits = false;
};
XML_MAPPING_REGISTER_CLASS(FakeComponent)

inline HyperLink makeLink(int type, const QString &url)
{
    HyperLink link;
    link.setLinkType(type);
    link.setUrl(url);
    return link;
}

inline ImageTransformation croppedTo(qreal width)
{
    ImageTransformation transformation;
    transformation.setCrop(QRectF(0, 0, width, width));
    return transformation;
}

struct ProjectFixture
{
    // Declared before the project, so it is destroyed after it and the folder outlives the project
    // that points into it.
    QTemporaryDir folder;
    WebProject project;

    ProjectFixture()
    {
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        project.generalSettings().setHasWebRenderingFlash(false);
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
        // The home page hands the favicon to every visitor.
        project.generalSettings().favicon() = ImageReference(QStringLiteral("icon.png"));
        // QTemporaryDir makes just the top folder. The saved pages are looked up under web_pages
        // by pageFile().
        QDir(folder.path()).mkpath(QStringLiteral("web_pages"));
        QDir(folder.path()).mkpath(QStringLiteral("resources/images"));
    }

    // The cache key is the name the page is built with, so the project can hand the page out
    // before any file exists.
    WebPageData *newPage(const QString &name)
    {
        auto *page = new WebPageData(&project, name);
        project.pageCache()->insert(name, page);
        return page;
    }

    static FakeComponent *addComponent(WebPageData *page, const QString &picture, const HyperLink &link)
    {
        auto *component = new FakeComponent;
        component->picture = ImageReference(picture);
        component->link = link;
        page->components().append(component);
        return component;
    }

    // The cast is unchecked: use it only on pages whose components were added by addComponent(),
    // with an index that exists.
    static FakeComponent *component(WebPageData *page, int index)
    {
        return static_cast<FakeComponent *>(page->components().at(index));
    }

    // Writes the three pages and forgets them, so that they are read back from their files.
    void buildSite()
    {
        WebPageData *model = newPage(QStringLiteral("Model.wtml"));
        model->background().setImage(QStringLiteral("back.png"));
        addComponent(model, QStringLiteral("logo.png"), makeLink(1, QStringLiteral("Contact.wpml")));

        WebPageData *home = newPage(QStringLiteral("Home.wpml"));
        home->background().setTemplateName(QStringLiteral("Model.wtml"));
        auto *title = static_cast<LanguageDependantDataPage *>(
            home->languageDatas().dataForLanguage(QStringLiteral("en"), true, "LanguageDependantDataPage"));
        title->setWebTitle(QStringLiteral("Garden"));
        FakeComponent *welcome =
            addComponent(home, QStringLiteral("photo.jpg"), makeLink(4, QStringLiteral("files/doc.pdf")));
        welcome->setText(QStringLiteral("en"), QStringLiteral("Welcome visitors"));
        welcome->setText(QStringLiteral("de"), QStringLiteral("Willkommen Besucher"));
        FakeComponent *detail =
            addComponent(home, QStringLiteral("photo.jpg"), makeLink(1, QStringLiteral("Contact.wpml")));
        // Home.wpml now uses photo.jpg twice, once whole and once cropped to 50 by 50, and
        // Contact.wpml uses it a third time. The crop makes the two transformations on Home.wpml
        // unequal.
        ImageTransformation crop = croppedTo(50);
        detail->picture.setTransformation(crop);

        WebPageData *contact = newPage(QStringLiteral("Contact.wpml"));
        contact->background().setImage(QStringLiteral("back.png"));
        addComponent(contact, QStringLiteral("photo.jpg"), makeLink(2, QStringLiteral("http://example.org")));

        for (WebPageData *page : {model, home, contact})
            page->saveToFile(page->filePath(), page->tagName());
        // From here on the local page pointers must not be used; page() returns the pages as
        // reloaded.
        project.pageCache()->clear();
        project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
    }

    WebPageData *page(const QString &name) { return project.getPage(name); }

    // Every page and template in turn, as the project's walks do.
    void visitAll(SiteVisitor &visitor)
    {
        const QStringList names =
            project.getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
        for (const QString &name : names) {
            if (WebPageData *page = project.getPage(name))
                page->acceptVisitor(&visitor);
            // Checked after each page, so the page on which the visitor finishes is the last one
            // visited.
            if (visitor.isFinished())
                break;
        }
    }

    QString pageFile(const QString &name) const
    {
        // Reads from disk, past the cache, so unsaved changes do not show. A file that cannot be
        // opened gives an empty string.
        QFile file(folder.filePath(QStringLiteral("web_pages/") + name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};
