#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

// Rijndael block cipher (AES for 16-byte blocks) with ECB, CBC and CFB over
// memory, and block-by-block ECB over devices, files and strings with blank
// padding. Stored passwords and enciphered data files use it as AES-128 / ECB.
class AesCipher
{
public:
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };

    // Unusable until setUpKey succeeds.
    AesCipher();
    // AES-128 with a zero chain: the key is completed with a filler or cut to 16 bytes.
    explicit AesCipher(const QByteArray &key);

    // keyLength and blockSize are 16, 24 or 32 bytes; chain holds blockSize bytes.
    void setUpKey(const char *key, const char *chain, int keyLength = 16, int blockSize = 16);

    void encryptBlock(const char *in, char *out);
    void decryptBlock(const char *in, char *out);
    // n must be a non-zero multiple of the block size.
    void encrypt(const char *in, char *out, unsigned n, int mode = ECB);
    void decrypt(const char *in, char *out, unsigned n, int mode = ECB);

    // ECB over whole devices (opened here): the short last block is padded with
    // blanks when enciphering and with zero bytes when deciphering.
    bool encryptDevice(QIODevice *input, QIODevice *output);
    bool decryptDevice(QIODevice *input, QIODevice *output);
    bool encryptFile(const QString &sourcePath, const QString &targetPath);
    bool decryptFile(const QString &sourcePath, const QString &targetPath);
    QByteArray decryptFileToBytes(const QString &path);

    QByteArray encryptString(const QString &text);
    // Drops the trailing padding (blanks and zero bytes) only.
    QString decryptToString(const QByteArray &bytes);

    static QString bytesToText(const QByteArray &bytes, int base);
    static QString bytesToHex(const QByteArray &bytes);
    static QByteArray textToBytes(const QString &text, int base);
    static QByteArray hexToBytes(const QString &text);

private:
    static constexpr int MaxRounds = 14;
    static constexpr int MaxColumns = 8;
    static constexpr int MaxBlockSize = 32;

    void encryptBlock16(const unsigned char *in, unsigned char *out) const;
    void decryptBlock16(const unsigned char *in, unsigned char *out) const;
    void encryptBlockWide(const unsigned char *in, unsigned char *out);
    void decryptBlockWide(const unsigned char *in, unsigned char *out);
    bool transformDevice(QIODevice *input, QIODevice *output, bool encrypting);

    bool initialised = false;
    std::uint32_t encryptionKeys[MaxRounds + 1][MaxColumns] = {};
    std::uint32_t decryptionKeys[MaxRounds + 1][MaxColumns] = {};
    int keyLength = 0;
    int blockSize = 0;
    int rounds = 0;
    unsigned char initialChain[MaxBlockSize] = {};
    unsigned char chain[MaxBlockSize] = {};
    std::uint32_t keyWords[MaxColumns] = {};
    std::uint32_t stateWords[MaxColumns] = {};
    std::uint32_t tempWords[MaxColumns] = {};
};
