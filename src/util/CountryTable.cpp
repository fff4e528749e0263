/*
 * Holds two constant tables: country names in English and French, and two-letter codes placed by
 * Qt 4 country number. The name rows are turned into a nested map on first use and handed out by
 * reference, while the code string is read directly and needs no set-up. Going from a number to a
 * name takes both: the number gives a code, and the code is then looked up in the map of one
 * language. The tables do not cover quite the same countries: CC, FX, PS, ST and UM have a number
 * but no name row, and BL has a name row but no number.
 */
#include "util/CountryTable.h"

namespace {

// One row carries a country's name in both languages. A further language needs a field here, a
// value in each row and another loop in buildCountryNameMap. A row that leaves out its last value
// still compiles: the pointer is then null, and QString::fromUtf8 turns it into a null string, so
// the country would be listed with an empty name.
struct CountryRow
{
    // Two upper-case ASCII letters, the key in both language maps. It has to be unique among the
    // rows, because QMap::insert replaces an earlier value and the later row would silently win.
    // The order of the rows does not matter, as QMap sorts by key: BL can stand after BN.
    const char *code;
    // Both names are UTF-8, and the English column has accents too, as in Réunion, so the file has
    // to be saved and compiled as UTF-8.
    const char *english;
    const char *french;
};

// Generated site files join these names with commas inside one attribute, so none of them
// holds a comma, an apostrophe, a double quote, an ampersand or an angle bracket.
const CountryRow countryRows[] = {
    {"AD", "Andorra", "Andorre"},
    {"AE", "United Arab Emirates", "Emirats arabes unis"},
    {"AF", "Afghanistan", "Afghanistan"},
    {"AG", "Antigua and Barbuda", "Antigua-et-Barbuda"},
    {"AI", "Anguilla", "Anguilla"},
    {"AL", "Albania", "Albanie"},
    {"AM", "Armenia", "Arménie"},
    {"AN", "Netherlands Antilles", "Antilles néerlandaises"},
    {"AO", "Angola", "Angola"},
    {"AQ", "Antarctica", "Antarctique"},
    {"AR", "Argentina", "Argentine"},
    {"AS", "American Samoa", "Samoa américaines"},
    {"AT", "Austria", "Autriche"},
    {"AU", "Australia", "Australie"},
    {"AW", "Aruba", "Aruba"},
    {"AZ", "Azerbaijan", "Azerbaïdjan"},
    {"BA", "Bosnia and Herzegovina", "Bosnie-Herzégovine"},
    {"BB", "Barbados", "Barbade"},
    {"BD", "Bangladesh", "Bangladesh"},
    {"BE", "Belgium", "Belgique"},
    {"BF", "Burkina Faso", "Burkina Faso"},
    {"BG", "Bulgaria", "Bulgarie"},
    {"BH", "Bahrain", "Bahreïn"},
    {"BI", "Burundi", "Burundi"},
    {"BJ", "Benin", "Bénin"},
    {"BM", "Bermuda", "Bermudes"},
    {"BN", "Brunei", "Brunei"},
    {"BL", "Saint-Barthélemy", "Saint-Barthélemy"},
    {"BO", "Bolivia", "Bolivie"},
    {"BR", "Brazil", "Brésil"},
    {"BS", "The Bahamas", "Bahamas"},
    {"BT", "Bhutan", "Bhoutan"},
    {"BV", "Bouvet Island", "Ile Bouvet"},
    {"BW", "Botswana", "Botswana"},
    {"BY", "Belarus", "Biélorussie"},
    {"BZ", "Belize", "Belize"},
    {"CA", "Canada", "Canada"},
    {"CD", "Democratic Republic of the Congo", "République démocratique du Congo"},
    {"CF", "Central African Republic", "République centrafricaine"},
    {"CG", "Congo", "Congo"},
    {"CH", "Switzerland", "Suisse"},
    {"CI", "Côte d Ivoire", "Côte d Ivoire"},
    {"CK", "Cook Islands", "Iles Cook"},
    {"CL", "Chile", "Chili"},
    {"CM", "Cameroon", "Cameroun"},
    {"CN", "China", "Chine"},
    {"CO", "Colombia", "Colombie"},
    {"CR", "Costa Rica", "Costa Rica"},
    {"CU", "Cuba", "Cuba"},
    {"CV", "Cape Verde", "Cap-Vert"},
    {"CX", "Christmas Island", "Ile Christmas"},
    {"CY", "Cyprus", "Chypre"},
    {"CZ", "Czech Republic", "République tchèque"},
    {"DE", "Germany", "Allemagne"},
    {"DJ", "Djibouti", "Djibouti"},
    {"DK", "Denmark", "Danemark"},
    {"DM", "Dominica", "Dominique"},
    {"DO", "Dominican Republic", "République dominicaine"},
    {"DZ", "Algeria", "Algérie"},
    {"EC", "Ecuador", "Equateur"},
    {"EE", "Estonia", "Estonie"},
    {"EG", "Egypt", "Egypte"},
    {"EH", "Western Sahara", "Sahara occidental"},
    {"ER", "Eritrea", "Erythrée"},
    {"ES", "Spain", "Espagne"},
    {"ET", "Ethiopia", "Ethiopie"},
    {"FI", "Finland", "Finlande"},
    {"FJ", "Fiji", "Iles Fiji"},
    {"FK", "Falkland Islands (Islas Malvinas)", "Iles Falkland"},
    {"FM", "Micronesia", "Micronésie"},
    {"FO", "Faroe Islands", "Iles Féroé"},
    {"FR", "France", "France"},
    {"GA", "Gabon", "Gabon"},
    {"GB", "United Kingdom", "Royaume-Uni"},
    {"GD", "Grenada", "Grenade"},
    {"GE", "Georgia", "Géorgie"},
    {"GF", "French Guiana", "Guyane française"},
    {"GH", "Ghana", "Ghana"},
    {"GI", "Gibraltar", "Gibraltar"},
    {"GL", "Greenland", "Groenland"},
    {"GM", "The Gambia", "Gambie"},
    {"GN", "Guinea", "Guinée"},
    {"GP", "Guadeloupe", "Guadeloupe et Antilles Française"},
    {"GQ", "Equatorial Guinea", "Guinée équatoriale"},
    {"GR", "Greece", "Grèce"},
    {"GS", "South Georgia", "Iles Géorgie du Sud et Sandwich"},
    {"GT", "Guatemala", "Guatemala"},
    {"GU", "Guam", "Guam"},
    {"GW", "Guinea-Bissau", "Guinée-Bissau"},
    {"GY", "Guyana", "Guyana"},
    {"HK", "Hong Kong", "Hong Kong"},
    {"HM", "Heard Island and McDonald Islands", "Iles Heard and McDonald"},
    {"HN", "Honduras", "Honduras"},
    {"HR", "Croatia", "Croatie"},
    {"HT", "Haiti", "Haïti"},
    {"HU", "Hungary", "Hongrie"},
    {"ID", "Indonesia", "Indonésie"},
    {"IE", "Ireland", "Irlande"},
    {"IL", "Israel", "Israël"},
    {"IN", "India", "Inde"},
    {"IO", "British Indian Ocean Territory", "Territoire britannique de l Océan Indien"},
    {"IQ", "Iraq", "Irak"},
    {"IR", "Iran", "Iran"},
    {"IS", "Iceland", "Islande"},
    {"IT", "Italy", "Italie"},
    {"JM", "Jamaica", "Jamaïque"},
    {"JO", "Jordan", "Jordanie"},
    {"JP", "Japan", "Japon"},
    {"KE", "Kenya", "Kenya"},
    {"KG", "Kyrgyzstan", "Kirghizistan"},
    {"KH", "Cambodia", "Cambodge"},
    {"KI", "Kiribati", "Kiribati"},
    {"KM", "Comoros", "Comores"},
    {"KN", "Saint Kitts and Nevis", "Saint-Christophe-et-Niévès"},
    {"KP", "North Korea", "Corée du Nord"},
    {"KR", "South Korea", "Corée du Sud"},
    {"KW", "Kuwait", "Koweït"},
    {"KY", "Cayman Islands", "Iles Caïmans"},
    {"KZ", "Kazakhstan", "Kazakhstan"},
    {"LA", "Laos", "Laos"},
    {"LB", "Lebanon", "Liban"},
    {"LC", "Saint Lucia", "Sainte-Lucie"},
    {"LI", "Liechtenstein", "Liechtenstein"},
    {"LK", "Sri Lanka", "Sri Lanka"},
    {"LR", "Liberia", "Libéria"},
    {"LS", "Lesotho", "Lesotho"},
    {"LT", "Lithuania", "Lituanie"},
    {"LU", "Luxembourg", "Luxembourg"},
    {"LV", "Latvia", "Lettonie"},
    {"LY", "Libya", "Libye"},
    {"MA", "Morocco", "Maroc"},
    {"MC", "Monaco", "Monaco"},
    {"MD", "Moldova", "Moldavie"},
    {"MG", "Madagascar", "Madagascar"},
    {"MH", "Marshall Islands", "Iles Marshall"},
    {"MK", "Macedonia (Former Yugoslav Republic of)", "ex-République yougoslave de Macédoine"},
    {"ML", "Mali", "Mali"},
    {"MM", "Myanmar", "Birmanie"},
    {"MN", "Mongolia", "Mongolie"},
    {"MO", "Macau", "Macao"},
    {"MP", "Northern Marianas", "Mariannes du Nord"},
    {"MQ", "Martinique", "Martinique"},
    {"MR", "Mauritania", "Mauritanie"},
    {"MS", "Montserrat", "Montserrat"},
    {"MT", "Malta", "Malte"},
    {"MU", "Mauritius", "Maurice"},
    {"MV", "Maldives", "Maldives"},
    {"MW", "Malawi", "Malawi"},
    {"MX", "Mexico", "Mexique"},
    {"MY", "Malaysia", "Malaisie"},
    {"MZ", "Mozambique", "Mozambique"},
    {"NA", "Namibia", "Namibie"},
    {"NC", "New Caledonia", "Nouvelle-Calédonie"},
    {"NE", "Niger", "Niger"},
    {"NF", "Norfolk Island", "Ile Norfolk"},
    {"NG", "Nigeria", "Nigeria"},
    {"NI", "Nicaragua", "Nicaragua"},
    {"NL", "Netherlands", "Pays-Bas"},
    {"NO", "Norway", "Norvège"},
    {"NP", "Nepal", "Népal"},
    {"NR", "Nauru", "Nauru"},
    {"NU", "Niue", "Nioue"},
    {"NZ", "New Zealand", "Nouvelle-Zélande"},
    {"OM", "Oman", "Oman"},
    {"PA", "Panama", "Panama"},
    {"PE", "Peru", "Pérou"},
    {"PF", "French Polynesia", "Polynésie française"},
    {"PG", "Papua New Guinea", "Papouasie-Nouvelle-Guinée"},
    {"PH", "Philippines", "Philippines"},
    {"PK", "Pakistan", "Pakistan"},
    {"PL", "Poland", "Pologne"},
    {"PM", "Saint Pierre and Miquelon", "Saint-Pierre-et-Miquelon"},
    {"PN", "Pitcairn Islands", "Iles Pitcairn"},
    {"PR", "Puerto Rico", "Porto Rico"},
    {"PT", "Portugal", "Portugal"},
    {"PW", "Palau", "Palaos"},
    {"PY", "Paraguay", "Paraguay"},
    {"QA", "Qatar", "Qatar"},
    {"RE", "Réunion", "Réunion"},
    {"RO", "Romania", "Roumanie"},
    {"RU", "Russia", "Russie"},
    {"RW", "Rwanda", "Rwanda"},
    {"SA", "Saudi Arabia", "Arabie saoudite"},
    {"SB", "Solomon Islands", "Iles Salomon"},
    {"SC", "Seychelles", "Seychelles"},
    {"SD", "Sudan", "Soudan"},
    {"SE", "Sweden", "Suède"},
    {"SG", "Singapore", "Singapour"},
    {"SH", "Saint Helena", "Sainte-Hélène"},
    {"SI", "Slovenia", "Slovénie"},
    {"SJ", "Svalbard and Jan Mayen", "Svalbard et île Jan Mayen"},
    {"SK", "Slovakia", "Slovaquie"},
    {"SL", "Sierra Leone", "Sierra Leone"},
    {"SM", "San Marino", "Saint-Marin"},
    {"SN", "Senegal", "Sénégal"},
    {"SO", "Somalia", "Somalie"},
    {"SR", "Suriname", "Surinam"},
    {"SV", "El Salvador", "Salvador"},
    {"SY", "Syria", "Syrie"},
    {"SZ", "Swaziland", "Swaziland"},
    {"TC", "Turks and Caicos Islands", "Iles Turques-et-Caïques"},
    {"TD", "Chad", "Tchad"},
    {"TF", "French Southern Territories", "Terres australes françaises"},
    {"TG", "Togo", "Togo"},
    {"TH", "Thailand", "Thaïlande"},
    {"TJ", "Tajikistan", "Tadjikistan"},
    {"TK", "Tokelau", "Tokelau"},
    {"TL", "East Timor", "Timor oriental"},
    {"TM", "Turkmenistan", "Turkménistan"},
    {"TN", "Tunisia", "Tunisie"},
    {"TO", "Tonga", "Tonga"},
    {"TR", "Turkey", "Turquie"},
    {"TT", "Trinidad and Tobago", "Trinité-et-Tobago"},
    {"TV", "Tuvalu", "Tuvalu"},
    {"TW", "Taiwan", "Taïwan"},
    {"TZ", "Tanzania", "Tanzanie"},
    {"UA", "Ukraine", "Ukraine"},
    {"UG", "Uganda", "Ouganda"},
    {"US", "United States", "Etats-Unis"},
    {"UY", "Uruguay", "Uruguay"},
    {"UZ", "Uzbekistan", "Ouzbékistan"},
    {"VA", "Vatican City", "Vatican"},
    {"VC", "Saint Vincent and the Grenadines", "Saint-Vincent-et-les-Grenadines"},
    {"VE", "Venezuela", "Venezuela"},
    {"VG", "British Virgin Islands", "Iles Vierges britaniques"},
    {"VI", "United States Virgin Islands", "Iles Vierges américaines"},
    {"VN", "Vietnam", "Viêt Nam"},
    {"VU", "Vanuatu", "Vanuatu"},
    {"WF", "Wallis and Futuna", "Wallis et Futuna"},
    {"WS", "Samoa", "Samoa"},
    {"YE", "Yemen", "Yémen"},
    {"YT", "Mayotte", "Mayotte"},
    {"YU", "Yugoslavia", "Yougoslavie"},
    {"ZA", "South Africa", "Afrique du Sud"},
    {"ZM", "Zambia", "Zambie"},
    {"ZW", "Zimbabwe", "Zimbabwe"},
};

// Two letters per Qt 4 country number, number 0 (any country) first as two blanks.
const char countryCodesByNumber[] =
    "  "
    "AFALDZASADAOAIAQAGARAMAWAUATAZBSBHBDBBBY"
    "BEBZBJBMBTBOBABWBVBRIOBNBGBFBIKHCMCACVKY"
    "CFTDCLCNCXCCCOKMCDCGCKCRCIHRCUCYCZDKDJDM"
    "DOTLECEGSVGQEREEETFKFOFJFIFRFXGFPFTFGAGM"
    "GEDEGHGIGRGLGDGPGUGTGNGWGYHTHMHNHKHUISIN"
    "IDIRIQIEILITJMJPJOKZKEKIKPKRKWKGLALVLBLS"
    "LRLYLILTLUMOMKMGMWMYMVMLMTMHMQMRMUYTMXFM"
    "MDMCMNMSMAMZMMNANRNPNLANNCNZNINENGNUNFMP"
    "NOOMPKPWPSPAPGPYPEPHPNPLPTPRQARERORURWKN"
    "LCVCWSSMSTSASNSCSLSGSKSISBSOZAGSESLKSHPM"
    "SDSRSJSZSECHSYTWTJTZTHTGTKTOTTTNTRTMTCTV"
    "UGUAAEGBUSUMUYUZVUVAVEVNVGVIWFEHYEYUZMZW";

// The highest number that has a code: ZW, at offset 480. It bounds the range check in
// countryCodeForQLocaleCountry and the length check below, so it changes together with the string.
// One more pair at the end means 241 here.
constexpr int lastCountryNumber = 240;
// The blank pair and 240 codes make 241 pairs, or 482 characters, and the closing null byte of the
// joined literal makes 483. A lost or doubled pair would shift each later country to a wrong code
// without any error at run time, so the build stops instead. Only the length is checked: two pairs
// in the wrong order still compile.
static_assert(sizeof(countryCodesByNumber) == 2 * (lastCountryNumber + 1) + 1, "two letters per country number");

// Goes through the rows once per language and gives a map with two outer keys over the same set of
// codes. The row DE, for example, ends up as Germany under "en" and as Allemagne under "fr".
CountryNameMap buildCountryNameMap()
{
    // Starts empty: operator[] creates the inner map of a language when it is first asked for, so
    // neither key has to be inserted beforehand.
    CountryNameMap map;
    // Latin-1 decoding is exact for the ASCII codes, but the names hold multi-byte characters.
    // Read as Latin-1, the é of Réunion would become two wrong characters.
    for (const CountryRow &row : countryRows)
        map[QStringLiteral("en")].insert(QString::fromLatin1(row.code), QString::fromUtf8(row.english));
    // Reading the same rows again means that a code found under one language is found under the
    // other as well.
    for (const CountryRow &row : countryRows)
        map[QStringLiteral("fr")].insert(QString::fromLatin1(row.code), QString::fromUtf8(row.french));
    // The result is built in place or moved into the static of countryLanguageMap, the one caller,
    // so the filled maps are not copied.
    return map;
}

} // namespace

// Works by arithmetic alone: the blank pair for 0 takes the first two characters, so the pair of a
// number starts at twice that number. Number 1 reads offset 2, AF, and 74 reads offset 148, FR. A
// code from here need not have a name: 75 gives FX, which no row holds, so a following lookup in
// countryLanguageMap has to allow for finding nothing.
QString countryCodeForQLocaleCountry(int country)
{
    // Tested before the array is touched, since a negative or too large number would read outside
    // it. 0 is turned away although it has a pair: its two blanks would pass an isEmpty test as if
    // they were a code.
    if (country < 1 || country > lastCountryNumber)
        return QString();
    // The length is needed because no null byte separates the pairs: without it the text would run
    // on to ZW.
    return QString::fromLatin1(countryCodesByNumber + 2 * country, 2);
}

// The first call pays for both languages, even if only one is wanted. A language other than "en"
// and "fr" has no entry: value() then gives an empty map and adds nothing.
const CountryNameMap &countryLanguageMap()
{
    // A function-local static is filled once, even when two threads ask first.
    static const CountryNameMap map = buildCountryNameMap();
    // The reference stays valid until static objects are destroyed at program end. Reading needs
    // no lock, as the map is complete before the first return and const from then on.
    return map;
}
