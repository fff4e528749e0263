<?php
// The site's blog comments. Visitors read and post them from the pages; the site's owner lists
// and deletes them from the program. Every answer is XML under <is_blogslike>.
//   GET  ?action=get_comments&[list_id=<blog id>]
//   GET  ?action=delete_comment&id_comment=<n>[,<n>...]&id=<reserved identifier>
//   POST ?action=post_comment  with blog_id, author, comment and optionally url
// Comments are kept per blog id in one file of the site's private folder, written as PHP that
// stops at once followed by JSON without any "<", so that the file shows nothing when requested.
// Only the blogs of the site's pages take comments (their ids are published with the site), one
// client may post only a few in a row, and the store has a bound.

define('KX_BLOG_PRIVATE', __DIR__ . '/tessaline_private/');
define('KX_BLOG_DATA', KX_BLOG_PRIVATE . 'kx_blog_comments.php');
define('KX_BLOG_GUARD', "<?php exit; ?>\n");
define('KX_BLOG_MAX_ID', 200);
define('KX_BLOG_MAX_AUTHOR', 80);
define('KX_BLOG_MAX_URL', 300);
define('KX_BLOG_MAX_COMMENT', 4000);
define('KX_BLOG_MAX_PER_BLOG', 2000);
define('KX_BLOG_MAX_TOTAL', 5000);
define('KX_BLOG_MAX_BYTES', 4000000);
define('KX_BLOG_BURST', 5);
define('KX_BLOG_WINDOW', 600);
define('KX_BLOG_IDS', KX_BLOG_PRIVATE . 'kx_blog_ids.php');

function kx_blog_attr($text)
{
    // Line feeds in an attribute value would be read back as blanks.
    $text = htmlspecialchars((string)$text, ENT_QUOTES | ENT_XML1 | ENT_SUBSTITUTE, 'UTF-8');
    return str_replace(array("\r", "\n", "\t"), array('&#13;', '&#10;', '&#9;'), $text);
}

function kx_blog_answer($ok, $comments, $error)
{
    header('Content-Type: text/xml; charset=utf-8');
    header('Cache-Control: no-store');
    header('X-Content-Type-Options: nosniff');
    $out = '<?xml version="1.0" encoding="UTF-8"?>' . "\n<is_blogslike>\n"
        . '<result_operation val="' . ($ok ? '1' : '0') . "\"/>\n"
        . '<error val="' . kx_blog_attr($error) . "\"/>\n<comments>\n";
    foreach ($comments as $c) {
        $out .= '<comment><id_article val="' . kx_blog_attr($c['blog']) . '"/><key_site val=""/>'
            . '<id_comment val="' . (int)$c['id'] . '"/><comment val="' . kx_blog_attr($c['text']) . '"/>'
            . '<created val="' . kx_blog_attr($c['created']) . '"/><author val="' . kx_blog_attr($c['author']) . '"/>'
            . '<url val="' . kx_blog_attr($c['url']) . "\"/></comment>\n";
    }
    echo $out . "</comments>\n</is_blogslike>\n";
    exit;
}

function kx_blog_param($source, $name)
{
    return isset($source[$name]) && is_string($source[$name]) ? $source[$name] : '';
}

// The same rule as the program's: word characters (any script), "|" and "-".
function kx_blog_valid_id($id)
{
    return $id !== '' && strlen($id) <= KX_BLOG_MAX_ID && preg_match('/^[\w|\-]+\z/u', $id) === 1;
}

// Valid UTF-8 without control characters (line feeds kept where allowed), trimmed.
function kx_blog_clean($text, $multiline, $max, &$ok)
{
    $ok = false;
    if (preg_match('//u', $text) !== 1)
        return '';
    $text = str_replace("\r\n", "\n", $text);
    $text = preg_replace($multiline ? '/[\x00-\x09\x0B-\x1F\x7F]/u' : '/[\x00-\x1F\x7F]/u', '', $text);
    $text = trim($text);
    if (preg_match_all('/./su', $text) > $max)
        return '';
    $ok = true;
    return $text;
}

function kx_blog_reserved_identifier()
{
    $bytes = @file_get_contents(KX_BLOG_PRIVATE . 'connexion.inc.php');
    if (!is_string($bytes))
        return '';
    $nul = strpos($bytes, "\0");
    if ($nul !== false)
        $bytes = substr($bytes, 0, $nul);
    if (preg_match('/\$reserved_sql_special_identifier="(\w+)";/', $bytes, $match) !== 1)
        return '';
    return strtolower($match[1]);
}

