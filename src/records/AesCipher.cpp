/*
 * Implements the Rijndael cipher for keys and blocks of 16, 24 or 32 bytes, with lookup tables
 * computed at compile time. setUpKey() has to succeed first: it expands the key into the round
 * keys that the block methods read. encrypt() and decrypt() add the CBC and CFB modes and carry
 * the chain block from one call to the next. The device, file and string methods instead cipher
 * each block on its own and fill up the last one. The text helpers at the end turn bytes into
 * digits and back without touching the cipher.
 */
#include "records/AesCipher.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>

#include <cstring>

namespace {

using u8 = std::uint8_t;
using u32 = std::uint32_t;

// Multiplies by 2 in GF(2^8): the cast drops the bit shifted out, and 0x1b makes up for it. 0x80
// becomes 0x1b.
constexpr u8 xtime(u8 b)
{
    return u8((b << 1) ^ ((b & 0x80) ? 0x1b : 0x00));
}

// Adds up the doublings of a that the bits of b select, where adding is XOR. For 0x80 times 3 it
// takes 0x80 and its double 0x1b, which gives 0x9b.
constexpr u8 gmul(u8 a, u8 b)
{
    u8 r = 0;
    while (b) {
        if (b & 1)
            r ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return r;
}

// Multiplicative inverse in GF(2^8): a^254, with 0 mapped to 0.
constexpr u8 ginv(u8 a)
{
    if (!a)
        return 0;
    u8 r = 1;
    u8 base = a;
    // Square and multiply: 254 is 11111110 in binary, so the result is the product of a^2, a^4 and
    // so on up to a^128.
    for (int e = 254; e; e >>= 1) {
        if (e & 1)
            r = gmul(r, base);
        base = gmul(base, base);
    }
    return r;
}

constexpr u8 rotl8(u8 x, int n)
{
    return u8((x << n) | (x >> (8 - n)));
}

// n has to lie between 1 and 31, since 0 would shift by 32 bits, which is undefined. The callers
// pass 8, 16 or 24.
constexpr u32 rotr32(u32 x, int n)
{
    return (x >> n) | (x << (32 - n));
}

// Packs a state column with row 0 in the top byte; the tables, load32() and b0() to b3() all
// depend on this order.
constexpr u32 word(u8 b0, u8 b1, u8 b2, u8 b3)
{
    return (u32(b0) << 24) | (u32(b1) << 16) | (u32(b2) << 8) | u32(b3);
}

// The tables merge the byte substitution and column mixing of a round, so that an output column
// costs four lookups and XORs. Tables 1 to 3 hold the entries of table 0 rotated by one to three
// bytes, one table for each row.
struct Tables
{
    u8 S[256];
    u8 Si[256];
    u32 Te[4][256]; // SubBytes + MixColumns of a byte in row 0..3
    u32 Td[4][256]; // InvSubBytes + InvMixColumns
    u32 U[4][256];  // InvMixColumns alone, for the deciphering key schedule
    u8 rcon[30];
};

constexpr Tables makeTables()
{
    Tables t{};
    for (int x = 0; x < 256; ++x) {
        const u8 inv = ginv(u8(x));
        // The affine step of the S-box. For x = 1 the inverse is 1, its rotations XOR to 0x1f, and
        // 0x1f ^ 0x63 gives 0x7c.
        const u8 s = u8(inv ^ rotl8(inv, 1) ^ rotl8(inv, 2) ^ rotl8(inv, 3) ^ rotl8(inv, 4) ^ 0x63);
        t.S[x] = s;
        t.Si[s] = u8(x);
    }
    for (int x = 0; x < 256; ++x) {
        const u8 s = t.S[x];
        // The column that a byte in row 0 contributes after mixing. For x = 0, s is 0x63 and the
        // word is 0xc66363a5.
        const u32 te = word(gmul(s, 2), s, s, gmul(s, 3));
        const u8 b = u8(x);
        const u32 u = word(gmul(b, 14), gmul(b, 9), gmul(b, 13), gmul(b, 11));
        t.U[0][x] = u;
        t.Te[0][x] = te;
        for (int i = 1; i < 4; ++i) {
            t.Te[i][x] = rotr32(te, 8 * i);
            t.U[i][x] = rotr32(u, 8 * i);
        }
    }
    // Needs U and Si complete, hence a loop of its own after the other two.
    for (int x = 0; x < 256; ++x)
        for (int i = 0; i < 4; ++i)
            t.Td[i][x] = t.U[i][t.Si[x]];
    u8 r = 1;
    // The longest use is a 16-byte key with 32-byte blocks: 15 round keys of 8 words make 120
    // words, and the last multiple of 4 below that, 116, reads entry 28.
    for (int i = 0; i < 30; ++i) {
        t.rcon[i] = r;
        r = xtime(r);
    }
    return t;
}

// Being constexpr, the tables need no set-up at run time and can be checked by the assertions
// below.
constexpr Tables T = makeTables();

static_assert(T.S[0x00] == 0x63 && T.S[0x53] == 0xed && T.Si[0x63] == 0x00, "S-box");
static_assert(T.rcon[9] == 0x36 && T.rcon[29] == 0x91, "round constants");

inline u32 load32(const unsigned char *p)
{
    return word(p[0], p[1], p[2], p[3]);
}

inline void store32(unsigned char *p, u32 w)
{
    p[0] = u8(w >> 24);
    p[1] = u8(w >> 16);
    p[2] = u8(w >> 8);
    p[3] = u8(w);
}

inline u8 b0(u32 w) { return u8(w >> 24); }
inline u8 b1(u32 w) { return u8(w >> 16); }
inline u8 b2(u32 w) { return u8(w >> 8); }
inline u8 b3(u32 w) { return u8(w); }

inline u32 subWord(u32 w)
{
    return word(T.S[b0(w)], T.S[b1(w)], T.S[b2(w)], T.S[b3(w)]);
}

inline u32 invMixColumn(u32 w)
{
    return T.U[0][b0(w)] ^ T.U[1][b1(w)] ^ T.U[2][b2(w)] ^ T.U[3][b3(w)];
}

// ShiftRows offsets of rows 1..3 by number of columns.
inline void shiftOffsets(int columns, int &c1, int &c2, int &c3)
{
    c1 = 1;
    c2 = columns == 8 ? 3 : 2;
    c3 = columns == 8 ? 4 : 3;
}

// Sixteen characters, enough to fill up even an empty key. Changing them would make data ciphered
// under short keys unreadable.
const char KeyFiller[] = "qrstuvwxqrstuvwx";

} // namespace

AesCipher::AesCipher() = default;

// Brings a key of any length to 16 bytes: a 5-byte key gets 11 filler characters, and of a 20-byte
// key only the first 16 count.
AesCipher::AesCipher(const QByteArray &key)
{
    QByteArray normalised = key;
    if (normalised.size() < 16)
        normalised.append(KeyFiller, 16);
    normalised.truncate(16);
    const char zeroChain[16] = {};
    setUpKey(normalised.constData(), zeroChain, 16, 16);
}

// key must hold keyLen bytes and chainBytes, unless null, blockLen bytes. Rejected arguments
// return before anything is stored, so a key set up earlier stays in force.
void AesCipher::setUpKey(const char *key, const char *chainBytes, int keyLen, int blockLen)
{
    if (!key) {
        qDebug("Empty key");
        return;
    }
    if (keyLen != 16 && keyLen != 24 && keyLen != 32) {
        qDebug("Incorrect key length");
        return;
    }
    if (blockLen != 16 && blockLen != 24 && blockLen != 32) {
        qDebug("Incorrect block length");
        return;
    }
    keyLength = keyLen;
    blockSize = blockLen;
    if (chainBytes)
        std::memcpy(initialChain, chainBytes, size_t(blockSize));
    else
        std::memset(initialChain, 0, size_t(blockSize));
    std::memcpy(chain, initialChain, size_t(blockSize));

    const int nk = keyLength / 4;
    const int nb = blockSize / 4;
    // The larger of key and block decides: 16 and 16 bytes give 10 rounds, a 32-byte key or block
    // gives 14.
    rounds = std::max(nk, nb) + 6;
    for (int r = 0; r <= rounds; ++r)
        for (int c = 0; c < MaxColumns; ++c)
            encryptionKeys[r][c] = decryptionKeys[r][c] = 0;

    const auto *k = reinterpret_cast<const unsigned char *>(key);
    for (int i = 0; i < nk; ++i)
        keyWords[i] = load32(k + 4 * i);
    // Rolling window of the last nk words of the schedule.
    const int total = (rounds + 1) * nb;
    for (int j = 0; j < total; ++j) {
        u32 w;
        if (j < nk) {
            w = keyWords[j];
        } else {
            u32 temp = keyWords[(j - 1) % nk];
            // At each multiple of nk the previous word is rotated left by one byte (right by 24
            // bits), substituted and XORed with a round constant; the first use, j = nk, reads
            // entry 0. Keys of 32 bytes get an extra substitution halfway.
            if (j % nk == 0)
                temp = subWord(rotr32(temp, 24)) ^ (u32(T.rcon[j / nk - 1]) << 24);
            else if (nk > 6 && j % nk == 4)
                temp = subWord(temp);
            // Slot j % nk still holds word j - nk here: with nk = 4 and j = 5, slot 1 holds word
            // 1. Only then may it be overwritten.
            w = keyWords[j % nk] ^ temp;
            keyWords[j % nk] = w;
        }
        encryptionKeys[j / nb][j % nb] = w;
        // Deciphering uses the round keys in reverse, so those of round 0 land in the last row.
        decryptionKeys[rounds - j / nb][j % nb] = w;
    }
    // Td already contains the inverse column mixing, so the keys XORed after it must be mixed too.
    // The first and last round keys stay as they are, since no mixing takes place there.
    for (int r = 1; r < rounds; ++r)
        for (int c = 0; c < nb; ++c)
            decryptionKeys[r][c] = invMixColumn(decryptionKeys[r][c]);
    initialised = true;
}

// Fast path for 16-byte blocks with the column shifts written out. The input is read completely
// before the first store, so in and out may be the same buffer.
void AesCipher::encryptBlock16(const unsigned char *in, unsigned char *out) const
{
    const u32(*k)[MaxColumns] = encryptionKeys;
    u32 s0 = load32(in) ^ k[0][0];
    u32 s1 = load32(in + 4) ^ k[0][1];
    u32 s2 = load32(in + 8) ^ k[0][2];
    u32 s3 = load32(in + 12) ^ k[0][3];
    for (int r = 1; r < rounds; ++r) {
        // Row i comes from column i places further on, which is ShiftRows. All four new columns
        // are computed from the old state before any of it is replaced.
        const u32 t0 = T.Te[0][b0(s0)] ^ T.Te[1][b1(s1)] ^ T.Te[2][b2(s2)] ^ T.Te[3][b3(s3)] ^ k[r][0];
        const u32 t1 = T.Te[0][b0(s1)] ^ T.Te[1][b1(s2)] ^ T.Te[2][b2(s3)] ^ T.Te[3][b3(s0)] ^ k[r][1];
        const u32 t2 = T.Te[0][b0(s2)] ^ T.Te[1][b1(s3)] ^ T.Te[2][b2(s0)] ^ T.Te[3][b3(s1)] ^ k[r][2];
        const u32 t3 = T.Te[0][b0(s3)] ^ T.Te[1][b1(s0)] ^ T.Te[2][b2(s1)] ^ T.Te[3][b3(s2)] ^ k[r][3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    const int R = rounds;
    // The last round has no column mixing, so it uses the plain S-box instead of Te.
    store32(out, word(T.S[b0(s0)], T.S[b1(s1)], T.S[b2(s2)], T.S[b3(s3)]) ^ k[R][0]);
    store32(out + 4, word(T.S[b0(s1)], T.S[b1(s2)], T.S[b2(s3)], T.S[b3(s0)]) ^ k[R][1]);
    store32(out + 8, word(T.S[b0(s2)], T.S[b1(s3)], T.S[b2(s0)], T.S[b3(s1)]) ^ k[R][2]);
    store32(out + 12, word(T.S[b0(s3)], T.S[b1(s0)], T.S[b2(s1)], T.S[b3(s2)]) ^ k[R][3]);
}

// Mirrors encryptBlock16() with the inverse tables and the reversed keys. The rows shift the other
// way: column 0 takes its bytes from columns 0, 3, 2 and 1.
void AesCipher::decryptBlock16(const unsigned char *in, unsigned char *out) const
{
    const u32(*k)[MaxColumns] = decryptionKeys;
    u32 s0 = load32(in) ^ k[0][0];
    u32 s1 = load32(in + 4) ^ k[0][1];
    u32 s2 = load32(in + 8) ^ k[0][2];
    u32 s3 = load32(in + 12) ^ k[0][3];
    for (int r = 1; r < rounds; ++r) {
        const u32 t0 = T.Td[0][b0(s0)] ^ T.Td[1][b1(s3)] ^ T.Td[2][b2(s2)] ^ T.Td[3][b3(s1)] ^ k[r][0];
        const u32 t1 = T.Td[0][b0(s1)] ^ T.Td[1][b1(s0)] ^ T.Td[2][b2(s3)] ^ T.Td[3][b3(s2)] ^ k[r][1];
        const u32 t2 = T.Td[0][b0(s2)] ^ T.Td[1][b1(s1)] ^ T.Td[2][b2(s0)] ^ T.Td[3][b3(s3)] ^ k[r][2];
        const u32 t3 = T.Td[0][b0(s3)] ^ T.Td[1][b1(s2)] ^ T.Td[2][b2(s1)] ^ T.Td[3][b3(s0)] ^ k[r][3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    const int R = rounds;
    store32(out, word(T.Si[b0(s0)], T.Si[b1(s3)], T.Si[b2(s2)], T.Si[b3(s1)]) ^ k[R][0]);
    store32(out + 4, word(T.Si[b0(s1)], T.Si[b1(s0)], T.Si[b2(s3)], T.Si[b3(s2)]) ^ k[R][1]);
    store32(out + 8, word(T.Si[b0(s2)], T.Si[b1(s1)], T.Si[b2(s0)], T.Si[b3(s3)]) ^ k[R][2]);
    store32(out + 12, word(T.Si[b0(s3)], T.Si[b1(s2)], T.Si[b2(s1)], T.Si[b3(s0)]) ^ k[R][3]);
}

// Handles 24- and 32-byte blocks with computed column shifts. It works in member arrays, so one
// object must not run this from two threads at once.
void AesCipher::encryptBlockWide(const unsigned char *in, unsigned char *out)
{
    const int nb = blockSize / 4;
    int c1, c2, c3;
    shiftOffsets(nb, c1, c2, c3);
    for (int j = 0; j < nb; ++j)
        stateWords[j] = load32(in + 4 * j) ^ encryptionKeys[0][j];
    for (int r = 1; r < rounds; ++r) {
        for (int j = 0; j < nb; ++j)
            tempWords[j] = T.Te[0][b0(stateWords[j])] ^ T.Te[1][b1(stateWords[(j + c1) % nb])]
                           ^ T.Te[2][b2(stateWords[(j + c2) % nb])] ^ T.Te[3][b3(stateWords[(j + c3) % nb])]
                           ^ encryptionKeys[r][j];
        // The new state is built aside because each column still reads bytes from other columns of
        // the old one.
        std::memcpy(stateWords, tempWords, sizeof(u32) * size_t(nb));
    }
    for (int j = 0; j < nb; ++j)
        store32(out + 4 * j,
                word(T.S[b0(stateWords[j])], T.S[b1(stateWords[(j + c1) % nb])],
                     T.S[b2(stateWords[(j + c2) % nb])], T.S[b3(stateWords[(j + c3) % nb])])
                    ^ encryptionKeys[rounds][j]);
}

void AesCipher::decryptBlockWide(const unsigned char *in, unsigned char *out)
{
    const int nb = blockSize / 4;
    int c1, c2, c3;
    shiftOffsets(nb, c1, c2, c3);
    // Row i shifts right by Ci: it takes its byte from column j - Ci.
    c1 = nb - c1;
    // Adding nb - Ci modulo nb steps back by Ci without a negative index: for 8 columns the shifts
    // 1, 3 and 4 become 7, 5 and 4.
    c2 = nb - c2;
    c3 = nb - c3;
    for (int j = 0; j < nb; ++j)
        stateWords[j] = load32(in + 4 * j) ^ decryptionKeys[0][j];
    for (int r = 1; r < rounds; ++r) {
        for (int j = 0; j < nb; ++j)
            tempWords[j] = T.Td[0][b0(stateWords[j])] ^ T.Td[1][b1(stateWords[(j + c1) % nb])]
                           ^ T.Td[2][b2(stateWords[(j + c2) % nb])] ^ T.Td[3][b3(stateWords[(j + c3) % nb])]
                           ^ decryptionKeys[r][j];
        std::memcpy(stateWords, tempWords, sizeof(u32) * size_t(nb));
    }
    for (int j = 0; j < nb; ++j)
        store32(out + 4 * j,
                word(T.Si[b0(stateWords[j])], T.Si[b1(stateWords[(j + c1) % nb])],
                     T.Si[b2(stateWords[(j + c2) % nb])], T.Si[b3(stateWords[(j + c3) % nb])])
                    ^ decryptionKeys[rounds][j]);
}

// Without a key it only logs and leaves out unwritten, so the caller gets no sign of failure.
void AesCipher::encryptBlock(const char *in, char *out)
{
    if (!initialised) {
        qDebug("Object not Initialized");
        return;
    }
    const auto *src = reinterpret_cast<const unsigned char *>(in);
    auto *dst = reinterpret_cast<unsigned char *>(out);
    if (blockSize == 16)
        encryptBlock16(src, dst);
    else
        encryptBlockWide(src, dst);
}

void AesCipher::decryptBlock(const char *in, char *out)
{
    if (!initialised) {
        qDebug("Object not Initialized");
        return;
    }
    const auto *src = reinterpret_cast<const unsigned char *>(in);
    auto *dst = reinterpret_cast<unsigned char *>(out);
    if (blockSize == 16)
        decryptBlock16(src, dst);
    else
        decryptBlockWide(src, dst);
}

// n must be a non-zero multiple of the block size, otherwise nothing is written. The chain stays
// in the object, so two CBC calls of 16 bytes give the same result as one of 32.
void AesCipher::encrypt(const char *in, char *out, unsigned n, int mode)
{
    if (!initialised) {
        qDebug("Object not Initialized");
        return;
    }
    if (n == 0 || n % unsigned(blockSize) != 0) {
        qDebug("Data not multiple of Block Size");
        return;
    }
    const unsigned blocks = n / unsigned(blockSize);
    const auto bs = size_t(blockSize);
    char buffer[MaxBlockSize];
    for (unsigned b = 0; b < blocks; ++b) {
        const char *src = in + size_t(b) * bs;
        char *dst = out + size_t(b) * bs;
        switch (mode) {
        // CBC: the plain block is mixed into the chain, and the ciphered result is both the output
        // and the next chain.
        case CBC:
            for (size_t i = 0; i < bs; ++i)
                chain[i] ^= u8(src[i]);
            encryptBlock(reinterpret_cast<const char *>(chain), dst);
            std::memcpy(chain, dst, bs);
            break;
        // CFB over whole blocks: the ciphered chain masks the plain block, and the masked block
        // becomes the next chain.
        case CFB:
            encryptBlock(reinterpret_cast<const char *>(chain), buffer);
            for (size_t i = 0; i < bs; ++i)
                dst[i] = char(u8(buffer[i]) ^ u8(src[i]));
            std::memcpy(chain, dst, bs);
            break;
        default:
            encryptBlock(src, dst);
            break;
        }
    }
}

// The chain has to be the one that encryption started from. After encrypt() on the same object it
// holds the last cipher block instead; setUpKey() sets it anew.
void AesCipher::decrypt(const char *in, char *out, unsigned n, int mode)
{
    if (!initialised) {
        qDebug("Object not Initialized");
        return;
    }
    if (n == 0 || n % unsigned(blockSize) != 0) {
        qDebug("Data not multiple of Block Size");
        return;
    }
    const unsigned blocks = n / unsigned(blockSize);
    const auto bs = size_t(blockSize);
    char buffer[MaxBlockSize];
    for (unsigned b = 0; b < blocks; ++b) {
        const char *src = in + size_t(b) * bs;
        char *dst = out + size_t(b) * bs;
        // in and out may be the same buffer: keep the cipher block first.
        char cipherBlock[MaxBlockSize];
        std::memcpy(cipherBlock, src, bs);
        switch (mode) {
        case CBC:
            decryptBlock(cipherBlock, buffer);
            for (size_t i = 0; i < bs; ++i)
                dst[i] = char(u8(buffer[i]) ^ chain[i]);
            std::memcpy(chain, cipherBlock, bs);
            break;
        // CFB enciphers the chain in this direction too, because the same mask has to be produced
        // again to cancel it.
        case CFB:
            encryptBlock(reinterpret_cast<const char *>(chain), buffer);
            for (size_t i = 0; i < bs; ++i)
                dst[i] = char(u8(buffer[i]) ^ u8(cipherBlock[i]));
            std::memcpy(chain, cipherBlock, bs);
            break;
        default:
            decryptBlock(cipherBlock, dst);
            break;
        }
    }
}

// Opens and closes both devices itself. When encrypting, a short last block is filled with blanks:
// with 16-byte blocks, 20 bytes become 32. The fill length is not recorded, so decrypting returns
// those blanks as well, and an empty input gives an empty output.
bool AesCipher::transformDevice(QIODevice *input, QIODevice *output, bool encrypting)
{
    if (!initialised)
        return false;
    if (!input->open(QIODevice::ReadOnly))
        return false;
    if (!output->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        input->close();
        return false;
    }
    char inBuffer[4096];
    char outBuffer[4096];
    bool written = true;
    for (;;) {
        const qint64 got = input->read(inBuffer, blockSize);
        if (got <= 0)
            break;
        if (got < blockSize)
            std::memset(inBuffer + got, encrypting ? ' ' : '\0', size_t(blockSize - got));
        if (encrypting)
            encryptBlock(inBuffer, outBuffer);
        else
            decryptBlock(inBuffer, outBuffer);
        if (output->write(outBuffer, blockSize) != blockSize) {
            written = false;
            break;
        }
    }
    // A file keeps what it could not write in its buffer until now.
    if (auto *file = qobject_cast<QFileDevice *>(output))
        written = file->flush() && written;
    input->close();
    output->close();
    return written;
}

bool AesCipher::encryptDevice(QIODevice *input, QIODevice *output)
{
    return transformDevice(input, output, true);
}

bool AesCipher::decryptDevice(QIODevice *input, QIODevice *output)
{
    return transformDevice(input, output, false);
}

bool AesCipher::encryptFile(const QString &sourcePath, const QString &targetPath)
{
    QFile source(sourcePath);
    QFile target(targetPath);
    return encryptDevice(&source, &target);
}

bool AesCipher::decryptFile(const QString &sourcePath, const QString &targetPath)
{
    QFile source(sourcePath);
    QFile target(targetPath);
    return decryptDevice(&source, &target);
}

// The blanks that filled the last block are still at the end of the result. An empty array can
// mean a failure as well as an empty file.
QByteArray AesCipher::decryptFileToBytes(const QString &path)
{
    QFile source(path);
    QBuffer target;
    if (!decryptDevice(&source, &target))
        return QByteArray();
    return target.data();
}

// The text is ciphered as UTF-8 and filled up to whole blocks, so the result is usually longer
// than the text.
QByteArray AesCipher::encryptString(const QString &text)
{
    if (text.isEmpty())
        return QByteArray("");
    QBuffer plain;
    plain.setData(text.toUtf8());
    QBuffer cipher;
    encryptDevice(&plain, &cipher);
    return cipher.data();
}

QString AesCipher::decryptToString(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    QBuffer cipher;
    cipher.setData(bytes);
    QBuffer plain;
    decryptDevice(&cipher, &plain);
    const QByteArray &data = plain.data();
    qsizetype end = data.size();
    // Cuts off the fill of the last block. Blanks that belonged to the end of the text go with it:
    // "a " comes back as "a".
    while (end > 0 && (data.at(end - 1) == ' ' || data.at(end - 1) == '\0'))
        --end;
    return QString::fromUtf8(data.constData(), end);
}

// Keeps the base within the 2 to 36 that Qt's number conversions accept; too large becomes 36, too
// small becomes 10.
static int clampBase(int base)
{
    if (base > 36)
        return 36;
    if (base < 2)
        return 10;
    return base;
}

QString AesCipher::bytesToText(const QByteArray &bytes, int base)
{
    base = clampBase(base);
    QString text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const QString piece = QString::number(uint(u8(c)), base);
        // Two digits per byte are what textToBytes() reads back: 10 in base 16 is written "0a".
        // This holds from base 16 up; in base 10 the byte 200 takes three digits.
        if (piece.size() == 1)
            text += QLatin1Char('0');
        text += piece;
    }
    return text;
}

QString AesCipher::bytesToHex(const QByteArray &bytes)
{
    return bytesToText(bytes, 16);
}

// Reads two digits at a time; a single last digit counts as a byte, so "abc" in base 16 gives 0xab
// and 0x0c. Pairs that are no number are left out, which shortens the result.
QByteArray AesCipher::textToBytes(const QString &text, int base)
{
    base = clampBase(base);
    QByteArray bytes;
    bytes.reserve(text.size() / 2 + 1);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        bool ok = false;
        const uint value = QStringView(text).mid(i, 2).toUInt(&ok, base);
        // In high bases a pair can exceed a byte and only the low 8 bits stay: "zz" in base 36 is
        // 1295 and gives 15.
        if (ok)
            bytes.append(char(value & 0xff));
    }
    return bytes;
}

QByteArray AesCipher::hexToBytes(const QString &text)
{
    return textToBytes(text, 16);
}
