<?php
// @KX_PRIVATE_STATE@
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
// A refusal answers with the reason, that the page shows, and nothing is mailed. A mail is
// bounded in size, and so is how often one client, and the whole site, may send one. A client's
// first message of the window always goes: a few networks cannot close the form for everyone.
define('KX_FORM_FIELD_MAX',20000);
define('KX_FORM_MESSAGE_MAX',50000);
define('KX_FORM_BURST',5);
define('KX_FORM_SITE_BURST',60);
define('KX_FORM_WINDOW',600);
// A text of several lines as the mail takes it: its line feeds kept, carriage returns and NUL gone.
function kx_form_lines($text)
{
return str_replace(array("\r","\0"),'',(string)$text);
}
function kx_form_refuse($what,$status=400)
{
kx_status($status);
echo "BEGIN_DV_PHP="."1"."\n";
echo "refused=".$what."\n";
echo "END_DV_PHP";
exit;
}
// The reason to refuse the message ("too_many" from this client, "busy" for the whole site),
// empty when it may go.
function kx_form_rate_refusal()
{
// Whatever goes wrong with the state is no error of the mail.
set_error_handler(function() { return true; });
$refusal=kx_form_rate_check();
restore_error_handler();
return $refusal;
}
function kx_form_rate_check()
{
$folder=kx_private_folder();
$client=kx_client_key(kx_site_secret($folder));
// A message whose count cannot be kept is not mailed.
$state=kx_state_open($folder,'kx_form_rate',array('hits'=>KX_FORM_WINDOW),true);
if ($state===null) return 'busy';
$refusal=kx_budget_refusal($state,'hits',$client,KX_FORM_BURST,KX_FORM_SITE_BURST);
if ($refusal==='' && !kx_state_add($state,'hits',$client)) $refusal='site';
// Written before the mail leaves, or no mail: on a full disk a message would go uncounted.
if (!kx_state_close($state) && $refusal==='') $refusal='site';
return $refusal==='client'?'too_many':($refusal==='site'?'busy':'');
}