// The ids of the site's blogs, as the publication wrote them; none when the list is missing.
function kx_blog_known($id)
{
    $ids = is_file(KX_BLOG_IDS) ? @include KX_BLOG_IDS : false;
    return is_array($ids) && isset($ids[$id]) && $ids[$id] === true;
}

// A random key made on the server the first time it is needed, never sent anywhere.
function kx_blog_secret()
{
    $path = KX_BLOG_PRIVATE . 'kx_site_secret_' . md5(__DIR__) . '.php';
    for ($attempt = 0; $attempt < 2; $attempt++) {
        $text = @file_get_contents($path);
        if (is_string($text) && strncmp($text, KX_BLOG_GUARD, strlen(KX_BLOG_GUARD)) === 0
            && preg_match('/^[0-9a-f]{64}$/D', substr($text, strlen(KX_BLOG_GUARD))) === 1)
            return substr($text, strlen(KX_BLOG_GUARD));
        $handle = @fopen($path, 'x');
        if ($handle !== false) {
            @chmod($path, 0600);
            $secret = bin2hex(random_bytes(32));
            fwrite($handle, KX_BLOG_GUARD . $secret);
            fclose($handle);
            return $secret;
        }
    }
    return '';
}

// Who posts, as a keyed hash: enough to count posts, and no address is kept.
function kx_blog_client()
{
    $address = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
    $secret = kx_blog_secret();
    return substr(hash_hmac('sha256', $address, $secret !== '' ? $secret : __DIR__), 0, 32);
}

// The posts of the last window, per client, without the older ones.
function kx_blog_recent_hits($data)
{
    $hits = array();
    $now = time();
    foreach (isset($data['hits']) && is_array($data['hits']) ? $data['hits'] : array() as $client => $times) {
        $recent = array();
        foreach (is_array($times) ? $times : array() as $time) {
            if (is_int($time) && $time > $now - KX_BLOG_WINDOW)
                $recent[] = $time;
        }
        if ($recent)
            $hits[(string)$client] = $recent;
    }
    return $hits;
}

// Opens the store locked (shared to read, exclusive to change) and reads it.
function kx_blog_open($write, &$data)
{
    $data = array('next' => 1, 'blogs' => array());
    if (!is_dir(KX_BLOG_PRIVATE) && !@mkdir(KX_BLOG_PRIVATE, 0700, true) && !is_dir(KX_BLOG_PRIVATE))
        return false;
    $handle = @fopen(KX_BLOG_DATA, $write ? 'c+' : (is_file(KX_BLOG_DATA) ? 'r' : 'c+'));
    if ($handle === false)
        return false;
    if (!flock($handle, $write ? LOCK_EX : LOCK_SH)) {
        fclose($handle);
        return false;
    }
    $text = stream_get_contents($handle);
    if (is_string($text) && strncmp($text, KX_BLOG_GUARD, strlen(KX_BLOG_GUARD)) === 0) {
        $stored = json_decode(substr($text, strlen(KX_BLOG_GUARD)), true);
        if (is_array($stored) && isset($stored['next'], $stored['blogs']) && is_array($stored['blogs']))
            $data = $stored;
    }
    return $handle;
}

function kx_blog_close($handle, $data)
{
    $ok = true;
    if ($data !== null) {
        $json = json_encode($data, JSON_UNESCAPED_UNICODE | JSON_HEX_TAG);
        $ok = is_string($json) && rewind($handle) && ftruncate($handle, 0)
            && fwrite($handle, KX_BLOG_GUARD . $json) !== false && fflush($handle);
    }
    flock($handle, LOCK_UN);
    fclose($handle);
    return $ok;
}

function kx_blog_list($data, $blogId)
{
    $comments = array();
    foreach ($data['blogs'] as $id => $list) {
        if ($blogId !== '' && (string)$id !== $blogId)
            continue;
        foreach ($list as $c) {
            $c['blog'] = (string)$id;
            $comments[] = $c;
        }
    }
    usort($comments, function ($a, $b) { return $a['id'] - $b['id']; });
    return $comments;
}

$action = kx_blog_param($_GET, 'action');

