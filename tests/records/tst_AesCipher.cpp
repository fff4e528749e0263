#include "records/AesCipher.h"
#include "support/FileBytes.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <vector>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray encryptBlocks(AesCipher &cipher, const QByteArray &in, int mode)
{
    QByteArray out(in.size(), '\0');
    cipher.encrypt(in.constData(), out.data(), unsigned(in.size()), mode);
    return out;
}

QByteArray decryptBlocks(AesCipher &cipher, const QByteArray &in, int mode)
{
    QByteArray out(in.size(), '\0');
    cipher.decrypt(in.constData(), out.data(), unsigned(in.size()), mode);
    return out;
}

// Plain byte-by-byte Rijndael straight from its definition, to check the
// table-driven cipher on the block sizes that have no published vectors.
class ReferenceRijndael
{
public:
    ReferenceRijndael(const QByteArray &key, int blockSize)
        : nk(int(key.size()) / 4), nb(blockSize / 4), rounds(std::max(nk, nb) + 6)
    {
        for (int x = 0; x < 256; ++x) {
            uint8_t inv = 0;
            for (int y = 1; y < 256 && x; ++y)
                if (mul(uint8_t(x), uint8_t(y)) == 1)
                    inv = uint8_t(y);
            uint8_t s = 0x63;
            for (int i = 0; i < 5; ++i)
                s ^= uint8_t((inv << i) | (inv >> (8 - i)));
            sbox[x] = s;
            inverse[s] = uint8_t(x);
        }
        w.resize(size_t((rounds + 1) * nb));
        uint8_t rc = 1;
        for (int i = 0; i < int(w.size()); ++i) {
            if (i < nk) {
                for (int b = 0; b < 4; ++b)
                    w[i][b] = uint8_t(key[4 * i + b]);
                continue;
            }
            std::array<uint8_t, 4> temp = w[i - 1];
            if (i % nk == 0) {
                temp = {sbox[temp[1]], sbox[temp[2]], sbox[temp[3]], sbox[temp[0]]};
                temp[0] ^= rc;
                rc = mul(rc, 2);
            } else if (nk > 6 && i % nk == 4) {
                for (auto &b : temp)
                    b = sbox[b];
            }
            for (int b = 0; b < 4; ++b)
                w[i][b] = uint8_t(w[i - nk][b] ^ temp[b]);
        }
    }

    QByteArray encrypt(const QByteArray &in) const
    {
        State s = load(in);
        addRoundKey(s, 0);
        for (int round = 1; round <= rounds; ++round) {
            for (auto &row : s)
                for (int c = 0; c < nb; ++c)
                    row[c] = sbox[row[c]];
            shiftRows(s, false);
            if (round != rounds)
                mixColumns(s, {2, 3, 1, 1});
            addRoundKey(s, round);
        }
        return store(s);
    }

    QByteArray decrypt(const QByteArray &in) const
    {
        State s = load(in);
        addRoundKey(s, rounds);
        for (int round = rounds - 1; round >= 0; --round) {
            shiftRows(s, true);
            for (auto &row : s)
                for (int c = 0; c < nb; ++c)
                    row[c] = inverse[row[c]];
            addRoundKey(s, round);
            if (round != 0)
                mixColumns(s, {14, 11, 13, 9});
        }
        return store(s);
    }

private:
    using State = std::array<std::array<uint8_t, 8>, 4>;

