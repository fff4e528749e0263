#pragma once

#include "references/VersionedData.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The words by which a page can be found, as "word:count" entries per language.
class PageSearchWords : public VersionedData
{
public:
    PageSearchWords() = default;

    void map(XmlMappingStream &stream) override;
    // Never a file of its own.
    bool writeFile(WebProject *project, const QString &path, QString *writeError = nullptr) override;

    QStringList words(const QString &language) const;
    void setWords(const QString &language, const QStringList &words);
    QStringList languages() const;
    const ModificationStamp &stamp() const { return synchro; }

private:
    // The empty language code is kept as "#".
    QMap<QString, QStringList> m_words;
    bool search_eng = false;
};

// One language of the word map as the page file holds it.
class PageSearchWordsItem : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    QStringList words;
    QString lang;
};
