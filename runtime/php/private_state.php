<?php
// What the site's scripts keep for themselves on the host: the site's random key, who a client
// is, and the windows that bound what one client may ask. Each script is built with this text in
// place of its @KX_PRIVATE_STATE@ line.

// No PHP message reaches an answer, whatever the host shows: a message names the server's
// folders. The host's log still gets them. A host may have disabled the call.
if (function_exists('ini_set'))
    ini_set('display_errors', '0');

// Private state is kept in PHP files that stop at once, so that a server that serves the private
// folder shows nothing of it; what follows the guard never holds a "<".
define('KX_PRIVATE_GUARD', "<?php exit; ?>\n");
define('KX_PRIVATE_DIR', __DIR__ . '/tessaline_private');
// No state file grows past this, however many clients come: past it the oldest entries go first,
// or, in a state that bounds mail, no entry is taken until one no longer counts; a longer file is
// started over unread. Reading one costs the script no more, and a small one what it holds.
define('KX_STATE_MAX_BYTES', 1048576);
// An entry dated further ahead than this is of a clock set back or a damaged file: it goes, so
// that such a state heals at once.
define('KX_STATE_AHEAD', 300);

// The site's private folder, made when missing, or else the server's temporary folder; '' when
// neither is writable.
function kx_private_folder()
{
    if (!is_dir(KX_PRIVATE_DIR))
        @mkdir(KX_PRIVATE_DIR, 0700, true);
    foreach (array(KX_PRIVATE_DIR, sys_get_temp_dir()) as $folder) {
        if (is_string($folder) && $folder !== '' && is_dir($folder) && is_writable($folder))
            return $folder;
    }
    return '';
}

function kx_secret_read($path)
{
    $text = @file_get_contents($path, false, null, 0, 256);
    return is_string($text) && preg_match('/^<\?php exit; \?>\n([0-9a-f]{64})$/D', $text, $m) ? $m[1] : '';
}

// A random key made on the server the first time it is needed, never sent anywhere. It is made
// once and whole: one request at a time writes it beside its place and links it there, so that
// no request reads it half-written and goes on without it, and none replaces a key in use.
function kx_site_secret($folder)
{
    if ($folder === '')
        return '';
    $path = $folder . '/kx_site_secret_' . md5(__DIR__) . '.php';
    // A folder in the key's place, which no request can take away, or a link, never followed:
    // the key is kept in the server's temporary folder, as it is on a host without a private folder.
    if (is_dir($path) || is_link($path)) {
        $temp = sys_get_temp_dir();
        return $folder !== $temp && is_dir($temp) && is_writable($temp) ? kx_site_secret($temp) : '';
    }
    $secret = kx_secret_read($path);
    if ($secret !== '')
        return $secret;
    $lockPath = $folder . '/kx_site_secret_lock_' . md5(__DIR__) . '.php';
    $lock = is_link($lockPath) ? false : @fopen($lockPath, 'c');
    $locked = $lock !== false && flock($lock, LOCK_EX);
    $secret = kx_secret_read($path);
    if ($secret === '') {
        $beside = $folder . '/kx_site_secret_new_' . bin2hex(random_bytes(8)) . '.php';
        $text = KX_PRIVATE_GUARD . bin2hex(random_bytes(32));
        // Made unreadable to others from the start: a server's temporary folder is shared.
        $mask = umask(0077);
        $handle = @fopen($beside, 'x');
        umask($mask);
        if ($handle !== false) {
            @chmod($beside, 0600);
            $written = @fwrite($handle, $text) === strlen($text) && fflush($handle);
            fclose($handle);
            // Only the lock's holder replaces a damaged key; a host without links gets it renamed.
            if ($written && !@link($beside, $path) && ($locked || !file_exists($path)))
                @rename($beside, $path);
            @unlink($beside);
        }
        $secret = kx_secret_read($path);
    }
    if ($locked)
        flock($lock, LOCK_UN);
    if ($lock !== false)
        fclose($lock);
    return $secret;
}