    static uint8_t mul(uint8_t a, uint8_t b)
    {
        uint8_t r = 0;
        for (; b; b >>= 1) {
            if (b & 1)
                r ^= a;
            a = uint8_t((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        }
        return r;
    }

    State load(const QByteArray &in) const
    {
        State s{};
        for (int c = 0; c < nb; ++c)
            for (int r = 0; r < 4; ++r)
                s[r][c] = uint8_t(in[4 * c + r]);
        return s;
    }

    QByteArray store(const State &s) const
    {
        QByteArray out(4 * nb, '\0');
        for (int c = 0; c < nb; ++c)
            for (int r = 0; r < 4; ++r)
                out[4 * c + r] = char(s[r][c]);
        return out;
    }

    void addRoundKey(State &s, int round) const
    {
        for (int c = 0; c < nb; ++c)
            for (int r = 0; r < 4; ++r)
                s[r][c] ^= w[size_t(round * nb + c)][r];
    }

    void shiftRows(State &s, bool inverted) const
    {
        const int offsets[4] = {0, 1, nb == 8 ? 3 : 2, nb == 8 ? 4 : 3};
        for (int r = 1; r < 4; ++r) {
            const std::array<uint8_t, 8> row = s[r];
            for (int c = 0; c < nb; ++c)
                s[r][c] = inverted ? row[(c - offsets[r] + nb) % nb] : row[(c + offsets[r]) % nb];
        }
    }

    static void mixColumns(State &s, std::array<uint8_t, 4> m)
    {
        for (int c = 0; c < 8; ++c) {
            const uint8_t a[4] = {s[0][c], s[1][c], s[2][c], s[3][c]};
            for (int r = 0; r < 4; ++r)
                s[r][c] = mul(a[0], m[(4 - r) % 4]) ^ mul(a[1], m[(5 - r) % 4]) ^ mul(a[2], m[(6 - r) % 4])
                          ^ mul(a[3], m[(7 - r) % 4]);
        }
    }

    int nk;
    int nb;
    int rounds;
    uint8_t sbox[256] = {};
    uint8_t inverse[256] = {};
    std::vector<std::array<uint8_t, 4>> w;
};

// Vectors of FIPS-197 appendix C and NIST SP 800-38A (F.1.1, F.2.1, F.3.13).
const char *const Fips197Plain = "00112233445566778899aabbccddeeff";
const char *const NistKey = "2b7e151628aed2a6abf7158809cf4f3c";
const char *const NistIv = "000102030405060708090a0b0c0d0e0f";
const char *const NistPlain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                              "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

} // namespace

class TestAesCipher : public QObject
{
    Q_OBJECT

private slots:
    void fips197_data();
    void fips197();
    void chainedModes_data();
    void chainedModes();
    void chainCarriesOverCalls();
    void rijndaelBlockSizes_data();
    void rijndaelBlockSizes();
    void keyNormalisation_data();
    void keyNormalisation();
    void refusals();
    void stringPadding();
    void decryptToStringKeepsInnerBlanks_data();
    void decryptToStringKeepsInnerBlanks();
    void decryptDevicePadsWithZeros();
    void dataFiles();
    void textForm_data();
    void textForm();
};

void TestAesCipher::fips197_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("AES-128") << hex("000102030405060708090a0b0c0d0e0f") << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("AES-192") << hex("000102030405060708090a0b0c0d0e0f1011121314151617")
                             << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("AES-256") << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                             << hex("8ea2b7ca516745bfeafc49904b496089");
}

void TestAesCipher::fips197()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    const QByteArray plain = hex(Fips197Plain);
    const char chain[16] = {};
    AesCipher aes;
    aes.setUpKey(key.constData(), chain, int(key.size()), 16);
    QByteArray out(16, '\0');
    aes.encryptBlock(plain.constData(), out.data());
    QCOMPARE(out.toHex(), cipher.toHex());
    aes.decryptBlock(cipher.constData(), out.data());
    QCOMPARE(out.toHex(), plain.toHex());

    // The reference used for the wider blocks agrees with the published vectors.
    ReferenceRijndael reference(key, 16);
    QCOMPARE(reference.encrypt(plain).toHex(), cipher.toHex());
    QCOMPARE(reference.decrypt(cipher).toHex(), plain.toHex());
}

void TestAesCipher::chainedModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("ECB") << int(AesCipher::ECB)
                         << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                                "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
    QTest::newRow("CBC") << int(AesCipher::CBC)
                         << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    QTest::newRow("CFB") << int(AesCipher::CFB)
                         << hex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                                "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6");
    // Unknown modes behave as ECB.
    QTest::newRow("mode 7") << 7
                            << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                                   "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
}

