#pragma once

#include <QString>

// Where the help lives, built afresh each time the help opens: the folder of the installed
// collection, the manual's sources, the collection file and the interface language that
// chooses the help filter. Nothing on disk is checked here.
struct HelpPaths
{
    // All four stay empty when the settings are unavailable.
    HelpPaths();

    QString outputFolder;
    QString sourceFolder;
    QString collectionFile;
    QString language;
};

// The address of a topic's page inside the compiled help: "page" or "page#anchor" gains ".html";
// web addresses (anything starting with "http") and the empty text come back as they are.
QString helpPageUrl(const QString &reference);
