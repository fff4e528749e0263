#include "widgets/LangageChooserDlg.h"

#include "util/CountryMessages.h"
#include "ui_LangageChooserDlg.h"

#include <QListWidget>
#include <QLocale>

namespace {

// The languages that the list offers, in the order of the old locale numbering (2 to 165),
// which the numbering of today's QLocale::Language no longer follows; the comments give the
// old names. AnyLanguage stands for a language that has no locale of its own any more.
const QLocale::Language offeredLanguages[] = {
    QLocale::Abkhazian, QLocale::Oromo, QLocale::Afar, QLocale::Afrikaans, // 2-5: Abkhazian Afan Afar Afrikaans
    QLocale::Albanian, QLocale::Amharic, QLocale::Arabic, QLocale::Armenian, // 6-9: Albanian Amharic Arabic Armenian
    QLocale::Assamese, QLocale::Aymara, QLocale::Azerbaijani, QLocale::Bashkir, // 10-13: Assamese Aymara Azerbaijani Bashkir
    QLocale::Basque, QLocale::Bengali, QLocale::Dzongkha, QLocale::AnyLanguage, // 14-17: Basque Bengali Bhutani Bihari
    QLocale::Bislama, QLocale::Breton, QLocale::Bulgarian, QLocale::Burmese, // 18-21: Bislama Breton Bulgarian Burmese
    QLocale::Belarusian, QLocale::Khmer, QLocale::Catalan, QLocale::Chinese, // 22-25: Byelorussian Cambodian Catalan Chinese
    QLocale::Corsican, QLocale::Croatian, QLocale::Czech, QLocale::Danish, // 26-29: Corsican Croatian Czech Danish
    QLocale::Dutch, QLocale::English, QLocale::Esperanto, QLocale::Estonian, // 30-33: Dutch English Esperanto Estonian
    QLocale::Faroese, QLocale::Fijian, QLocale::Finnish, QLocale::French, // 34-37: Faroese FijiLanguage Finnish French
    QLocale::WesternFrisian, QLocale::Gaelic, QLocale::Galician, QLocale::Georgian, // 38-41: Frisian Gaelic Galician Georgian
    QLocale::German, QLocale::Greek, QLocale::Kalaallisut, QLocale::Guarani, // 42-45: German Greek Greenlandic Guarani
    QLocale::Gujarati, QLocale::Hausa, QLocale::Hebrew, QLocale::Hindi, // 46-49: Gujarati Hausa Hebrew Hindi
    QLocale::Hungarian, QLocale::Icelandic, QLocale::Indonesian, QLocale::Interlingua, // 50-53: Hungarian Icelandic Indonesian Interlingua
    QLocale::Interlingue, QLocale::Inuktitut, QLocale::Inupiaq, QLocale::Irish, // 54-57: Interlingue Inuktitut Inupiak Irish
    QLocale::Italian, QLocale::Japanese, QLocale::Javanese, QLocale::Kannada, // 58-61: Italian Japanese Javanese Kannada
    QLocale::Kashmiri, QLocale::Kazakh, QLocale::Kinyarwanda, QLocale::Kyrgyz, // 62-65: Kashmiri Kazakh Kinyarwanda Kirghiz
    QLocale::Korean, QLocale::Kurdish, QLocale::Rundi, QLocale::Lao, // 66-69: Korean Kurdish Kurundi Laothian
    QLocale::Latin, QLocale::Latvian, QLocale::Lingala, QLocale::Lithuanian, // 70-73: Latin Latvian Lingala Lithuanian
    QLocale::Macedonian, QLocale::Malagasy, QLocale::Malay, QLocale::Malayalam, // 74-77: Macedonian Malagasy Malay Malayalam
    QLocale::Maltese, QLocale::Maori, QLocale::Marathi, QLocale::Romanian, // 78-81: Maltese Maori Marathi Moldavian
    QLocale::Mongolian, QLocale::NauruLanguage, QLocale::Nepali, QLocale::NorwegianBokmal, // 82-85: Mongolian NauruLanguage Nepali Norwegian
    QLocale::Occitan, QLocale::Oriya, QLocale::Pashto, QLocale::Persian, // 86-89: Occitan Oriya Pashto Persian
    QLocale::Polish, QLocale::Portuguese, QLocale::Punjabi, QLocale::Quechua, // 90-93: Polish Portuguese Punjabi Quechua
    QLocale::Romansh, QLocale::Romanian, QLocale::Russian, QLocale::Samoan, // 94-97: RhaetoRomance Romanian Russian Samoan
    QLocale::Sango, QLocale::Sanskrit, QLocale::Serbian, QLocale::Serbian, // 98-101: Sangho Sanskrit Serbian SerboCroatian
    QLocale::SouthernSotho, QLocale::Tswana, QLocale::Shona, QLocale::Sindhi, // 102-105: Sesotho Setswana Shona Sindhi
    QLocale::Sinhala, QLocale::Swati, QLocale::Slovak, QLocale::Slovenian, // 106-109: Singhalese Siswati Slovak Slovenian
    QLocale::Somali, QLocale::Spanish, QLocale::Sundanese, QLocale::Swahili, // 110-113: Somali Spanish Sundanese Swahili
    QLocale::Swedish, QLocale::Filipino, QLocale::Tajik, QLocale::Tamil, // 114-117: Swedish Tagalog Tajik Tamil
    QLocale::Tatar, QLocale::Telugu, QLocale::Thai, QLocale::Tibetan, // 118-121: Tatar Telugu Thai Tibetan
    QLocale::Tigrinya, QLocale::Tongan, QLocale::Tsonga, QLocale::Turkish, // 122-125: Tigrinya TongaLanguage Tsonga Turkish
    QLocale::Turkmen, QLocale::Akan, QLocale::Uighur, QLocale::Ukrainian, // 126-129: Turkmen Twi Uigur Ukrainian
    QLocale::Urdu, QLocale::Uzbek, QLocale::Vietnamese, QLocale::Volapuk, // 130-133: Urdu Uzbek Vietnamese Volapuk
    QLocale::Welsh, QLocale::Wolof, QLocale::Xhosa, QLocale::Yiddish, // 134-137: Welsh Wolof Xhosa Yiddish
    QLocale::Yoruba, QLocale::Zhuang, QLocale::Zulu, QLocale::NorwegianNynorsk, // 138-141: Yoruba Zhuang Zulu Nynorsk
    QLocale::Bosnian, QLocale::Divehi, QLocale::Manx, QLocale::Cornish, // 142-145: Bosnian Divehi Manx Cornish
    QLocale::Akan, QLocale::Konkani, QLocale::Ga, QLocale::Igbo, // 146-149: Akan Konkani Ga Igbo
    QLocale::Kamba, QLocale::Syriac, QLocale::Blin, QLocale::Geez, // 150-153: Kamba Syriac Blin Geez
    QLocale::Koro, QLocale::Sidamo, QLocale::Atsam, QLocale::Tigre, // 154-157: Koro Sidamo Atsam Tigre
    QLocale::Jju, QLocale::Friulian, QLocale::Venda, QLocale::Ewe, // 158-161: Jju Friulian Venda Ewe
    QLocale::Wolaytta, QLocale::Hawaiian, QLocale::Tyap, QLocale::Nyanja, // 162-165: Walamo Hawaiian Tyap Chewa
};
static_assert(sizeof(offeredLanguages) / sizeof(offeredLanguages[0]) == 164,
              "one entry per old locale number from 2 to 165");

} // namespace

