#pragma once

#include <QString>

// Addresses the generated pages point visitors to; each can be changed in the
// program's settings ("generator/..." keys).
namespace GeneratorSettings {

// Where visitors without the Flash Player get it.
QString flashPlayerDownloadPage();
// The ActiveX cabinet of the Flash Player, with the version fragment.
QString flashPlayerCabinet();
// Scheme and host of the online video service number 0, 1 or 2, whose watch-page addresses
// the video component turns into players; empty for any other number.
QString onlineVideoServer(int service);
// Threads a generation run writes pages on ("generator/threads"); 0 when not set.
int generationThreads();

} // namespace GeneratorSettings
