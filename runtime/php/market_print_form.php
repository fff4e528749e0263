<?php
// Printable order form of the shop. The checkout asks it what a promotion code is worth
// (kx_promo_check=1) and for an order number (kx_issue_id=1), then posts its order here twice:
// with kx_notify=1 to send the order notification, then to show the order for printing. What the
// page states of the seller, the products and their prices are fixed when the site is generated;
// the request only chooses products, options, quantities, the countries by their codes and the
// buyer's details.

// @KX_PRIVATE_STATE@

$KX_SETTINGS = $$VRENK_MARKET_SETTINGS;
$KX_PAYPAL_EMAIL = $$KX_PAYPAL_EMAIL;
$KX_SHOP_EMAIL = $$VRENK_MARKET_EMAIL;
define('KX_PAYPAL_URL', 'https://www.paypal.com/cgi-bin/webscr');
// Four fields a line and the buyer's stay well below the 1000 fields a default PHP reads.
define('KX_MAX_LINES', 200);
// Each buyer's field, and all of them with the comment, bounded as the site's form bounds its mail.
define('KX_FIELD_MAX', 20000);
define('KX_MESSAGE_MAX', 50000);
// Longer mail lines are folded: none may pass 998 characters.
define('KX_MAIL_LINE', 990);
// Notifications asked from one client within the window; more are refused.
define('KX_NOTIFY_BURST', 5);
define('KX_NOTIFY_WINDOW', 600);
// Order numbers given to one client, and by the whole site, within the same window; a client's
// first number of the window is given whatever the site gave.
define('KX_ISSUE_BURST', 5);
define('KX_ISSUE_SITE_BURST', 100);
// Buyer's copies sent for one client, and by the whole site, within an hour. A copy goes to
// whatever address the request names, so the site's bound holds from a client's first: past
// them the order still reaches the shop, without a copy, and the buyer is told.
define('KX_COPY_BURST', 3);
define('KX_COPY_SITE_BURST', 20);
define('KX_COPY_WINDOW', 3600);
// An order number is valid for a day, as its signed time says; those used by a notification are
// remembered a little longer, unless more orders come in that time than their file holds: the
// oldest then go, as in any state that bounds only what reaches the shop.
define('KX_ORDER_ID_AGE', 86400);
// The longest order number taken: this page's are 41 characters, or 32 for a checkout that holds
// no more.
define('KX_ORDER_ID_MAX', 64);
define('KX_ORDER_ID_LONG', 41);
define('KX_NOTIFY_KEEP', KX_ORDER_ID_AGE + 600);

