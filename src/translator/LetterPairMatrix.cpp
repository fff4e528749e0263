/*
 * Scores how alike two texts are by the neighbouring letter classes they share, and ranks existing
 * translations by that score. buildPairSet turns a text into a 20 by 20 bit matrix, and score
 * compares two such matrices together with the text lengths. LetterPairMatrix keeps one matrix for
 * repeated use, while textSimilarity builds both afresh for each call. The two search functions at
 * the end feed their scores to a GuessRanking, which does the sorting, limiting and dropping of
 * duplicates.
 */
#include "translator/LetterPairMatrix.h"

#include "translator/MessageModel.h"
#include "translator/TranslationCatalog.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>

// Bytes 0x80 to 0xFF repeat the classes of the bytes 0x80 lower.
const unsigned char letterClassTable[256] = {
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  2,  6,  7, 10, 12, 15, 19,  2,  6,  7, 10, 12, 15, 19,  0,
     1,  3,  4,  5,  8,  9, 11, 13, 14, 16,  2,  6,  7, 10, 12, 15,
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  6, 10, 11, 12, 13, 14,
    15, 12, 16, 17, 18, 19,  2, 10, 15,  7, 19,  2,  6,  7, 10,  0,
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  6, 10, 11, 12, 13, 14,
    15, 12, 16, 17, 18, 19,  2, 10, 15,  7, 19,  2,  6,  7, 10,  0,

     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
     0,  2,  6,  7, 10, 12, 15, 19,  2,  6,  7, 10, 12, 15, 19,  0,
     1,  3,  4,  5,  8,  9, 11, 13, 14, 16,  2,  6,  7, 10, 12, 15,
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  6, 10, 11, 12, 13, 14,
    15, 12, 16, 17, 18, 19,  2, 10, 15,  7, 19,  2,  6,  7, 10,  0,
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  6, 10, 11, 12, 13, 14,
    15, 12, 16, 17, 18, 19,  2, 10, 15,  7, 19,  2,  6,  7, 10,  0,
};

namespace {

// One bit for each of the 20 * 20 = 400 ordered class pairs, so 400 / 8 = 50 bytes.
constexpr int pairBytes = 50;
// Two spare bytes after the 400 cells, always clear.
constexpr int bufferBytes = 52;

// Fills bits with the pairs of the bytes up to the first NUL, the start of the text counting
// as a byte of class 0.
void buildPairSet(const char *text, unsigned char *bits)
{
    // Cleared before the null test, so that a null text yields an empty set and not uninitialised
    // bits.
    std::memset(bits, 0, bufferBytes);
    if (!text)
        return;
    int previous = 0;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c) {
        const int current = letterClassTable[*c];
        // For "ab" the classes are 1 and 2: the first step sets cell 0 + 20 * 1 = 20 (byte 2, bit
        // 4), the second cell 1 + 20 * 2 = 41 (byte 5, bit 1). The highest cell, 19 + 20 * 19 =
        // 399, is still in byte 49. A pair that occurs again sets the same bit, so repeats do not
        // count.
        const int cell = previous + 20 * current;
        bits[cell / 8] |= static_cast<unsigned char>(1u << (cell % 8));
        previous = current;
    }
}

int bitCount(unsigned int byte)
{
    int count = 0;
    // Each round clears the lowest set bit, so the loop runs once per set bit.
    for (; byte; byte &= byte - 1)
        ++count;
    return count;
}

int score(const unsigned char *a, const unsigned char *b, int lengthDifference)
{
    int common = 0;
    int all = 0;
    for (int i = 0; i < pairBytes; ++i) {
        common += bitCount(a[i] & b[i]);
        all += bitCount(a[i] | b[i]);
    }
    // The added ones keep the divisor above zero and let two empty texts score 1024. "ab" against
    // "a" shares 1 of 2 pairs and differs by 1 in length: 2 * 1024 / (2 + 2 + 1) = 409.
    return ((common + 1) * 1024) / (all + 2 * lengthDifference + 1);
}

} // namespace

LetterPairMatrix::LetterPairMatrix(const QString &text)
    : pairBits(new unsigned char[bufferBytes])
    , length(int(text.length()))
{
    buildPairSet(text.toLatin1().constData(), pairBits);
}

LetterPairMatrix::~LetterPairMatrix()
{
    delete[] pairBits;
}

int LetterPairMatrix::similarity(const QString &text) const
{
    unsigned char bits[bufferBytes];
    buildPairSet(text.toLatin1().constData(), bits);
    return score(pairBits, bits, std::abs(length - int(text.length())));
}

int textSimilarity(const QString &text, const char *latin1)
{
    unsigned char textBits[bufferBytes];
    unsigned char stringBits[bufferBytes];
    buildPairSet(text.toLatin1().constData(), textBits);
    buildPairSet(latin1, stringBits);
    // A null string counts as empty here as in buildPairSet; strlen must not be given null.
    const int bytes = latin1 ? int(std::strlen(latin1)) : 0;
    return score(textBits, stringBits, std::abs(int(text.length()) - bytes));
}

GuessRanking::GuessRanking(int maximum)
    : m_maximum(maximum)
{
}

void GuessRanking::offer(const QString &source, const QString &translation, int score)
{
    // The last candidate goes before the duplicate test: a duplicate that beats it still
    // pushes it out without taking its place.
    if (m_maximum > 0 && m_candidates.size() == m_maximum && m_scores.last() < score) {
        m_candidates.removeLast();
        m_scores.removeLast();
    }
    // Also turns everything away when the maximum is zero or negative.
    if (m_candidates.size() >= m_maximum || score < threshold)
        return;
    // Stops at the first lower score, so the new candidate lands behind those of equal score. Both
    // lists are changed at the same position and must stay parallel.
    int position = 0;
    for (; position < m_candidates.size(); ++position) {
        if (m_scores.at(position) < score)
            break;
        if (m_scores.at(position) == score && m_candidates.at(position).source == source
            && m_candidates.at(position).translation == translation)
            return;
    }
    m_candidates.insert(position, GuessCandidate{ source, translation });
    m_scores.insert(position, score);
}

QList<GuessCandidate> similarCandidates(const TranslationCatalog &catalog, const char *latin1, int maximum)
{
    GuessRanking ranking(maximum);
    const QList<TranslationMessage> messages = catalog.translatedMessages();
    for (const TranslationMessage &message : messages) {
        const QString translation = message.translations().value(0);
        if (translation.isEmpty())
            continue;
        // Decoded first, because the score is taken on the text and not on the stored bytes.
        const QString source = catalog.toUnicode(message.sourceText(), message.utf8());
        ranking.offer(source, translation, textSimilarity(source, latin1));
    }
    return ranking.candidates();
}

QList<GuessCandidate> findSimilarTranslations(MessageIterator it, const char *latin1, int maximum)
{
    const LetterPairMatrix matrix(QString::fromLatin1(latin1));
    GuessRanking ranking(maximum);
    // The iterator is a copy, so the caller's own position does not move.
    for (; MessageItem *message = it.current(); it.next()) {
        const QString translation = message->translation();
        if ((!message->isFinished() && !message->isObsolete()) || translation.isEmpty())
            continue;
        ranking.offer(message->sourceText(), translation, matrix.similarity(message->sourceText()));
    }
    return ranking.candidates();
}
