<?php
// The site's blog comments. Visitors read and post them from the pages; the site's owner lists
// and deletes them from the program. Every answer is XML under <is_blogslike>.
//   GET  ?action=get_comments&list_id=<blog id>&limit=<n>[&before=<comment id>]
//        a page of one blog: its newest comments (at most n, at most 20, and a bounded size),
//        older than the given comment when one is given, with the blog's count (<total>) and
//        whether older ones remain (<more>); n=0 gives the count alone
//   GET  ?action=get_comments&id=<moderation key>[&list_id=<blog id>]
//        the moderation listing: the newest comments of every blog, or of one, up to a bound,
//        and the blogs near their bound
//   GET  ?action=delete_comment&id_comment=<n>[,<n>...]&id=<moderation key>
//   POST ?action=post_comment  with blog_id, author, comment and optionally url
// Each blog keeps its comments in a file of its own in the site's private folder: PHP that stops
// at once, then a line naming the blog and one line per comment, oldest first, all JSON without
// any "<", so that the file shows nothing when requested. Only the blogs of the site's pages take
// comments (their ids are published with the site); one client may post only a few in a row and
// hold only a small share of a blog, and each blog has a bound of its own, which a client's first
// comment of the window passes. The listing and deletions need the site's moderation key, of
// which one client may try only a few.

// @KX_PRIVATE_STATE@

define('KX_BLOG_PRIVATE', KX_PRIVATE_DIR . '/');
// The single store of the earlier versions of this script, moved into the blogs' files once.
define('KX_BLOG_OLD_DATA', KX_BLOG_PRIVATE . 'kx_blog_comments.php');
define('KX_BLOG_STATE', KX_BLOG_PRIVATE . 'kx_blog_state.php');
define('KX_BLOG_IDS', KX_BLOG_PRIVATE . 'kx_blog_ids.php');
define('KX_BLOG_GUARD', KX_PRIVATE_GUARD);
define('KX_BLOG_JSON', JSON_UNESCAPED_UNICODE | JSON_HEX_TAG);
define('KX_BLOG_MAX_ID', 200);
define('KX_BLOG_MAX_AUTHOR', 80);
define('KX_BLOG_MAX_URL', 300);
define('KX_BLOG_MAX_COMMENT', 4000);
define('KX_BLOG_MAX_PER_BLOG', 2000);
define('KX_BLOG_MAX_BLOG_BYTES', 16000000);
define('KX_BLOG_MAX_PER_CLIENT', 20);
define('KX_BLOG_BURST', 5);
define('KX_BLOG_WINDOW', 600);
define('KX_BLOG_PAGE', 20);
define('KX_BLOG_PAGE_BYTES', 32000);
define('KX_BLOG_LIST_BYTES', 8000000);
// A blog past this share of its bound is shown to the owner in the moderation listing.
define('KX_BLOG_NEAR_PERCENT', 90);

function kx_blog_attr($text)
{
    // Line feeds in an attribute value would be read back as blanks.
    $text = htmlspecialchars((string)$text, ENT_QUOTES | ENT_XML1 | ENT_SUBSTITUTE, 'UTF-8');
    return str_replace(array("\r", "\n", "\t"), array('&#13;', '&#10;', '&#9;'), $text);
}

// $items: comments already written as XML; $extra: more children of the root.
function kx_blog_answer($ok, $items, $error, $extra = '')
{
    header('Content-Type: text/xml; charset=utf-8');
    header('Cache-Control: no-store');
    header('X-Content-Type-Options: nosniff');
    echo '<?xml version="1.0" encoding="UTF-8"?>' . "\n<is_blogslike>\n"
        . '<result_operation val="' . ($ok ? '1' : '0') . "\"/>\n"
        . '<error val="' . kx_blog_attr($error) . "\"/>\n" . $extra . "<comments>\n"
        . implode('', $items) . "</comments>\n</is_blogslike>\n";
    exit;
}

