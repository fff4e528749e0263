#include "swf/SwfCompiler.h"

#include "swf/SwfDocument.h"
#include "swf/codec/SwfMessages.h"
#include "swf/swft.h"
#include "util/CheckedSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <atomic>
#include <cstdarg>

namespace {

// Holds a borrowed pointer; null means that instance() falls back to its own object. It is atomic
// so that one thread can swap it while another calls instance().
std::atomic<SwfCompiler *> installed{nullptr};

// Library and stylesheet messages go where the SWF codec's own messages go.
void toErrorStream(void *, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = swf::vformat(format, args);
    va_end(args);
    fwrite(text.data(), 1, text.size(), swf::messageErr());
    fflush(swf::messageErr());
}

// Called at the start of every step that parses or transforms, since the thread running it need
// not be the one that built the compiler.
void routeParserMessages()
{
    // The parser's handler belongs to the calling thread.
    xmlSetGenericErrorFunc(nullptr, toErrorStream);
}

// Secondary documents may only land in the output file's folder.
int besideOutput(xsltSecurityPrefsPtr, xsltTransformContextPtr ctxt, const char *value)
{
    const auto *folder = static_cast<const QString *>(ctxt ? ctxt->_private : nullptr);
    if (!folder || !value)
        return 0;
    // Only the folder itself matches, not the ones below it. With the output /out/a.swf the folder
    // is /out: /out/b.swf is allowed, while /out/sub/b.swf and /out/../b.swf (whose folder cleans
    // to /) are refused, as is a relative name.
    const QFileInfo target(QString::fromLocal8Bit(value));
    return target.isAbsolute() && QDir::cleanPath(target.absolutePath()) == *folder ? 1 : 0;
}

} // namespace

SwfCompiler::SwfCompiler()
{
    xmlInitParser();
    swf::registerSwftModule();
    static const bool exslt = [] {
        exsltRegisterAll();
        xsltSetGenericErrorFunc(nullptr, toErrorStream);
        return true;
    }();
    (void)exslt;
}

SwfCompiler *SwfCompiler::instance()
{
    if (SwfCompiler *compiler = installed.load())
        return compiler;
    // Never destroyed: a generation run may still be compiling when the program ends.
    static SwfCompiler *const own = new SwfCompiler;
    return own;
}

void SwfCompiler::setInstance(SwfCompiler *compiler)
{
    installed.store(compiler);
}

void SwfCompiler::appendLog(const QString &message)
{
    m_log += message;
    m_log += QLatin1Char('\n');
}

void SwfCompiler::appendToLog(const QString &message)
{
    instance()->appendLog(message);
}

xmlDocPtr SwfCompiler::parseDescription(const QString &description)
{
    routeParserMessages();
    const QByteArray text = description.toUtf8();
    // The text is UTF-8 whatever its declaration says; nothing is fetched or expanded.
    xmlDocPtr doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    // Entities are declared in a document type, so refusing one leaves just the predefined
    // entities and character references.
    if (doc && (doc->intSubset || doc->extSubset)) {
        swf::printErr("a movie description has no document type\n");
        xmlFreeDoc(doc);
        return nullptr;
    }
    return doc;
}