void TestAesCipher::chainedModes()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, cipher);
    const QByteArray key = hex(NistKey);
    const QByteArray iv = hex(NistIv);
    const QByteArray plain = hex(NistPlain);

    AesCipher encryptor;
    encryptor.setUpKey(key.constData(), iv.constData(), 16, 16);
    QCOMPARE(encryptBlocks(encryptor, plain, mode).toHex(), cipher.toHex());

    AesCipher decryptor;
    decryptor.setUpKey(key.constData(), iv.constData(), 16, 16);
    QCOMPARE(decryptBlocks(decryptor, cipher, mode).toHex(), plain.toHex());

    // In place, as callers may pass one buffer for both.
    AesCipher inPlace;
    inPlace.setUpKey(key.constData(), iv.constData(), 16, 16);
    QByteArray buffer = cipher;
    inPlace.decrypt(buffer.constData(), buffer.data(), unsigned(buffer.size()), mode);
    QCOMPARE(buffer.toHex(), plain.toHex());
}

void TestAesCipher::chainCarriesOverCalls()
{
    const QByteArray key = hex(NistKey);
    const QByteArray iv = hex(NistIv);
    const QByteArray plain = hex(NistPlain).left(32);
    for (int mode : {int(AesCipher::CBC), int(AesCipher::CFB)}) {
        AesCipher whole;
        whole.setUpKey(key.constData(), iv.constData(), 16, 16);
        const QByteArray once = encryptBlocks(whole, plain, mode);

        AesCipher split;
        split.setUpKey(key.constData(), iv.constData(), 16, 16);
        QByteArray twice = encryptBlocks(split, plain.left(16), mode);
        twice += encryptBlocks(split, plain.mid(16), mode);
        QCOMPARE(twice.toHex(), once.toHex());

        // A new key set-up starts the chain again.
        split.setUpKey(key.constData(), iv.constData(), 16, 16);
        QCOMPARE(encryptBlocks(split, plain, mode).toHex(), once.toHex());
    }
}

void TestAesCipher::rijndaelBlockSizes_data()
{
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("blockSize");
    for (int k : {16, 24, 32})
        for (int b : {16, 24, 32})
            QTest::addRow("key %d block %d", k, b) << k << b;
}

void TestAesCipher::rijndaelBlockSizes()
{
    QFETCH(int, keyLength);
    QFETCH(int, blockSize);
    QRandomGenerator random(uint(keyLength * 100 + blockSize));
    for (int round = 0; round < 20; ++round) {
        QByteArray key(keyLength, '\0');
        QByteArray block(blockSize, '\0');
        for (char &c : key)
            c = char(random.bounded(256));
        for (char &c : block)
            c = char(random.bounded(256));
        const QByteArray chain(blockSize, '\0');
        AesCipher aes;
        aes.setUpKey(key.constData(), chain.constData(), keyLength, blockSize);
        ReferenceRijndael reference(key, blockSize);
        QByteArray out(blockSize, '\0');
        aes.encryptBlock(block.constData(), out.data());
        QCOMPARE(out.toHex(), reference.encrypt(block).toHex());
        QByteArray back(blockSize, '\0');
        aes.decryptBlock(out.constData(), back.data());
        QCOMPARE(back.toHex(), block.toHex());
    }
}

void TestAesCipher::keyNormalisation_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("effective");
    QTest::newRow("5 bytes") << QByteArray("abcde") << QByteArray("abcdeqrstuvwxqrs");
    QTest::newRow("empty") << QByteArray() << QByteArray("qrstuvwxqrstuvwx");
    QTest::newRow("16 bytes") << QByteArray("0123456789abcdef") << QByteArray("0123456789abcdef");
    QTest::newRow("20 bytes") << QByteArray("0123456789abcdefWXYZ") << QByteArray("0123456789abcdef");
    QTest::newRow("latin-1 bytes") << QByteArray("\xA7Qm") << QByteArray("\xA7Qmqrstuvwxqrstu");
}

void TestAesCipher::keyNormalisation()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, effective);
    QCOMPARE(effective.size(), 16);
    AesCipher normalised(key);
    AesCipher explicitKey;
    const char chain[16] = {};
    explicitKey.setUpKey(effective.constData(), chain, 16, 16);
    const QByteArray plain = hex(Fips197Plain);
    QByteArray a(16, '\0');
    QByteArray b(16, '\0');
    normalised.encryptBlock(plain.constData(), a.data());
    explicitKey.encryptBlock(plain.constData(), b.data());
    QCOMPARE(a.toHex(), b.toHex());
}

