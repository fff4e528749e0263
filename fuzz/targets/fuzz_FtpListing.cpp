// Server listings: any bytes read as the reply to LIST and to MLSD, line by line as the FTP
// client splits the data connection's bytes.
#include "FuzzTarget.h"

#include "publishing/FtpClient.h"
#include "publishing/UrlInfo.h"

QList<QByteArray> fuzzSeeds()
{
    // The listing forms the client reads (the program writes none of its own).
    return {
        "-rw-r--r--   1 user     group        1234 Mar 05 14:07 index.html\r\n"
        "drwxr-xr-x   2 user     group        4096 Jan  1  2019 images\r\n"
        "lrwxrwxrwx 1 user group 11 Jun 30 23:59 current -> releases/v2\r\n"
        "-rw-r--r-- 1 owner 77 Apr 02 10:00 a.css\r\ntotal 12\r\n",
        "12-16-26  10:48PM       <DIR>          old site\r\n"
        "01-02-2024  12:05AM                 5120 a.gif\r\n"
        "07-04-99  17:30              4294967297 big.bin\r\n",
        "type=file;size=1830;modify=20261217123005;UNIX.mode=0644;UNIX.uid=1000;unique=801g4804b; index.html\r\n"
        "type=dir;sizd=4096;modify=20261217123005.123;perm=flcdmpe; images\r\n"
        "type=OS.unix=slink:/www/x;size=10;modify=19991231235959; link\r\n"
        "type=cdir;sizd=4096;modify=20261217123005;UNIX.mode=0777; .\r\ntype=pdir;perm=el; /www\r\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray buffer = fuzz::bytes(data, size);
    const QString user = QStringLiteral("user");
    while (!buffer.isEmpty()) {
        qsizetype eol = buffer.indexOf('\n');
        if (eol < 0)
            eol = buffer.size();
        QByteArray line = buffer.left(eol);
        buffer.remove(0, eol + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        UrlInfo info;
        FtpClient::parseListLine(QString::fromUtf8(line), &info, user);
        UrlInfo mlsd;
        FtpClient::parseMlsdLine(QString::fromUtf8(line), &mlsd, user);
    }
    return 0;
}
