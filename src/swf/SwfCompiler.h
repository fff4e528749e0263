#pragma once

#include <QString>

// Turns a movie description into an SWF file. The program holds one compiler;
// until one is installed there is none, and callers report that they could not compile.
class SwfCompiler
{
public:
    virtual ~SwfCompiler() = default;

    // Null while no compiler is installed.
    static SwfCompiler *instance();
    // Installs the process-wide compiler (not owned); null removes it.
    static void setInstance(SwfCompiler *compiler);

    // 0 when the file was written at the output path, -1 on any failure.
    virtual int compile(const QString &description, const QString &outputPath) = 0;
};