void TestAesCipher::refusals()
{
    const QByteArray key = hex(NistKey);
    const char chain[32] = {};
    AesCipher aes;
    QTest::ignoreMessage(QtDebugMsg, "Empty key");
    aes.setUpKey(nullptr, chain, 16, 16);
    QTest::ignoreMessage(QtDebugMsg, "Incorrect key length");
    aes.setUpKey(key.constData(), chain, 20, 16);
    QTest::ignoreMessage(QtDebugMsg, "Incorrect block length");
    aes.setUpKey(key.constData(), chain, 16, 8);

    // Still not initialised after the failed set-ups: nothing is written.
    const QByteArray in(32, 'x');
    QByteArray out(32, '-');
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtDebugMsg, "Object not Initialized");
    aes.encryptBlock(in.constData(), out.data());
    aes.decryptBlock(in.constData(), out.data());
    aes.encrypt(in.constData(), out.data(), 32, AesCipher::ECB);
    aes.decrypt(in.constData(), out.data(), 32, AesCipher::CBC);
    QCOMPARE(out, QByteArray(32, '-'));

    QBuffer input;
    input.setData("some bytes");
    QBuffer output;
    QVERIFY(!aes.encryptDevice(&input, &output));
    QVERIFY(!aes.decryptDevice(&input, &output));
    QVERIFY(aes.encryptString(QStringLiteral("secret")).isEmpty());

    AesCipher ready(key);
    QTest::ignoreMessage(QtDebugMsg, "Data not multiple of Block Size");
    ready.encrypt(in.constData(), out.data(), 0, AesCipher::ECB);
    QTest::ignoreMessage(QtDebugMsg, "Data not multiple of Block Size");
    ready.encrypt(in.constData(), out.data(), 20, AesCipher::ECB);
    QTest::ignoreMessage(QtDebugMsg, "Data not multiple of Block Size");
    ready.decrypt(in.constData(), out.data(), 20, AesCipher::CBC);
    QCOMPARE(out, QByteArray(32, '-'));
}

void TestAesCipher::stringPadding()
{
    AesCipher aes(QByteArray("key"));
    QCOMPARE(aes.encryptString(QString()).size(), 0);
    QCOMPARE(aes.encryptString(QStringLiteral("0123456789abcdef")).size(), 16);
    // Two bytes a letter in UTF-8: 16 bytes from 8 letters.
    QCOMPARE(aes.encryptString(QStringLiteral("éééééééé")).size(), 16);

    const QByteArray cipher = aes.encryptString(QStringLiteral("0123456789abcdefg"));
    QCOMPARE(cipher.size(), 32);
    QByteArray second(16, '\0');
    aes.decryptBlock(cipher.constData() + 16, second.data());
    QCOMPARE(second, QByteArray("g") + QByteArray(15, ' '));
    QCOMPARE(aes.decryptToString(cipher), QStringLiteral("0123456789abcdefg"));
}

void TestAesCipher::decryptToStringKeepsInnerBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inner runs") << QStringLiteral("a  b") << QStringLiteral("a  b");
    QTest::newRow("blank, letter, two blanks, letter, blank") << QStringLiteral(" a  b ") << QStringLiteral(" a  b");
    QTest::newRow("tab and line feed inside") << QStringLiteral("p\tq\nr") << QStringLiteral("p\tq\nr");
    QTest::newRow("leading blanks") << QStringLiteral("   x") << QStringLiteral("   x");
    QTest::newRow("trailing blanks are padding") << QStringLiteral("x   ") << QStringLiteral("x");
    QTest::newRow("exactly one block") << QStringLiteral("0123456789 bcdef") << QStringLiteral("0123456789 bcdef");
    QTest::newRow("non-ASCII") << QStringLiteral("mot de passe ç€😀") << QStringLiteral("mot de passe ç€😀");
}

void TestAesCipher::decryptToStringKeepsInnerBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    AesCipher aes(QByteArray("another key"));
    QCOMPARE(aes.decryptToString(aes.encryptString(text)), expected);
}