// A peer that may speak for a client: a proxy of the host's own network.
function kx_near_peer($address)
{
    if (filter_var($address, FILTER_VALIDATE_IP) === false)
        return false;
    $packed = inet_pton($address);
    if (strlen($packed) === 16 && strncmp($packed, str_repeat("\0", 10) . "\xff\xff", 12) === 0)
        return kx_near_peer(inet_ntop(substr($packed, 12)));
    return $address === '::1' || strncmp($address, '127.', 4) === 0
        || filter_var($address, FILTER_VALIDATE_IP, FILTER_FLAG_NO_PRIV_RANGE) === false;
}

// The client's address: the peer's, or behind a proxy of the host the last hop it forwarded. A
// forwarded address from anyone else, or any hop before the last, is the client's own word.
function kx_client_address()
{
    $peer = isset($_SERVER['REMOTE_ADDR']) ? trim((string)$_SERVER['REMOTE_ADDR']) : '';
    if (kx_near_peer($peer) && isset($_SERVER['HTTP_X_FORWARDED_FOR']) && is_string($_SERVER['HTTP_X_FORWARDED_FOR'])) {
        $hops = explode(',', $_SERVER['HTTP_X_FORWARDED_FOR']);
        $last = trim((string)end($hops));
        if (filter_var($last, FILTER_VALIDATE_IP) !== false)
            return $last;
    }
    return $peer;
}

// One client: an IPv4 address, or an IPv6 network of 64 bits, which one subscriber holds whole.
function kx_client_network($address)
{
    $packed = filter_var($address, FILTER_VALIDATE_IP) !== false ? inet_pton($address) : false;
    if ($packed === false)
        return (string)$address;
    if (strlen($packed) === 4)
        return inet_ntop($packed);
    if (strncmp($packed, str_repeat("\0", 10) . "\xff\xff", 12) === 0)
        return inet_ntop(substr($packed, 12));
    return bin2hex(substr($packed, 0, 8)) . '/64';
}

// Who asked, as a keyed hash: enough to count requests, and no address is kept.
function kx_client_key($secret)
{
    return substr(hash_hmac('sha256', kx_client_network(kx_client_address()), $secret !== '' ? $secret : __DIR__), 0, 32);
}

// A state file of the private folder: its place there, or, when something that is no file
// holds that place and cannot be taken away, the same name in the server's temporary folder. A
// link in its place is never followed, wherever it leads: it counts as a place taken.
function kx_state_handle($folder, $name)
{
    $temp = sys_get_temp_dir();
    foreach (array($folder, $temp) as $n => $place) {
        if ($n > 0 && ($place === $folder || !is_string($place) || $place === '' || !is_dir($place) || !is_writable($place)))
            break;
        $path = $place . '/' . $name . '_' . md5(__DIR__) . '.php';
        clearstatcache(true, $path);
        if (is_link($path))
            continue;
        // Other users of the host may read the temporary folder.
        $mask = $place === $temp ? umask(0077) : null;
        $handle = @fopen($path, 'c+');
        if ($handle === false && !is_link($path) && @unlink($path))
            $handle = @fopen($path, 'c+');
        if ($mask !== null)
            umask($mask);
        if ($handle !== false && kx_state_is_place($handle, $path))
            return $handle;
        if ($handle !== false)
            fclose($handle);
    }
    return false;
}

// Whether the file held open is the plain file at that place, and no link put there meanwhile.
// A host that numbers no files (ino 0) is taken at the place's word.
function kx_state_is_place($handle, $path)
{
    clearstatcache(true, $path);
    $place = @lstat($path);
    $open = fstat($handle);
    return $place !== false && $open !== false && ($place['mode'] & 0170000) === 0100000
        && ($place['ino'] === 0 || $open['ino'] === 0 || $place['ino'] === $open['ino']);
}

// What a state file held open holds: its size first, so that a small state costs what it holds;
// false for a file past the bound, which is not read, or one that cannot be read.
function kx_state_text($handle)
{
    $stat = fstat($handle);
    if ($stat === false || $stat['size'] > KX_STATE_MAX_BYTES || fseek($handle, 0) !== 0)
        return false;
    $text = '';
    while (strlen($text) < $stat['size']) {
        $block = fread($handle, $stat['size'] - strlen($text));
        if (!is_string($block) || $block === '')
            break;
        $text .= $block;
    }
    return $text;
}

