#include "publishing/FtpConfig.h"

#include "records/XmlMappingStream.h"

FtpConfig::FtpConfig(int ftpPort, bool passive) : pasv(passive), port(ftpPort) {}

QString FtpConfig::tagName() const
{
    return QStringLiteral("ftp_config");
}

void FtpConfig::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("port"), &port);
    mapBool(stream, QStringLiteral("pasv"), &pasv);
}
