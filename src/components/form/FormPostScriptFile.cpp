#include "components/form/FormPostScriptFile.h"

#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"
#include "generation/GenerationContext.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

namespace {

// The script's fixed part, compiled into the program.
const QString &scriptPrologue()
{
    static const QString text = [] {
        QFile file(QStringLiteral(":/site/") + FormPostScriptFile::prologuePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}

// Inside a double-quoted PHP literal a backslash or a dollar would be read as an
// escape or a variable: typed texts must reach the mail as they were typed.
QString phpLiteral(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('$'), QLatin1String("\\$"));
    return text;
}

// Labels and the title trade their double quotes for apostrophes.
QString phpText(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return phpLiteral(text);
}

// An address keeps its double quotes, escaped.
QString phpAddress(const QString &text)
{
    QString literal = phpLiteral(text);
    literal.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return literal;
}

} // namespace

FormPostScriptFile::FormPostScriptFile()
{
    // 4: the script bounds the mail and how often it is sent; older scripts are rewritten.
    // 5: past the site's budget a client's first message still goes, and the refusal says which.
    // 6: clients counted by network, a client's first message never refused for the site.
    // 7: state bounded whatever the number of clients, the site's key made whole.
    // 8: a message whose count cannot be kept is not mailed.
    // 9: a full state refuses at the cost of any request, entries dated ahead go, links not followed.
    // 10: a message whose count the disk does not take is not mailed.
    // 11: a one-line field stays on one line, a multi-line one keeps only its line feeds, and no
    //     answer shows PHP's messages.
    m_version = 11;
    setDefinitionFileName(QStringLiteral("vrenk_form_post.php"));
}

void FormPostScriptFile::map(XmlMappingStream &stream)
{
    PluginPackageReference::map(stream);
    // The name the stored script was last generated under, until the form names it again.
    if (stream.isReading() && !definition_file.getRef().isEmpty())
        setDefinitionFileName(definition_file.getRef());
}

bool FormPostScriptFile::isLanguageDependent() const
{
    return false;
}

QString FormPostScriptFile::scriptText(VrenkDataForm *form, const QString &language)
{
    const QString lf = QStringLiteral("\n");
    QString text = scriptPrologue();
    if (!form)
        return text + QLatin1String("echo \"BEGIN_DV_PHP=\".\"1\".\"\\n\";") + lf
               + QLatin1String("echo \"END_DV_PHP\";") + lf + QLatin1String("?>") + lf;

    const int n = form->fieldCount();
    text += QLatin1String("if (!isset($_SERVER['REQUEST_METHOD'])||$_SERVER['REQUEST_METHOD']!=='POST') kx_form_refuse('request');") + lf;
    // Only a post of this form's own fields is mailed: each one a text, the required ones filled.
    QStringList inputs;
    for (int i = 0; i < n; ++i) {
        const ItemFormularyData &item = form->form_items.at(i);
        if (item.type == FieldEditText || item.type == FieldList || item.type == FieldTextArea)
            inputs << QString::number(i) + QLatin1String("=>") + QLatin1String(item.is_mandatory ? "true" : "false");
    }
    if (!inputs.isEmpty()) {
        text += QLatin1String("$size=0;") + lf;
        text += QLatin1String("foreach (array(") + inputs.join(QLatin1Char(',')) + QLatin1String(") as $i=>$required)") + lf;
        text += QLatin1String("{") + lf;
        text += QLatin1String("$k='field'.$i;") + lf;
        text += QLatin1String("if (!array_key_exists($k,$_POST)) kx_form_refuse('request');") + lf;
        text += QLatin1String("if (!is_string($_POST[$k])||($required&&trim($_POST[$k])==='')) kx_form_refuse($k);") + lf;
        text += QLatin1String("if (strlen($_POST[$k])>KX_FORM_FIELD_MAX) kx_form_refuse('too_long:'.$k);") + lf;
        text += QLatin1String("$size+=strlen($_POST[$k]);") + lf;
        text += QLatin1String("}") + lf;
        text += QLatin1String("if ($size>KX_FORM_MESSAGE_MAX) kx_form_refuse('too_long');") + lf;
    }
    // The list may be separated by "," or ";": each address is checked, the first one sends.
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList addresses = form->form_email.split(separators, Qt::SkipEmptyParts);
    for (QString &address : addresses)
        address = address.trimmed();
    addresses.removeAll(QString());
    if (!addresses.isEmpty()) {
        text += QLatin1String("$sender=\"") + phpAddress(addresses.first()) + QLatin1String("\";") + lf;
        text += QLatin1String("$destinataire=\"") + phpAddress(form->form_email) + QLatin1String("\";") + lf;
        text += QLatin1String("foreach (preg_split('/[,;]/',$destinataire) as $address)") + lf;
        text += QLatin1String("if (trim($address)!==''&&filter_var(trim($address),FILTER_VALIDATE_EMAIL)===false) "
                              "kx_form_refuse('address');") + lf;
        text += QLatin1String("$refusal=kx_form_rate_refusal();") + lf;
        text += QLatin1String("if ($refusal!=='') kx_form_refuse($refusal,429);") + lf;
    }
    text += QLatin1String("echo \"BEGIN_DV_PHP=\".\"1\".\"\\n\";") + lf;
    text += QLatin1String("$text=\"\";") + lf;

    const QStringList labels = form->getLanguageData(language)->getLabels();
    for (int i = 0; i < n; ++i) {
        const QString label = phpText(labels.value(i));
        const QString parameter = QStringLiteral("postParameter('field%1')").arg(i);
        switch (form->form_items.at(i).type) {
        case FieldLabel:
            text += QLatin1String("$text.= \"") + label + QLatin1String("\\n\\n\";") + lf;
            break;
        case FieldEditText:
        case FieldList:
            // One line: no separator may start another in the mail.
            text += QLatin1String("$text.= \"") + label + QLatin1String("\\n\".kx_one_line(") + parameter + QLatin1Char(')')
                    + QLatin1String(".\"\\n\\n\";") + lf;
            break;
        case FieldTextArea:
            text += QLatin1String("$text.= kx_form_lines(") + parameter + QLatin1String(").\"\\n\\n\";") + lf;
            break;
        default:
            break;
        }
    }

    if (!addresses.isEmpty()) {
        text += QLatin1String("$title=\"") + phpText(form->form_email_title) + QLatin1String("\";") + lf;
        text += QLatin1String("if (is_kx_mail($sender, $destinataire, $title,$text))") + lf;
        text += QLatin1String("{") + lf;
        text += QLatin1String("echo \"mail_sended=1\\n\";") + lf;
        text += QLatin1String("}") + lf;
        text += QLatin1String("else") + lf;
        text += QLatin1String("{") + lf;
        text += QLatin1String("echo \"error_string=\".getError().\"\\n\";") + lf;
        text += QLatin1String("}") + lf;
    }
    text += QLatin1String("echo \"END_DV_PHP\";") + lf;
    text += QLatin1String("?>") + lf;
    return text;
}

void FormPostScriptFile::buildContent(GenerationPass *pass, QIODevice *device, XmlMapping *owner)
{
    // The page context generating the package; without one the file holds no page data.
    auto *context = dynamic_cast<GenerationContext *>(pass);
    if (!device)
        return;
    auto *form = dynamic_cast<VrenkDataForm *>(owner);
    // One script serves every language of the page; its labels are those of the page's first
    // language, whichever language pass happens to write it.
    QString language = context ? context->getDataLanguage() : QString();
    const WebProject *project = context ? context->getProject() : nullptr;
    if (!language.isEmpty() && project && !project->multilanguage().languages().isEmpty())
        language = project->multilanguage().languages().first();
    device->write(scriptText(form, language).toUtf8());
}
