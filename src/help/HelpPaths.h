#pragma once

#include <QString>

// Where the help lives, built afresh each time the help opens: the folder of the installed
// collection, the manual's sources, the collection file and the interface language that
// chooses the help filter. Nothing on disk is checked here.
struct HelpPaths
{
    // All four stay empty when the settings are unavailable.
    HelpPaths();

    // The user's folder the help window reads and writes (its collection and search index).
    QString outputFolder;
    QString sourceFolder;
    // outputFolder + "manual.qhc": the user's copy of the shipped collection.
    QString collectionFile;
    QString language;
    // The collection that ships with the program, in its data folder: only ever read.
    QString shippedCollectionFile;
};

// Makes the user's collection a copy of the shipped one when it is missing or older; the engine
// writes into its collection and beside it, which an installed data folder does not allow.
// False when there is neither a usable copy nor a shipped collection to copy.
bool prepareUserCollection(const HelpPaths &paths);

// The address of a topic's page inside the compiled help: "page" or "page#anchor" gains ".html";
// web addresses (anything starting with "http") and the empty text come back as they are.
QString helpPageUrl(const QString &reference);
