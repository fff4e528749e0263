#pragma once

// Small movies as the program's SWF compiler writes them, and their XML form as the
// SWF loader writes it.

#include "FuzzTarget.h"

#include "swf/SwfCompiler.h"
#include "swf/SwfDocument.h"
#include "swf/codec/SwfMessages.h"

#include <QBuffer>

#include <cstdio>

namespace fuzz {

// The loader and compiler report broken inputs on their message streams.
inline void quietSwf()
{
    static FILE *sink = std::fopen("/dev/null", "w");
    swf::setMessageStreams(sink, sink);
}

inline QList<QByteArray> compiledMovies()
{
    quietSwf();
    const char *const descriptions[] = {
        "<movie version=\"8\" local-access=\"network\"><meta title=\"T\" description=\"D\"/>"
        "<background color=\"#336699\"/><frame name=\"one\"><stop/></frame><frame/></movie>",
        "<movie version=\"6\" compressed=\"true\" framerate=\"25\"><textfield color=\"#11223344\"/></movie>",
        "<movie width=\"200\" height=\"100\"><library><clip id=\"c\"><frame/></clip></library>"
        "<frame><place id=\"c\" depth=\"2\" x=\"1\" y=\"2\" scale=\"3\"/></frame>"
        "<frame><transform id=\"c\" x=\"2\"/></frame></movie>",
    };
    QList<QByteArray> movies;
    SwfCompiler compiler;
    compiler.setQuiet(true);
    int n = 0;
    for (const char *description : descriptions) {
        const QString path = scratchFolder() + QStringLiteral("/seed%1.swf").arg(n++);
        if (compiler.compile(QString::fromUtf8(description), path) == 0)
            movies << fileBytes(path);
        QFile::remove(path);
    }
    return movies;
}

// The XML form of a movie, empty when it does not load.
inline QByteArray movieXml(const QByteArray &movie)
{
    QByteArray bytes = movie;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    swf::SwfDocument document;
    swf::SwfContext ctx;
    if (!document.load(&in, &ctx, bytes.size()))
        return QByteArray();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    document.saveXml(&out, &ctx);
    return out.data();
}

} // namespace fuzz