void TestAesCipher::decryptDevicePadsWithZeros()
{
    AesCipher aes(QByteArray("k"));
    QByteArray in(20, '\0');
    for (int i = 0; i < 20; ++i)
        in[i] = char(i * 13);
    QBuffer input;
    input.setData(in);
    QBuffer output;
    QVERIFY(aes.decryptDevice(&input, &output));
    const QByteArray out = output.data();
    QCOMPARE(out.size(), 32);
    // The second block is the deciphering of 4 input bytes and 12 zeros.
    const QByteArray lastBlock = in.mid(16) + QByteArray(12, '\0');
    QByteArray expected(16, '\0');
    aes.decryptBlock(lastBlock.constData(), expected.data());
    QCOMPARE(out.mid(16).toHex(), expected.toHex());

    // A full last block gets no padding block; empty input gives empty output.
    input.setData(in.left(16));
    QVERIFY(aes.encryptDevice(&input, &output));
    QCOMPARE(output.data().size(), 16);
    input.setData(QByteArray());
    QVERIFY(aes.encryptDevice(&input, &output));
    QCOMPARE(output.data().size(), 0);
}

void TestAesCipher::dataFiles()
{
    // service.aes was enciphered by another AES implementation from service.txt
    // padded with blanks, under the key "counterkey" completed with the filler.
    const QString plainPath = QStringLiteral(QV_TEST_DATA "/service.txt");
    const QString cipherPath = QStringLiteral(QV_TEST_DATA "/service.aes");
    const QByteArray plain = fileBytes(plainPath);
    const QByteArray cipher = fileBytes(cipherPath);
    QCOMPARE(plain.size(), 67);
    QCOMPARE(cipher.size(), 80);

    AesCipher aes(QByteArray("counterkey"));
    QCOMPARE(aes.decryptFileToBytes(cipherPath), plain + QByteArray(13, ' '));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString enciphered = dir.filePath(QStringLiteral("out.aes"));
    QVERIFY(aes.encryptFile(plainPath, enciphered));
    QCOMPARE(fileBytes(enciphered).toHex(), cipher.toHex());
    const QString deciphered = dir.filePath(QStringLiteral("out.txt"));
    QVERIFY(aes.decryptFile(enciphered, deciphered));
    QCOMPARE(fileBytes(deciphered), plain + QByteArray(13, ' '));

    const QString missing = dir.filePath(QStringLiteral("missing"));
    const QString target = dir.filePath(QStringLiteral("never"));
    QVERIFY(!aes.encryptFile(missing, target));
    QVERIFY(!QFile::exists(target));
    QVERIFY(aes.decryptFileToBytes(missing).isEmpty());
    // A target that cannot take the bytes is a failure, not a short file.
    if (QFile::exists(QStringLiteral("/dev/full")))
        QVERIFY(!aes.encryptFile(plainPath, QStringLiteral("/dev/full")));
}

void TestAesCipher::textForm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("text");
    QTest::newRow("hex") << QByteArray("\x00\x0f\xff", 3) << 16 << QStringLiteral("000fff");
    QTest::newRow("decimal") << QByteArray("\x05\xff", 2) << 10 << QStringLiteral("05255");
    QTest::newRow("base 40 is 36") << QByteArray("\x0a\xff", 2) << 40 << QStringLiteral("0a73");
    QTest::newRow("empty") << QByteArray() << 16 << QString();
}

void TestAesCipher::textForm()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, base);
    QFETCH(QString, text);
    QCOMPARE(AesCipher::bytesToText(bytes, base), text);
    if (base == 16) {
        QCOMPARE(AesCipher::bytesToHex(bytes), text);
        QCOMPARE(AesCipher::hexToBytes(text), bytes);
        QCOMPARE(AesCipher::hexToBytes(text.toUpper()), bytes);
    }
    // Pieces that do not read are skipped; an odd last character reads alone.
    QCOMPARE(AesCipher::hexToBytes(QStringLiteral("0FzZ7")), QByteArray("\x0f\x07", 2));
    QCOMPARE(AesCipher::textToBytes(QStringLiteral("zz"), 36), QByteArray(1, char(1295 & 0xff)));
}

QV_TEST_GUILESS_MAIN(TestAesCipher)
#include "tst_AesCipher.moc"