// A state file of the private folder, locked until it is closed. After the guard, one line an
// entry, oldest first: "<kind> <key> <time>", the key a client's or an order number. $windows
// gives how long each kind's entries count, in seconds; older ones count no more, and go, with
// the kinds not listed, when the file is next rewritten. A file that is damaged, over its bound
// or that cannot be opened is started over. Null when no file can be kept.
// A strict state never lets an entry that counts go: an entry that would not fit is refused
// (kx_state_add), so that a bound on mail to others is never forgotten; any other state makes
// room by keeping its newest entries. Entries dated ahead go at once.
function kx_state_open($folder, $name, $windows, $strict = false)
{
    if ($folder === '')
        return null;
    $handle = kx_state_handle($folder, $name);
    if ($handle === false)
        return null;
    if (!flock($handle, LOCK_EX)) {
        fclose($handle);
        return null;
    }
    $guard = strlen(KX_PRIVATE_GUARD);
    $text = kx_state_text($handle);
    $stored = is_string($text) ? strlen($text) : -1;
    $fresh = $stored < $guard || strncmp($text, KX_PRIVATE_GUARD, $guard) !== 0
        || ($stored > $guard && preg_match('/^[a-z]+ /', substr($text, $guard, 16)) !== 1);
    // A last line that a write did not end is left out.
    $text = $fresh ? KX_PRIVATE_GUARD : substr($text, 0, strrpos($text, "\n") + 1);
    $now = time();
    // Entries are in time order: the first and the last tell whether any is dated ahead.
    if (!$fresh && max(kx_state_edge_time($text, false), kx_state_edge_time($text, true)) > $now + KX_STATE_AHEAD) {
        $text = kx_state_kept($text, $windows, $now, KX_STATE_MAX_BYTES);
        $fresh = true;
    }
    // 'length': what the file keeps of its bytes; none when it is started over.
    return array('handle' => $handle, 'text' => $text, 'added' => '', 'windows' => $windows, 'now' => $now,
                 'length' => $fresh ? 0 : strlen($text), 'strict' => $strict);
}

// The time of a state's oldest entry, its first line, or of its newest, its last; 0 for none.
function kx_state_edge_time($text, $newest)
{
    $guard = strlen(KX_PRIVATE_GUARD);
    if (strlen($text) <= $guard)
        return 0;
    $start = $newest ? max($guard, strrpos($text, "\n", -2) + 1) : $guard;
    $end = strpos($text, "\n", $start);
    $line = substr($text, $start, ($end === false ? strlen($text) : $end) - $start);
    $time = substr($line, strrpos($line, ' ') + 1);
    return preg_match('/^[0-9]{1,12}$/D', $time) === 1 ? (int)$time : 0;
}

// Where the entries newer than $since begin in a state's text, its lines being in time order.
function kx_state_since($text, $since)
{
    $low = strlen(KX_PRIVATE_GUARD);
    $high = strlen($text);
    while ($low < $high) {
        $middle = $low + intdiv($high - $low, 2);
        $start = $middle === $low ? $low : strpos($text, "\n", $middle - 1) + 1;
        if ($start >= $high)
            $start = $low;
        $end = strpos($text, "\n", $start);
        $line = substr($text, $start, $end - $start);
        $space = strrpos($line, ' ');
        if ($space !== false && (int)substr($line, $space + 1) > $since)
            $high = $start;
        else
            $low = $end + 1;
    }
    return $low;
}

// How many entries of that kind within its window: of one key, or of all when the key is null.
function kx_state_count($state, $kind, $key = null)
{
    $from = kx_state_since($state['text'], $state['now'] - $state['windows'][$kind]);
    return substr_count($state['text'], "\n" . $kind . ' ' . ($key === null ? '' : $key . ' '), $from - 1);
}

// Adds an entry; false, and nothing added, when a strict state has no room left for it without
// letting an entry that counts go.
function kx_state_add(&$state, $kind, $key)
{
    $line = $kind . ' ' . $key . ' ' . $state['now'] . "\n";
    if (!kx_state_room($state, $kind, $key))
        return false;
    $state['text'] .= $line;
    $state['added'] .= $line;
    return true;
}

