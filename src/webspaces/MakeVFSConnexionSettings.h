#pragma once

#include "publishing/CustomConnexionSettings.h"

class WebSpace;

// The settings a back-end connects with for a resolved web space: the root folder chosen by the
// back-end type and, for FTP, the account and server; "/" when the root folder is empty.
CustomConnexionSettings makeVFSConnexionSettings(const WebSpace &webSpace);
