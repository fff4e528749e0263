#pragma once

#include <libxml/tree.h>

#include <QString>

struct _xsltStylesheet;

// Turns a movie description into an SWF file: the built-in stylesheet rewrites it
// into SWF records, which are written compressed or plain. One per process.
class SwfCompiler
{
public:
    SwfCompiler();
    virtual ~SwfCompiler() = default;
    SwfCompiler(const SwfCompiler &) = delete;
    SwfCompiler &operator=(const SwfCompiler &) = delete;

    // The compiler installed with setInstance, else the program's own, made on first use.
    static SwfCompiler *instance();
    // Installs a stand-in (not owned); null restores the program's own.
    static void setInstance(SwfCompiler *compiler);

    // 0 when the file was written at the output path, -1 on any failure, after
    // which nothing is at the path.
    virtual int compile(const QString &description, const QString &outputPath);

    QString log() const { return m_log; }
    // Why the last compile could not write its output, in the system's words; empty when it
    // failed for another reason or did not fail.
    QString writeError() const { return m_writeError; }
    void appendLog(const QString &message);
    // Reports into the program's compiler log from outside the compiler.
    static void appendToLog(const QString &message);

    bool quiet() const { return m_quiet; }
    void setQuiet(bool quiet) { m_quiet = quiet; }
    bool trace() const { return m_trace; }
    void setTrace(bool trace) { m_trace = trace; }
    bool dump() const { return m_dump; }
    void setDump(bool dump) { m_dump = dump; }

    // The steps of a compile, each on its own.
    // The description as a document (owned by the caller), or null when it is
    // not well-formed or carries a document type.
    static xmlDocPtr parseDescription(const QString &description);
    // The stylesheet compiled from its text, or null.
    static _xsltStylesheet *parseStylesheet(const QByteArray &text);
    // The built-in stylesheet's text.
    static QByteArray builtInStylesheet();
    // The result of applying the stylesheet (owned by the caller), or null when the
    // transformation failed or stopped part-way. Secondary documents may only be
    // written beside the output path; documents read must be local files.
    xmlDocPtr transform(_xsltStylesheet *stylesheet, xmlDocPtr input, const QString &outputPath) const;

private:
    QString m_log;
    QString m_writeError;
    bool m_quiet = false;
    bool m_trace = false;
    bool m_dump = false;
};