// Whether an entry fits a strict state without letting an entry that counts go; what no longer
// counts, its oldest entries, makes room. Found from the entries' times, never read line by line:
// a full state refuses at the cost of any request. Any other state always has room.
function kx_state_room(&$state, $kind, $key)
{
    $line = strlen($kind . ' ' . $key . ' ' . $state['now'] . "\n");
    if (!$state['strict'] || strlen($state['text']) + $line <= KX_STATE_MAX_BYTES)
        return true;
    $from = kx_state_since($state['text'], $state['now'] - max($state['windows']));
    if (strlen(KX_PRIVATE_GUARD) + strlen($state['text']) - $from + $line > KX_STATE_MAX_BYTES)
        return false;
    $state['text'] = KX_PRIVATE_GUARD . substr($state['text'], $from);
    $state['length'] = 0;
    return true;
}

// Lets the entries of that kind and key go, as if never added.
function kx_state_remove(&$state, $kind, $key)
{
    $mark = "\n" . $kind . ' ' . $key . ' ';
    $at = strpos($state['text'], $mark, strlen(KX_PRIVATE_GUARD) - 1);
    while ($at !== false) {
        $end = strpos($state['text'], "\n", $at + 1);
        $state['text'] = substr($state['text'], 0, $at + 1) . substr($state['text'], $end + 1);
        $state['length'] = 0;
        $at = strpos($state['text'], $mark, $at);
    }
}

// The newest entries of a state's text that still count, in at most $room bytes. Read from the
// end a line at a time, up to the first that counts no more: the text is in time order. The lines
// kept are copied by runs, not one by one.
function kx_state_kept($text, $windows, $now, $room)
{
    $guard = strlen(KX_PRIVATE_GUARD);
    $oldest = $now - max($windows);
    $pieces = array();
    $size = $guard;
    // Lines from $end to $run are kept, not yet copied.
    $end = strlen($text);
    $run = $end;
    while ($end > $guard) {
        $start = strrpos($text, "\n", $end - 2 - strlen($text)) + 1;
        $fields = explode(' ', substr($text, $start, $end - $start - 1), 4);
        $valid = count($fields) === 3 && preg_match('/^[0-9]{1,12}$/D', $fields[2]) === 1;
        if ($valid && ((int)$fields[2] <= $oldest || $size + $end - $start > $room))
            break;
        if (!$valid || !isset($windows[$fields[0]]) || (int)$fields[2] <= $now - $windows[$fields[0]]
            || (int)$fields[2] > $now + KX_STATE_AHEAD) {
            if ($run > $end)
                $pieces[] = substr($text, $end, $run - $end);
            $run = $start;
        } else {
            $size += $end - $start;
        }
        $end = $start;
    }
    if ($run > $end)
        $pieces[] = substr($text, $end, $run - $end);
    return KX_PRIVATE_GUARD . implode('', array_reverse($pieces));
}

// Writes what the state gained, the file still held. Entries are added at the file's end; the
// file is rewritten when it would pass its bound, and when entries that no longer count are half
// of it, so that each rewrite is paid for by many requests: any other state is then rewritten to
// its newest half, a strict one keeps all that count. A rewrite writes over the file's own room
// before it lets the rest go: on a full disk no room is given up that the new text then lacks.
// False when what the state gained is not all kept.
function kx_state_write(&$state)
{
    $handle = $state['handle'];
    $text = $state['text'];
    $guard = strlen(KX_PRIVATE_GUARD);
    $old = kx_state_since($text, $state['now'] - max($state['windows'])) - $guard;
    $at = $state['length'];
    $ok = true;
    if (strlen($text) > KX_STATE_MAX_BYTES || $old * 2 > strlen($text) - $guard) {
        $text = kx_state_kept($text, $state['windows'], $state['now'],
                              $state['strict'] ? KX_STATE_MAX_BYTES : KX_STATE_MAX_BYTES / 2);
        $ok = rewind($handle) && @fwrite($handle, $text) === strlen($text) && fflush($handle)
            && ftruncate($handle, strlen($text));
    } elseif ($state['added'] !== '' || $at === 0) {
        $more = substr($text, $at);
        $ok = ftruncate($handle, $at) && fseek($handle, $at) === 0 && @fwrite($handle, $more) === strlen($more)
            && fflush($handle);
    }
    if ($ok) {
        $state['text'] = $text;
        $state['length'] = strlen($text);
    }
    return $ok;
}

