#pragma once

#include <QList>
#include <QString>

class MessageIterator;
class TranslationCatalog;

// The letter-pair set of one text, built once and scored against many others. Letters fold
// into 20 classes, so case plays no part; a character outside Latin-1 counts as "?".
class LetterPairMatrix
{
public:
    explicit LetterPairMatrix(const QString &text);
    ~LetterPairMatrix();

    // 1024 for the same pairs and length, falling as pairs and lengths differ; never below 0.
    int similarity(const QString &text) const;

private:
    Q_DISABLE_COPY(LetterPairMatrix)

    unsigned char *pairBits;
    int length;
};

// The class (0 to 19) of each Latin-1 byte.
extern const unsigned char letterClassTable[256];

// The score a matrix of the byte string would give text, the length taken in bytes of the
// string up to its NUL.
int textSimilarity(const QString &text, const char *latin1);

// A translation already made for a similar source text.
struct GuessCandidate
{
    QString source;
    QString translation;
};

// Keeps the best candidates offered, best first. Equal scores keep the order they came in;
// a candidate equal to a kept one of the same score is dropped.
class GuessRanking
{
public:
    static constexpr int threshold = 190;

    explicit GuessRanking(int maximum);

    void offer(const QString &source, const QString &translation, int score);
    QList<GuessCandidate> candidates() const { return m_candidates; }

private:
    int m_maximum;
    QList<GuessCandidate> m_candidates;
    QList<int> m_scores;
};

// The finished, translated messages of the catalogue whose source texts resemble the text.
QList<GuessCandidate> similarCandidates(const TranslationCatalog &catalog, const char *latin1, int maximum);

// The messages from the iterator on that are not unfinished and have a first translation,
// ranked by the resemblance of their source texts to the text; obsolete ones take part.
QList<GuessCandidate> findSimilarTranslations(MessageIterator it, const char *latin1, int maximum);
