<?php
// The site's blog comments. Visitors read and post them from the pages; the site's owner lists
// and deletes them from the program. Every answer is XML under <is_blogslike>.
//   GET  ?action=get_comments&list_id=<blog id>&limit=<n>[&before=<comment id>]
//        a page of one blog: its newest comments (at most n, at most 20, and a bounded size),
//        older than the given comment when one is given, with the blog's count (<total>) and
//        whether older ones remain (<more>); n=0 gives the count alone
//   POST ?action=get_comments[&list_id=<blog id>]  with id=<moderation key>
//        the moderation listing: the newest comments of every blog, or of one, up to a bound,
//        and the blogs near their bound or full
//   POST ?action=delete_comment  with id_comment=<n>[,<n>...] and id=<moderation key>
//   POST ?action=post_comment  with blog_id, author, comment and optionally url
// The key travels only in a request's body: an address is written to the server's logs, so a key
// in one is refused unread. Each blog keeps its comments in a file of its own in the site's
// private folder: PHP that stops at once, then a line naming the blog and one line per comment,
// oldest first, all JSON without any "<", so that the file shows nothing when requested. Files are
// only ever read and written a line at a time, or moved by pieces of a bounded size, so that no
// store, however large, takes the script's memory. Only the blogs of the site's pages take
// comments (their ids are published with the site); one client may post only a few in a row and
// hold only a small share of a blog, and each blog has a bound of its own, which a client's first
// comment of the window passes, and a ceiling twice as high, which no comment passes.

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
// No comment passes this, not even a client's first of the window: past the bounds a blog grows
// only by the first comments of new clients, and so many clients could grow it without end.
define('KX_BLOG_CEILING_COMMENTS', 2 * KX_BLOG_MAX_PER_BLOG);
define('KX_BLOG_CEILING_BYTES', 2 * KX_BLOG_MAX_BLOG_BYTES);
// Room that no comment takes on the private folder's disk: what the states of all the site's
// scripts may take by their bounds (the contact forms', the order form's four, the guesses of
// codes and of keys, the blog's posters), and a margin for the site's key, the blogs' state and
// the blocks files are rounded to, and the journal of a deletion, all the room that the owner's
// deletions need (kx_blog_delete_in_place). Comments cannot close the other services, nor the
// owner's moderation, by filling it.
define('KX_BLOG_DISK_RESERVE', 9 * KX_STATE_MAX_BYTES);
// Longer than the line of any comment, its text escaped at worst: a longer line is no comment.
define('KX_BLOG_MAX_LINE', 32768);
define('KX_BLOG_MAX_PER_CLIENT', 20);
define('KX_BLOG_BURST', 5);
define('KX_BLOG_WINDOW', 600);
// The longest state this script writes: a longer one is damaged, and its next id found again.
define('KX_BLOG_STATE_MAX', 64);
define('KX_BLOG_PAGE', 20);
define('KX_BLOG_PAGE_BYTES', 32000);
define('KX_BLOG_LIST_BYTES', 8000000);
// A blog past this share of its bound is shown to the owner in the moderation listing.
define('KX_BLOG_NEAR_PERCENT', 90);
// The most bytes a deletion in place moves at once.
define('KX_BLOG_MOVE', 1048576);
// A deletion's journal: what it removes, at most a blog's ceiling of ids, then where it stands.
define('KX_BLOG_JOURNAL_MAX', 32 + 20 * KX_BLOG_CEILING_COMMENTS);
define('KX_BLOG_MARK', "%020d %020d %020d\n");

function kx_blog_attr($text)
{
    // Line feeds in an attribute value would be read back as blanks.
    $text = htmlspecialchars((string)$text, ENT_QUOTES | ENT_XML1 | ENT_SUBSTITUTE, 'UTF-8');
    return str_replace(array("\r", "\n", "\t"), array('&#13;', '&#10;', '&#9;'), $text);
}

// The answer's opening, up to its comments; $extra: more children of the root.
function kx_blog_answer_start($ok, $error, $extra = '')
{
    kx_header('Content-Type: text/xml; charset=utf-8');
    kx_header('Cache-Control: no-store');
    kx_header('X-Content-Type-Options: nosniff');
    echo '<?xml version="1.0" encoding="UTF-8"?>' . "\n<is_blogslike>\n"
        . '<result_operation val="' . ($ok ? '1' : '0') . "\"/>\n"
        . '<error val="' . kx_blog_attr($error) . "\"/>\n" . $extra . "<comments>\n";
}

function kx_blog_answer_end()
{
    echo "</comments>\n</is_blogslike>\n";
    exit;
}

