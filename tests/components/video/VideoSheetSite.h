#pragma once

// The fixture site in a site page view for the video's sheet and canvas tests.

#include "components/media/MediaSheetSite.h"

#include "components/video/VrenkDataVideo.h"

using VideoSheetSite = MediaSheetSite<VrenkDataVideo>;