// Lets the file of a state go.
function kx_state_release($state)
{
    flock($state['handle'], LOCK_UN);
    fclose($state['handle']);
}

// Writes what the state gained and lets the file go; false when what it gained is not kept.
function kx_state_close($state)
{
    $ok = kx_state_write($state);
    kx_state_release($state);
    return $ok;
}

// '' when the client may spend one more of a kind of the state, else the refusal: the client's
// own bound or the site's. A client's first of the window never waits for the others, so that a
// few networks cannot close a service for everyone, unless the site's bound holds from the first.
function kx_budget_refusal($state, $kind, $client, $burst, $siteBurst, $siteFromFirst = false)
{
    $mine = kx_state_count($state, $kind, $client);
    if ($mine >= $burst)
        return 'client';
    if (($mine > 0 || $siteFromFirst) && kx_state_count($state, $kind) >= $siteBurst)
        return 'site';
    return '';
}

// Guesses of a secret one client may make in a window: a code, a key. Each wrong one spends
// one; past the bound every guess reads as wrong, the right one too.
define('KX_GUESS_BURST', 8);
define('KX_GUESS_WINDOW', 600);

// Whether a guess at $what ('promo', 'moderation') is right: $check says so, while the client has
// guesses left. $past tells whether the client was past its guesses; $busy that the guess could
// not be counted, and so was not checked. Every guess is written before it is checked, right or
// wrong: were only wrong ones written, a disk that takes no more would tell them apart. A right
// one is then given back, so that a buyer's code asked again at each step of an order spends
// nothing. Where $lockOut is false a client past its guesses is still checked, unwritten: its
// guesses are slowed, not refused. Each secret's guesses have a file of their own, so that
// guesses of one never push out those of the other: other clients push a guesser's wrong
// guesses out of its file only with some 10,480 newer ones, from 1,310 networks at least, which
// could as well have spent those guesses themselves.
function kx_guess_right($what, $check, &$past = null, &$busy = null, $lockOut = true)
{
    $past = false;
    $busy = false;
    $folder = kx_private_folder();
    $client = kx_client_key(kx_site_secret($folder));
    $state = kx_state_open($folder, $what === 'promo' ? 'kx_guesses' : 'kx_' . $what . '_guesses',
                           array($what => KX_GUESS_WINDOW));
    if ($state === null) {
        $busy = true;
        return false;
    }
    $past = kx_budget_refusal($state, $what, $client, KX_GUESS_BURST, PHP_INT_MAX) !== '';
    // Guesses past the bound are not kept: the state stays small whatever a client sends.
    if (!$past) {
        kx_state_add($state, $what, $client);
        if (!kx_state_write($state)) {
            kx_state_release($state);
            $busy = true;
            return false;
        }
    }
    $right = (!$past || !$lockOut) && $check();
    // The entry just written is the file's last line: cutting it off needs no room.
    if ($right && !$past) {
        $stat = fstat($state['handle']);
        if ($stat !== false)
            ftruncate($state['handle'], $stat['size'] - strlen($state['added']));
    }
    kx_state_release($state);
    return $right;
}

// A one-line text: every control character and every separator that would break it into lines
// becomes a blank. Control bytes are never part of a longer UTF-8 character, so they go from
// text of any encoding.
function kx_one_line($text)
{
    $text = preg_replace('/[\x00-\x1F\x7F]/', ' ', (string)$text);
    return preg_replace('/[\x{0085}\x{2028}\x{2029}]/u', ' ', $text) ?? $text;
}

// The answer's status and headers, set only while none has gone: once anything was printed (a
// warning of the host's own PHP before the script's first line), the body alone says the answer.
function kx_status($code)
{
    if (!headers_sent())
        http_response_code($code);
}

function kx_header($line)
{
    if (!headers_sent())
        header($line);
}