// $items: comments already written as XML.
function kx_blog_answer($ok, $items, $error, $extra = '')
{
    kx_blog_answer_start($ok, $error, $extra);
    echo implode('', $items);
    kx_blog_answer_end();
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

// The ids of the site's blogs, as the publication wrote them (id => true); none when the list is
// missing.
function kx_blog_ids()
{
    static $ids = null;
    if ($ids === null) {
        $ids = is_file(KX_BLOG_IDS) ? @include KX_BLOG_IDS : false;
        if (!is_array($ids))
            $ids = array();
    }
    return $ids;
}

function kx_blog_known($id)
{
    $ids = kx_blog_ids();
    return isset($ids[$id]) && $ids[$id] === true;
}

// What the owner's listing says of a blog's file that cannot be read: the blog, found among the
// site's by the file's name (else that name), and why.
function kx_blog_unread_mark($path)
{
    $name = basename($path);
    $blogId = $name;
    foreach (kx_blog_ids() as $id => $known) {
        if ($known === true && kx_blog_file((string)$id) === $path) {
            $blogId = (string)$id;
            break;
        }
    }
    clearstatcache(true, $path);
    $why = is_link($path) ? 'link' : (is_dir($path) ? 'folder' : (is_file($path) && is_readable($path) ? 'damaged' : 'unreadable'));
    return '<unreadable val="' . kx_blog_attr($blogId) . '" why="' . $why . "\"/>\n";
}

// Who posts, as a keyed hash: enough to count posts, and no address is kept.
function kx_blog_client()
{
    return kx_client_key(kx_site_secret(kx_private_folder()));
}

// How long the answer to a client's wrong key waits once the client is past its guesses.
define('KX_BLOG_KEY_PAUSE_MICROSECONDS', 100000);

// Whether the request's body carries the site's moderation key. A random key of 128 bits needs no
// lock-out: the right one is served whatever its client did before. Each key is counted per
// client before it is checked, as other guesses are, and a right one given back; past the bound
// each wrong one is answered after a pause, which only slows a guesser. A key whose guess cannot
// be counted is not checked: it waits the pause, and the answer says to try later.
function kx_blog_moderator()
{
    $given = strtolower(kx_blog_param($_POST, 'id'));
    $reserved = kx_blog_reserved_identifier();
    $right = kx_guess_right('moderation', function () use ($reserved, $given) {
        return strlen($reserved) >= 32 && hash_equals($reserved, $given);
    }, $past, $busy, false);
    if ($right)
        return true;
    if ($past || $busy)
        kx_blog_pause();
    if ($busy)
        kx_blog_answer(false, array(), 'busy, try again later');
    return false;
}

// One answer waits at a time, site-wide: guessers cannot hold the server's processes and keep
// the owner waiting behind them. The pause's file is found as a state's is, a place taken
// leading elsewhere; where none can be had, or it cannot be locked, a pause counts as under way
// and this answer waits it too.
function kx_blog_pause()
{
    $folder = kx_private_folder();
    $pause = $folder !== '' ? kx_state_handle($folder, 'kx_blog_pause') : false;
    if ($pause === false) {
        usleep(KX_BLOG_KEY_PAUSE_MICROSECONDS);
        return;
    }
    $blocked = false;
    if (flock($pause, LOCK_EX | LOCK_NB, $blocked)) {
        usleep(KX_BLOG_KEY_PAUSE_MICROSECONDS);
        flock($pause, LOCK_UN);
    } elseif (!$blocked) {
        usleep(KX_BLOG_KEY_PAUSE_MICROSECONDS);
    }
    fclose($pause);
}

function kx_blog_private_folder()
{
    return kx_private_folder() === KX_PRIVATE_DIR;
}

// A blog's file held locked, false when it cannot be: a link in its place is never followed, and
// nothing that is no file is read. Held to be written, it is made when missing unless told not.
function kx_blog_lock($path, $write, $create = true)
{
    clearstatcache(true, $path);
    if (is_link($path) || ($write && $create ? file_exists($path) && !is_file($path) : !is_file($path)))
        return false;
    $handle = @fopen($path, $write ? ($create ? 'c+' : 'r+') : 'r');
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

// A blog's file held locked as kx_blog_lock holds it, once a deletion that a cut stopped half-way
// there is finished: until then the file holds lines twice or cut short. It is finished under the
// file's exclusive lock alone, so that a reader can finish it too; false when it cannot be.
function kx_blog_hold($path, $write)
{
    $handle = kx_blog_lock($path, $write);
    if ($handle === false || !kx_blog_journal_there($path))
        return $handle;
    if (!$write) {
        kx_blog_unlock($handle);
        $handle = kx_blog_lock($path, true, false);
        if ($handle === false)
            return false;
    }
    if (!kx_blog_resume($handle, $path) || (!$write && !flock($handle, LOCK_SH))) {
        kx_blog_unlock($handle);
        return false;
    }
    return $handle;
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

// Reads a blog file's header from its start: the blog's id, the handle then at its first comment;
// false when it is not a blog file.
function kx_blog_read_header($handle)
{
    if (!rewind($handle) || fread($handle, strlen(KX_BLOG_GUARD)) !== KX_BLOG_GUARD)
        return false;
    $line = fgets($handle, KX_BLOG_MAX_LINE);
    if (!is_string($line) || substr($line, -1) !== "\n")
        return false;
    $header = json_decode(substr($line, 0, -1), true);
    if (!is_array($header) || !isset($header['blog']) || !is_string($header['blog']))
        return false;
    return $header['blog'];
}

// The comment lines from where the handle stands, each with its line feed, in order. A line cut
// short by a write that did not end is left out; one longer than any comment comes as false.
function kx_blog_lines($handle)
{
    while (($line = kx_blog_next($handle, $length)) !== null)
        yield $line;
}

// The next line from where the handle stands and its length in bytes: a line with its line feed,
// false for one longer than any comment, null at the end or at a last line cut short.
function kx_blog_next($handle, &$length)
{
    $line = fgets($handle, KX_BLOG_MAX_LINE + 1);
    if ($line === false)
        return null;
    $length = strlen($line);
    if (substr($line, -1) === "\n")
        return $line;
    while (($more = fgets($handle, 65536)) !== false) {
        $length += strlen($more);
        if (substr($more, -1) === "\n")
            return false;
    }
    return null;
}

// Whether a deletion of the ids of $remove takes that line: a line that is no comment goes with it.
function kx_blog_drops($line, $remove)
{
    return $line === false || isset($remove[kx_blog_line_id($line)]);
}

// Comments are written with their id first: the id is read without decoding the line.
function kx_blog_line_id($line)
{
    return is_string($line) && preg_match('/^\{"id":(\d{1,18}),/', $line, $match) === 1 ? (int)$match[1] : 0;
}

function kx_blog_decode($line)
{
    $c = is_string($line) ? json_decode($line, true) : null;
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

// What a blog's file held locked says of its size: its number of lines, how many of them the
// client wrote, the last line's id and where its whole lines end (0 for a new blog). False when
// the file is another blog's or no blog file. Read by blocks, not by lines: posts come often.
function kx_blog_scan($handle, $blogId, $client)
{
    $stat = fstat($handle);
    $scan = array('count' => 0, 'mine' => 0, 'last' => 0, 'end' => 0);
    if ($stat === false)
        return false;
    if ($stat['size'] === 0)
        return $scan;
    if (kx_blog_read_header($handle) !== $blogId)
        return false;
    $start = ftell($handle);
    $scan['end'] = $start;
    $mark = '"c":"' . $client . '"';
    // The end of the block before, too short to hold the mark by itself.
    $carry = '';
    $offset = $start;
    while (($block = fread($handle, 65536)) !== false && $block !== '') {
        $scan['count'] += substr_count($block, "\n");
        $scan['mine'] += substr_count($carry . $block, $mark);
        $newline = strrpos($block, "\n");
        if ($newline !== false)
            $scan['end'] = $offset + $newline + 1;
        $offset += strlen($block);
        $carry = substr($block, 1 - strlen($mark));
    }
    // The last whole line, read again from its end.
    if ($scan['end'] > $start) {
        $from = max($start, $scan['end'] - KX_BLOG_MAX_LINE - 1);
        if (fseek($handle, $from) === 0) {
            $tail = (string)fread($handle, $scan['end'] - $from);
            $newline = strlen($tail) > 1 ? strrpos($tail, "\n", -2) : false;
            $scan['last'] = kx_blog_line_id($newline === false ? $tail : substr($tail, $newline + 1));
        }
    }
    return $scan;
}

// Whether writing that many bytes would leave the private folder's disk with less room than the
// reserve; never where the host does not tell its free room.
function kx_blog_disk_short($bytes)
{
    $free = function_exists('disk_free_space') ? @disk_free_space(KX_BLOG_PRIVATE) : false;
    return (is_float($free) || is_int($free)) && $free - $bytes < KX_BLOG_DISK_RESERVE;
}

// Whether a blog's size is at its ceiling: no comment, or not every comment, fits any more.
function kx_blog_at_ceiling($count, $bytes)
{
    return $count >= KX_BLOG_CEILING_COMMENTS || $bytes > KX_BLOG_CEILING_BYTES - KX_BLOG_MAX_LINE;
}

// Adds a line at the end of a blog's file held locked and scanned: a new file gets its header, a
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

// Writes a blog's new text beside its file a line at a time, from the lines $keep lets through,
// then puts it in its place; no file at all when no comment is left. $keep is given each comment
// line (or false for a line that is none) and returns the line to write, or null. Returns false
// when the new text could not be written; the file is then as it was.
function kx_blog_rewrite($path, $blogId, $lines, $keep)
{
    $out = kx_blog_beside(kx_blog_new_file($blogId), $new);
    if ($out === false)
        return false;
    $header = kx_blog_header($blogId);
    $ok = @fwrite($out, $header) === strlen($header);
    $written = 0;
    foreach ($lines as $line) {
        $line = $keep($line);
        if ($line === null || !$ok)
            continue;
        $ok = @fwrite($out, $line) === strlen($line);
        $written++;
    }
    $flushed = fflush($out);
    $ok = fclose($out) && $flushed && $ok;
    if ($ok && $written === 0)
        return @unlink($new) && (!is_file($path) || @unlink($path));
    if (!$ok || !@rename($new, $path)) {
        @unlink($new);
        return false;
    }
    return true;
}

// A file made to take a place whole once written: made anew, never through what was left at
// $place. A place that something else holds and that cannot be taken away is not used: the file
// is then made beside it, under a name of its own, on the same disk. Its handle, and its name in
// $name; false when none can be made.
function kx_blog_beside($place, &$name)
{
    $name = $place;
    @unlink($name);
    $out = @fopen($name, 'x');
    if ($out === false) {
        $name = substr($place, 0, -4) . '_' . bin2hex(random_bytes(8)) . '.php';
        $out = @fopen($name, 'x');
    }
    return $out;
}

// Where a deletion in place keeps its journal, beside the blog's file, and the journal's new text
// before it takes its place.
function kx_blog_journal($path, $kind = 'd')
{
    return dirname($path) . '/kx_blog_' . $kind . '_' . substr(basename($path), strlen('kx_blog_c_'));
}

function kx_blog_journal_there($path)
{
    $journal = kx_blog_journal($path);
    clearstatcache(true, $journal);
    return is_file($journal) && !is_link($journal);
}

function kx_blog_mark($log, $at, $w, $r, $m)
{
    $mark = sprintf(KX_BLOG_MARK, $w, $r, $m);
    return fseek($log, $at) === 0 && @fwrite($log, $mark) === strlen($mark) && fflush($log);
}

// Deletes the comments of $remove from a blog's file where it lies, the kept lines moved over
// those that go: for a disk without room for a new text of the blog, since only a journal of a
// few kilobytes is written. The file is held exclusively meanwhile. Each step takes at most a
// blog's ceiling of ids and is whole under a cut: its journal is in place before anything moves,
// and whoever opens the blog next finishes it. A file left without comments goes.
function kx_blog_delete_in_place($path, $blogId, $remove)
{
    do {
        $handle = kx_blog_hold($path, true);
        if ($handle === false)
            return false;
        if (kx_blog_read_header($handle) !== $blogId) {
            kx_blog_unlock($handle);
            return false;
        }
        // Where the first line that goes begins, and the ids of this step.
        $header = ftell($handle);
        $at = $header;
        $start = 0;
        $ids = array();
        $more = false;
        while (($line = kx_blog_next($handle, $length)) !== null) {
            if (kx_blog_drops($line, $remove)) {
                $id = kx_blog_line_id($line);
                if ($line !== false && !isset($ids[$id]) && count($ids) === KX_BLOG_CEILING_COMMENTS) {
                    $more = true;
                    break;
                }
                if ($start === 0)
                    $start = $at;
                if ($line !== false)
                    $ids[$id] = true;
            }
            $at += $length;
        }
        $done = $start === 0 || (kx_blog_journal_start($handle, $path, $start, array_keys($ids))
                                 && kx_blog_resume($handle, $path));
        $stat = fstat($handle);
        if ($done && $stat !== false && $stat['size'] === $header)
            @unlink($path);
        kx_blog_unlock($handle);
    } while ($done && $more);
    return $done;
}

// Puts the journal of a deletion in place: the blog's length, the ids that go and where the
// first line that goes begins. Written beside and renamed, so that it is there whole or not at all.
function kx_blog_journal_start($handle, $path, $start, $ids)
{
    $stat = fstat($handle);
    if ($stat === false)
        return false;
    $text = KX_BLOG_GUARD . json_encode(array('end' => $stat['size'], 'ids' => $ids)) . "\n"
        . sprintf(KX_BLOG_MARK, $start, $start, 0);
    $out = kx_blog_beside(kx_blog_journal($path, 'e'), $new);
    if ($out === false)
        return false;
    $ok = @fwrite($out, $text) === strlen($text) && fflush($out);
    $ok = fclose($out) && $ok && @rename($new, kx_blog_journal($path));
    if (!$ok)
        @unlink($new);
    return $ok;
}

// Finishes the deletion in place that the journal of a blog's file held exclusively tells of;
// true when none is left to finish. A journal that does not fit the file is none of its own, and
// goes. The journal says where the kept lines are written to (w), where they are read from (r)
// and how many bytes of kept lines are under way there (m); all the bytes from r on are the
// file's own.
function kx_blog_resume($handle, $path)
{
    if (!kx_blog_journal_there($path))
        return true;
    $journal = kx_blog_journal($path);
    $log = @fopen($journal, 'r+');
    if ($log === false)
        return false;
    $header = kx_blog_read_header($handle) !== false ? ftell($handle) : 0;
    $stat = fstat($handle);
    $plan = fread($log, strlen(KX_BLOG_GUARD)) === KX_BLOG_GUARD
        ? json_decode((string)fgets($log, KX_BLOG_JOURNAL_MAX), true) : null;
    $at = ftell($log);
    $fits = is_array($plan) && isset($plan['end'], $plan['ids']) && is_int($plan['end']) && is_array($plan['ids'])
        && preg_match('/^(\d{20}) (\d{20}) (\d{20})\n\z/', (string)fread($log, 64), $mark) === 1;
    if ($fits) {
        $w = (int)$mark[1];
        $r = (int)$mark[2];
        $m = (int)$mark[3];
        $fits = $header > 0 && $stat !== false && $header <= $w && $w <= $r && ($m === 0 || $w < $r)
            && $r + $m <= $plan['end']
            && ($stat['size'] === $plan['end'] || $stat['size'] === $w);
    }
    if (!$fits) {
        fclose($log);
        return @unlink($journal);
    }
    $remove = array();
    foreach ($plan['ids'] as $id)
        $remove[(int)$id] = true;
    $w = kx_blog_move($handle, $log, $at, $remove, $w, $r, $m);
    $done = $w !== false && kx_blog_mark($log, $at, $w, $plan['end'], 0) && ftruncate($handle, $w) && fflush($handle);
    fclose($log);
    return $done && @unlink($journal);
}

// Moves the kept lines of a blog's file held exclusively toward its start, over the lines that go,
// from where the journal says, and marks each step there. Never more at once than the room
// already freed: no byte is written over before it has moved. Where the kept lines end, or false.
function kx_blog_move($handle, $log, $at, $remove, $w, $r, $m)
{
    for (;;) {
        if ($m === 0) {
            // Past the lines that go, to the run of kept lines after them; marked before any of
            // the bytes passed is written over.
            if (fseek($handle, $r) !== 0)
                return false;
            while (($line = kx_blog_next($handle, $length)) !== null && kx_blog_drops($line, $remove))
                $r += $length;
            if ($line === null)
                return $w;
            $m = $length;
            while (($line = kx_blog_next($handle, $length)) !== null && !kx_blog_drops($line, $remove))
                $m += $length;
            if (!kx_blog_mark($log, $at, $w, $r, $m))
                return false;
        }
        $piece = min($m, $r - $w, KX_BLOG_MOVE);
        $bytes = fseek($handle, $r) === 0 ? fread($handle, $piece) : false;
        if (!is_string($bytes) || strlen($bytes) !== $piece || fseek($handle, $w) !== 0
            || @fwrite($handle, $bytes) !== $piece || !fflush($handle))
            return false;
        $w += $piece;
        $r += $piece;
        $m -= $piece;
        if (!kx_blog_mark($log, $at, $w, $r, $m))
            return false;
    }
}

// The highest comment id the blogs hold: the next id once the state is lost. Of the ids given
// as keys of $taken, those the blogs hold are marked true.
function kx_blog_highest_id(array &$taken = array())
{
    $highest = 0;
    foreach (kx_blog_files() as $path) {
        $handle = kx_blog_hold($path, false);
        if ($handle === false)
            continue;
        if (kx_blog_read_header($handle) !== false) {
            foreach (kx_blog_lines($handle) as $line) {
                $id = kx_blog_line_id($line);
                $highest = max($highest, $id);
                if (isset($taken[$id]))
                    $taken[$id] = true;
            }
        }
        kx_blog_unlock($handle);
    }
    return $highest;
}

// Opens the site-wide state locked: the next comment id. Every change of the comments holds it,
// so that changes happen one at a time. Only its first bytes are read: the state of earlier
// versions, which also held each client's posts, keeps its next id there. A state that cannot be
// read is found again; one that cannot be opened is made again.
function kx_blog_state_open(&$state)
{
    $state = array('next' => 1);
    if (!kx_blog_private_folder())
        return false;
    $handle = kx_blog_lock(KX_BLOG_STATE, true);
    if ($handle === false && !is_dir(KX_BLOG_STATE) && !is_link(KX_BLOG_STATE) && @unlink(KX_BLOG_STATE))
        $handle = kx_blog_lock(KX_BLOG_STATE, true);
    if ($handle === false)
        return false;
    $text = rewind($handle) ? fread($handle, KX_BLOG_STATE_MAX) : false;
    if (is_string($text) && preg_match('/^' . preg_quote(KX_BLOG_GUARD, '/') . '\{"next":([1-9][0-9]{0,17})[,}]/', $text, $m) === 1) {
        $state['next'] = (int)$m[1];
    } else {
        // Found again once, not at every request.
        $state['next'] = kx_blog_highest_id() + 1;
        kx_blog_state_write($handle, $state);
    }
    return $handle;
}

function kx_blog_state_write($handle, $state)
{
    $text = KX_BLOG_GUARD . json_encode(array('next' => $state['next']));
    return rewind($handle) && ftruncate($handle, 0) && @fwrite($handle, $text) === strlen($text) && fflush($handle);
}

// Moves the comments of the earlier single store into the blogs' files, each keeping its id
// unless another comment holds it; a comment already moved is not moved again. That store is one
// JSON text, read whole: the versions that wrote it bounded it to a few megabytes.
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
    $unread = is_string($text) && $text !== '';
    unset($text);
    $ok = true;
    if (is_array($stored) && isset($stored['blogs']) && is_array($stored['blogs'])) {
        if (isset($stored['next']) && is_int($stored['next']))
            $state['next'] = max($state['next'], $stored['next']);
        // Which ids of the old store the blogs hold already, and the highest id they hold.
        $taken = array();
        foreach ($stored['blogs'] as $list) {
            foreach (is_array($list) ? $list : array() as $c) {
                if (is_array($c) && isset($c['id']) && is_int($c['id']))
                    $taken[$c['id']] = false;
            }
        }
        $highest = kx_blog_highest_id($taken);
        foreach ($stored['blogs'] as $blogId => $list) {
            $blogId = (string)$blogId;
            if (!kx_blog_valid_id($blogId) || !is_array($list))
                continue;
            $path = kx_blog_file($blogId);
            $handle = kx_blog_hold($path, false);
            if ($handle === false && is_file($path)) {
                $ok = false;
                continue;
            }
            if ($handle !== false && kx_blog_read_header($handle) !== $blogId) {
                kx_blog_unlock($handle);
                $ok = false;
                continue;
            }
            // What a comment says and when: one met again was moved by an earlier try. Kept as
            // digests, a few bytes each.
            $held = array();
            if ($handle !== false) {
                foreach (kx_blog_lines($handle) as $line) {
                    $c = kx_blog_decode($line);
                    if ($c !== null)
                        $held[md5($c['created'] . "\n" . $c['author'] . "\n" . $c['text'], true)] = true;
                }
            }
            $moving = array();
            foreach ($list as $c) {
                if (!is_array($c) || !isset($c['id'], $c['text'], $c['author']) || !is_int($c['id']))
                    continue;
                $created = isset($c['created']) ? (string)$c['created'] : '';
                $key = md5($created . "\n" . (string)$c['author'] . "\n" . (string)$c['text'], true);
                if (isset($held[$key]))
                    continue;
                $id = $c['id'];
                if ($id < 1 || (isset($taken[$id]) && $taken[$id] === true))
                    $id = max($state['next'], $highest + 1);
                $line = kx_blog_line($id, (string)$c['author'], isset($c['url']) ? (string)$c['url'] : '',
                                     (string)$c['text'], $created, '');
                if ($line === false)
                    continue;
                $state['next'] = max($state['next'], $id + 1);
                $highest = max($highest, $id);
                $held[$key] = true;
                $taken[$id] = true;
                $moving[$id] = $line;
            }
            if (!$moving) {
                if ($handle !== false)
                    kx_blog_unlock($handle);
                continue;
            }
            // Pages are read by id: the lines stay in the order of their ids, the moved ones
            // merged among those the blog holds.
            ksort($moving);
            $lines = (function () use ($handle, &$moving) {
                if ($handle !== false) {
                    kx_blog_read_header($handle);
                    foreach (kx_blog_lines($handle) as $line) {
                        $id = kx_blog_line_id($line);
                        while ($moving && $id > 0 && array_key_first($moving) < $id)
                            yield array_shift($moving);
                        yield $line;
                    }
                }
                while ($moving)
                    yield array_shift($moving);
            })();
            if (!kx_blog_rewrite($path, $blogId, $lines, function ($line) { return $line === false ? null : $line; }))
                $ok = false;
            if ($handle !== false)
                kx_blog_unlock($handle);
        }
        // A move that stopped half-way may have left ids the state does not know of.
        $state['next'] = max($state['next'], $highest + 1);
    } elseif ($unread) {
        // Not a store this script can read: kept aside, not lost.
        $ok = @rename(KX_BLOG_OLD_DATA, KX_BLOG_PRIVATE . 'kx_blog_comments_unread.php');
    }
    $ok = $ok && kx_blog_state_write($stateHandle, $state) && (!is_file(KX_BLOG_OLD_DATA) || @unlink(KX_BLOG_OLD_DATA));
    flock($old, LOCK_UN);
    fclose($old);
    kx_blog_unlock($stateHandle);
    return $ok;
}

// A page of one blog from where the handle stands: the newest comments older than $before (any
// when 0) that fit a page, oldest first, and the blog's number of comments. Only the last $limit
// candidates are kept while the file is read.
function kx_blog_page($handle, $blogId, $limit, $before, &$total, &$more)
{
    $total = 0;
    $more = false;
    $candidates = array();
    foreach (kx_blog_lines($handle) as $line) {
        $total++;
        if ($limit === 0 || $line === false || ($before > 0 && kx_blog_line_id($line) >= $before))
            continue;
        $candidates[] = $line;
        if (count($candidates) > $limit) {
            array_shift($candidates);
            $more = true;
        }
    }
    $items = array();
    $size = 0;
    for ($i = count($candidates) - 1; $i >= 0; $i--) {
        $c = kx_blog_decode($candidates[$i]);
        if ($c === null)
            continue;
        $item = kx_blog_item($blogId, $c);
        if ($items && $size + strlen($item) > KX_BLOG_PAGE_BYTES) {
            $more = true;
            break;
        }
        $items[] = $item;
        $size += strlen($item);
    }
    return array_reverse($items);
}

// The moderation listing of the blogs whose files are open and locked (blog id => handle at its
// first comment), written out as it is read: the newest comments across the blogs up to the
// listing's bound, in the order they were written, with the blogs near their bound or full.
// A first reading finds the oldest comment that fits; only the ids and sizes of the comments that
// fit are kept for it. A second reading writes them, the blogs' lines merged by id.
function kx_blog_list($open, $marks = '')
{
    $fitting = new SplMinHeap();
    $lengths = array();
    $size = 0;
    $more = false;
    foreach ($open as $blogId => $handle) {
        $count = 0;
        $start = ftell($handle);
        $end = $start;
        foreach (kx_blog_lines($handle) as $line) {
            $count++;
            $end = ftell($handle);
            $c = kx_blog_decode($line);
            if ($c === null)
                continue;
            $length = strlen(kx_blog_item($blogId, $c));
            $fitting->insert($c['id']);
            $lengths[$c['id']] = (isset($lengths[$c['id']]) ? $lengths[$c['id']] : 0) + $length;
            $size += $length;
            // The oldest of those that fit go first.
            while ($size > KX_BLOG_LIST_BYTES) {
                $id = $fitting->extract();
                $size -= isset($lengths[$id]) ? $lengths[$id] : 0;
                unset($lengths[$id]);
                $more = true;
            }
        }
        $bytes = $end - $start;
        if (kx_blog_at_ceiling($count, $bytes))
            $marks .= '<full val="' . kx_blog_attr($blogId) . "\"/>\n";
        elseif ($count * 100 >= KX_BLOG_MAX_PER_BLOG * KX_BLOG_NEAR_PERCENT
                || $bytes * 100 >= KX_BLOG_MAX_BLOG_BYTES * KX_BLOG_NEAR_PERCENT)
            $marks .= '<near_bound val="' . kx_blog_attr($blogId) . "\"/>\n";
    }
    $oldest = $fitting->isEmpty() ? PHP_INT_MAX : $fitting->top();
    unset($fitting, $lengths);

    kx_blog_answer_start(true, '', '<more val="' . ($more ? '1' : '0') . "\"/>\n" . $marks);
    // Each blog's next comment that fits, by blog.
    $readers = array();
    $next = array();
    foreach ($open as $blogId => $handle) {
        kx_blog_read_header($handle);
        $readers[$blogId] = kx_blog_lines($handle);
    }
    $advance = function ($blogId) use (&$readers, &$next, $oldest) {
        $reader = $readers[$blogId];
        unset($next[$blogId]);
        for (; $reader->valid(); $reader->next()) {
            $c = kx_blog_decode($reader->current());
            if ($c !== null && $c['id'] >= $oldest) {
                $next[$blogId] = $c;
                $reader->next();
                return;
            }
        }
    };
    foreach (array_keys($readers) as $blogId)
        $advance((string)$blogId);
    while ($next) {
        $first = null;
        foreach ($next as $blogId => $c) {
            if ($first === null || $c['id'] < $next[$first]['id'])
                $first = (string)$blogId;
        }
        echo kx_blog_item($first, $next[$first]);
        $advance($first);
    }
    kx_blog_answer_end();
}

// The moderation's requests carry the key in their body, never in their address.
$action = kx_blog_param($_GET, 'action');
if (($action === 'get_comments' || $action === 'delete_comment') && isset($_GET['id']))
    kx_blog_answer(false, array(), 'key in address');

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
        $items = array();
        $total = 0;
        $more = false;
        $path = kx_blog_file($blogId);
        $handle = kx_blog_hold($path, false);
        if ($handle === false && (file_exists($path) || is_link($path)))
            kx_blog_answer(false, array(), 'comments unavailable');
        if ($handle !== false) {
            if (kx_blog_read_header($handle) !== $blogId) {
                kx_blog_unlock($handle);
                kx_blog_answer(false, array(), 'comments unavailable');
            }
            $items = kx_blog_page($handle, $blogId, min((int)$limit, KX_BLOG_PAGE), (int)$before, $total, $more);
            kx_blog_unlock($handle);
        }
        kx_blog_answer(true, $items, '', '<total val="' . $total . "\"/>\n"
                                         . '<more val="' . ($more ? '1' : '0') . "\"/>\n");
    }
    // Every listed blog stays locked while it is read twice, so that both readings agree. The
    // owner is told of each blog whose file is there but cannot be read.
    $open = array();
    $unread = '';
    foreach ($blogId !== '' ? array(kx_blog_file($blogId)) : kx_blog_files() as $path) {
        $handle = kx_blog_hold($path, false);
        if ($handle === false) {
            if (file_exists($path) || is_link($path))
                $unread .= kx_blog_unread_mark($path);
            continue;
        }
        $stored = kx_blog_read_header($handle);
        // A file under another blog's name is none of the blog it names.
        if ($stored === false || kx_blog_file($stored) !== $path) {
            $unread .= kx_blog_unread_mark($path);
            kx_blog_unlock($handle);
            continue;
        }
        $open[$stored] = $handle;
    }
    kx_blog_list($open, $unread);
}

if ($action === 'delete_comment') {
    if (!kx_blog_moderator())
        kx_blog_answer(false, array(), 'not allowed');
    $ids = kx_blog_param($_POST, 'id_comment');
    // Matched without backtracking: a list of thousands of ids would pass PCRE's limits.
    if (preg_match('/^\d{1,18}(?:,\d{1,18})*+\z/', $ids) !== 1)
        kx_blog_answer(false, array(), 'invalid comment');
    $remove = array_flip(array_map('intval', explode(',', $ids)));
    unset($ids);
    if (!kx_blog_migrate())
        kx_blog_answer(false, array(), 'comments unavailable');
    $stateHandle = kx_blog_state_open($state);
    if ($stateHandle === false)
        kx_blog_answer(false, array(), 'comments unavailable');
    $ok = true;
    foreach (kx_blog_files() as $path) {
        // Changes wait for the state's lock: readers may go on with the old file while the kept
        // lines are copied to a new one, which then takes its place whole.
        $handle = kx_blog_hold($path, false);
        if ($handle === false) {
            // A folder or a link in a blog's place holds no comment.
            if (!is_dir($path) && !is_link($path))
                $ok = false;
            continue;
        }
        $blogId = kx_blog_read_header($handle);
        if ($blogId === false || kx_blog_file($blogId) !== $path) {
            kx_blog_unlock($handle);
            continue;
        }
        // A line that is no comment goes with the change: nothing could show it.
        $found = false;
        $kept = ftell($handle);
        while (($line = kx_blog_next($handle, $length)) !== null) {
            if (isset($remove[kx_blog_line_id($line)]))
                $found = true;
            if (!kx_blog_drops($line, $remove))
                $kept += $length;
        }
        $rewritten = false;
        if ($found && !kx_blog_disk_short($kept)) {
            kx_blog_read_header($handle);
            $rewritten = kx_blog_rewrite($path, $blogId, kx_blog_lines($handle), function ($line) use ($remove) {
                return kx_blog_drops($line, $remove) ? null : $line;
            });
        }
        kx_blog_unlock($handle);
        // Where the disk has no room for a new text, the kept lines move within the file.
        if ($found && !$rewritten && !kx_blog_delete_in_place($path, $blogId, $remove))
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
    // Each client's recent posts, in a state file of their own: one that cannot be kept takes no
    // comment, since nothing would bound its posts.
    $posts = kx_state_open(kx_private_folder(), 'kx_blog_posts', array('posts' => KX_BLOG_WINDOW));
    if ($posts === null) {
        kx_blog_unlock($stateHandle);
        kx_blog_answer(false, array(), 'comments unavailable');
    }
    $mine = kx_state_count($posts, 'posts', $client);
    if ($mine >= KX_BLOG_BURST) {
        kx_state_close($posts);
        kx_blog_unlock($stateHandle);
        kx_blog_answer(false, array(), 'too many comments, try again later');
    }
    $handle = kx_blog_hold(kx_blog_file($blogId), true);
    // A blog at its ceiling of bytes refuses at once, unread: strangers may post there often.
    $stat = $handle !== false ? fstat($handle) : false;
    $estimate = kx_blog_line($state['next'], $author, $url, $text, gmdate('Y-m-d\TH:i:s\Z'), $client);
    if ($stat !== false && ($stat['size'] + strlen((string)$estimate) > KX_BLOG_CEILING_BYTES
                            || kx_blog_disk_short(strlen((string)$estimate) + strlen(kx_blog_header($blogId))))) {
        kx_state_close($posts);
        kx_blog_unlock($handle);
        kx_blog_unlock($stateHandle);
        kx_blog_answer(false, array(), 'blog full');
    }
    $scan = $handle !== false ? kx_blog_scan($handle, $blogId, $client) : false;
    if ($scan === false) {
        kx_state_close($posts);
        if ($handle !== false)
            kx_blog_unlock($handle);
        kx_blog_unlock($stateHandle);
        kx_blog_answer(false, array(), 'comments unavailable');
    }
    $refusal = '';
    if ($scan['mine'] >= KX_BLOG_MAX_PER_CLIENT)
        $refusal = 'too many comments, try again later';
    $id = max($state['next'], $scan['last'] + 1);
    $line = kx_blog_line($id, $author, $url, $text, gmdate('Y-m-d\TH:i:s\Z'), $client);
    if ($line === false)
        $refusal = 'invalid comment';
    $size = ($scan['end'] > 0 ? $scan['end'] : strlen(kx_blog_header($blogId))) + strlen((string)$line);
    // A blog filled by others still takes a client's first comment of the window, up to its ceiling.
    $first = $mine === 0;
    if ($refusal === '' && ($scan['count'] >= KX_BLOG_CEILING_COMMENTS || $size > KX_BLOG_CEILING_BYTES
                            || (!$first && ($scan['count'] >= KX_BLOG_MAX_PER_BLOG || $size > KX_BLOG_MAX_BLOG_BYTES))))
        $refusal = 'blog full';
    if ($refusal !== '') {
        kx_state_close($posts);
        kx_blog_unlock($handle);
        kx_blog_unlock($stateHandle);
        kx_blog_answer(false, array(), $refusal);
    }
    // The id is taken before the comment is written: a failure then only leaves an id unused.
    $state['next'] = $id + 1;
    kx_state_add($posts, 'posts', $client);
    $saved = kx_blog_state_write($stateHandle, $state) && kx_state_close($posts)
        && kx_blog_append($handle, $blogId, $scan['end'], $line);
    kx_blog_unlock($handle);
    kx_blog_unlock($stateHandle);
    if (!$saved)
        kx_blog_answer(false, array(), 'comments not saved');
    kx_blog_answer(true, array(), '');
}

kx_blog_answer(false, array(), 'unknown action');
