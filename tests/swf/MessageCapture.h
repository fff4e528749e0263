/*
 * Points the codec's two message streams at memory buffers and hands back all the text printed so
 * far, which keeps accumulating between reads.
 */
#pragma once

#include "swf/codec/SwfMessages.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

// Catches what the SWF codec prints on its two streams while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        out = open_memstream(&outData, &outSize);
        err = open_memstream(&errData, &errSize);
        swf::setMessageStreams(out, err);
    }
    ~MessageCapture()
    {
        // Detached first, so the codec does not keep a closed stream.
        swf::setMessageStreams(nullptr, nullptr);
        fclose(out);
        fclose(err);
        free(outData);
        free(errData);
    }
    QByteArray outText()
    {
        // open_memstream updates data and size on flush or close.
        fflush(out);
        return QByteArray(outData, qsizetype(outSize));
    }
    QByteArray errText()
    {
        fflush(err);
        return QByteArray(errData, qsizetype(errSize));
    }

private:
    FILE *out;
    FILE *err;
    char *outData = nullptr;
    char *errData = nullptr;
    size_t outSize = 0;
    size_t errSize = 0;
};
