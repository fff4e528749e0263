/*
 * Sets up a project in a temporary folder and generates single pages of it, so that a test can
 * compare the files written and the calls made. The constructor prepares the project and starts a
 * first run; newPage() and addBlock() fill the site, and generate() writes a page through a
 * context of its own on the shared state. newRun() starts again on the same site and status.
 * BlockData records how it was called, and withFixedTime() removes the part of the output that
 * changes with the clock.
 */
#pragma once

// A generated site for the page generation tests: a project in a temporary
// folder with a real synchronisation status, a run writing into "out/", and a
// test-only component kind whose blocks carry their design rectangles.

#include "components/common/VrenkDataGeneric.h"
#include "generation/GenerationContext.h"
#include "generation/FontUsageList.h"
#include "generation/SearchIndex.h"
#include "theme/WebSiteGlobalSettings.h"
#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "references/VersionedData.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

class BlockData : public VrenkDataGeneric
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<BlockData>(other); }
    bool isHtmlOverlay() const override { return overlay; }
    void writeFlashVersion(GenerationContext *context, int zIndex) override
    {
        // Counted before the output check, so a call with output disabled is counted too; the
        // caption, the language and the end of the object are written only when output is enabled.
        ++flashCalls;
        writeFlashObjectBegin(context, zIndex, QString());
        if (context->isOutputEnabled()) {
            context->addHiddenText(caption);
            context->writeString(QStringLiteral("lang"), context->getDataLanguage());
            writeFlashObjectEnd(context);
        }
    }
    void writeHtmlVersion(GenerationContext *context, int zIndex) override
    {
        ++htmlCalls;
        // Gets one entry per call, in call order, so a test can see for which languages the block
        // was asked.
        languages.append(context->getDataLanguage());
        writeHtmlBegin(context, zIndex);
        if (context->isOutputEnabled()) {
            context->writeHtmlVersion(QStringLiteral("<div style=\"width:100%;height:100%;background:") + colour
                                      + QStringLiteral("\">") + caption + QStringLiteral("</div>"));
            writeHtmlEnd(context);
        }
    }

    bool overlay = false;
    QString caption;
    QString colour = QStringLiteral("#ff0000");
    int flashCalls = 0;
    int htmlCalls = 0;
    QStringList languages;
};
XML_MAPPING_REGISTER_CLASS(BlockData)

struct GenerationFixture
{
    // Members are destroyed in reverse order, so the project, the request and the status outlive
    // the run built from them, and the folder is removed last.
    QTemporaryDir folder;
    WebProject project;
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    std::unique_ptr<ProjectGeneration> run;
    std::unique_ptr<GenerationState> state;

    // 1: HTML only; 2: Flash only; 3: Flash with an HTML version.
    explicit GenerationFixture(int renderings = 1, bool preview = false)
    {
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        QDir(folder.path()).mkpath(QStringLiteral("web_pages/snaps"));
        // 1 gives neither Flash nor a mobile version, 2 gives Flash alone, 3 gives both.
        project.generalSettings().setHasWebRenderingFlash(renderings != 1);
        project.generalSettings().setHasMobileVersion(renderings == 3);
        project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
        // The data file stays readable; packing is the writer's own concern.
        project.generalSettings().setCompressXmlDatas(false);
        project.createGeneratedFiles();
        // Fixed stamps keep the written files comparable.
        project.fontsGlyphs()->modificationStamp().setModificationId(QStringLiteral("F1"));
        project.siteGlobalSettings()->modificationStamp().setModificationId(QStringLiteral("G1"));
        project.searchIndex()->modificationStamp().setModificationId(QStringLiteral("S1"));
        if (VersionedData *messages = project.findGeneratedFile(QStringLiteral("common_message_container")))
            messages->modificationStamp().setModificationId(QStringLiteral("M1"));
        request.project = &project;
        request.Preview = preview;
        request.WorkPath = outPath();
        newRun();
    }

    ~GenerationFixture()
    {
        state.reset();
        run.reset();
        project.deleteGeneratedFiles();
    }

    void newRun()
    {
        // The state was built from a pointer to the run, so it goes first and is rebuilt last. The
        // status is kept, so a second run starts from what the first one left in it.
        state.reset();
        run = std::make_unique<ProjectGeneration>(nullptr, request, &status);
        state = std::make_unique<GenerationState>(run.get());
    }

    QString outPath() const { return folder.path() + QLatin1String("/out/"); }

    WebPageData *newPage(const QString &name, const QString &id)
    {
        auto *page = new WebPageData(&project, name);
        // The page, XML and DHTML stamps share one id, which the test chooses to mark a state of
        // the page.
        for (PageReference *stamp : {&page->synchroPage(), &page->synchroXmlPage(), &page->synchroDhtmlPage()}) {
            stamp->setRef(name);
            stamp->setModification(id);
        }
        project.pageCache()->insert(name, page);
        return page;
    }

    static BlockData *addBlock(WebPageData *page, const QString &unid, const QRect &rect, int z = 0)
    {
        auto *block = new BlockData;
        block->unid = unid;
        block->geometry.pos = rect.topLeft();
        block->geometry.size = rect.size();
        block->geometry.z = z;
        page->components().append(block);
        return block;
    }

    // Generates the page in one pass of the given language; true when it was up to date.
    bool generate(WebPageData *page, const QString &language = QString(), const QString &pass = QStringLiteral("en"))
    {
        GenerationContext context(state.get(), page->fileName());
        // The content language stays en whatever the pass. The state is the fixture's, so several
        // passes share it until newRun() replaces it.
        context.setLanguages(language, pass);
        context.setContentLanguage(QStringLiteral("en"));
        bool upToDate = false;
        page->generate(&context, &upToDate);
        return upToDate;
    }
};

// The time comment with its date and stars made fixed.
inline QByteArray withFixedTime(QByteArray bytes)
{
    // Matches a date and time followed by none to 34 stars: three stars or none give the same TIME
    // comment, while 35 would leave the text as it is.
    static const QRegularExpression pattern(
        QStringLiteral("<!-- \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d \\*{0,34}-->"));
    QString text = QString::fromUtf8(bytes);
    text.replace(pattern, QStringLiteral("<!-- TIME -->"));
    return text.toUtf8();
}
