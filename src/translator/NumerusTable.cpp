/*
 * Looks up the plural rules and form names of a language in a constant table. Each row joins
 * byte-coded rules and form names to the languages, and in some cases the territories, they serve.
 * findNumerusInfo() asks findRow() for the given territory first and for the language in general
 * second, then copies the row into the caller's containers; numerusFormCount() takes its number
 * from the copied names. The rules are only handed out here, not evaluated.
 */
#include "translator/NumerusTable.h"

#include <initializer_list>

namespace {

// Rule bytes: conditions (operator, operand or low and high) joined by "and" and "or",
// rules separated; the first rule that holds picks its form, otherwise the last form.
constexpr unsigned char Eq = 0x01;
constexpr unsigned char Lt = 0x02;
constexpr unsigned char Leq = 0x03;
// Takes two operand bytes, and both ends belong to the range: the Maltese rules 1 to 10 and 11 to
// 19 meet without a gap.
constexpr unsigned char Between = 0x04;
// This bit and the two Mod bits are combined with an operator in one byte: Mod100 | Not | Eq is
// 0x20 + 0x08 + 0x01 = 0x29, and with operand 11 it holds when n mod 100 is not 11.
constexpr unsigned char Not = 0x08;
constexpr unsigned char Mod10 = 0x10;
constexpr unsigned char Mod100 = 0x20;
// The three joining bytes lie well above the operator bytes and the operands in the table, the
// largest of which is 19.
constexpr unsigned char And = 0xFD;
constexpr unsigned char Or = 0xFE;
constexpr unsigned char NewRule = 0xFF;

// Must stay an aggregate: that is what lets the arrays behind the lists live as long as the table.
// A constructor taking the lists would leave them dangling.
struct NumerusRow
{
    std::initializer_list<unsigned char> rules;
    std::initializer_list<const char *> forms;
    std::initializer_list<QLocale::Language> languages;
    // Parallel to the languages when not empty; otherwise the row stands for any territory.
    std::initializer_list<QLocale::Territory> territories;
};

using L = QLocale;

// A row has one form more than it has rules, the last form being for numbers no rule takes. With
// the Polish row, 22 fails Eq 1, but 22 mod 10 is 2 and 22 mod 100 is outside 10 to 19, so it is
// Paucal; 12 fails on the second condition and is Plural. Rule order matters: in the Romanian row
// 1 also fits the range 1 to 19 and is Singular only because Eq 1 comes first.
const NumerusRow kRows[] = {
    { {},
      { "Unique Form" },
      { L::Oromo, L::Armenian, L::Dzongkha, L::Bislama, L::Burmese, L::Chinese, L::Fijian, L::Guarani,
        L::Hungarian, L::Indonesian, L::Japanese, L::Javanese, L::Korean, L::Malay, L::NauruLanguage, L::Persian,
        L::Sundanese, L::Thai, L::Tibetan, L::Vietnamese, L::Yoruba, L::Zhuang },
      {} },
    { { Eq, 1 },
      { "Singular", "Plural" },
      { L::Abkhazian, L::Afar, L::Afrikaans, L::Albanian, L::Amharic, L::Assamese, L::Aymara, L::Azerbaijani,
        L::Bashkir, L::Basque, L::Bangla, L::Bulgarian, L::Khmer, L::Catalan, L::Cornish, L::Corsican,
        L::Danish, L::Dutch, L::English, L::Esperanto, L::Estonian, L::Faroese, L::Finnish, L::WesternFrisian,
        L::Galician, L::Georgian, L::German, L::Greek, L::Kalaallisut, L::Gujarati, L::Hausa, L::Hebrew,
        L::Hindi, L::Icelandic, L::Interlingua, L::Interlingue, L::Italian, L::Kannada, L::Kashmiri, L::Kazakh,
        L::Kinyarwanda, L::Kyrgyz, L::Kurdish, L::Rundi, L::Lao, L::Latin, L::Lingala, L::Malagasy,
        L::Malayalam, L::Marathi, L::Mongolian, L::Nepali, L::NorwegianBokmal, L::NorwegianNynorsk, L::Occitan,
        L::Odia, L::Pashto, L::Portuguese, L::Punjabi, L::Quechua, L::Romansh, L::SouthernSotho, L::Tswana,
        L::Shona, L::Sindhi, L::Sinhala, L::Swati, L::Somali, L::Spanish, L::Swahili, L::Swedish, L::Filipino,
        L::Tajik, L::Tamil, L::Tatar, L::Telugu, L::Tongan, L::Tsonga, L::Turkish, L::Turkmen, L::Akan,
        L::Uyghur, L::Urdu, L::Uzbek, L::Volapuk, L::Wolof, L::Xhosa, L::Yiddish, L::Zulu },
      {} },
    { { Leq, 1 },
      { "Singular", "Plural" },
      { L::Breton, L::French, L::Portuguese, L::Tigrinya },
      { L::AnyTerritory, L::AnyTerritory, L::Brazil, L::AnyTerritory } },
    { { Mod10 | Eq, 1, And, Mod100 | Not | Eq, 11, NewRule, Not | Eq, 0 },
      { "Singular", "Plural", "Nullar" },
      { L::Latvian },
      {} },
    { { Eq, 1, NewRule, Eq, 2 },
      { "Singular", "Dual", "Plural" },
      { L::Divehi, L::Gaelic, L::Inuktitut, L::Inupiaq, L::Irish, L::Manx, L::Maori, L::Samoan, L::Sanskrit },
      {} },
    { { Mod100 | Eq, 1, NewRule, Mod100 | Between, 2, 4 },
      { "Singular", "Dual", "Plural" },
      { L::Czech },
      {} },
    { { Eq, 1, NewRule, Between, 2, 4 },
      { "Singular", "Dual", "Plural" },
      { L::Slovak },
      {} },
    { { Mod10 | Eq, 1, NewRule, Mod10 | Eq, 2 },
      { "Singular", "Dual", "Plural" },
      { L::Macedonian },
      {} },
    { { Mod10 | Eq, 1, And, Mod100 | Not | Eq, 11, NewRule, Mod10 | Eq, 2, And, Mod100 | Not | Between, 10, 19 },
      { "Singular", "Dual", "Plural" },
      { L::Lithuanian },
      {} },
    { { Mod10 | Eq, 1, And, Mod100 | Not | Eq, 11, NewRule, Mod10 | Between, 2, 4, And, Mod100 | Not | Between,
        10, 19 },
      { "Singular", "Dual", "Plural" },
      { L::Bosnian, L::Belarusian, L::Croatian, L::Russian, L::Serbian, L::Ukrainian },
      {} },
    { { Eq, 1, NewRule, Mod10 | Between, 2, 4, And, Mod100 | Not | Between, 10, 19 },
      { "Singular", "Paucal", "Plural" },
      { L::Polish },
      {} },
    { { Eq, 1, NewRule, Eq, 0, Or, Mod100 | Between, 1, 19 },
      { "Singular", "Plural Form for 2 to 19", "Plural" },
      { L::Romanian },
      {} },
    { { Mod100 | Eq, 1, NewRule, Mod100 | Eq, 2, NewRule, Mod100 | Between, 3, 4 },
      { "Singular", "Dual", "Trial", "Plural" },
      { L::Slovenian },
      {} },
    { { Eq, 1, NewRule, Eq, 0, Or, Mod100 | Between, 1, 10, NewRule, Mod100 | Between, 11, 19 },
      { "Singular", "Plural Form for 2 to 10", "Plural Form for 11 to 19", "Plural" },
      { L::Maltese },
      {} },
    { { Eq, 0, NewRule, Eq, 1, NewRule, Between, 2, 5, NewRule, Eq, 6 },
      { "Nullar", "Singular", "Dual", "Sexal", "Plural" },
      { L::Welsh },
      {} },
    // As the current Unicode plural data and Qt's own release tool have it: n mod 100 from 11
    // takes form 4, so 100 to 102, 200 to 202 and so on take the last form.
    { { Eq, 0, NewRule, Eq, 1, NewRule, Eq, 2, NewRule, Mod100 | Between, 3, 10, NewRule, Mod100 | Not | Lt, 11 },
      { "Nullar", "Singular", "Dual", "Minority Plural", "Plural", "Plural Form for 100 to 102, 200 to 202, ..." },
      { L::Arabic },
      {} },
};

// Matches the exact pair and does no fallback of its own. Portuguese is in two rows: with Brazil
// the general row is passed over, since it accepts AnyTerritory alone, and the row with
// territories matches.
const NumerusRow *findRow(QLocale::Language language, QLocale::Territory territory)
{
    for (const NumerusRow &row : kRows) {
        const QLocale::Territory *territories = row.territories.begin();
        const bool hasTerritories = row.territories.size() != 0;
        int index = 0;
        for (const QLocale::Language entry : row.languages) {
            // The territory is read by the language's position, so a territory list that is not
            // empty must be as long as its language list.
            if (entry == language
                && (hasTerritories ? territories[index] == territory : territory == QLocale::AnyTerritory))
                return &row;
            ++index;
        }
    }
    return nullptr;
}

} // namespace

bool findNumerusInfo(QLocale::Language language, QLocale::Territory territory, QByteArray *rules,
                     QStringList *forms)
{
    const NumerusRow *row = findRow(language, territory);
    // Portuguese with Portugal has no row of its own and gets the general one here, where 0 is
    // Plural; with Brazil the first lookup succeeds, and 0 is Singular.
    if (!row && territory != QLocale::AnyTerritory)
        row = findRow(language, QLocale::AnyTerritory);
    if (!row)
        return false;
    // Empty rules are a valid result, as for Japanese with its single form, so callers must tell
    // an unknown language by the return value.
    if (rules) {
        rules->clear();
        for (const unsigned char byte : row->rules)
            rules->append(char(byte));
    }
    if (forms) {
        forms->clear();
        for (const char *name : row->forms)
            forms->append(QLatin1String(name));
    }
    return true;
}

int numerusFormCount(QLocale::Language language, QLocale::Territory territory)
{
    QStringList forms;
    // Every row names at least one form, so 0 can only mean that no row was found.
    return findNumerusInfo(language, territory, nullptr, &forms) ? int(forms.size()) : 0;
}
