#pragma once

// The fixture site in a site page view for the Flash movie's sheet and canvas tests.

#include "components/media/MediaSheetSite.h"

#include "components/flash/VrenkDataFlash.h"

using FlashSheetSite = MediaSheetSite<VrenkDataFlash>;
