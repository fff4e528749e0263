#pragma once

#include <QString>

// Where a search-word pass of a site visitor puts the texts it meets, per language
// code. The search-word collector implements it.
class SearchWordSink
{
public:
    virtual ~SearchWordSink() = default;

    virtual void addText(const QString &language, const QString &text, const QString &reference,
                         int minimumLength) = 0;
};
