#pragma once

// The program's compiled interface catalogue of one language, in use for as long as the object
// lives, so that a test reads the texts as that language's users do.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class ShippedCatalogue
{
public:
    explicit ShippedCatalogue(const QString &language)
    {
        loaded = catalogue.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") + language + QStringLiteral(".qm"))
                 && QCoreApplication::installTranslator(&catalogue);
    }
    ~ShippedCatalogue()
    {
        if (loaded)
            QCoreApplication::removeTranslator(&catalogue);
    }
    ShippedCatalogue(const ShippedCatalogue &) = delete;
    ShippedCatalogue &operator=(const ShippedCatalogue &) = delete;

    bool isLoaded() const { return loaded; }

private:
    QTranslator catalogue;
    bool loaded = false;
};
