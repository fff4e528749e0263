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
function kx_form_refuse($what)
{
http_response_code(400);
echo "BEGIN_DV_PHP="."1"."\n";
echo "refused=".$what."\n";
echo "END_DV_PHP";
exit;
}
if (!isset($_SERVER['REQUEST_METHOD'])||$_SERVER['REQUEST_METHOD']!=='POST') kx_form_refuse('request');
foreach (array(0=>false,1=>false,2=>false,3=>false,5=>false) as $i=>$required)
{
$k='field'.$i;
if (!array_key_exists($k,$_POST)) kx_form_refuse('request');
if (!is_string($_POST[$k])||($required&&trim($_POST[$k])==='')) kx_form_refuse($k);
}
$sender="owner@example.org";
$destinataire="owner@example.org";
foreach (preg_split('/[,;]/',$destinataire) as $address)
if (trim($address)!==''&&filter_var(trim($address),FILTER_VALIDATE_EMAIL)===false) kx_form_refuse('address');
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