function kx_blog_item($blogId, $c)
{
    return '<comment><id_article val="' . kx_blog_attr($blogId) . '"/><key_site val=""/>'
        . '<id_comment val="' . (int)$c['id'] . '"/><comment val="' . kx_blog_attr($c['text']) . '"/>'
        . '<created val="' . kx_blog_attr($c['created']) . '"/><author val="' . kx_blog_attr($c['author']) . '"/>'
        . '<url val="' . kx_blog_attr($c['url']) . "\"/></comment>\n";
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
    if (!$multiline)
        $text = kx_one_line($text);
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

// Who posts, as a keyed hash: enough to count posts, and no address is kept.
function kx_blog_client()
{
    return kx_client_key(kx_site_secret(kx_private_folder()));
}

// The posts of the last window, per client, without the older ones.
function kx_blog_recent_hits($hits)
{
    return kx_budget_read(array('hits' => $hits), 'hits', KX_BLOG_WINDOW, time());
}

// Whether the request carries the site's moderation key, within the client's guesses.
function kx_blog_moderator()
{
    $given = strtolower(kx_blog_param($_GET, 'id'));
    return kx_guess_right('moderation', function () use ($given) {
        $reserved = kx_blog_reserved_identifier();
        return strlen($reserved) >= 32 && hash_equals($reserved, $given);
    });
}

function kx_blog_private_folder()
{
    return kx_private_folder() === KX_PRIVATE_DIR;
}

function kx_blog_lock($path, $write)
{
    $handle = @fopen($path, $write ? 'c+' : 'r');
    if ($handle === false)
        return false;
    if (!flock($handle, $write ? LOCK_EX : LOCK_SH)) {
        fclose($handle);
        return false;
    }
    return $handle;
}

function kx_blog_unlock($handle)
{
    flock($handle, LOCK_UN);
    fclose($handle);
}

// The file of one blog, and the file a new text of it is written to before it takes its place.
function kx_blog_file($blogId)
{
    return KX_BLOG_PRIVATE . 'kx_blog_c_' . md5($blogId) . '.php';
}

function kx_blog_new_file($blogId)
{
    return KX_BLOG_PRIVATE . 'kx_blog_t_' . md5($blogId) . '.php';
}

function kx_blog_files()
{
    $files = array();
    foreach (@scandir(KX_BLOG_PRIVATE) ?: array() as $name) {
        if (preg_match('/^kx_blog_c_[0-9a-f]{32}\.php\z/', $name) === 1)
            $files[] = KX_BLOG_PRIVATE . $name;
    }
    return $files;
}

function kx_blog_header($blogId)
{
    return KX_BLOG_GUARD . json_encode(array('blog' => $blogId), KX_BLOG_JSON) . "\n";
}

// A blog file's text split: its blog id and its comment lines, each ending with a line feed (a
// line cut short by a write that did not end is left out), and how long the text is without that
// line. False when it is not a blog file.
function kx_blog_parse($text, &$blogId, &$lines, &$length = 0)
{
    $blogId = '';
    $lines = '';
    $length = 0;
    if (!is_string($text) || strncmp($text, KX_BLOG_GUARD, strlen(KX_BLOG_GUARD)) !== 0)
        return false;
    $end = strpos($text, "\n", strlen(KX_BLOG_GUARD));
    if ($end === false)
        return false;
    $header = json_decode(substr($text, strlen(KX_BLOG_GUARD), $end - strlen(KX_BLOG_GUARD)), true);
    if (!is_array($header) || !isset($header['blog']) || !is_string($header['blog']))
        return false;
    $blogId = $header['blog'];
    $last = strrpos($text, "\n");
    $lines = (string)substr($text, $end + 1, $last - $end);
    $length = $last + 1;
    return true;
}

function kx_blog_split($lines)
{
    $list = explode("\n", $lines);
    array_pop($list);
    return $list;
}

// Comments are written with their id first: the id is read without decoding the line.
function kx_blog_line_id($line)
{
    return preg_match('/^\{"id":(\d{1,18}),/', $line, $match) === 1 ? (int)$match[1] : 0;
}

function kx_blog_decode($line)
{
    $c = json_decode($line, true);
    if (!is_array($c) || !isset($c['id'], $c['text'], $c['author']) || !is_int($c['id']))
        return null;
    return array('id' => $c['id'], 'author' => (string)$c['author'], 'text' => (string)$c['text'],
                 'url' => isset($c['url']) ? (string)$c['url'] : '',
                 'created' => isset($c['created']) ? (string)$c['created'] : '');
}

function kx_blog_line($id, $author, $url, $text, $created, $client)
{
    $json = json_encode(array('id' => $id, 'author' => $author, 'url' => $url, 'text' => $text,
                              'created' => $created, 'c' => $client), KX_BLOG_JSON);
    return is_string($json) ? $json . "\n" : false;
}

// Reads a blog's file under the lock its handle holds; an empty file is a new blog.
function kx_blog_read_locked($handle, $blogId, &$lines, &$length = 0)
{
    $lines = '';
    $length = 0;
    rewind($handle);
    $text = stream_get_contents($handle);
    if ($text === '')
        return true;
    return kx_blog_parse($text, $stored, $lines, $length) && $stored === $blogId;
}

// Adds lines at the end of a blog's file, held locked and read: a new file gets its header, a
// line cut short goes, and a write that fails leaves the file as it was.
function kx_blog_append($handle, $blogId, $length, $added)
{
    if (!ftruncate($handle, $length) || fseek($handle, $length) !== 0)
        return false;
    $text = ($length === 0 ? kx_blog_header($blogId) : '') . $added;
    $written = @fwrite($handle, $text);
    if ($written !== strlen($text) || !fflush($handle)) {
        ftruncate($handle, $length);
        return false;
    }
    return true;
}

// Writes a blog's whole text anew beside its file, then puts it in its place.
function kx_blog_replace($blogId, $lines)
{
    $path = kx_blog_file($blogId);
    if ($lines === '')
        return !is_file($path) || @unlink($path);
    $new = kx_blog_new_file($blogId);
    $text = kx_blog_header($blogId) . $lines;
    if (@file_put_contents($new, $text) !== strlen($text) || !@rename($new, $path)) {
        @unlink($new);
        return false;
    }
    return true;
}

// The comment ids every blog holds, as keys.
function kx_blog_taken_ids()
{
    $taken = array();
    foreach (kx_blog_files() as $path) {
        if (kx_blog_parse(@file_get_contents($path), $blogId, $lines)) {
            foreach (kx_blog_split($lines) as $line)
                $taken[kx_blog_line_id($line)] = true;
        }
    }
    return $taken;
}

// The highest of them: the next id once the state is lost.
function kx_blog_highest_id($taken)
{
    return $taken ? max(array_keys($taken)) : 0;
}

// Opens the site-wide state locked: the next comment id and the recent posts of each client.
// Every change of the comments holds it, so that changes happen one at a time.
function kx_blog_state_open(&$state)
{
    $state = array('next' => 1, 'hits' => array());
    if (!kx_blog_private_folder())
        return false;
    $handle = kx_blog_lock(KX_BLOG_STATE, true);
    if ($handle === false)
        return false;
    $text = stream_get_contents($handle);
    $stored = null;
    if (is_string($text) && strncmp($text, KX_BLOG_GUARD, strlen(KX_BLOG_GUARD)) === 0)
        $stored = json_decode(substr($text, strlen(KX_BLOG_GUARD)), true);
    if (is_array($stored) && isset($stored['next']) && is_int($stored['next'])) {
        $state['next'] = max(1, $stored['next']);
        $state['hits'] = isset($stored['hits']) ? kx_blog_recent_hits($stored['hits']) : array();
    } else {
        $state['next'] = kx_blog_highest_id(kx_blog_taken_ids()) + 1;
    }
    return $handle;
}

function kx_blog_state_write($handle, $state)
{
    $text = KX_BLOG_GUARD . json_encode(array('next' => $state['next'], 'hits' => (object)$state['hits']));
    return rewind($handle) && ftruncate($handle, 0) && @fwrite($handle, $text) === strlen($text) && fflush($handle);
}

// Moves the comments of the earlier single store into the blogs' files, each keeping its id
// unless another comment holds it; a comment already moved is not moved again.
function kx_blog_migrate()
{
    if (!is_file(KX_BLOG_OLD_DATA))
        return true;
    $stateHandle = kx_blog_state_open($state);
    if ($stateHandle === false)
        return false;
    $old = @fopen(KX_BLOG_OLD_DATA, 'r');
    if ($old === false) {
        kx_blog_unlock($stateHandle);
        return !is_file(KX_BLOG_OLD_DATA);
    }
    if (!flock($old, LOCK_EX)) {
        fclose($old);
        kx_blog_unlock($stateHandle);
        return false;
    }
    $text = stream_get_contents($old);
    $stored = null;
    if (is_string($text) && strncmp($text, KX_BLOG_GUARD, strlen(KX_BLOG_GUARD)) === 0)
        $stored = json_decode(substr($text, strlen(KX_BLOG_GUARD)), true);
    $ok = true;
    $taken = kx_blog_taken_ids();
    if (is_array($stored) && isset($stored['blogs']) && is_array($stored['blogs'])) {
        if (isset($stored['next']) && is_int($stored['next']))
            $state['next'] = max($state['next'], $stored['next']);
        foreach ($stored['blogs'] as $blogId => $list) {
            $blogId = (string)$blogId;
            if (!kx_blog_valid_id($blogId) || !is_array($list))
                continue;
            $handle = kx_blog_lock(kx_blog_file($blogId), false);
            $lines = '';
            if ($handle !== false) {
                $read = kx_blog_read_locked($handle, $blogId, $lines);
                kx_blog_unlock($handle);
            } else {
                $read = !is_file(kx_blog_file($blogId));
            }
            if (!$read) {
                $ok = false;
                continue;
            }
            // What a comment says and when: one met again was moved by an earlier try.
            $held = array();
            $ordered = array();
            foreach (kx_blog_split($lines) as $line) {
                $c = kx_blog_decode($line);
                if ($c !== null) {
                    $held[$c['created'] . "\n" . $c['author'] . "\n" . $c['text']] = true;
                    $ordered[$c['id']] = $line . "\n";
                }
            }
            $moved = false;
            foreach ($list as $c) {
                if (!is_array($c) || !isset($c['id'], $c['text'], $c['author']) || !is_int($c['id']))
                    continue;
                $created = isset($c['created']) ? (string)$c['created'] : '';
                $key = $created . "\n" . (string)$c['author'] . "\n" . (string)$c['text'];
                if (isset($held[$key]))
                    continue;
                $id = $c['id'];
                if (isset($taken[$id]) || $id < 1)
                    $id = max($state['next'], kx_blog_highest_id($taken) + 1);
                $state['next'] = max($state['next'], $id + 1);
                $line = kx_blog_line($id, (string)$c['author'], isset($c['url']) ? (string)$c['url'] : '',
                                     (string)$c['text'], $created, '');
                if ($line !== false) {
                    $held[$key] = true;
                    $taken[$id] = true;
                    $ordered[$id] = $line;
                    $moved = true;
                }
            }
            // Pages are read by id: the lines stay in the order of their ids.
            ksort($ordered);
            if ($moved && !kx_blog_replace($blogId, implode('', $ordered)))
                $ok = false;
        }
    } elseif (is_string($text) && $text !== '') {
        // Not a store this script can read: kept aside, not lost.
        $ok = @rename(KX_BLOG_OLD_DATA, KX_BLOG_PRIVATE . 'kx_blog_comments_unread.php');
    }
    // A move that stopped half-way may have left ids the state does not know of.
    $state['next'] = max($state['next'], kx_blog_highest_id($taken) + 1);
    $ok = $ok && kx_blog_state_write($stateHandle, $state) && (!is_file(KX_BLOG_OLD_DATA) || @unlink(KX_BLOG_OLD_DATA));
    flock($old, LOCK_UN);
    fclose($old);
    kx_blog_unlock($stateHandle);
    return $ok;
}

// The newest comments of a blog older than $before (any when 0) that fit a page, oldest first.
function kx_blog_page($blogId, $lines, $limit, $before, &$more)
{
    $items = array();
    $size = 0;
    $more = false;
    $list = kx_blog_split($lines);
    for ($i = count($list) - 1; $i >= 0; $i--) {
        if ($before > 0 && kx_blog_line_id($list[$i]) >= $before)
            continue;
        $c = kx_blog_decode($list[$i]);
        if ($c === null)
            continue;
        $item = kx_blog_item($blogId, $c);
        if (count($items) >= $limit || ($items && $size + strlen($item) > KX_BLOG_PAGE_BYTES)) {
            $more = true;
            break;
        }
        $items[] = $item;
        $size += strlen($item);
    }
    return array_reverse($items);
}

$action = kx_blog_param($_GET, 'action');

if ($action === 'get_comments') {
    $blogId = kx_blog_param($_GET, 'list_id');
    if ($blogId !== '' && !kx_blog_valid_id($blogId))
        kx_blog_answer(false, array(), 'invalid blog');
    $paged = isset($_GET['limit']);
    $limit = kx_blog_param($_GET, 'limit');
    $before = kx_blog_param($_GET, 'before');
    if ($paged && ($blogId === '' || preg_match('/^\d{1,3}\z/', $limit) !== 1
                   || ($before !== '' && preg_match('/^\d{1,18}\z/', $before) !== 1)))
        kx_blog_answer(false, array(), 'invalid page');
    // The whole listing is the owner's.
    if (!$paged && !kx_blog_moderator())
        kx_blog_answer(false, array(), 'not allowed');
    if (!kx_blog_migrate())
        kx_blog_answer(false, array(), 'comments unavailable');
    if ($paged) {
        $lines = '';
        $handle = kx_blog_lock(kx_blog_file($blogId), false);
        if ($handle !== false) {
            $read = kx_blog_read_locked($handle, $blogId, $lines);
            kx_blog_unlock($handle);
            if (!$read)
                kx_blog_answer(false, array(), 'comments unavailable');
        }
        $more = false;
        $items = (int)$limit > 0 ? kx_blog_page($blogId, $lines, min((int)$limit, KX_BLOG_PAGE), (int)$before, $more)
                                 : array();
        kx_blog_answer(true, $items, '', '<total val="' . substr_count($lines, "\n") . "\"/>\n"
                                         . '<more val="' . ($more ? '1' : '0') . "\"/>\n");
    }
    // Newest first across the blogs until the bound, then in the order they were written.
    $found = array();
    $near = '';
    foreach ($blogId !== '' ? array(kx_blog_file($blogId)) : kx_blog_files() as $path) {
        $handle = kx_blog_lock($path, false);
        if ($handle === false)
            continue;
        rewind($handle);
        $parsed = kx_blog_parse(stream_get_contents($handle), $stored, $lines);
        kx_blog_unlock($handle);
        if (!$parsed || ($blogId !== '' && $stored !== $blogId))
            continue;
        if (substr_count($lines, "\n") * 100 >= KX_BLOG_MAX_PER_BLOG * KX_BLOG_NEAR_PERCENT
            || strlen($lines) * 100 >= KX_BLOG_MAX_BLOG_BYTES * KX_BLOG_NEAR_PERCENT)
            $near .= '<near_bound val="' . kx_blog_attr($stored) . "\"/>\n";
        foreach (kx_blog_split($lines) as $line)
            $found[] = array(kx_blog_line_id($line), $stored, $line);
    }
    usort($found, function ($a, $b) { return $b[0] - $a[0]; });
    $items = array();
    $size = 0;
    $more = false;
    foreach ($found as $entry) {
        $c = kx_blog_decode($entry[2]);
        if ($c === null)
            continue;
        $item = kx_blog_item($entry[1], $c);
        if ($size + strlen($item) > KX_BLOG_LIST_BYTES) {
            $more = true;
            break;
        }
        $items[] = $item;
        $size += strlen($item);
    }
    kx_blog_answer(true, array_reverse($items), '', '<more val="' . ($more ? '1' : '0') . "\"/>\n" . $near);
}

if ($action === 'delete_comment') {
    if (!kx_blog_moderator())
        kx_blog_answer(false, array(), 'not allowed');
    $ids = kx_blog_param($_GET, 'id_comment');
    if (preg_match('/^\d{1,18}(,\d{1,18})*\z/', $ids) !== 1)
        kx_blog_answer(false, array(), 'invalid comment');
    $remove = array_flip(array_map('intval', explode(',', $ids)));
    if (!kx_blog_migrate())
        kx_blog_answer(false, array(), 'comments unavailable');
    $stateHandle = kx_blog_state_open($state);
    if ($stateHandle === false)
        kx_blog_answer(false, array(), 'comments unavailable');
    $ok = true;
    foreach (kx_blog_files() as $path) {
        // Changes wait for the state's lock: the file is only held while it is read, and its new
        // text then takes its place whole.
        $handle = kx_blog_lock($path, false);
        if ($handle === false) {
            $ok = false;
            continue;
        }
        $parsed = kx_blog_parse(stream_get_contents($handle), $blogId, $lines);
        kx_blog_unlock($handle);
        if (!$parsed || kx_blog_file($blogId) !== $path)
            continue;
        $kept = '';
        foreach (kx_blog_split($lines) as $line) {
            if (!isset($remove[kx_blog_line_id($line)]))
                $kept .= $line . "\n";
        }
        if ($kept !== $lines && !kx_blog_replace($blogId, $kept))
            $ok = false;
    }
    kx_blog_unlock($stateHandle);
    if (!$ok)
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
    if (!kx_blog_migrate())
        kx_blog_answer(false, array(), 'comments unavailable');
    $stateHandle = kx_blog_state_open($state);
    if ($stateHandle === false)
        kx_blog_answer(false, array(), 'comments unavailable');
    $client = kx_blog_client();
    if (isset($state['hits'][$client]) && count($state['hits'][$client]) >= KX_BLOG_BURST) {
        kx_blog_unlock($stateHandle);
        kx_blog_answer(false, array(), 'too many comments, try again later');
    }
    $handle = kx_blog_lock(kx_blog_file($blogId), true);
    if ($handle === false || !kx_blog_read_locked($handle, $blogId, $lines, $length)) {
        if ($handle !== false)
            kx_blog_unlock($handle);
        kx_blog_unlock($stateHandle);
        kx_blog_answer(false, array(), 'comments unavailable');
    }
    $refusal = '';
    if (substr_count($lines, '"c":"' . $client . '"') >= KX_BLOG_MAX_PER_CLIENT)
        $refusal = 'too many comments, try again later';
    $list = kx_blog_split($lines);
    $id = max($state['next'], $list ? kx_blog_line_id($list[count($list) - 1]) + 1 : 1);
    $line = kx_blog_line($id, $author, $url, $text, gmdate('Y-m-d\TH:i:s\Z'), $client);
    if ($line === false)
        $refusal = 'invalid comment';
    // A blog filled by others still takes a client's first comment of the window.
    $first = !isset($state['hits'][$client]);
    if ($refusal === '' && !$first && (count($list) >= KX_BLOG_MAX_PER_BLOG
                            || strlen(kx_blog_header($blogId)) + strlen($lines) + strlen($line) > KX_BLOG_MAX_BLOG_BYTES))
        $refusal = 'blog full';
    if ($refusal !== '') {
        kx_blog_unlock($handle);
        kx_blog_unlock($stateHandle);
        kx_blog_answer(false, array(), $refusal);
    }
    // The id is taken before the comment is written: a failure then only leaves an id unused.
    $state['next'] = $id + 1;
    $state['hits'][$client][] = time();
    $saved = kx_blog_state_write($stateHandle, $state) && kx_blog_append($handle, $blogId, $length, $line);
    kx_blog_unlock($handle);
    kx_blog_unlock($stateHandle);
    if (!$saved)
        kx_blog_answer(false, array(), 'comments not saved');
    kx_blog_answer(true, array(), '');
}

kx_blog_answer(false, array(), 'unknown action');
