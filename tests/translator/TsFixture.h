/*
 * Builds a translation file from a flat list of messages: tsBytes turns the list into text,
 * opening a context element whenever the context name changes, and writeTs puts the bytes on disk.
 */
#pragma once
// Small translation files for the editor's tests, written in the layout of the .ts format.

#include "support/FileBytes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The translation domains as the editor's opener lists them: "<position>|<file mask>".
inline const QStringList openerDomains = { "1/4|app_*.ts", "2/4|dalvorinthe_*.ts", "3/4|qt_help_*.ts", "4/4|web_*.ts" };

// An aggregate, so tests can write { context, source, translation } and leave the type out for a
// finished message.
struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    // "" finished, "unfinished" or "obsolete".
    QString type;
};

inline QByteArray tsBytes(const QString &language, const QList<TsMessage> &messages)
{
    auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\" language=\"%1\">\n").arg(language);
    QString open;
    for (const TsMessage &message : messages) {
        // Only neighbours are compared, so messages of one context must stand together: A, B, A
        // gives three context elements.
        if (message.context != open) {
            if (!open.isNull())
                text += QStringLiteral("</context>\n");
            text += QStringLiteral("<context>\n    <name>%1</name>\n").arg(escaped(message.context));
            open = message.context;
        }
        const QString type = message.type.isEmpty() ? QString() : QStringLiteral(" type=\"%1\"").arg(message.type);
        // The three-argument arg() replaces its markers in one pass, so a source such as "%1
        // files" is not mistaken for a marker.
        text += QStringLiteral("    <message>\n        <source>%1</source>\n        <translation%2>%3</translation>\n"
                               "    </message>\n").arg(escaped(message.source), type, escaped(message.translation));
    }
    if (!open.isNull())
        text += QStringLiteral("</context>\n");
    text += QStringLiteral("</TS>\n");
    return text.toUtf8();
}

inline bool writeTs(const QString &path, const QString &language, const QList<TsMessage> &messages)
{
    return writeFileBytes(path, tsBytes(language, messages));
}
