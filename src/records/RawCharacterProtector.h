#pragma once

#include <QByteArray>

// Rewrites raw TAB, LF and CR inside attribute values as character references
// (which the parser keeps) and forbidden control bytes as markers, so that record
// text reads back exactly as it was written. Works on the bytes of any
// ASCII-compatible encoding; copies only when something must change.
class RawCharacterProtector
{
public:
    // Characters that XML 1.0 refuses even as character references travel through the
    // parser as this marker followed by a private-use code (the base plus the character);
    // a literal marker is doubled.
    static constexpr char16_t marker = 0xF8E0;
    static constexpr char16_t codeBase = 0xE000;

    explicit RawCharacterProtector(const QByteArray &in) : m_in(in) {}

    // Returns false when the text needs no change.
    bool run();

    const QByteArray &result() const { return m_out; }
    bool hasForbidden() const { return m_hasForbidden; }

private:
    // Handles the byte at that index as a byte-by-byte pass would; returns the index of
    // the next byte to look at.
    qsizetype step(qsizetype at);
    bool startsAt(qsizetype at, const char *text, qsizetype length) const;
    void replace(qsizetype at, qsizetype length, const char *with, qsizetype withLength);

    const QByteArray &m_in;
    QByteArray m_out;
    qsizetype m_copied = 0;
    bool m_inTag = false;
    char m_quote = 0;
    bool m_changed = false;
    bool m_hasForbidden = false;
};
