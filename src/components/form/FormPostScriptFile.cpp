#include "components/form/FormPostScriptFile.h"

#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"
#include "generation/GenerationContext.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"

#include <QIODevice>
#include <QRegularExpression>

namespace {

const char *const kHead[] = {
    "<?php",
    "include('tessaline_private/connexion.inc.php');",
    "function setError($str) ",
    "{",
    "$HTTP_SESSION_VARS['error_message']=strip_tags($str);",
    "$_SESSION['error_message']=strip_tags($str);",
    "}",
    "function getError()",
    "{",
    "$k='error_message';",
    "if (isset($HTTP_SESSION_VARS)&&array_key_exists($k,$HTTP_SESSION_VARS)) ",
    "return $HTTP_SESSION_VARS[$k];",
    "if (isset($_SESSION)&&array_key_exists($k,$_SESSION))",
    "return $_SESSION[$k];",
    "return '';",
    "}",
    "function postParameter($k)",
    "{",
    "$val='';",
    "if (isset($HTTP_POST_VARS)&&array_key_exists($k,$HTTP_POST_VARS)) $val= $HTTP_POST_VARS[$k];",
    "if (isset($_POST)&&array_key_exists($k,$_POST)) $val= $_POST[$k];",
    "return $val;",
    "}",
    "function myErrorHandler($errno, $errstr, $errfile, $errline)",
    "{",
    "$error_message = '';",
    "switch ($errno) ",
    "{",
    "case E_STRICT:break;",
    "case E_USER_WARNING:",
    " break;",
    "default:",
    "  $error_message .= '['.$errno.']'.$errstr;",
    " break;",
    "}",
    " setError($error_message);",
    "}",
    "setError('');",
    "set_error_handler('myErrorHandler');",
};

// A refusal answers with the reason, that the page shows, and nothing is mailed. A mail is
// bounded in size, and so is how often one client, and the whole site, may send one: the state
// is kept as a keyed hash of the client in a PHP file that shows nothing when requested. Past the
// site's budget a client's first message of the window still goes, up to a higher bound, so that
// a few clients cannot close the form for everyone.
const char *const kRefusal[] = {
    "define('KX_FORM_FIELD_MAX',20000);",
    "define('KX_FORM_MESSAGE_MAX',50000);",
    "define('KX_FORM_BURST',5);",
    "define('KX_FORM_SITE_BURST',60);",
    "define('KX_FORM_SITE_MAX',200);",
    "define('KX_FORM_WINDOW',600);",
    "define('KX_FORM_GUARD',\"<?php exit; ?>\\n\");",
    "function kx_form_refuse($what,$status=400)",
    "{",
    "http_response_code($status);",
    "echo \"BEGIN_DV_PHP=\".\"1\".\"\\n\";",
    "echo \"refused=\".$what.\"\\n\";",
    "echo \"END_DV_PHP\";",
    "exit;",
    "}",
    "if (!isset($_SERVER['REQUEST_METHOD'])||$_SERVER['REQUEST_METHOD']!=='POST') kx_form_refuse('request');",
    "function kx_form_secret($folder)",
    "{",
    "$path=$folder.'/kx_site_secret_'.md5(__DIR__).'.php';",
    "for ($attempt=0;$attempt<2;$attempt++)",
    "{",
    "$text=@file_get_contents($path);",
    "if (is_string($text)&&strncmp($text,KX_FORM_GUARD,strlen(KX_FORM_GUARD))===0",
    "&&preg_match('/^[0-9a-f]{64}$/D',substr($text,strlen(KX_FORM_GUARD)))) return substr($text,strlen(KX_FORM_GUARD));",
    "$handle=@fopen($path,'x');",
    "if ($handle!==false)",
    "{",
    "@chmod($path,0600);",
    "$secret=bin2hex(random_bytes(32));",
    "fwrite($handle,KX_FORM_GUARD.$secret);",
    "fclose($handle);",
    "return $secret;",
    "}",
    "}",
    "return '';",
    "}",
    // The reason to refuse the message ("too_many" from this client, "busy" for the whole site),
    // empty when it may go.
    "function kx_form_rate_refusal()",
    "{",
    // Whatever goes wrong with the state is no error of the mail.
    "set_error_handler(function() { return true; });",
    "$refusal=kx_form_rate_check();",
    "restore_error_handler();",
    "return $refusal;",
    "}",
    "function kx_form_rate_check()",
    "{",
    "$folder='';",
    "foreach (array(__DIR__.'/tessaline_private',sys_get_temp_dir()) as $candidate)",
    "if ($folder===''&&is_string($candidate)&&$candidate!==''&&is_dir($candidate)&&is_writable($candidate)) $folder=$candidate;",
    "if ($folder==='') return '';",
    "$secret=kx_form_secret($folder);",
    "$address=isset($_SERVER['REMOTE_ADDR'])?(string)$_SERVER['REMOTE_ADDR']:'';",
    "$client=substr(hash_hmac('sha256',$address,$secret!==''?$secret:__DIR__),0,32);",
    "$handle=@fopen($folder.'/kx_form_rate_'.md5(__DIR__).'.php','c+');",
    "if ($handle===false) return '';",
    "if (!flock($handle,LOCK_EX)) { fclose($handle); return ''; }",
    "$text=(string)stream_get_contents($handle);",
    "$data=strncmp($text,KX_FORM_GUARD,strlen(KX_FORM_GUARD))===0?json_decode(substr($text,strlen(KX_FORM_GUARD)),true):null;",
    "$now=time();",
    "$hits=array();",
    "foreach (is_array($data)?$data:array() as $key=>$times)",
    "{",
    "$recent=array();",
    "foreach (is_array($times)?$times:array() as $time) if (is_int($time)&&$time>$now-KX_FORM_WINDOW) $recent[]=$time;",
    "if ($recent) $hits[(string)$key]=$recent;",
    "}",
    "$mine=isset($hits[$client])?count($hits[$client]):0;",
    "$site=isset($hits['*'])?count($hits['*']):0;",
    "$refusal=$mine>=KX_FORM_BURST?'too_many':(($site>=KX_FORM_SITE_MAX||($mine>0&&$site>=KX_FORM_SITE_BURST))?'busy':'');",
    "if ($refusal==='') { $hits[$client][]=$now; $hits['*'][]=$now; }",
    "ftruncate($handle,0);",
    "rewind($handle);",
    "fwrite($handle,KX_FORM_GUARD.json_encode((object)$hits));",
    "fflush($handle);",
    "flock($handle,LOCK_UN);",
    "fclose($handle);",
    "return $refusal;",
    "}",
};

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
    m_version = 5;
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
    QString text;
    for (const char *line : kHead)
        text += QLatin1String(line) + lf;
    if (!form)
        return text + QLatin1String("echo \"BEGIN_DV_PHP=\".\"1\".\"\\n\";") + lf
               + QLatin1String("echo \"END_DV_PHP\";") + lf + QLatin1String("?>") + lf;

    const int n = form->fieldCount();
    for (const char *line : kRefusal)
        text += QLatin1String(line) + lf;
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
            text += QLatin1String("$text.= \"") + label + QLatin1String("\\n\".") + parameter
                    + QLatin1String(".\"\\n\\n\";") + lf;
            break;
        case FieldTextArea:
            text += QLatin1String("$text.= ") + parameter + QLatin1String(".\"\\n\\n\";") + lf;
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
