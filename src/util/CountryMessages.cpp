#include "util/CountryMessages.h"

#include "util/Translations.h"
#include "util/CountryTable.h"

#include <QFile>
#include <QFont>
#include <QPainter>

namespace {

const char *const context = "CountryMessages";

// The key itself comes back when nothing translates it: that is no answer.
QString answer(const QString &text, const QByteArray &key)
{
    return text == QLatin1String(key) ? QString() : text;
}

QImage drawnFlag(const QString &code)
{
    // Fully transparent to start with.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    QColor disc(Qt::white);
    disc.setAlphaF(0.6f);
    painter.setBrush(disc);
    const QRect rect(0, 0, 32, 32);
    painter.drawEllipse(rect);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, code);
    return image;
}

const CountryNameMap *countryTable = nullptr;

} // namespace

QString CountryMessages::languageName(const QString &code, const QString &language)
{
    if (code.isEmpty())
        return QString();
    const QString in = language.isEmpty() ? Translations::currentLanguage() : language;
    const QByteArray key = (code + QStringLiteral("_language")).toLatin1();
    const QString name = answer(Translations::translateInLanguage(context, key.constData(), in), key);
    if (!name.isEmpty())
        return name;
    return QLocale::languageToString(QLocale(code).language());
}

QString CountryMessages::countryName(const QString &code, const QString &language)
{
    if (code.isEmpty())
        return QString();
    const QByteArray key = (code + QStringLiteral("_country")).toLatin1();
    QString name = language.isEmpty()
                       ? answer(tr(key.constData()), key)
                       : answer(Translations::translateInLanguage(context, key.constData(), language), key);
    if (name.isEmpty())
        name = answer(Translations::translateInLanguage(context, key.constData(), QStringLiteral("en")), key);
    if (name.isEmpty()) {
        // No catalogue names the country: the country table does, in the language asked.
        const QString upper = code.toUpper();
        const QString in = language.isEmpty() ? Translations::currentLanguage() : language;
        const QString fromTable = countryNameFromTable(upper, in);
        if (fromTable != upper)
            name = fromTable;
    }
    return name.isEmpty() ? code : name;
}

QImage CountryMessages::languageFlag(const QLocale &locale)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(locale.language(), QLocale::AnyScript, QLocale::AnyTerritory);
    QImage fallback;
    for (const QLocale &match : locales) {
        const QString name = QLocale(locale.language(), match.territory()).name();
        const int underscore = name.indexOf(QLatin1Char('_'));
        const QString code = underscore < 0 ? QString() : name.mid(underscore + 1).toLower();
        const QString resource = QStringLiteral(":/country_flags/") + code + QStringLiteral(".png");
        if (QFile::exists(resource))
            return QImage(resource);
        fallback = drawnFlag(code);
    }
    return fallback;
}

QList<QLocale::Country> CountryMessages::europeanUnionCountries()
{
    return {QLocale::Germany,    QLocale::Austria,     QLocale::Belgium,    QLocale::Bulgaria,
            QLocale::Cyprus,     QLocale::Denmark,     QLocale::Spain,      QLocale::Estonia,
            QLocale::Finland,    QLocale::France,      QLocale::Greece,     QLocale::Hungary,
            QLocale::Ireland,    QLocale::Italy,       QLocale::Latvia,     QLocale::Lithuania,
            QLocale::Luxembourg, QLocale::Malta,       QLocale::Netherlands, QLocale::Poland,
            QLocale::Portugal,   QLocale::Romania,     QLocale::UnitedKingdom, QLocale::Slovakia,
            QLocale::Slovenia,   QLocale::Sweden,      QLocale::CzechRepublic};
}

QMap<QString, QString> CountryMessages::countryNamesByLanguage(const QString &language)
{
    if (!countryTable)
        countryTable = &countryLanguageMap();
    auto it = countryTable->constFind(language);
    if (it == countryTable->constEnd())
        it = countryTable->constFind(QStringLiteral("en"));
    return it == countryTable->constEnd() ? QMap<QString, QString>() : it.value();
}

QString CountryMessages::countryNameFromTable(const QString &code, const QString &language)
{
    QString name = countryNamesByLanguage(language).value(code);
    if (name.isEmpty())
        name = countryNamesByLanguage(QStringLiteral("en")).value(code);
    return name.isEmpty() ? code : name;
}

QStringList CountryMessages::countryCodes()
{
    return countryNamesByLanguage(QStringLiteral("en")).keys();
}