function kx_h($text)
{
    return htmlspecialchars((string)$text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

function kx_post($name)
{
    return (isset($_POST[$name]) && is_string($_POST[$name])) ? trim($_POST[$name]) : '';
}

function kx_post_list($name)
{
    if (!isset($_POST[$name]) || !is_array($_POST[$name]))
        return array();
    $list = array();
    foreach ($_POST[$name] as $value)
        $list[] = is_string($value) ? trim($value) : null;
    return $list;
}

function kx_whole_units($currency)
{
    return $currency === 'JPY' || $currency === 'HUF';
}

function kx_amount($cents, $currency)
{
    if (kx_whole_units($currency))
        return (string)intdiv($cents + 50, 100);
    return intdiv($cents, 100) . '.' . str_pad((string)($cents % 100), 2, '0', STR_PAD_LEFT);
}

// The checkout's rule, word for word: dot-separated words before the "@", host names after it.
// Nothing else (no blank, comma or line break) can reach a mail header.
function kx_valid_email($address)
{
    if (!is_string($address) || strlen($address) > 254)
        return false;
    $at = strrpos($address, '@');
    if ($at === false || $at > 64)
        return false;
    return preg_match('/^[A-Za-z0-9!#$%&\'*+\/=?^_`{|}~-]+(?:\.[A-Za-z0-9!#$%&\'*+\/=?^_`{|}~-]+)*'
        . '@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$/D',
        $address) === 1;
}

// The texts of the site's message script of that language: ["key","text"] lines.
function kx_read_messages($lang)
{
    $messages = array();
    $path = __DIR__ . '/kx_common_messages_' . $lang . '.js';
    $script = @file_get_contents($path);
    if ($script === false)
        return $messages;
    if (preg_match_all('/^\["((?:[^"\\\\]|\\\\.)*)","((?:[^"\\\\]|\\\\.)*)"\],?$/m', $script, $found, PREG_SET_ORDER)) {
        foreach ($found as $pair) {
            $text = preg_replace_callback('/\\\\(.)/', function ($escape) {
                if ($escape[1] === 'n')
                    return "\n";
                if ($escape[1] === 'r')
                    return "\r";
                return $escape[1];
            }, $pair[2]);
            $messages[$pair[1]] = $text;
        }
    }
    return $messages;
}

// Only a language whose message script the site holds; the name never becomes a path otherwise.
function kx_language($posted, $default)
{
    foreach (array($posted, $default) as $lang) {
        if (is_string($lang) && preg_match('/^[A-Za-z]{2,3}(?:_[A-Za-z]{2,4})?$/', $lang)
            && is_file(__DIR__ . '/kx_common_messages_' . $lang . '.js'))
            return $lang;
    }
    return '';
}

function kx_tr($key)
{
    global $KX_MESSAGES;
    return isset($KX_MESSAGES[$key]) ? $KX_MESSAGES[$key] : $key;
}

// Message texts may already hold character references.
function kx_html_tr($key)
{
    return htmlspecialchars(kx_tr($key), ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8', false);
}

function kx_plain_tr($key)
{
    return html_entity_decode(kx_tr($key), ENT_QUOTES | ENT_HTML5, 'UTF-8');
}

function kx_refuse($reason)
{
    kx_status(400);
    kx_header('Content-Type: text/plain; charset=UTF-8');
    echo 'Invalid order: ' . $reason . "\n";
    exit;
}

// The bytes of the buyer's texts read so far.
$KX_MESSAGE_SIZE = 0;

// A text the buyer typed: bounded, and on one line unless it may hold several.
function kx_buyer_post($name, $lines = false)
{
    global $KX_MESSAGE_SIZE;
    if (!isset($_POST[$name]) || !is_string($_POST[$name]))
        return '';
    $value = $_POST[$name];
    if (strlen($value) > KX_FIELD_MAX)
        kx_refuse('too long: ' . $name);
    $KX_MESSAGE_SIZE += strlen($value);
    if ($KX_MESSAGE_SIZE > KX_MESSAGE_MAX)
        kx_refuse('too long');
    $value = str_replace(array("\r\n", "\r"), "\n", $value);
    $value = preg_replace($lines ? '/[\x00-\x08\x0b-\x1f\x7f]/' : '/[\x00-\x1f\x7f]+/', ' ', $value);
    return trim($lines ? $value : kx_one_line($value));
}

// The country is posted as its code; the name printed is the one that code has in the site's
// list, never a text of the request.
$KX_BUYER_FIELDS = array('first_name', 'last_name', 'company', 'address1', 'address2', 'city', 'zip', 'state',
                         'country', 'fiscal_code', 'tva', 'phone', 'fax');

function kx_buyer($prefix, $country)
{
    global $KX_BUYER_FIELDS;
    $buyer = array();
    foreach ($KX_BUYER_FIELDS as $field)
        $buyer[$field] = $field === 'country' ? '' : kx_buyer_post($prefix . $field);
    if (!kx_buyer_is_empty($buyer) || $country !== '')
        $buyer['country'] = kx_country_name($country);
    return $buyer;
}

// The name of a country in the buyer's language, from the site's message script; the code when
// the script has none.
function kx_country_name($code)
{
    global $KX_LANG;
    static $names = null;
    if ($code === '')
        return '';
    if ($names === null) {
        $names = array();
        $script = $KX_LANG !== '' ? @file_get_contents(__DIR__ . '/kx_common_messages_' . $KX_LANG . '.js') : false;
        if (is_string($script) && preg_match('/^var CONST_KX_COUNTRIES = \{codes:\[\'(.*)\'\],$/m', $script, $codes)
            && preg_match('/^labels:\[\'(.*)\'\]$/m', $script, $labels)) {
            $codes = explode("','", $codes[1]);
            $labels = explode("','", $labels[1]);
            if (count($codes) === count($labels)) {
                foreach ($codes as $n => $known)
                    $names[$known] = html_entity_decode(stripslashes($labels[$n]), ENT_QUOTES | ENT_HTML5, 'UTF-8');
            }
        }
    }
    return isset($names[$code]) ? $names[$code] : $code;
}

function kx_buyer_is_empty($buyer)
{
    foreach ($buyer as $value) {
        if ($value !== '')
            return false;
    }
    return true;
}

function kx_buyer_lines($buyer)
{
    $lines = array();
    $name = trim($buyer['first_name'] . ' ' . $buyer['last_name']);
    foreach (array($name, $buyer['company'], $buyer['address1'], $buyer['address2'],
                   trim($buyer['zip'] . ' ' . $buyer['city']), $buyer['state'], $buyer['country']) as $line) {
        if ($line !== '')
            $lines[] = $line;
    }
    foreach (array('fiscal_code' => 'form-label-fiscal_code', 'tva' => 'form-label-tva',
                   'phone' => 'form-label-phone', 'fax' => 'form-label-fax') as $field => $label) {
        if ($buyer[$field] !== '')
            $lines[] = array($label, $buyer[$field]);
    }
    return $lines;
}

function kx_buyer_html($title, $buyer)
{
    $html = '<h3>' . kx_html_tr($title) . '</h3>';
    $rows = array();
    foreach (kx_buyer_lines($buyer) as $line)
        $rows[] = is_array($line) ? kx_html_tr($line[0]) . ' ' . kx_h($line[1]) : kx_h($line);
    return $html . implode('<br>', $rows);
}

function kx_buyer_text($title, $buyer)
{
    $text = kx_plain_tr($title) . "\n";
    foreach (kx_buyer_lines($buyer) as $line)
        $text .= (is_array($line) ? kx_plain_tr($line[0]) . ' ' . $line[1] : $line) . "\n";
    return $text;
}

// No header may hold a line break.
function kx_header_text($text)
{
    return str_replace(array("\r", "\n"), ' ', $text);
}

// Every line of a mail's text within the bound, cut between characters.
function kx_mail_lines($text)
{
    $out = array();
    foreach (explode("\n", $text) as $line) {
        while (strlen($line) > KX_MAIL_LINE) {
            $cut = KX_MAIL_LINE;
            while ($cut > KX_MAIL_LINE - 4 && (ord($line[$cut]) & 0xC0) === 0x80)
                $cut--;
            $out[] = substr($line, 0, $cut);
            $line = substr($line, $cut);
        }
        $out[] = $line;
    }
    return implode("\n", $out);
}

function kx_send_mail($to, $subject, $body, $replyTo)
{
    global $KX_SHOP_EMAIL_FROM;
    $headers = array('MIME-Version: 1.0', 'Content-Type: text/plain; charset=UTF-8',
                     'Content-Transfer-Encoding: 8bit');
    if (kx_valid_email($KX_SHOP_EMAIL_FROM))
        $headers[] = 'From: ' . $KX_SHOP_EMAIL_FROM;
    if (kx_valid_email($replyTo))
        $headers[] = 'Reply-To: ' . $replyTo;
    $encoded = '=?UTF-8?B?' . base64_encode(kx_header_text($subject)) . '?=';
    return mail($to, $encoded, kx_mail_lines($body), implode("\r\n", $headers));
}

// What the order form did lately, kept by the script, each kind in a file of its own so that no
// kind takes another's room: the order numbers given to each client ('kx_market_issued'), the
// numbers notifications used ('kx_market_notify', the name earlier versions kept every kind
// under), each client's notifications ('kx_market_hits') and buyer's copies ('kx_market_copies').
// Only the copies, mailed to whatever address an order names, never let an entry that counts go:
// what does not fit is not mailed. Null when no file can be kept.
function kx_market_state($name, $kind, $window, $strict)
{
    global $KX_PRIVATE_FOLDER;
    return kx_state_open($KX_PRIVATE_FOLDER, $name, array($kind => $window), $strict);
}

// A decimal text in units of 10^-digits, rounded half up on the first dropped digit: the
// checkout's own rule, so that both give the same amounts.
function kx_scaled($text, $digits)
{
    $text = trim((string)$text);
    $scale = intval(str_pad('1', $digits + 1, '0'), 10);
    if (!preg_match('/^([+-]?)([0-9]{0,15})(?:\.([0-9]*))?$/D', $text, $m) || ($m[2] === '' && (!isset($m[3]) || $m[3] === ''))) {
        if ($text === '' || !is_numeric($text))
            return 0;
        $number = (float)$text;
        if (!is_finite($number) || abs($number) > 1e12)
            return 0;
        return $number < 0 ? -(int)floor(-$number * $scale + 0.5) : (int)floor($number * $scale + 0.5);
    }
    $fraction = isset($m[3]) ? $m[3] : '';
    $kept = substr(str_pad($fraction, $digits, '0'), 0, $digits);
    $result = intval($m[2] === '' ? '0' : $m[2], 10) * $scale + ($digits ? intval($kept, 10) : 0);
    if (strlen($fraction) > $digits && $fraction[$digits] >= '5')
        $result += 1;
    return $m[1] === '-' ? -$result : $result;
}

// A product's price as the shop's page shows it: the number, in cents to the nearest.
function kx_price_cents($text)
{
    $number = (float)$text;
    return is_finite($number) && $number > 0 && $number < 1e12 ? (int)floor($number * 100 + 0.5) : 0;
}

// Rates are kept in ten-thousandths of a percent.
define('KX_RATE_ONE_HUNDRED', 1000000);

function kx_percent_of($cents, $rate)
{
    if ($cents <= 0 || $rate <= 0)
        return 0;
    return intdiv($cents * $rate + intdiv(KX_RATE_ONE_HUNDRED, 2), KX_RATE_ONE_HUNDRED);
}

function kx_included_part($cents, $rate)
{
    if ($cents <= 0 || $rate <= 0)
        return 0;
    $divisor = KX_RATE_ONE_HUNDRED + $rate;
    return intdiv(2 * $cents * $rate + $divisor, 2 * $divisor);
}

// The amount of the highest threshold not above the value.
function kx_step($table, $value, $digits)
{
    $found = null;
    foreach ($table as $step) {
        $threshold = kx_scaled($step[0], $digits);
        if ($threshold <= $value && ($found === null || $threshold >= $found[0]))
            $found = array($threshold, kx_scaled($step[1], 2));
    }
    return $found === null ? 0 : max(0, $found[1]);
}

function kx_country_entry($list, $country)
{
    if ($country === '')
        return null;
    foreach ($list as $entry) {
        if (in_array($country, $entry[0], true))
            return $entry;
    }
    return null;
}

// One line of the order from the published products; null for a product, an option or a
// quantity that the shop does not offer.
function kx_price_line($shop, $index, $choice, $quantity)
{
    global $KX_PRODUCTS, $KX_LANG;
    if (!is_string($shop) || !isset($KX_PRODUCTS[$shop]) || !is_array($KX_PRODUCTS[$shop]) || !$KX_PRODUCTS[$shop])
        return null;
    $languages = $KX_PRODUCTS[$shop];
    $posted = kx_post('kx_lang');
    $products = isset($languages[$posted]) ? $languages[$posted]
                                           : (isset($languages[$KX_LANG]) ? $languages[$KX_LANG] : reset($languages));
    if (!is_string($index) || !preg_match('/^[0-9]{1,6}$/D', $index) || !isset($products[intval($index, 10)]))
        return null;
    $product = $products[intval($index, 10)];
    if ($product['unavailable'] || !is_string($quantity) || !preg_match('/^[0-9]{1,4}$/D', $quantity)
        || intval($quantity, 10) < 1 || !is_string($choice) || !preg_match('/^-?[0-9]{1,4}\.-?[0-9]{1,4}\.-?[0-9]{1,4}$/D', $choice))
        return null;
    $options = array_map('intval', explode('.', $choice));
    $texts = array();
    // Each option the product has is chosen, and only those: a value left out would skip its price.
    foreach ($options as $n => $picked) {
        $option = $product['options'][$n];
        if ($option === false ? $picked !== -1 : ($picked < 0 || $picked >= count($option['vals'])))
            return null;
        if ($option === false)
            continue;
        $value = $option['vals'][$picked];
        if ($value !== '')
            $texts[] = $option['title'] !== '' ? $option['title'] . ': ' . $value : $value;
    }
    $price = kx_price_cents($product['price']);
    foreach ($product['custom'] as $custom) {
        if ($custom[0] === $options[0] && $custom[1] === $options[1] && $custom[2] === $options[2]) {
            $price = kx_price_cents($custom[3]);
            break;
        }
    }
    $quantity = intval($quantity, 10);
    return array('name' => $product['title'] . ($texts ? ' (' . implode(', ', $texts) . ')' : ''),
                 'ref' => $product['code'], 'quantity' => $quantity, 'price' => $price, 'total' => $quantity * $price,
                 'weight' => kx_scaled($product['weight'], 6) * $quantity);
}

// A promotion code as codes are compared: without the blanks around it, its ASCII letters in
// upper case and nothing else changed, whatever the server's locale.
function kx_promo_fold($code)
{
    return strtr(trim((string)$code, " \t\n\r\0\x0B"), 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ');
}

// What a code is worth ("10%" or an amount), null for no code of the shop. One client may try
// only a few codes: past them every code reads as none. A code whose guess cannot be counted is
// not checked: the request is answered as busy, neither priced nor refused for its code.
function kx_promo_value($code)
{
    global $KX_SETTINGS;
    static $asked = array();
    $folded = kx_promo_fold($code);
    if ($folded === '')
        return null;
    if (!array_key_exists($folded, $asked)) {
        $codes = $KX_SETTINGS['promo_codes'];
        $right = kx_guess_right('promo', function () use ($codes, $folded) { return isset($codes[$folded]); },
                                $past, $busy);
        if ($busy)
            kx_busy();
        $asked[$folded] = $right ? (string)$codes[$folded] : null;
    }
    return $asked[$folded];
}

// The answer to a request that the page cannot count now: to be asked again later.
function kx_busy()
{
    kx_status(503);
    kx_header('Retry-After: 60');
    kx_header('Content-Type: text/plain; charset=UTF-8');
    echo "BUSY, try again later\n";
    exit;
}

// Whether the price depends on the buyer's country: a tax or a shipping extra by country.
function kx_priced_by_country()
{
    global $KX_SETTINGS;
    $tax = ($KX_SETTINGS['tva_type'] === 1 || $KX_SETTINGS['tva_type'] === 2) && count($KX_SETTINGS['tva']) > 0;
    $shipping = ($KX_SETTINGS['shipping_type'] === 1 || $KX_SETTINGS['shipping_type'] === 2)
        && count($KX_SETTINGS['extra_shipping']) > 0;
    return $tax || $shipping;
}

// Shipping, tax, promotion and total as the checkout computes them.
function kx_summary($subtotal, $weight, $country, $promoCode)
{
    global $KX_SETTINGS;
    $promotion = 0;
    $value = kx_promo_value($promoCode);
    if ($value !== null) {
        $promotion = strpos($value, '%') !== false ? kx_percent_of($subtotal, kx_scaled(str_replace('%', '', $value), 4))
                                                   : kx_scaled($value, 2);
        $promotion = max(0, $promotion);
    }
    $goods = max(0, $subtotal - $promotion);
    $shipping = 0;
    $mode = $KX_SETTINGS['shipping_type'];
    if ($mode === 1 || $mode === 2) {
        $value = $mode === 1 ? $subtotal : $weight;
        $digits = $mode === 1 ? 2 : 6;
        $shipping = kx_step($KX_SETTINGS['shipping_intervals'], $value, $digits);
        $extra = kx_country_entry($KX_SETTINGS['extra_shipping'], $country);
        if ($extra !== null)
            $shipping += kx_step($extra[1], $value, $digits);
    }
    $tax = 0;
    $taxAdded = 0;
    $taxMode = $KX_SETTINGS['tva_type'];
    $taxEntry = kx_country_entry($KX_SETTINGS['tva'], $country);
    if (($taxMode === 1 || $taxMode === 2) && $taxEntry !== null) {
        $rate = kx_scaled($taxEntry[1], 4);
        if ($rate > 0) {
            $tax = $taxMode === 1 ? kx_included_part($goods, $rate) : kx_percent_of($goods, $rate);
            if ($taxMode === 2)
                $taxAdded = $tax;
        }
    }
    // What exceeds the goods comes off the shipping; the total never goes below 0.
    $promotion = min($promotion, $subtotal + $shipping);
    return array('shipping' => $shipping, 'tax' => $tax, 'tax_added' => $taxAdded, 'promotion' => $promotion,
                 'total' => $subtotal + $shipping + $taxAdded - $promotion);
}

// Order numbers are given by this page, signed with the site's key: only such a number is
// mailed, once.
function kx_order_signature($base, $secret)
{
    return substr(hash_hmac('sha256', 'order ' . $base, $secret), 0, 8);
}

// 64 random bits after the second: no two numbers meet however many are asked at once.
function kx_issue_order_id($secret)
{
    $base = gmdate('Ymd-His') . '-' . bin2hex(random_bytes(8));
    return $base . '-' . kx_order_signature($base, $secret);
}

define('KX_DIGITS62', '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');

// The signature of a short number: 48 bits of the key's hash, as six digits of base 62 (35 bits).
function kx_short_signature($base, $secret)
{
    $value = hexdec(substr(hash_hmac('sha256', 'order ' . $base, $secret), 0, 12));
    $digits = '';
    for ($i = 0; $i < 6; $i++) {
        $digits = KX_DIGITS62[$value % 62] . $digits;
        $value = intdiv($value, 62);
    }
    return $digits;
}

// A checkout of the pages before holds numbers of 32 characters at most and does not say so:
// the same second, eleven digits of base 62 (more than 64 random bits) and a signature of 35 bits
// fit in 32.
function kx_issue_short_order_id($secret)
{
    $base = gmdate('YmdHis') . '-';
    for ($i = 0; $i < 11; $i++)
        $base .= KX_DIGITS62[random_int(0, 61)];
    return $base . kx_short_signature($base, $secret);
}

// A number this page gave lately; one of six random digits is of the pages before, still
// taken for the day it is valid so that a checkout under way survives an upgrade.
function kx_issued_order_id($id, $secret)
{
    if ($secret === '')
        return false;
    if (preg_match('/^(([0-9]{8})([0-9]{6})-[0-9A-Za-z]{11})([0-9A-Za-z]{6})$/D', $id, $m)) {
        if (!hash_equals(kx_short_signature($m[1], $secret), $m[4]))
            return false;
    } elseif (!preg_match('/^(([0-9]{8})-([0-9]{6})-(?:[0-9a-f]{16}|[0-9]{6}))-([0-9a-f]{8})$/D', $id, $m)
              || !hash_equals(kx_order_signature($m[1], $secret), $m[4])) {
        return false;
    }
    $time = gmmktime(intval(substr($m[3], 0, 2), 10), intval(substr($m[3], 2, 2), 10), intval(substr($m[3], 4, 2), 10),
                     intval(substr($m[2], 4, 2), 10), intval(substr($m[2], 6, 2), 10), intval(substr($m[2], 0, 4), 10));
    return $time !== false && $time <= time() + 300 && $time > time() - KX_ORDER_ID_AGE;
}

$KX_PRIVATE_FOLDER = kx_private_folder();
$KX_SECRET = $KX_PRIVATE_FOLDER !== '' ? kx_site_secret($KX_PRIVATE_FOLDER) : '';

// The checkout asks for the number before it shows the payment. Each number can be mailed once,
// so bounding the numbers bounds the notifications.
if (kx_post('kx_issue_id') === '1') {
    kx_header('Content-Type: text/plain; charset=UTF-8');
    if ($KX_SECRET === '') {
        kx_status(503);
        echo "NO ID\n";
        exit;
    }
    // A number mails nothing by itself: where its count cannot be kept it is still given.
    $counter = kx_market_state('kx_market_issued', 'issued', KX_NOTIFY_WINDOW, false);
    $refusal = '';
    if ($counter !== null) {
        $client = kx_client_key($KX_SECRET);
        $refusal = kx_budget_refusal($counter, 'issued', $client, KX_ISSUE_BURST, KX_ISSUE_SITE_BURST);
        if ($refusal === '')
            kx_state_add($counter, 'issued', $client);
        kx_state_close($counter);
    }
    if ($refusal !== '') {
        kx_status(429);
        echo $refusal === 'site' ? "Too many orders for the site\n" : "Too many orders\n";
        exit;
    }
    // The checkout says how long a number it holds; one that says nothing is of the pages before.
    $room = kx_post('kx_id_max');
    $long = preg_match('/^[0-9]{1,4}$/D', $room) === 1 && (int)$room >= KX_ORDER_ID_LONG;
    echo 'ID ' . ($long ? kx_issue_order_id($KX_SECRET) : kx_issue_short_order_id($KX_SECRET)) . "\n";
    exit;
}

// The checkout asks what a promotion code is worth: the site's pages hold no code.
if (kx_post('kx_promo_check') === '1') {
    kx_header('Content-Type: text/plain; charset=UTF-8');
    $value = kx_promo_value(kx_post('kx_promo_code'));
    echo ($value === null ? 'NO PROMO' : 'PROMO ' . kx_header_text($value)) . "\n";
    exit;
}

// A default PHP reads the first 1000 fields of a request and drops the others: a request that
// reaches the bound may have lost part of its cart.
$kx_fields = 0;
array_walk_recursive($_POST, function () use (&$kx_fields) { $kx_fields++; });
if ((int)ini_get('max_input_vars') > 0 && $kx_fields >= (int)ini_get('max_input_vars'))
    kx_refuse('cart size');

// The order, as the cart posts it. A host where the page can keep no key takes the number as
// posted, and then no buyer is copied.
$kx_id_order = kx_post('kx_id_order');
if (!preg_match('/^[A-Za-z0-9-]{1,' . KX_ORDER_ID_MAX . '}$/D', $kx_id_order)
    || ($KX_SECRET !== '' && !kx_issued_order_id($kx_id_order, $KX_SECRET)))
    kx_refuse('order number');
$kx_type_payment = kx_post('kx_type_payment');
if (!in_array($kx_type_payment, array('check', 'wire', 'paypal', 'custom'), true)
    || !in_array($kx_type_payment, $KX_SETTINGS['list_type_payment'], true))
    kx_refuse('payment type');
$kx_currency = $KX_SETTINGS['currency_code'];
$KX_LANG = kx_language(kx_post('kx_lang'), $KX_SETTINGS['default_lang']);
$KX_MESSAGES = $KX_LANG !== '' ? kx_read_messages($KX_LANG) : array();

// What the cart posts only chooses: the shop, the product, its options and the quantity of each
// line, the buyer's country and a promotion code. Every amount comes from what the site
// published; amounts that the request holds are not read.
$KX_PRODUCTS = is_file(__DIR__ . '/tessaline_private/kx_market_products.php')
    ? @include __DIR__ . '/tessaline_private/kx_market_products.php' : false;
if (!is_array($KX_PRODUCTS))
    $KX_PRODUCTS = array();
$kx_shops = kx_post_list('kx_item_shop');
$kx_products = kx_post_list('kx_item_product');
$kx_choices = kx_post_list('kx_item_options');
$kx_quantities = kx_post_list('kx_item_quantity');
$kx_count = count($kx_shops);
if ($kx_count > KX_MAX_LINES)
    kx_refuse('cart size');
if ($kx_count < 1 || count($kx_products) !== $kx_count || count($kx_choices) !== $kx_count
    || count($kx_quantities) !== $kx_count)
    kx_refuse('cart');
$kx_lines = array();
$kx_subtotal = 0;
$kx_weight = 0;
for ($i = 0; $i < $kx_count; $i++) {
    $line = kx_price_line($kx_shops[$i], $kx_products[$i], $kx_choices[$i], $kx_quantities[$i]);
    if ($line === null)
        kx_refuse('cart line ' . ($i + 1));
    $kx_lines[] = $line;
    $kx_subtotal += $line['total'];
    $kx_weight += $line['weight'];
}
// A price that depends on the country needs one; any code given must be one the shop serves.
$kx_country_code = kx_post('kx_country_code');
if (($kx_country_code === '' && kx_priced_by_country())
    || ($kx_country_code !== '' && !in_array($kx_country_code, $KX_SETTINGS['countries'], true)))
    kx_refuse('country');
$kx_billing_country_code = kx_post('kx_billing_country_code');
if ($kx_billing_country_code !== '' && !in_array($kx_billing_country_code, $KX_SETTINGS['countries'], true))
    kx_refuse('country');
$kx_summary = kx_summary($kx_subtotal, $kx_weight, $kx_country_code, kx_post('kx_promo_code'));
$kx_shipping = $kx_summary['shipping'];
$kx_tax = $kx_summary['tax_added'];
$kx_promotion = $kx_summary['promotion'];
$kx_total = $kx_summary['total'];

$kx_email_buyer = kx_post('kx_email');
if ($kx_email_buyer !== '' && !kx_valid_email($kx_email_buyer))
    kx_refuse('e-mail');
$kx_shipping_buyer = kx_buyer('kx_', $kx_country_code);
$kx_billing_buyer = kx_buyer('kx_billing_', $kx_billing_country_code);
if (kx_buyer_is_empty($kx_billing_buyer))
    $kx_billing_buyer = $kx_shipping_buyer;
$kx_comment = kx_buyer_post('kx_comment', true);

$KX_NOTIFICATION_TO = $KX_SETTINGS['email_market_notification'] !== '' ? $KX_SETTINGS['email_market_notification']
                                                                       : $KX_SHOP_EMAIL;
$KX_SHOP_EMAIL_FROM = $KX_NOTIFICATION_TO;

// What the payment script and the custom form code are given.
$kx_market_total_price = kx_amount($kx_total, $kx_currency);
$kx_market_currency = $kx_currency;
$kx_market_id_order = $kx_id_order;
$kx_market_lang = $KX_LANG;
$kx_market_email_notification = $KX_NOTIFICATION_TO;
$kx_market_email_buyer = $kx_email_buyer;
foreach ($KX_BUYER_FIELDS as $kx_field)
    ${'kx_market_' . $kx_field} = $kx_billing_buyer[$kx_field];

$kx_type_keys = array('check' => 'PRINT_FORM_TYPE_CHECK', 'wire' => 'PRINT_FORM_TYPE_WIRE',
                      'paypal' => 'label_market_paypal', 'custom' => 'PRINT_FORM_TYPE_CUSTOM');

// Lets a number that no notification used be posted again.
function kx_market_give_back($id)
{
    $used = kx_market_state('kx_market_notify', 'ids', KX_NOTIFY_KEEP, false);
    if ($used === null)
        return;
    kx_state_remove($used, 'ids', $id);
    kx_state_close($used);
}

// The notification: sent by the cart's request only, never when the page is shown.
if (kx_post('kx_notify') === '1') {
    // The number is taken under the states' locks, and they are let go before any mail leaves:
    // two requests for one order cannot both be mailed, and a slow mail holds up no other
    // request. A mail that fails gives the number back. Where the numbers are signed, an order is
    // mailed only when its use and its request are kept; a host that can keep nothing takes the
    // number as posted. These states bound only what reaches the shop: full, they let their
    // oldest entries go, so that a client's first order of the window is always heard.
    if ($KX_PRIVATE_FOLDER !== '')
        @unlink($KX_PRIVATE_FOLDER . '/kx_market_notify_' . md5(__DIR__) . '.json');
    $used = kx_market_state('kx_market_notify', 'ids', KX_NOTIFY_KEEP, false);
    $hits = $used !== null ? kx_market_state('kx_market_hits', 'hits', KX_NOTIFY_WINDOW, false) : null;
    $kx_client = kx_client_key($KX_SECRET);
    $refusal = '';
    if ($hits === null)
        $refusal = $KX_PRIVATE_FOLDER !== '' ? 'unkept' : '';
    elseif (kx_state_count($hits, 'hits', $kx_client) >= KX_NOTIFY_BURST)
        $refusal = 'client';
    // One number, one order: the shop is never mailed two orders under it.
    elseif (kx_state_count($used, 'ids', $kx_id_order) > 0)
        $refusal = 'used';
    else {
        kx_state_add($used, 'ids', $kx_id_order);
        kx_state_add($hits, 'hits', $kx_client);
    }
    $hitsKept = $hits === null || kx_state_close($hits);
    $usedKept = $used === null || kx_state_close($used);
    if ($refusal === '' && $used !== null && !($hitsKept && $usedKept)) {
        kx_market_give_back($kx_id_order);
        $refusal = 'unkept';
    }
    if ($refusal !== '') {
        if ($refusal === 'used')
            kx_refuse('order number used');
        kx_header('Content-Type: text/plain; charset=UTF-8');
        kx_status($refusal === 'unkept' ? 500 : 429);
        echo $refusal === 'unkept' ? "NOT SENT\n" : "Too many orders\n";
        exit;
    }
    $order = kx_plain_tr('PRINT_FORM_PREFIXE_ORDER') . ' ' . $kx_id_order . "\n";
    $order .= kx_plain_tr('PRINT_FORM_LABEL_TYPE_PAYMENT') . ' ' . kx_plain_tr($kx_type_keys[$kx_type_payment]) . "\n\n";
    foreach ($kx_lines as $line) {
        $order .= $line['quantity'] . ' x ' . $line['name'] . ($line['ref'] !== '' ? ' (' . $line['ref'] . ')' : '')
            . ' @ ' . kx_amount($line['price'], $kx_currency) . ' = ' . kx_amount($line['total'], $kx_currency) . "\n";
    }
    // The labels the checkout showed, in the buyer's language.
    if ($kx_shipping > 0)
        $order .= kx_plain_tr('Shipping amount') . ': ' . kx_amount($kx_shipping, $kx_currency) . "\n";
    if ($kx_tax > 0)
        $order .= kx_plain_tr('Extra Tax') . ': ' . kx_amount($kx_tax, $kx_currency) . "\n";
    if ($kx_promotion > 0)
        $order .= kx_plain_tr('Promotion') . ': -' . kx_amount($kx_promotion, $kx_currency) . "\n";
    $order .= kx_plain_tr('Total') . ': ' . kx_amount($kx_total, $kx_currency) . ' ' . $kx_currency . "\n\n";
    $body = $order . kx_buyer_text('Shipping information', $kx_shipping_buyer) . "\n";
    $body .= kx_buyer_text('Billing information', $kx_billing_buyer) . "\n";
    if ($kx_email_buyer !== '')
        $body .= kx_plain_tr('form-label-email') . ' ' . $kx_email_buyer . "\n";
    if ($kx_comment !== '')
        $body .= kx_plain_tr('form-label-comment') . "\n" . $kx_comment . "\n";
    // The buyer's copy holds the order as the shop priced it and the country it goes to: no text the
    // request wrote, so that it carries nothing to whoever its address names.
    $copy = $order;
    if ($kx_country_code !== '')
        $copy .= kx_plain_tr('form-label-country') . ' ' . kx_country_name($kx_country_code) . "\n";
    $subject = kx_plain_tr('title email Order notification') . ' ' . $kx_id_order;
    $sent = kx_valid_email($KX_NOTIFICATION_TO) && kx_send_mail($KX_NOTIFICATION_TO, $subject, $body, $kx_email_buyer);
    if (!$sent && $used !== null)
        kx_market_give_back($kx_id_order);
    // Within the copies' budget of the client and of the site, once its count is kept; past it
    // the shop alone is mailed.
    if ($sent && $KX_SETTINGS['send_copy_email_to_buyer'] && kx_valid_email($kx_email_buyer)) {
        $copied = false;
        $copies = $used !== null && $KX_SECRET !== '' && kx_issued_order_id($kx_id_order, $KX_SECRET)
            ? kx_market_state('kx_market_copies', 'copies', KX_COPY_WINDOW, true) : null;
        if ($copies !== null) {
            $counted = kx_budget_refusal($copies, 'copies', $kx_client, KX_COPY_BURST, KX_COPY_SITE_BURST, true) === ''
                && kx_state_add($copies, 'copies', $kx_client);
            if (kx_state_close($copies) && $counted)
                $copied = kx_send_mail($kx_email_buyer, $subject, $copy, '');
        }
    }
    if (!$sent)
        kx_status(500);
    kx_header('Content-Type: text/plain; charset=UTF-8');
    if (!$sent) {
        echo "NOT SENT\n";
        exit;
    }
    // The amounts the order is paid at, for the checkout's hand-over to PayPal.
    $prices = array();
    foreach ($kx_lines as $line)
        $prices[] = $line['price'];
    $answer = array('lines' => $prices, 'subtotal' => $kx_subtotal, 'shipping' => $kx_shipping,
                    'tax' => $kx_tax, 'promotion' => $kx_promotion, 'total' => $kx_total);
    // Whether the buyer's copy left, when one was due.
    if (isset($copied))
        $answer['copy'] = $copied;
    echo "OK\n" . json_encode($answer) . "\n";
    exit;
}

// The variables that the form prints: each one is HTML already.
$MAIN_TITLE = kx_html_tr('PRINT_FORM_MAIN_TITLE');
$PREFIXE_ORDER = kx_html_tr('PRINT_FORM_PREFIXE_ORDER');
$ID_ORDER = kx_h($kx_id_order);
$CARD_TITLE = kx_html_tr('PRINT_FORM_CARD_TITLE');
$LABEL_TYPE_PAYMENT = kx_html_tr('PRINT_FORM_LABEL_TYPE_PAYMENT');
$TYPE_PAYMENT = kx_html_tr($kx_type_keys[$kx_type_payment]);
$MESSAGE_CHECK = $kx_type_payment === 'check' ? kx_html_tr('PRINT_FORM_MESSAGE_CHECK') : '';
$MESSAGE_WIRE = $kx_type_payment === 'wire' ? kx_html_tr('PRINT_FORM_MESSAGE_WIRE') : '';
$LABEL_PRINT = kx_html_tr('PRINT_FORM_LABEL_PRINT');
$seller_address = '';
if ($KX_SETTINGS['seller_address'] !== '')
    $seller_address = '<h3>' . kx_html_tr('Seller information') . '</h3>' . nl2br(kx_h($KX_SETTINGS['seller_address']));
$bank_account_informations = '';
if ($KX_SETTINGS['bank_account_informations'] !== '' && $kx_type_payment === 'wire')
    $bank_account_informations = '<h3>' . kx_html_tr('Bank account information') . '</h3>'
        . nl2br(kx_h($KX_SETTINGS['bank_account_informations']));
$MARKET_BUYER_INFO_SHIPPING = kx_buyer_html('Shipping information', $kx_shipping_buyer);
$MARKET_BUYER_INFO_BILLING = kx_buyer_html('Billing information', $kx_billing_buyer);

$kx_symbol = kx_h($KX_SETTINGS['currency_symbol']);
$card_html = '<table class="kx-cart">';
foreach ($kx_lines as $line) {
    $card_html .= '<tr><td class="kx-name">' . kx_h($line['name']) . ($line['ref'] !== '' ? ' (' . kx_h($line['ref']) . ')' : '')
        . '</td><td class="kx-quantity">' . $line['quantity'] . '</td><td class="kx-price">'
        . kx_amount($line['price'], $kx_currency) . ' ' . $kx_symbol . '</td><td class="kx-line-total">'
        . kx_amount($line['total'], $kx_currency) . ' ' . $kx_symbol . '</td></tr>';
}
if ($kx_shipping > 0)
    $card_html .= '<tr class="kx-shipping"><td colspan="3"></td><td>+ ' . kx_amount($kx_shipping, $kx_currency) . ' ' . $kx_symbol . '</td></tr>';
if ($kx_tax > 0)
    $card_html .= '<tr class="kx-tax"><td colspan="3"></td><td>+ ' . kx_amount($kx_tax, $kx_currency) . ' ' . $kx_symbol . '</td></tr>';
if ($kx_promotion > 0)
    $card_html .= '<tr class="kx-promotion"><td colspan="3">' . kx_html_tr('Promotion') . '</td><td>- '
        . kx_amount($kx_promotion, $kx_currency) . ' ' . $kx_symbol . '</td></tr>';
$card_html .= '<tr class="kx-total"><td colspan="3"></td><td id="kx-total">' . kx_amount($kx_total, $kx_currency) . ' '
    . $kx_symbol . '</td></tr></table>';
if ($kx_comment !== '')
    $card_html .= '<p class="kx-comment">' . nl2br(kx_h($kx_comment)) . '</p>';

kx_header('Content-Type: text/html; charset=UTF-8');
?><!DOCTYPE html>
<html lang="<?php echo(kx_h(str_replace('_', '-', $KX_LANG))); ?>">
<head>
<meta charset="utf-8">
<title><?php echo($MAIN_TITLE); ?> <?php echo($ID_ORDER); ?></title>
<style type="text/css">
body { font-family: Arial, Helvetica, sans-serif; font-size: 13px; margin: 20px; }
table.kx-cart { border-collapse: collapse; width: 100%; }
table.kx-cart td { border-bottom: 1px solid #ccc; padding: 4px; }
td.kx-quantity, td.kx-price, td.kx-line-total, tr.kx-total td, tr.kx-shipping td, tr.kx-tax td, tr.kx-promotion td { text-align: right; }
table.kx-buyer td { vertical-align: top; padding-right: 40px; }
@media print { .kx-no-print { display: none; } }
</style>
</head>
<body>
$$VRENK_MARKET_INCLUDE_FORM_GLOBAL
<?php if ($kx_type_payment === 'paypal') { ?>
<form id="kx-paypal" class="kx-no-print" method="post" action="<?php echo(kx_h(KX_PAYPAL_URL)); ?>">
<input type="hidden" name="cmd" value="_cart">
<input type="hidden" name="upload" value="1">
<input type="hidden" name="charset" value="utf-8">
<input type="hidden" name="business" value="<?php echo(kx_h($KX_PAYPAL_EMAIL)); ?>">
<input type="hidden" name="currency_code" value="<?php echo(kx_h($kx_currency)); ?>">
<input type="hidden" name="invoice" value="<?php echo(kx_h($kx_id_order)); ?>">
<?php foreach ($kx_lines as $kx_index => $line) { $kx_n = $kx_index + 1; ?>
<input type="hidden" name="item_name_<?php echo($kx_n); ?>" value="<?php echo(kx_h($line['name'])); ?>">
<input type="hidden" name="item_number_<?php echo($kx_n); ?>" value="<?php echo(kx_h($line['ref'])); ?>">
<input type="hidden" name="quantity_<?php echo($kx_n); ?>" value="<?php echo($line['quantity']); ?>">
<input type="hidden" name="amount_<?php echo($kx_n); ?>" value="<?php echo(kx_amount($line['price'], $kx_currency)); ?>">
<?php } ?>
<?php if ($kx_shipping > 0) { ?><input type="hidden" name="handling_cart" value="<?php echo(kx_amount($kx_shipping, $kx_currency)); ?>">
<?php } ?>
<?php if ($kx_tax > 0) { ?><input type="hidden" name="tax_cart" value="<?php echo(kx_amount($kx_tax, $kx_currency)); ?>">
<?php } ?>
<?php if ($kx_promotion > 0) { ?><input type="hidden" name="discount_amount_cart" value="<?php echo(kx_amount($kx_promotion, $kx_currency)); ?>">
<?php } ?>
<p><?php echo(kx_html_tr('PRINT_FORM_PAYPAL_CART_TITLE')); ?></p>
<input type="submit" value="<?php echo(kx_html_tr('Go to Paypal site')); ?>">
</form>
<?php } ?>
</body>
</html>