QByteArray SwfCompiler::builtInStylesheet()
{
    QFile file(QStringLiteral(":/swf/movie.xsl"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

xsltStylesheetPtr SwfCompiler::parseStylesheet(const QByteArray &text)
{
    routeParserMessages();
    xmlDocPtr doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc)
        return nullptr;
    // On success the stylesheet takes over doc and xsltFreeStylesheet releases both; on null doc
    // still belongs to this function and has to be freed here.
    xsltStylesheetPtr style = xsltParseStylesheetDoc(doc);
    if (!style) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    if (style->errors) {
        xsltFreeStylesheet(style);
        return nullptr;
    }
    return style;
}

xmlDocPtr SwfCompiler::transform(xsltStylesheetPtr stylesheet, xmlDocPtr input, const QString &outputPath) const
{
    routeParserMessages();
    if (!stylesheet || !input)
        return nullptr;
    xsltTransformContextPtr ctxt = xsltNewTransformContext(stylesheet, input);
    if (!ctxt)
        return nullptr;
    xsltSetTransformErrorFunc(ctxt, nullptr, toErrorStream);

    xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, besideOutput);
    xsltSetCtxtSecurityPrefs(prefs, ctxt);
    // Documents the stylesheet reads (drawings) are plain local files: nothing is
    // fetched, no document type is loaded and no entity is expanded from them.
    xsltSetCtxtParseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOCDATA);

    // The folder string must outlive the context, since besideOutput reads it through _private
    // while the stylesheet runs.
    const QFileInfo output(outputPath);
    QString folder = QDir::cleanPath(output.absolutePath());
    ctxt->_private = &folder;
    // Names of secondary documents resolve against the output file.
    const QByteArray base = QUrl::fromLocalFile(output.absoluteFilePath()).toEncoded();
    // Parameter values are XPath expressions, hence the inner quotes: a bare true would select
    // child elements of that name instead of giving a string.
    const char *params[] = {"quiet", m_quiet ? "\"true\"" : "\"false\"", nullptr};
    xmlDocPtr result = xsltApplyStylesheetUser(stylesheet, input, params, base.constData(), nullptr, ctxt);
    // A run that stopped part-way can still leave a tree, so the state has to be checked too, and
    // read before the context is freed.
    const bool ok = result && ctxt->state == XSLT_STATE_OK;
    xsltFreeTransformContext(ctxt);
    xsltFreeSecurityPrefs(prefs);
    if (!ok) {
        xmlFreeDoc(result);
        return nullptr;
    }
    return result;
}

int SwfCompiler::compile(const QString &description, const QString &outputPath)
{
    m_log.clear();
    m_writeError.clear();
    swf::SwfDocument document;
    swf::SwfContext ctx;

    // Written aside and put in place only once complete.
    CheckedSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_writeError = file.errorString();
        appendLog(QStringLiteral("ERROR: could not open file %1 for writing").arg(outputPath));
        return -1;
    }
    // Also removes a file from an earlier run, so that a failed compile cannot leave an old movie
    // that looks like the new one.
    const auto fail = [&] {
        file.cancelWriting();
        QFile::remove(outputPath);
        return -1;
    };

    if (!m_quiet)
        appendLog(QStringLiteral("Reading from source"));
    ctx.debugTrace = m_trace;
    ctx.quiet = m_quiet;

    xmlDocPtr input = parseDescription(description);
    if (!input) {
        appendLog(QStringLiteral("ERROR: input document could not be read."));
        return fail();
    }
    xsltStylesheetPtr stylesheet = parseStylesheet(builtInStylesheet());
    if (!stylesheet) {
        xmlFreeDoc(input);
        appendLog(QStringLiteral("ERROR: internal stylesheet could not be read."));
        return fail();
    }
    xmlDocPtr result = transform(stylesheet, input, outputPath);
    xmlFreeDoc(input);
    if (!result) {
        xsltFreeStylesheet(stylesheet);
        appendLog(QStringLiteral("ERROR: transformation failed."));
        return fail();
    }

    // The result of setXml is not needed: when it rejects the tree, the document stays without a
    // root and save returns 0, which ends in fail().
    if (xmlNodePtr root = xmlDocGetRootElement(result))
        document.setXml(root, nullptr);
    if (m_dump)
        document.dump();
    if (!m_quiet)
        appendLog(QStringLiteral("Writing SWF to %1").arg(outputPath));
    const int length = document.save(&file, &ctx);
    xmlFreeDoc(result);
    xsltFreeStylesheet(stylesheet);
    if (length == 0) {
        // A device that refused the bytes is the disk's failure, not the movie's.
        if (file.error() != QFileDevice::NoError)
            m_writeError = file.errorString();
        return fail();
    }
    QString reason;
    if (!file.commitOrCancel(&reason)) {
        m_writeError = reason;
        appendLog(QStringLiteral("ERROR: could not write %1: %2").arg(outputPath, reason));
        return fail();
    }
    if (!m_quiet)
        appendLog(QStringLiteral("SWF saved to %1 (%2 bytes).").arg(outputPath).arg(length));
    return 0;
}