LangageChooserDlg::LangageChooserDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LangageChooserDlgClass)
{
    ui->setupUi(this);

    QStringList codes;
    for (QLocale::Language language : offeredLanguages) {
        const QLocale locale =
            language == QLocale::AnyLanguage ? QLocale() : QLocale(language, QLocale::AnyTerritory);
        QString code = locale.name();
        const int underscore = code.indexOf(QLatin1Char('_'));
        if (underscore >= 0)
            code = code.left(underscore).toLower().trimmed();
        // A language without locale data falls back to the default locale: keep its code once.
        if (!codes.contains(code))
            codes.append(code);
    }
    for (const QString &code : std::as_const(codes)) {
        auto *item = new QListWidgetItem(
            CountryMessages::languageName(code) + QStringLiteral(" (") + code + QLatin1Char(')'),
            ui->list_langages);
        item->setData(Qt::UserRole, code);
    }
    ui->list_langages->sortItems(Qt::AscendingOrder);
    // Only a double click chooses here, or Enter and Ok: an item the pointer comes onto while
    // typing scrolls the list under it is no choice.
    connect(ui->list_langages, &QListWidget::itemDoubleClicked, this, &LangageChooserDlg::validItem);
}

LangageChooserDlg::~LangageChooserDlg() = default;

QString LangageChooserDlg::selectedLanguage() const
{
    return languageCode;
}

void LangageChooserDlg::accept()
{
    if (QListWidgetItem *item = ui->list_langages->currentItem())
        languageCode = item->data(Qt::UserRole).toString();
    QDialog::accept();
}

void LangageChooserDlg::validItem(QListWidgetItem *)
{
    accept();
}
