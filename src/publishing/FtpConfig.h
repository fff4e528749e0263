#pragma once

#include "records/XmlMapping.h"

// The FTP port and passive-mode flag of a web space.
class FtpConfig : public XmlMapping
{
public:
    FtpConfig() = default;
    FtpConfig(int ftpPort, bool passive);

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;

    int getPort() const { return port; }
    bool isPassive() const { return pasv; }

    bool pasv = false;
    // -1 until a port is set.
    int port = -1;
};