if ($action === 'get_comments') {
    $blogId = kx_blog_param($_GET, 'list_id');
    if ($blogId !== '' && !kx_blog_valid_id($blogId))
        kx_blog_answer(false, array(), 'invalid blog');
    $handle = kx_blog_open(false, $data);
    if ($handle === false)
        kx_blog_answer(false, array(), 'comments unavailable');
    kx_blog_close($handle, null);
    kx_blog_answer(true, kx_blog_list($data, $blogId), '');
}

if ($action === 'delete_comment') {
    $reserved = kx_blog_reserved_identifier();
    $given = strtolower(kx_blog_param($_GET, 'id'));
    if ($reserved === '' || !hash_equals($reserved, $given))
        kx_blog_answer(false, array(), 'not allowed');
    $ids = kx_blog_param($_GET, 'id_comment');
    if (preg_match('/^\d{1,18}(,\d{1,18})*\z/', $ids) !== 1)
        kx_blog_answer(false, array(), 'invalid comment');
    $remove = array_flip(array_map('intval', explode(',', $ids)));
    $handle = kx_blog_open(true, $data);
    if ($handle === false)
        kx_blog_answer(false, array(), 'comments unavailable');
    foreach ($data['blogs'] as $id => $list) {
        $kept = array();
        foreach ($list as $c)
            if (!isset($remove[(int)$c['id']]))
                $kept[] = $c;
        if ($kept)
            $data['blogs'][$id] = $kept;
        else
            unset($data['blogs'][$id]);
    }
    if (!kx_blog_close($handle, $data))
        kx_blog_answer(false, array(), 'comments not saved');
    kx_blog_answer(true, array(), '');
}

if ($action === 'post_comment') {
    if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST')
        kx_blog_answer(false, array(), 'not allowed');
    $blogId = kx_blog_param($_POST, 'blog_id');
    if (!kx_blog_valid_id($blogId))
        kx_blog_answer(false, array(), 'invalid blog');
    if (!kx_blog_known($blogId))
        kx_blog_answer(false, array(), 'unknown blog');
    $author = kx_blog_clean(kx_blog_param($_POST, 'author'), false, KX_BLOG_MAX_AUTHOR, $okAuthor);
    $text = kx_blog_clean(kx_blog_param($_POST, 'comment'), true, KX_BLOG_MAX_COMMENT, $okText);
    $url = kx_blog_clean(kx_blog_param($_POST, 'url'), false, KX_BLOG_MAX_URL, $okUrl);
    if (!$okAuthor || !$okText || !$okUrl || $author === '' || $text === '')
        kx_blog_answer(false, array(), 'invalid comment');
    if ($url !== '' && preg_match('#^https?://[^\s<>"]+\z#i', $url) !== 1)
        kx_blog_answer(false, array(), 'invalid address');
    $handle = kx_blog_open(true, $data);
    if ($handle === false)
        kx_blog_answer(false, array(), 'comments unavailable');
    $client = kx_blog_client();
    $data['hits'] = kx_blog_recent_hits($data);
    if (isset($data['hits'][$client]) && count($data['hits'][$client]) >= KX_BLOG_BURST) {
        kx_blog_close($handle, null);
        kx_blog_answer(false, array(), 'too many comments, try again later');
    }
    $list = isset($data['blogs'][$blogId]) && is_array($data['blogs'][$blogId]) ? $data['blogs'][$blogId] : array();
    $total = 0;
    foreach ($data['blogs'] as $comments)
        $total += is_array($comments) ? count($comments) : 0;
    if (count($list) >= KX_BLOG_MAX_PER_BLOG || $total >= KX_BLOG_MAX_TOTAL) {
        kx_blog_close($handle, null);
        kx_blog_answer(false, array(), 'blog full');
    }
    $id = max(1, (int)$data['next']);
    $data['next'] = $id + 1;
    $list[] = array('id' => $id, 'author' => $author, 'url' => $url, 'text' => $text,
                    'created' => gmdate('Y-m-d\TH:i:s\Z'));
    $data['blogs'][$blogId] = $list;
    $data['hits'][$client][] = time();
    $json = json_encode($data, JSON_UNESCAPED_UNICODE | JSON_HEX_TAG);
    if (!is_string($json) || strlen($json) > KX_BLOG_MAX_BYTES) {
        kx_blog_close($handle, null);
        kx_blog_answer(false, array(), 'blog full');
    }
    if (!kx_blog_close($handle, $data))
        kx_blog_answer(false, array(), 'comments not saved');
    kx_blog_answer(true, array(), '');
}

kx_blog_answer(false, array(), 'unknown action');
