#pragma once

// The fixture site in a site page view for the sound's sheet and canvas tests.

#include "components/media/MediaSheetSite.h"

#include "components/sound/VrenkDataSound.h"

using SoundSheetSite = MediaSheetSite<VrenkDataSound>;
