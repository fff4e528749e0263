#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Checks a compiled translation catalogue (.qm) before the toolkit's translator is given it:
// the translator trusts the file's table sizes and offsets, so a damaged or tampered
// catalogue could make it divide by zero or read past its data.
class QmValidator
{
public:
    // Empty when the bytes form a sound catalogue, else what is wrong with them. The names of
    // the catalogues it depends on are added to dependencies.
    static QString problem(const QByteArray &bytes, QStringList *dependencies = nullptr);

    // The file and, looked up the way the translator looks them up from directory, every
    // catalogue it depends on; empty when all are sound.
    static QString fileProblem(const QString &path, const QString &directory);

    // The file the translator loads for a catalogue name given with a folder: the name with
    // ".qm", the name itself, then the name cut at its last "_" or "."; empty when none exists.
    static QString findCatalogue(const QString &name, const QString &directory);
};
