<?php
include('tessaline_private/connexion.inc.php');
function setError($str) 
{
$HTTP_SESSION_VARS['error_message']=strip_tags($str);
$_SESSION['error_message']=strip_tags($str);
}
function getError()
{
$k='error_message';
if (isset($HTTP_SESSION_VARS)&&array_key_exists($k,$HTTP_SESSION_VARS)) 
return $HTTP_SESSION_VARS[$k];
if (isset($_SESSION)&&array_key_exists($k,$_SESSION))
return $_SESSION[$k];
return '';
}
function postParameter($k)
{
$val='';
if (isset($HTTP_POST_VARS)&&array_key_exists($k,$HTTP_POST_VARS)) $val= $HTTP_POST_VARS[$k];
if (isset($_POST)&&array_key_exists($k,$_POST)) $val= $_POST[$k];
return $val;
}
function myErrorHandler($errno, $errstr, $errfile, $errline)
{
$error_message = '';
switch ($errno) 
{
case E_STRICT:break;
case E_USER_WARNING:
 break;
default:
  $error_message .= '['.$errno.']'.$errstr;
 break;
}
 setError($error_message);
}
setError('');
set_error_handler('myErrorHandler');
define('KX_FORM_FIELD_MAX',20000);
define('KX_FORM_MESSAGE_MAX',50000);
define('KX_FORM_BURST',5);
define('KX_FORM_SITE_BURST',60);
define('KX_FORM_SITE_MAX',200);
define('KX_FORM_WINDOW',600);
define('KX_FORM_GUARD',"<?php exit; ?>\n");
function kx_form_refuse($what,$status=400)
{
http_response_code($status);
echo "BEGIN_DV_PHP="."1"."\n";
echo "refused=".$what."\n";
echo "END_DV_PHP";
exit;
}
if (!isset($_SERVER['REQUEST_METHOD'])||$_SERVER['REQUEST_METHOD']!=='POST') kx_form_refuse('request');
function kx_form_secret($folder)
{
$path=$folder.'/kx_site_secret_'.md5(__DIR__).'.php';
for ($attempt=0;$attempt<2;$attempt++)
{
$text=@file_get_contents($path);
if (is_string($text)&&strncmp($text,KX_FORM_GUARD,strlen(KX_FORM_GUARD))===0
&&preg_match('/^[0-9a-f]{64}$/D',substr($text,strlen(KX_FORM_GUARD)))) return substr($text,strlen(KX_FORM_GUARD));
$handle=@fopen($path,'x');
if ($handle!==false)
{
@chmod($path,0600);
$secret=bin2hex(random_bytes(32));
fwrite($handle,KX_FORM_GUARD.$secret);
fclose($handle);
return $secret;
}
}
return '';
}
function kx_form_rate_refusal()
{
set_error_handler(function() { return true; });
$refusal=kx_form_rate_check();
restore_error_handler();
return $refusal;
}
function kx_form_rate_check()
{
$folder='';
foreach (array(__DIR__.'/tessaline_private',sys_get_temp_dir()) as $candidate)
if ($folder===''&&is_string($candidate)&&$candidate!==''&&is_dir($candidate)&&is_writable($candidate)) $folder=$candidate;
if ($folder==='') return '';
$secret=kx_form_secret($folder);
$address=isset($_SERVER['REMOTE_ADDR'])?(string)$_SERVER['REMOTE_ADDR']:'';
$client=substr(hash_hmac('sha256',$address,$secret!==''?$secret:__DIR__),0,32);
$handle=@fopen($folder.'/kx_form_rate_'.md5(__DIR__).'.php','c+');
if ($handle===false) return '';
if (!flock($handle,LOCK_EX)) { fclose($handle); return ''; }
$text=(string)stream_get_contents($handle);
$data=strncmp($text,KX_FORM_GUARD,strlen(KX_FORM_GUARD))===0?json_decode(substr($text,strlen(KX_FORM_GUARD)),true):null;
$now=time();
$hits=array();
foreach (is_array($data)?$data:array() as $key=>$times)
{
$recent=array();
foreach (is_array($times)?$times:array() as $time) if (is_int($time)&&$time>$now-KX_FORM_WINDOW) $recent[]=$time;
if ($recent) $hits[(string)$key]=$recent;
}
$mine=isset($hits[$client])?count($hits[$client]):0;
$site=isset($hits['*'])?count($hits['*']):0;
$refusal=$mine>=KX_FORM_BURST?'too_many':(($site>=KX_FORM_SITE_MAX||($mine>0&&$site>=KX_FORM_SITE_BURST))?'busy':'');
if ($refusal==='') { $hits[$client][]=$now; $hits['*'][]=$now; }
ftruncate($handle,0);
rewind($handle);
fwrite($handle,KX_FORM_GUARD.json_encode((object)$hits));
fflush($handle);
flock($handle,LOCK_UN);
fclose($handle);
return $refusal;
}
$size=0;
foreach (array(0=>false,1=>false,2=>false,3=>false,5=>false) as $i=>$required)
{
$k='field'.$i;
if (!array_key_exists($k,$_POST)) kx_form_refuse('request');
if (!is_string($_POST[$k])||($required&&trim($_POST[$k])==='')) kx_form_refuse($k);
if (strlen($_POST[$k])>KX_FORM_FIELD_MAX) kx_form_refuse('too_long:'.$k);
$size+=strlen($_POST[$k]);
}
if ($size>KX_FORM_MESSAGE_MAX) kx_form_refuse('too_long');
$sender="owner@example.org";
$destinataire="owner@example.org";
foreach (preg_split('/[,;]/',$destinataire) as $address)
if (trim($address)!==''&&filter_var(trim($address),FILTER_VALIDATE_EMAIL)===false) kx_form_refuse('address');
$refusal=kx_form_rate_refusal();
if ($refusal!=='') kx_form_refuse($refusal,429);
echo "BEGIN_DV_PHP="."1"."\n";
$text="";
$text.= "Sample field 1\n".postParameter('field0')."\n\n";
$text.= "Sample field 2\n".postParameter('field1')."\n\n";
$text.= "Sample field 3\n".postParameter('field2')."\n\n";
$text.= "Sample field 4\n".postParameter('field3')."\n\n";
$text.= "Sample field 5\n\n";
$text.= postParameter('field5')."\n\n";
$title="Sample mail title";
if (is_kx_mail($sender, $destinataire, $title,$text))
{
echo "mail_sended=1\n";
}
else
{
echo "error_string=".getError()."\n";
}
echo "END_DV_PHP";
?>
