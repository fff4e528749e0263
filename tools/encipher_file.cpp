// Enciphers a data file of the products folder at build time, block by block, as the program
// reads it back. Arguments: the plain file, the enciphered file, the key text.

#include "records/AesCipher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        qWarning("usage: encipher_file PLAIN_FILE ENCIPHERED_FILE KEY");
        return 2;
    }
    QDir().mkpath(QFileInfo(arguments.at(2)).absolutePath());
    AesCipher cipher(arguments.at(3).toLatin1());
    return cipher.encryptFile(arguments.at(1), arguments.at(2)) ? 0 : 1;
}
