#pragma once

#include "publishing/CustomConnexionSettings.h"

class SitePublicationSettings;
class WebSpace;

// The settings a back-end connects with for a resolved web space: the root folder chosen by the
// back-end type and, for FTP, the account and server; "/" when the root folder is empty.
CustomConnexionSettings makeVFSConnexionSettings(const WebSpace &webSpace);

// The same for a site's publication settings as they stand, resolved through a temporary web
// space; empty settings (no root, port 0) when they name a host that the host list lacks.
CustomConnexionSettings makeVFSConnexionSettingsForSite(const SitePublicationSettings &settings,
                                                        const QString &name);

// Settings taken in from elsewhere (a backup, an imported site) for the FTP server that the known
// settings publish to keep what is known of that server's TLS: its mark, and the certificate it is
// known by rather than one they bring. For another server they stay as they are.
void keepKnownTls(SitePublicationSettings &taken, const SitePublicationSettings &known, const QString &name);
