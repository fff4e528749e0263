// MD5 of a text taken as Latin-1 bytes: a character above U+00FF counts as "?",
// the way the editor digests the site password.
function KX_md5(text) {
  'use strict';
  var bytes = [];
  for (var i = 0; i < text.length; i++) {
    var c = text.charCodeAt(i);
    bytes.push(c > 0xff ? 0x3f : c);
  }
  var bitLength = bytes.length * 8;
  bytes.push(0x80);
  while (bytes.length % 64 !== 56) bytes.push(0);
  for (var k = 0; k < 8; k++) bytes.push(k < 4 ? (bitLength >>> (8 * k)) & 0xff : 0);

  var shifts = [7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21];
  var table = [];
  for (var t = 0; t < 64; t++) table.push((Math.abs(Math.sin(t + 1)) * 4294967296) | 0);
  var a0 = 0x67452301, b0 = 0xefcdab89 | 0, c0 = 0x98badcfe | 0, d0 = 0x10325476;

  for (var offset = 0; offset < bytes.length; offset += 64) {
    var m = [];
    for (var w = 0; w < 16; w++) {
      var p = offset + 4 * w;
      m.push(bytes[p] | (bytes[p + 1] << 8) | (bytes[p + 2] << 16) | (bytes[p + 3] << 24));
    }
    var a = a0, b = b0, c2 = c0, d = d0;
    for (var j = 0; j < 64; j++) {
      var f, g;
      if (j < 16) { f = (b & c2) | (~b & d); g = j; }
      else if (j < 32) { f = (d & b) | (~d & c2); g = (5 * j + 1) % 16; }
      else if (j < 48) { f = b ^ c2 ^ d; g = (3 * j + 5) % 16; }
      else { f = c2 ^ (b | ~d); g = (7 * j) % 16; }
      var s = shifts[(j >> 4) * 4 + (j % 4)];
      var sum = (a + f + table[j] + m[g]) | 0;
      a = d; d = c2; c2 = b;
      b = (b + ((sum << s) | (sum >>> (32 - s)))) | 0;
    }
    a0 = (a0 + a) | 0; b0 = (b0 + b) | 0; c0 = (c0 + c2) | 0; d0 = (d0 + d) | 0;
  }
  var hex = '';
  [a0, b0, c0, d0].forEach(function (word) {
    for (var n = 0; n < 4; n++) hex += ('0' + ((word >>> (8 * n)) & 0xff).toString(16)).slice(-2);
  });
  return hex;
}

// Cart dialog, checkout and payment of the shop in the visitor's browser. Amounts are whole
// cents from the cart to the payment: only percentages round, half up, once per amount. The
// cart belongs to the shop script and is reached only through kx_dlgCart.

var KX_PAYPAL_URL = 'https://www.paypal.com/cgi-bin/webscr';
var KX_ORDER_FORM = 'vrenk_market_print_form.php';
var KX_MAX_QUANTITY = 9999;
// The order form's bound: four fields a line stay below what a default PHP reads.
var KX_MAX_ORDER_LINES = 200;

// ---------------------------------------------------------------- the cart

// The shop script's cart (its API is described at the top of kx_emarket.js).
function kx_dlgShopCart() {
  return {
    lines: function (done) { KX_marketCartLines(done); },
    setQuantity: function (index, quantity) { return KX_marketSetQuantity(index, quantity); },
    remove: function (index) { return KX_marketRemoveLine(index); },
    clear: function () { return KX_marketClearCart(); }
  };
}

// Every use of the cart goes through here: load() lists the cart's lines, lines() gives that
// list as [{index, title, code, price (cents), weight, options: [texts], quantity, orderable}],
// and a change is made, then the cart listed again.
var kx_dlgCart = {
  source: null,
  current: [],
  cart: function () {
    if (!this.source && typeof KX_marketCartLines === 'function') this.source = kx_dlgShopCart();
    return this.source;
  },
  load: function (done) {
    var self = this;
    var cart = this.cart();
    if (!cart) { self.current = []; done(); return; }
    cart.lines(function (lines) {
      self.current = (lines || []).map(kx_dlgCartLine);
      done();
    });
  },
  lines: function () { return this.current; },
  change: function (operation, done) {
    var cart = this.cart();
    // A refused change has been explained to the visitor by the shop script; the list shows the cart as it is.
    if (cart) operation(cart);
    if (typeof KX_marketRefreshCartLinks === 'function') KX_marketRefreshCartLinks();
    this.load(done);
  }
};

function kx_dlgCartLine(line, position) {
  var quantity = Math.floor(Number(line.quantity));
  var options = (line.option_texts || []).map(function (option) {
    var value = option && option.value !== undefined && option.value !== null ? String(option.value) : '';
    var title = option && option.title ? String(option.title) : '';
    return value && title ? title + ': ' + value : value;
  }).filter(function (text) { return text !== ''; });
  return {
    index: line.index === undefined ? position : line.index,
    // What the order form prices the line from: the shop, the product and its options.
    shop: String(line.shop === undefined || line.shop === null ? '' : line.shop),
    product: Math.floor(Number(line.product)) || 0,
    choice: (line.options || [-1, -1, -1]).map(function (v) { return Math.floor(Number(v)); }),
    title: String(line.title === undefined || line.title === null ? '' : line.title),
    code: String(line.code === undefined || line.code === null ? '' : line.code),
    price: Math.max(0, Math.round(Number(line.price) || 0)),
    weight: line.weight === undefined || line.weight === null ? 0 : line.weight,
    options: options,
    quantity: isFinite(quantity) && quantity > 0 ? quantity : 1,
    // A product the shop no longer knows or no longer sells cannot be ordered.
    orderable: line.found !== false && !line.unavailable
  };
}

// ---------------------------------------------------------------- amounts

function kx_dlgSettings() {
  return typeof CONST_KX_GLOBAL_SETTINGS === 'undefined' ? {} : CONST_KX_GLOBAL_SETTINGS;
}

function kx_dlgTr(key) {
  return typeof Translator !== 'undefined' ? Translator.tr(key) : key;
}

// Texts of the settings script come with character references and <br> for line ends.
function kx_dlgPlain(text) {
  var value = String(text === undefined || text === null ? '' : text).replace(/<br>/g, '\n');
  if (value.indexOf('&') < 0) return value;
  var area = document.createElement('textarea');
  area.innerHTML = value;
  return area.value;
}

// A decimal number (a settings value or its text) as a whole number of 10^digits parts,
// rounded half up on the first dropped digit: no binary fraction ever reaches a sum.
function kx_dlgScaled(value, digits) {
  var text = String(value === undefined || value === null ? '' : value).replace(/^\s+|\s+$/g, '');
  var m = /^([+-]?)(\d*)(?:\.(\d*))?$/.exec(text);
  var scale = Math.pow(10, digits);
  if (!m || (m[2] === '' && !m[3])) {
    var number = Number(text);
    if (!text || !isFinite(number)) return 0;
    return number < 0 ? -Math.round(-number * scale) : Math.round(number * scale);
  }
  var fraction = m[3] || '';
  var kept = (fraction + new Array(digits + 1).join('0')).slice(0, digits);
  var result = parseInt(m[2] || '0', 10) * scale + (digits ? parseInt(kept, 10) : 0);
  if (fraction.length > digits && fraction.charAt(digits) >= '5') result += 1;
  return m[1] === '-' ? -result : result;
}

function kx_dlgCents(value) { return kx_dlgScaled(value, 2); }

// Rates are kept in ten-thousandths of a percent.
var KX_RATE_DIGITS = 4;
var KX_RATE_ONE_HUNDRED = 100 * 10000;

function kx_dlgPercentOf(cents, rate) {
  if (cents <= 0 || rate <= 0) return 0;
  return Math.floor((cents * rate + KX_RATE_ONE_HUNDRED / 2) / KX_RATE_ONE_HUNDRED);
}

// The tax held in a price that includes it at that rate.
function kx_dlgIncludedPart(cents, rate) {
  if (cents <= 0 || rate <= 0) return 0;
  var divisor = KX_RATE_ONE_HUNDRED + rate;
  return Math.floor((2 * cents * rate + divisor) / (2 * divisor));
}

// "12.30": the text the order form and PayPal read.
function kx_dlgDecimal(cents) {
  var sign = cents < 0 ? '-' : '';
  var value = Math.abs(cents);
  var rest = value % 100;
  return sign + Math.floor(value / 100) + '.' + (rest < 10 ? '0' : '') + rest;
}

// PayPal takes yen and forints in whole units only.
function kx_dlgPaypalAmount(cents, currency) {
  if (currency === 'JPY' || currency === 'HUF') return String(Math.floor((cents + 50) / 100));
  return kx_dlgDecimal(cents);
}

// As the shop's pages show prices: the currency's decimals, then its symbol.
function kx_dlgMoney(cents, settings) {
  var shop = settings || kx_dlgSettings();
  var symbol = kx_dlgPlain(shop.currency_mnemonic);
  return kx_dlgPaypalAmount(cents, kx_dlgPlain(shop.currency_code)) + (symbol ? ' ' + symbol : '');
}

// The amount of the highest threshold not above the value ([{v: threshold, p: amount}]).
function kx_dlgStep(table, value, digits) {
  var found = null;
  (table || []).forEach(function (step) {
    if (!step) return;
    var threshold = kx_dlgScaled(step.v, digits);
    if (threshold <= value && (found === null || threshold >= found.threshold))
      found = { threshold: threshold, amount: kx_dlgCents(step.p) };
  });
  return found === null ? 0 : Math.max(0, found.amount);
}

function kx_dlgCountryEntry(list, country) {
  if (!country || !list || !list.length) return null;
  for (var i = 0; i < list.length; ++i) {
    var entry = list[i];
    if (entry && entry.c && entry.c.indexOf(country) >= 0) return entry;
  }
  return null;
}

// Weights are compared in millionths of the unit.
var KX_WEIGHT_DIGITS = 6;

function kx_dlgShipping(settings, subtotal, weight, country) {
  var mode = Number(settings.shipping_type);
  if (mode !== 1 && mode !== 2) return 0;
  var value = mode === 1 ? subtotal : weight;
  var digits = mode === 1 ? 2 : KX_WEIGHT_DIGITS;
  var amount = kx_dlgStep(settings.shipping_intervals, value, digits);
  var extra = kx_dlgCountryEntry(settings.list_extra_shipping_by_country_code, country);
  if (extra) amount += kx_dlgStep(extra.p, value, digits);
  return amount;
}

// A code as the order form compares it: without the blanks PHP trims, its ASCII letters in upper
// case and nothing else changed ("\u00e9t\u00e9" stays itself, "\ufb01ve" is no "FIVE").
function KX_marketFoldCode(code) {
  return String(code === undefined || code === null ? '' : code).replace(/^[ \t\n\r\0\x0B]+|[ \t\n\r\0\x0B]+$/g, '')
    .replace(/[a-z]+/g, function (letters) { return letters.toUpperCase(); });
}

// What the order form said each folded code is worth ({v: value}, or null for none).
var kx_dlgPromo = { known: {} };

// The promotion entry of a code, as the order form said; undefined while that is not known.
function kx_dlgPromoEntry(settings, code) {
  var folded = KX_marketFoldCode(code);
  if (!folded || !settings.list_promo_codes) return null;
  return kx_dlgPromo.known.hasOwnProperty(folded) ? kx_dlgPromo.known[folded] : undefined;
}

// Learns what a code is worth, then calls done(): from the order form alone, which bounds the
// guesses; where the host runs no PHP no code is worth anything. A server that does not answer
// leaves it unknown.
function kx_dlgAskPromo(settings, code, done) {
  var folded = KX_marketFoldCode(code);
  if (!folded || !settings.list_promo_codes || kx_dlgPromoEntry(settings, folded) !== undefined) { done(); return; }
  kx_dlgRequest('POST', [['kx_promo_check', '1'], ['kx_promo_code', folded]], function (status, text) {
    var answer = status === 200 ? /^(?:PROMO ([^\n]*)|NO PROMO)(\n|$)/.exec(text) : null;
    if (answer) {
      kx_dlgPromo.known[folded] = answer[1] !== undefined ? { v: answer[1] } : null;
      done();
    } else if (kx_dlgIsPhpMissing(status, text)) {
      kx_dlg.phpAvailable = false;
      kx_dlgPromo.known[folded] = null;
      done();
    } else {
      done();
    }
  });
}

// Everything the dialog shows and the order carries, from the cart's lines, the buyer's
// country and the promotion code.
function KX_marketSummary(settings, lines, country, promoCode) {
  settings = settings || kx_dlgSettings();
  var summary = { lines: [], subtotal: 0, weight: 0, shipping: 0, promotion: 0, promoValid: null,
    taxMode: Number(settings.tva_type) || 0, taxRate: null, tax: 0, taxAdded: 0, total: 0 };
  (lines || []).forEach(function (line) {
    var total = line.price * line.quantity;
    summary.lines.push({ title: line.title, code: line.code || '', options: line.options || [], price: line.price,
      quantity: line.quantity, total: total, shop: line.shop || '', product: line.product || 0,
      choice: line.choice || [-1, -1, -1] });
    summary.subtotal += total;
    summary.weight += kx_dlgScaled(line.weight, KX_WEIGHT_DIGITS) * line.quantity;
  });

  var promotion = 0;
  if (KX_marketFoldCode(promoCode) !== '') {
    var entry = kx_dlgPromoEntry(settings, promoCode);
    // Not known yet: neither refused nor taken off.
    summary.promoValid = entry === undefined ? null : entry !== null;
    if (entry) {
      var value = String(entry.v);
      promotion = value.indexOf('%') >= 0
        ? kx_dlgPercentOf(summary.subtotal, kx_dlgScaled(value.replace(/%/g, ''), KX_RATE_DIGITS))
        : kx_dlgCents(value);
      promotion = Math.max(0, promotion);
    }
  }
  // Tax is due on the goods as sold, after the promotion.
  var goods = Math.max(0, summary.subtotal - promotion);

  summary.shipping = kx_dlgShipping(settings, summary.subtotal, summary.weight, country);

  var taxEntry = kx_dlgCountryEntry(settings.list_tva_by_country_code, country);
  if ((summary.taxMode === 1 || summary.taxMode === 2) && taxEntry) {
    var rate = kx_dlgScaled(taxEntry.p, KX_RATE_DIGITS);
    if (rate > 0) {
      summary.taxRate = String(taxEntry.p);
      summary.tax = summary.taxMode === 1 ? kx_dlgIncludedPart(goods, rate) : kx_dlgPercentOf(goods, rate);
      if (summary.taxMode === 2) summary.taxAdded = summary.tax;
    }
  }
  // What exceeds the goods comes off the shipping; the total never goes below 0.
  summary.promotion = Math.min(promotion, summary.subtotal + summary.shipping);
  summary.total = summary.subtotal + summary.shipping + summary.taxAdded - summary.promotion;
  return summary;
}

// The rows of the totals table as the dialog shows them: [class, label, amount].
function KX_marketSummaryRows(summary, settings, full) {
  settings = settings || kx_dlgSettings();
  var rows = [['kx-mdlg-subtotal', kx_dlgTr('Sub total'), kx_dlgMoney(summary.subtotal, settings)]];
  if (!full) return rows;
  if (summary.promotion > 0)
    rows.push(['kx-mdlg-promotion', kx_dlgTr('Promotion'), '- ' + kx_dlgMoney(summary.promotion, settings)]);
  var mode = Number(settings.shipping_type);
  if (mode === 1 || mode === 2)
    rows.push(['kx-mdlg-shipping', kx_dlgTr('Shipping amount'), kx_dlgMoney(summary.shipping, settings)]);
  if (summary.taxRate !== null) {
    var label = kx_dlgTr(summary.taxMode === 1 ? 'Tax included' : 'Extra Tax') + ' (' + summary.taxRate + '%)';
    rows.push(['kx-mdlg-tax', label, kx_dlgMoney(summary.tax, settings)]);
  }
  rows.push(['kx-mdlg-total', kx_dlgTr('Total'), kx_dlgMoney(summary.total, settings)]);
  return rows;
}

// Date and time, then random digits: unique enough for a shop, and only [A-Za-z0-9-].
function KX_marketOrderId(date) {
  var d = date || new Date();
  var two = function (n) { return (n < 10 ? '0' : '') + n; };
  var digits = '';
  var random = new Uint32Array(2);
  if (window.crypto && window.crypto.getRandomValues) window.crypto.getRandomValues(random);
  else { random[0] = Math.floor(Math.random() * 4294967296); random[1] = Math.floor(Math.random() * 4294967296); }
  digits = String(random[0] % 1000000) + String(random[1] % 1000);
  while (digits.length < 9) digits = '0' + digits;
  return d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' + two(d.getHours()) + two(d.getMinutes())
    + two(d.getSeconds()) + '-' + digits;
}

// ---------------------------------------------------------------- buyer's form

// The order form's rule, word for word: dot-separated words before the "@", host names after it.
function kx_dlgValidEmail(text) {
  text = String(text);
  if (text.length > 254 || text.lastIndexOf('@') > 64) return false;
  return /^[A-Za-z0-9!#$%&'*+\/=?^_`{|}~-]+(?:\.[A-Za-z0-9!#$%&'*+\/=?^_`{|}~-]+)*@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$/
    .test(text);
}

// The inputs of one form field key: [name posted without prefix, label, mandatory part].
function kx_dlgFieldInputs(key) {
  switch (key) {
  case 'firstname': return [['first_name', 'form-label-firstname', true]];
  case 'lastname': return [['last_name', 'form-label-lastname', true]];
  case 'company': return [['company', 'form-label-company', true]];
  case 'tva': return [['tva', 'form-label-tva', true]];
  case 'fiscal_code': return [['fiscal_code', 'form-label-fiscal_code', true]];
  case 'address': return [['address1', 'Address', true], ['address2', '', false], ['zip', 'form-label-zip', true],
    ['city', 'form-label-city', true], ['state', 'form-label-state', false]];
  case 'phone': return [['phone', 'form-label-phone', true]];
  case 'fax': return [['fax', 'form-label-fax', true]];
  case 'email': return [['email', 'form-label-email', true]];
  case 'comment': return [['comment', 'form-label-comment', true]];
  }
  return [];
}

// The field keys of the buyer's form in order: names first, then the shop's fields.
function kx_dlgFormKeys(settings) {
  var keys = ['firstname', 'lastname'];
  (settings.list_form_fields || []).forEach(function (key) {
    if (keys.indexOf(key) < 0 && kx_dlgFieldInputs(key).length) keys.push(key);
  });
  return keys;
}

// Favourites first, then the other offered countries by name.
function kx_dlgCountries(settings) {
  var name = function (code) { return typeof KX_countryName === 'function' ? KX_countryName(code) : code; };
  var favorites = [];
  (settings.list_favorite_country || []).forEach(function (code) {
    if (favorites.indexOf(code) < 0) favorites.push(code);
  });
  var others = [];
  (settings.list_country || []).forEach(function (code) {
    if (favorites.indexOf(code) < 0 && others.indexOf(code) < 0) others.push(code);
  });
  var entries = function (codes) { return codes.map(function (code) { return { code: code, name: name(code) }; }); };
  var rest = entries(others);
  rest.sort(function (a, b) { return a.name.localeCompare(b.name); });
  return { favorites: entries(favorites), others: rest };
}

// ---------------------------------------------------------------- the dialog

// issuedId: the number the order form gave and no notification used yet, kept for the next order.
var kx_dlg = { root: null, form: null, phpAvailable: null, issuedId: null };

// That number lives beside the cart, in a session cookie of the site's folder, so that a page
// loaded again asks for none: a client is given only a few.
var KX_ORDER_ID_COOKIE = 'kx_market_order_id';

function kx_dlgKeptId() {
  if (kx_dlg.issuedId) return kx_dlg.issuedId;
  var found = null;
  try { found = new RegExp('(?:^|;\\s*)' + KX_ORDER_ID_COOKIE + '=([A-Za-z0-9-]{1,32})(?:;|$)').exec(String(document.cookie || '')); }
  catch (e) { found = null; }
  return found ? found[1] : null;
}

function kx_dlgKeepId(id) {
  kx_dlg.issuedId = id;
  var path = typeof kx_marketSitePath === 'function' ? kx_marketSitePath() : '/';
  try {
    document.cookie = KX_ORDER_ID_COOKIE + '=' + (id || '') + ';path=' + path + (id ? '' : ';max-age=0') + ';SameSite=Lax';
  } catch (e) { }
}

function kx_dlgElement(tag, className, text) {
  var element = document.createElement(tag);
  if (className) element.className = className;
  if (text !== undefined && text !== null) element.textContent = text;
  return element;
}

function kx_dlgButton(id, text, action, title) {
  var button = kx_dlgElement('button', 'kx-mdlg-button', text);
  button.type = 'button';
  button.id = id;
  if (title) button.title = title;
  button.addEventListener('click', action);
  return button;
}

function kx_dlgStyle() {
  if (document.getElementById('kx-mdlg-style')) return;
  var theme = typeof KX_GLOBAL_COLOR_THEME === 'undefined' ? {} : KX_GLOBAL_COLOR_THEME;
  var colour = function (key, fallback) { return theme[key] || fallback; };
  var style = document.createElement('style');
  style.id = 'kx-mdlg-style';
  style.textContent = [
    '#kx-market-dialog{position:fixed;left:0;top:0;right:0;bottom:0;z-index:100000;background:rgba(0,0,0,0.45);'
      + 'font:13px Arial,Helvetica,sans-serif;color:' + colour('color_text', '#222') + '}',
    '#kx-market-dialog .kx-mdlg-box{position:absolute;left:50%;top:30px;transform:translateX(-50%);width:620px;'
      + 'max-width:96%;max-height:calc(100% - 60px);overflow:auto;background:#fff;border-radius:8px;'
      + 'box-shadow:0 6px 24px rgba(0,0,0,0.4);padding:14px 18px;box-sizing:border-box}',
    '#kx-market-dialog h2{font-size:17px;margin:0 0 10px 0;padding-right:30px}',
    '#kx-market-dialog h3{font-size:14px;margin:12px 0 6px 0}',
    '#kx-market-dialog table{border-collapse:collapse;width:100%}',
    '#kx-market-dialog td,#kx-market-dialog th{padding:4px 6px;border-bottom:1px solid #ddd;text-align:left}',
    '#kx-market-dialog .kx-mdlg-num{text-align:right;white-space:nowrap}',
    '#kx-market-dialog .kx-mdlg-totals td{border:0;padding:2px 6px}',
    '#kx-market-dialog tr.kx-mdlg-total td{font-weight:bold;border-top:1px solid #999}',
    '#kx-market-dialog .kx-mdlg-options{color:#777;font-size:11px}',
    '#kx-market-dialog input.kx-mdlg-qty{width:52px}',
    '#kx-market-dialog .kx-mdlg-buttons{margin-top:14px;text-align:right}',
    '#kx-market-dialog .kx-mdlg-button{margin-left:8px;padding:5px 12px;border:1px solid rgba(0,0,0,0.25);'
      + 'border-radius:5px;cursor:pointer;color:' + colour('button_text', '#fff') + ';background:linear-gradient('
      + colour('button_bg2', '#6a8fd0') + ',' + colour('button_bg1', '#3561b0') + ')}',
    '#kx-market-dialog .kx-mdlg-close{position:absolute;right:10px;top:10px;width:24px;height:24px;border-radius:12px;'
      + 'border:0;cursor:pointer;color:' + colour('button_close_text', '#fff') + ';background:linear-gradient('
      + colour('button_close_bg2', '#e07070') + ',' + colour('button_close_bg1', '#b03030') + ')}',
    '#kx-market-dialog .kx-mdlg-field{display:flex;margin:3px 0;align-items:center}',
    '#kx-market-dialog .kx-mdlg-field label{width:170px;flex:none}',
    '#kx-market-dialog .kx-mdlg-field input,#kx-market-dialog .kx-mdlg-field select,'
      + '#kx-market-dialog .kx-mdlg-field textarea{flex:1;padding:3px;border:1px solid #aaa;border-radius:3px}',
    '#kx-market-dialog .kx-mdlg-invalid{border-color:#d00 !important;background:#fff0f0}',
    '#kx-market-dialog .kx-mdlg-error{color:#c00;white-space:pre-line;margin-top:8px}',
    '#kx-market-dialog .kx-mdlg-text{white-space:pre-line;margin:8px 0}',
    '#kx-market-dialog .kx-mdlg-empty{padding:20px;text-align:center}'
  ].join('\n');
  (document.head || document.documentElement).appendChild(style);
}

function kx_dlgOpen(view) {
  kx_dlgStyle();
  if (!kx_dlg.root) {
    kx_dlg.root = kx_dlgElement('div');
    kx_dlg.root.id = 'kx-market-dialog';
    document.addEventListener('keydown', function (event) {
      if (kx_dlg.root && kx_dlg.root.parentNode && (event.key === 'Escape' || event.keyCode === 27)) KX_closeMarketDialog();
    });
  }
  if (!kx_dlg.root.parentNode) document.body.appendChild(kx_dlg.root);
  kx_dlgShow(view || 'cart');
}

function KX_closeMarketDialog() {
  if (kx_dlg.root && kx_dlg.root.parentNode) kx_dlg.root.parentNode.removeChild(kx_dlg.root);
}

// Rebuilds the box for a view; title, body and buttons.
function kx_dlgFrame(title) {
  var root = kx_dlg.root;
  while (root.firstChild) root.removeChild(root.firstChild);
  var box = kx_dlgElement('div', 'kx-mdlg-box');
  box.appendChild(kx_dlgElement('h2', 'kx-mdlg-title', title));
  var close = kx_dlgButton('kx-mdlg-close', '\u00d7', KX_closeMarketDialog, kx_dlgTr('Close'));
  close.className = 'kx-mdlg-close';
  box.appendChild(close);
  var body = kx_dlgElement('div', 'kx-mdlg-body');
  var buttons = kx_dlgElement('div', 'kx-mdlg-buttons');
  box.appendChild(body);
  box.appendChild(buttons);
  root.appendChild(box);
  return { body: body, buttons: buttons };
}

function kx_dlgShow(view) {
  if (view === 'checkout') kx_dlgShowCheckout();
  else kx_dlgShowCart();
}

function kx_dlgTotalsTable(rows) {
  var table = kx_dlgElement('table', 'kx-mdlg-totals');
  rows.forEach(function (row) {
    var tr = kx_dlgElement('tr', row[0]);
    tr.appendChild(kx_dlgElement('td', '', row[1]));
    tr.appendChild(kx_dlgElement('td', 'kx-mdlg-num', row[2]));
    table.appendChild(tr);
  });
  return table;
}

function kx_dlgLineTitle(line) {
  return line.title + (line.options.length ? ' (' + line.options.join(', ') + ')' : '');
}

function kx_dlgShowCart() {
  kx_dlgCart.load(kx_dlgShowCartLines);
}

function kx_dlgShowCartLines() {
  var settings = kx_dlgSettings();
  var frame = kx_dlgFrame(kx_dlgTr('PRINT_FORM_CARD_TITLE'));
  var lines = kx_dlgCart.lines();
  if (!lines.length) {
    frame.body.appendChild(kx_dlgElement('div', 'kx-mdlg-empty', kx_dlgTr('No articles in Card !')));
    frame.buttons.appendChild(kx_dlgButton('kx-mdlg-continue', kx_dlgTr('Continue Shopping'), KX_closeMarketDialog));
    return;
  }
  var summary = KX_marketSummary(settings, lines, '', '');
  var table = kx_dlgElement('table', 'kx-mdlg-lines');
  var head = kx_dlgElement('tr');
  ['', kx_dlgTr('Price'), kx_dlgTr('Quantity'), kx_dlgTr('Total'), ''].forEach(function (text, i) {
    head.appendChild(kx_dlgElement('th', i > 0 && i < 4 ? 'kx-mdlg-num' : '', text));
  });
  table.appendChild(head);
  summary.lines.forEach(function (line, position) {
    var index = lines[position].index;
    var tr = kx_dlgElement('tr', 'kx-mdlg-line');
    var name = kx_dlgElement('td', 'kx-mdlg-name', lines[position].orderable ? line.title
      : (line.title ? line.title + ' \u2013 ' : '') + kx_dlgTr('Unavailable'));
    if (line.options.length) {
      name.appendChild(document.createElement('br'));
      name.appendChild(kx_dlgElement('span', 'kx-mdlg-options', line.options.join(', ')));
    }
    tr.appendChild(name);
    tr.appendChild(kx_dlgElement('td', 'kx-mdlg-num kx-mdlg-price', kx_dlgMoney(line.price, settings)));
    var cell = kx_dlgElement('td', 'kx-mdlg-num');
    var quantity = document.createElement('input');
    quantity.type = 'number';
    quantity.min = '1';
    quantity.max = String(KX_MAX_QUANTITY);
    quantity.className = 'kx-mdlg-qty';
    quantity.value = String(line.quantity);
    quantity.addEventListener('change', function () {
      var value = Math.floor(Number(quantity.value));
      if (!isFinite(value) || value < 1) { quantity.value = String(line.quantity); return; }
      kx_dlgCart.change(function (cart) { cart.setQuantity(index, Math.min(value, KX_MAX_QUANTITY)); }, kx_dlgShowCartLines);
    });
    cell.appendChild(quantity);
    tr.appendChild(cell);
    tr.appendChild(kx_dlgElement('td', 'kx-mdlg-num kx-mdlg-line-total', kx_dlgMoney(line.total, settings)));
    var removeCell = kx_dlgElement('td', 'kx-mdlg-num');
    var remove = kx_dlgButton('kx-mdlg-remove-' + position, '\u00d7', function () {
      kx_dlgCart.change(function (cart) { cart.remove(index); }, kx_dlgShowCartLines);
    }, kx_dlgTr('Remove card item'));
    remove.className = 'kx-mdlg-button kx-mdlg-remove';
    removeCell.appendChild(remove);
    tr.appendChild(removeCell);
    table.appendChild(tr);
  });
  frame.body.appendChild(table);
  frame.body.appendChild(kx_dlgTotalsTable(KX_marketSummaryRows(summary, settings, false)));
  frame.buttons.appendChild(kx_dlgButton('kx-mdlg-clear', kx_dlgTr('Clear cart'), function () {
    kx_dlgCart.change(function (cart) { cart.clear(); }, kx_dlgShowCartLines);
  }, kx_dlgTr('You can clear your cart')));
  frame.buttons.appendChild(kx_dlgButton('kx-mdlg-continue', kx_dlgTr('Continue Shopping'), KX_closeMarketDialog));
  var orderable = lines.every(function (line) { return line.orderable; });
  if (orderable) {
    frame.buttons.appendChild(kx_dlgButton('kx-mdlg-checkout', kx_dlgTr('Checkout order'), function () {
      kx_dlgShow('checkout');
    }));
  }
}

// The buyer's entries survive going back to the cart and returning.
function kx_dlgFormState() {
  if (!kx_dlg.form) kx_dlg.form = { values: {}, billingDifferent: false, promo: '', terms: false, payment: '' };
  return kx_dlg.form;
}

function kx_dlgCountrySelect(id, settings, value) {
  var select = document.createElement('select');
  select.id = id;
  var countries = kx_dlgCountries(settings);
  var add = function (parent, code, name) {
    var option = document.createElement('option');
    option.value = code;
    option.textContent = name;
    parent.appendChild(option);
    return option;
  };
  add(select, '', kx_dlgTr('Please choose a country to deliver your order'));
  countries.favorites.forEach(function (c) { add(select, c.code, c.name); });
  if (countries.favorites.length && countries.others.length) add(select, '', '\u2500\u2500\u2500\u2500').disabled = true;
  countries.others.forEach(function (c) { add(select, c.code, c.name); });
  select.value = value || '';
  if (select.value !== (value || '')) select.value = '';
  return select;
}

// One block of buyer fields (prefix "" for delivery, "billing_" for billing).
function kx_dlgBuyerBlock(settings, prefix, state) {
  var block = kx_dlgElement('div', 'kx-mdlg-buyer');
  var mandatory = settings.list_mandatory_form_fields || [];
  kx_dlgFormKeys(settings).forEach(function (key) {
    if (prefix && (key === 'email' || key === 'comment')) return;
    kx_dlgFieldInputs(key).forEach(function (input) {
      var name = prefix + input[0];
      var row = kx_dlgElement('div', 'kx-mdlg-field');
      var label = kx_dlgElement('label', '', input[1] ? kx_dlgTr(input[1]) : '');
      var required = input[2] && mandatory.indexOf(key) >= 0;
      if (required) label.textContent += ' *';
      var field = document.createElement(key === 'comment' ? 'textarea' : 'input');
      if (key !== 'comment') field.type = key === 'email' ? 'email' : 'text';
      field.id = 'kx-mdlg-' + name;
      field.name = name;
      field.setAttribute('data-kx-required', required ? '1' : '0');
      field.setAttribute('data-kx-key', key);
      field.value = state.values[name] || '';
      field.addEventListener('input', function () { state.values[name] = field.value; });
      label.htmlFor = field.id;
      row.appendChild(label);
      row.appendChild(field);
      block.appendChild(row);
    });
  });
  var row = kx_dlgElement('div', 'kx-mdlg-field');
  var label = kx_dlgElement('label', '', kx_dlgTr('form-label-country') + ' *');
  var select = kx_dlgCountrySelect('kx-mdlg-' + prefix + 'country', settings,
    state.values[prefix + 'country'] !== undefined ? state.values[prefix + 'country'] : kx_dlgPlain(settings.default_selected_country));
  select.setAttribute('data-kx-required', '1');
  select.addEventListener('change', function () {
    state.values[prefix + 'country'] = select.value;
    if (!prefix) kx_dlgRefreshTotals();
  });
  state.values[prefix + 'country'] = select.value;
  label.htmlFor = select.id;
  row.appendChild(label);
  row.appendChild(select);
  block.appendChild(row);
  return block;
}

function kx_dlgRefreshTotals() {
  var holder = document.getElementById('kx-mdlg-totals');
  if (!holder) return;
  var settings = kx_dlgSettings();
  var state = kx_dlgFormState();
  var summary = KX_marketSummary(settings, kx_dlgCart.lines(), state.values.country, state.promo);
  while (holder.firstChild) holder.removeChild(holder.firstChild);
  holder.appendChild(kx_dlgTotalsTable(KX_marketSummaryRows(summary, settings, true)));
  var promo = document.getElementById('kx-mdlg-promo');
  if (promo) promo.classList.toggle('kx-mdlg-invalid', summary.promoValid === false);
}

function kx_dlgShowCheckout() {
  var settings = kx_dlgSettings();
  var state = kx_dlgFormState();
  var frame = kx_dlgFrame(kx_dlgTr('Checkout order'));
  var body = frame.body;
  if (!kx_dlgCart.lines().length) { kx_dlgShowCartLines(); return; }

  body.appendChild(kx_dlgElement('h3', '', kx_dlgTr('Shipping information')));
  body.appendChild(kx_dlgElement('div', 'kx-mdlg-text', kx_dlgTr('Fill Deliver information below')));
  body.appendChild(kx_dlgBuyerBlock(settings, '', state));

  var billing = kx_dlgElement('div', 'kx-mdlg-billing');
  [[false, 'Billing adress is the same'], [true, 'Billing adress is different']].forEach(function (choice) {
    var label = kx_dlgElement('label', 'kx-mdlg-choice');
    var radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'kx-mdlg-billing';
    radio.id = choice[0] ? 'kx-mdlg-billing-different' : 'kx-mdlg-billing-same';
    radio.checked = state.billingDifferent === choice[0];
    radio.addEventListener('change', function () {
      state.billingDifferent = choice[0];
      kx_dlgShowCheckout();
    });
    label.appendChild(radio);
    label.appendChild(document.createTextNode(' ' + kx_dlgTr(choice[1]) + '  '));
    billing.appendChild(label);
  });
  body.appendChild(billing);
  if (state.billingDifferent) {
    body.appendChild(kx_dlgElement('h3', '', kx_dlgTr('Billing information')));
    body.appendChild(kx_dlgElement('div', 'kx-mdlg-text', kx_dlgTr('Fill Billing information below')));
    body.appendChild(kx_dlgBuyerBlock(settings, 'billing_', state));
  }

  if (settings.list_promo_codes) {
    var row = kx_dlgElement('div', 'kx-mdlg-field');
    var label = kx_dlgElement('label', '', kx_dlgTr('form-label-code_promo'));
    var promo = document.createElement('input');
    promo.type = 'text';
    promo.id = 'kx-mdlg-promo';
    promo.value = state.promo;
    promo.addEventListener('input', function () {
      state.promo = promo.value;
      kx_dlgRefreshTotals();
      // Asked once the buyer pauses, not at every key.
      clearTimeout(kx_dlgPromo.timer);
      kx_dlgPromo.timer = setTimeout(function () {
        kx_dlgAskPromo(settings, state.promo, kx_dlgRefreshTotals);
      }, 250);
    });
    label.htmlFor = promo.id;
    row.appendChild(label);
    row.appendChild(promo);
    body.appendChild(row);
  }

  var totals = kx_dlgElement('div');
  totals.id = 'kx-mdlg-totals';
  body.appendChild(totals);

  var link = settings.link_sale_condition;
  if (link && link.url) {
    body.appendChild(kx_dlgElement('h3', '', kx_dlgTr('Terms of sell')));
    var terms = kx_dlgElement('div', 'kx-mdlg-terms');
    var accept = document.createElement('input');
    accept.type = 'checkbox';
    accept.id = 'kx-mdlg-terms';
    accept.checked = state.terms;
    accept.addEventListener('change', function () { state.terms = accept.checked; });
    var acceptLabel = kx_dlgElement('label', '', ' ' + kx_dlgTr('label_market_accept_terms') + ' ');
    acceptLabel.htmlFor = accept.id;
    var read = kx_dlgElement('a', '', kx_dlgTr('Read terms'));
    read.id = 'kx-mdlg-read-terms';
    read.href = kx_dlgPlain(link.url);
    read.target = '_blank';
    read.rel = 'noopener';
    terms.appendChild(accept);
    terms.appendChild(acceptLabel);
    terms.appendChild(read);
    body.appendChild(terms);
  }

  body.appendChild(kx_dlgElement('h3', '', kx_dlgTr('Choose a type of payment')));
  var types = (settings.list_type_payment || []).filter(function (type) {
    return ['check', 'wire', 'paypal', 'custom'].indexOf(type) >= 0;
  });
  if (types.length === 1) state.payment = types[0];
  types.forEach(function (type) {
    var label = kx_dlgElement('label', 'kx-mdlg-choice');
    var radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'kx-mdlg-payment';
    radio.value = type;
    radio.id = 'kx-mdlg-payment-' + type;
    radio.checked = state.payment === type;
    radio.addEventListener('change', function () { state.payment = type; });
    label.appendChild(radio);
    label.appendChild(document.createTextNode(' ' + kx_dlgTr('label_market_' + type) + '  '));
    body.appendChild(label);
  });

  var error = kx_dlgElement('div', 'kx-mdlg-error');
  error.id = 'kx-mdlg-error';
  body.appendChild(error);

  frame.buttons.appendChild(kx_dlgButton('kx-mdlg-back', kx_dlgTr('Back'), function () { kx_dlgShow('cart'); }));
  frame.buttons.appendChild(kx_dlgButton('kx-mdlg-order', kx_dlgTr('Order'), kx_dlgOrder));
  kx_dlgRefreshTotals();
  if (state.promo) kx_dlgAskPromo(settings, state.promo, kx_dlgRefreshTotals);
}

// Checks the buyer's form; the first fault's message, or '' when the order may go.
function kx_dlgCheckForm() {
  var settings = kx_dlgSettings();
  var state = kx_dlgFormState();
  var message = '';
  var first = null;
  if (kx_dlgCart.lines().length > KX_MAX_ORDER_LINES) return kx_dlgTooLarge();
  var fields = kx_dlg.root.querySelectorAll('.kx-mdlg-buyer input, .kx-mdlg-buyer select, .kx-mdlg-buyer textarea');
  Array.prototype.forEach.call(fields, function (field) {
    var value = String(field.value).replace(/^\s+|\s+$/g, '');
    var bad = field.getAttribute('data-kx-required') === '1' && value === '';
    if (field.getAttribute('data-kx-key') === 'email' && value !== '' && !kx_dlgValidEmail(value)) {
      bad = true;
      message = message || kx_dlgTr('Email have to be filled in order to the form works correctly');
    }
    field.classList.toggle('kx-mdlg-invalid', bad);
    if (bad && !first) first = field;
  });
  if (first && !message) message = kx_dlgTr('Fill Deliver information below');
  var link = settings.link_sale_condition;
  var terms = document.getElementById('kx-mdlg-terms');
  if (!message && link && link.url && !(terms && terms.checked)) message = kx_dlgTr('label_market_no_accept_terms');
  if (!message && !state.payment) message = kx_dlgTr('Choose a type of payment');
  if (first) first.focus();
  return message;
}

function kx_dlgTooLarge() {
  return kx_dlgTr('Error:Cart too large').replace('%1', String(KX_MAX_ORDER_LINES));
}

function kx_dlgValue(name) {
  var field = document.getElementById('kx-mdlg-' + name);
  return field ? String(field.value).replace(/^\s+|\s+$/g, '') : '';
}

// The order as it leaves the checkout: lines, amounts and the buyer.
function kx_dlgMakeOrder() {
  var settings = kx_dlgSettings();
  var state = kx_dlgFormState();
  var country = kx_dlgValue('country');
  var order = {
    id: KX_marketOrderId(), type: state.payment, lang: typeof Translator !== 'undefined' ? Translator.m_lang : '',
    currency: kx_dlgPlain(settings.currency_code),
    summary: KX_marketSummary(settings, kx_dlgCart.lines(), country, state.promo),
    // The countries go by their codes: the order form prints the names they have.
    countryCode: country, billingCountryCode: state.billingDifferent ? kx_dlgValue('billing_country') : '',
    promo: state.promo || '', buyer: {}, billing: {}, email: kx_dlgValue('email'), comment: kx_dlgValue('comment')
  };
  ['first_name', 'last_name', 'company', 'address1', 'address2', 'city', 'zip', 'state', 'fiscal_code', 'tva', 'phone', 'fax']
    .forEach(function (name) {
      order.buyer[name] = kx_dlgValue(name);
      if (state.billingDifferent) order.billing[name] = kx_dlgValue('billing_' + name);
    });
  return order;
}

// The fields the order form reads, as [name, value] pairs.
function KX_marketOrderFields(order, notify) {
  var fields = [['kx_id_order', order.id], ['kx_type_payment', order.type], ['kx_lang', order.lang || '']];
  if (notify) fields.push(['kx_notify', '1']);
  // The order form prices the order itself: the lines only choose, the country and the code decide.
  order.summary.lines.forEach(function (line) {
    fields.push(['kx_item_shop[]', line.shop]);
    fields.push(['kx_item_product[]', String(line.product)]);
    fields.push(['kx_item_options[]', line.choice.join('.')]);
    fields.push(['kx_item_quantity[]', String(line.quantity)]);
  });
  fields.push(['kx_country_code', order.countryCode || '']);
  if (order.billingCountryCode) fields.push(['kx_billing_country_code', order.billingCountryCode]);
  fields.push(['kx_promo_code', order.promo || '']);
  fields.push(['kx_email', order.email]);
  fields.push(['kx_comment', order.comment]);
  Object.keys(order.buyer).forEach(function (name) { fields.push(['kx_' + name, order.buyer[name]]); });
  Object.keys(order.billing).forEach(function (name) { fields.push(['kx_billing_' + name, order.billing[name]]); });
  return fields;
}

// A form of hidden fields, added to the page so that it can be submitted.
function kx_dlgHiddenForm(id, action, fields, target) {
  var old = document.getElementById(id);
  if (old) old.parentNode.removeChild(old);
  var form = document.createElement('form');
  form.id = id;
  form.method = 'post';
  form.action = action;
  form.acceptCharset = 'UTF-8';
  form.style.display = 'none';
  if (target) form.target = target;
  fields.forEach(function (field) {
    var input = document.createElement('input');
    input.type = 'hidden';
    input.name = field[0];
    input.value = field[1];
    form.appendChild(input);
  });
  document.body.appendChild(form);
  return form;
}

// The standard PayPal payment form of the order: one line per article with PayPal's cart,
// else the whole order as one amount.
function KX_marketPaypalForm(order, settings) {
  settings = settings || kx_dlgSettings();
  var currency = order.currency;
  var amount = function (cents) { return kx_dlgPaypalAmount(cents, currency); };
  var summary = order.summary;
  var fields = [['charset', 'utf-8'], ['business', kx_dlgPlain(settings.email_paypal_account)],
    ['currency_code', currency], ['invoice', order.id]];
  if (settings.use_native_paypal_cart) {
    fields.unshift(['cmd', '_cart'], ['upload', '1']);
    summary.lines.forEach(function (line, index) {
      var n = String(index + 1);
      fields.push(['item_name_' + n, kx_dlgLineTitle(line)]);
      if (line.code) fields.push(['item_number_' + n, line.code]);
      fields.push(['quantity_' + n, String(line.quantity)]);
      fields.push(['amount_' + n, amount(line.price)]);
    });
    if (summary.shipping > 0) fields.push(['handling_cart', amount(summary.shipping)]);
    if (summary.taxAdded > 0) fields.push(['tax_cart', amount(summary.taxAdded)]);
    if (summary.promotion > 0) fields.push(['discount_amount_cart', amount(summary.promotion)]);
  } else {
    fields.unshift(['cmd', '_xclick']);
    fields.push(['item_name', kx_dlgTr('PRINT_FORM_PREFIXE_ORDER') + ' ' + order.id]);
    fields.push(['amount', amount(summary.total)]);
  }
  return kx_dlgHiddenForm('kx-mdlg-paypal-form', KX_PAYPAL_URL, fields, '');
}

function kx_dlgEncode(fields) {
  return fields.map(function (field) {
    return encodeURIComponent(field[0]) + '=' + encodeURIComponent(field[1]);
  }).join('&');
}

// Asks the order form; done(status, text) also on failure (status 0).
function kx_dlgRequest(method, fields, done, timeoutMs) {
  var request = new XMLHttpRequest();
  var finished = false;
  var finish = function (status, text) {
    if (finished) return;
    finished = true;
    done(status, text);
  };
  request.open(method, KX_ORDER_FORM + (method === 'GET' ? '?kx_probe=' + Date.now() : ''), true);
  request.timeout = timeoutMs || 20000;
  request.onload = function () { finish(request.status, request.responseText || ''); };
  request.onerror = request.ontimeout = request.onabort = function () { finish(0, ''); };
  if (method === 'POST') {
    request.setRequestHeader('Content-Type', 'application/x-www-form-urlencoded; charset=UTF-8');
    request.send(kx_dlgEncode(fields));
  } else {
    request.send();
  }
}

// A host without PHP hands the page out as it is stored, or has none to hand out.
function kx_dlgIsPhpMissing(status, text) {
  return status === 404 || status === 405 || status === 501 || (status >= 200 && status < 300 && text.indexOf('<?php') >= 0);
}

function kx_dlgOrder() {
  var message = kx_dlgCheckForm();
  var error = document.getElementById('kx-mdlg-error');
  if (message) {
    error.textContent = message;
    return;
  }
  error.textContent = '';
  var order = kx_dlgMakeOrder();
  var settings = kx_dlgSettings();
  // The order number comes from the order form, which mails only for a number it gave; without
  // PHP, PayPal is paid under the number made here. A number no order used yet serves again, so
  // that going back and forth spends none of the few a client is given.
  var issue = function (then) {
    var kept = kx_dlgKeptId();
    if (kept) then(200, 'ID ' + kept + '\n');
    else kx_dlgRequest('POST', [['kx_issue_id', '1']], then);
  };
  issue(function (status, text) {
    // Too many orders asked: the buyer is told, and nothing is paid.
    if (status === 429) {
      error.textContent = kx_dlgServerMessage(status, text);
      return;
    }
    var issued = status === 200 ? /^ID ([A-Za-z0-9-]{1,32})(\n|$)/.exec(text) : null;
    if (issued) {
      order.id = issued[1];
      kx_dlgKeepId(order.id);
    }
    var missing = kx_dlgIsPhpMissing(status, text);
    if (missing) kx_dlg.phpAvailable = false;
    else if (status) kx_dlg.phpAvailable = true;
    if (missing && order.type !== 'paypal') {
      kx_dlgShowMessage(kx_dlgTr('This kind of payment is unavailable\n(Php is not supported by this host)'), true);
      return;
    }
    // The totals shown with the payment count the code as the order form prices it.
    kx_dlgAskPromo(settings, order.promo, function () {
      order.summary = KX_marketSummary(settings, kx_dlgCart.lines(), order.countryCode, order.promo);
      kx_dlgShowPayment(order);
    });
  });
}

// The amounts the order form computed, in place of the checkout's own, for PayPal; false when
// the answer holds none that fit the order.
function kx_dlgServerAmounts(order, text) {
  var amounts = null;
  try { amounts = JSON.parse(String(text).split('\n')[1] || 'null'); } catch (e) { amounts = null; }
  if (!amounts || !amounts.lines || amounts.lines.length !== order.summary.lines.length) return false;
  order.summary.lines.forEach(function (line, index) {
    line.price = Number(amounts.lines[index]) || 0;
    line.total = line.price * line.quantity;
  });
  order.summary.subtotal = Number(amounts.subtotal) || 0;
  order.summary.shipping = Number(amounts.shipping) || 0;
  order.summary.taxAdded = Number(amounts.tax) || 0;
  order.summary.promotion = Number(amounts.promotion) || 0;
  order.summary.total = Number(amounts.total) || 0;
  return true;
}

function kx_dlgShowMessage(text, back) {
  var frame = kx_dlgFrame(kx_dlgTr('Checkout order'));
  var box = kx_dlgElement('div', 'kx-mdlg-text', text);
  box.id = 'kx-mdlg-message';
  frame.body.appendChild(box);
  if (back) frame.buttons.appendChild(kx_dlgButton('kx-mdlg-back', kx_dlgTr('Back'), function () { kx_dlgShow('checkout'); }));
  frame.buttons.appendChild(kx_dlgButton('kx-mdlg-done', kx_dlgTr('Close'), KX_closeMarketDialog));
}

function kx_dlgShowPayment(order) {
  var frame = kx_dlgFrame(kx_dlgTr('label_market_' + order.type));
  var text = function (key) {
    var box = kx_dlgElement('div', 'kx-mdlg-text', kx_dlgTr(key).replace('%1', order.id));
    frame.body.appendChild(box);
    return box;
  };
  var label = 'PRINT_FORM_PROCESS_ORDER';
  if (order.type === 'paypal') {
    text('You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button');
    label = 'Go to Paypal site';
  } else if (order.type === 'check') {
    text('Print your order %1 and send us it with your check');
    label = 'Print your check order';
  } else if (order.type === 'wire') {
    text('inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id');
    text('important:please indicate during wire transfert the order reference: %1').id = 'kx-mdlg-reference';
    label = 'Inform us of your wire order';
  }
  frame.body.appendChild(kx_dlgTotalsTable(KX_marketSummaryRows(order.summary, kx_dlgSettings(), true)));
  var error = kx_dlgElement('div', 'kx-mdlg-error');
  error.id = 'kx-mdlg-error';
  frame.body.appendChild(error);
  frame.buttons.appendChild(kx_dlgButton('kx-mdlg-back', kx_dlgTr('Back'), function () { kx_dlgShow('checkout'); }));
  var pay = kx_dlgButton('kx-mdlg-pay', kx_dlgTr(label), function () {
    pay.disabled = true;
    if (order.type === 'paypal') kx_dlgPayPaypal(order, pay, error);
    else kx_dlgPayByOrderForm(order, pay, error);
  });
  frame.buttons.appendChild(pay);
}

// An order the order form took is handed over: the cart is emptied.
function kx_dlgHandedOver(status, text) {
  // A number refused, or used by this order, is not given again.
  if (status === 200 || /^Invalid order: order number/.test(text)) kx_dlgKeepId(null);
  if (status !== 200 || !/^OK/.test(text)) return false;
  kx_dlgCart.change(function (cart) { cart.clear(); }, function () { });
  // A copy that was due and did not leave: the buyer must not wait for it.
  var answer = null;
  try { answer = JSON.parse(String(text).split('\n')[1] || 'null'); } catch (e) { answer = null; }
  if (answer && answer.copy === false) {
    var note = kx_dlgElement('div', 'kx-mdlg-text', kx_dlgTr('Error:Order copy not sent'));
    note.id = 'kx-mdlg-no-copy';
    var body = document.querySelector('.kx-mdlg-body') || (kx_dlg.root || document.body);
    body.appendChild(note);
  }
  return true;
}

// What the order form answered when it did not take the order, in the visitor's words; a
// refusal names the part of the order at fault.
function kx_dlgServerMessage(status, text) {
  if (status === 429) {
    return kx_dlgTr(/^Too many orders for the site/.test(text) ? 'Error:Too many orders for the site' : 'Error:Too many orders');
  }
  var refused = /^Invalid order: ([^\n]*)/.exec(text);
  if (status === 400 && refused && refused[1] === 'cart size') return kx_dlgTooLarge();
  if (status === 400 && refused && refused[1] === 'order number used') return kx_dlgTr('Error:Order number already used');
  if (status === 400 && refused && refused[1] === 'too long') return kx_dlgTr('Error:Server refused the order: too long');
  var tooLong = status === 400 && refused ? /^too long: kx_(?:billing_)?([a-z_0-9]+)$/.exec(refused[1]) : null;
  if (tooLong) {
    var labels = { first_name: 'form-label-firstname', last_name: 'form-label-lastname', address1: 'Address',
      address2: 'Address', email: 'form-label-email', comment: 'form-label-comment' };
    var label = kx_dlgTr(labels[tooLong[1]] || 'form-label-' + tooLong[1]).replace(/\s*:\s*$/, '');
    return kx_dlgTr('Error:Server refused the order: field %1 too long').replace('%1', label);
  }
  if (status === 400 && refused) {
    var parts = { 'order number': 'PRINT_FORM_PREFIXE_ORDER', 'payment type': 'PRINT_FORM_LABEL_TYPE_PAYMENT',
      'cart': 'PRINT_FORM_CARD_TITLE', 'cart line': 'PRINT_FORM_CARD_TITLE', 'amounts': 'Total',
      'promotion': 'Promotion', 'e-mail': 'form-label-email', 'country': 'form-label-country' };
    var key = parts[refused[1].replace(/ \d+$/, '')];
    var part = key ? kx_dlgTr(key).replace(/\s*:\s*$/, '') : refused[1];
    return kx_dlgTr('Error:Server refused the order (%1)').replace('%1', part);
  }
  if (status === 500 && /^NOT SENT/.test(text)) return kx_dlgTr('Error:Order notification not sent');
  return kx_dlgTr('Error:Server connexion');
}

// The seller hears of the order first, and PayPal is handed the amounts the order form priced.
// An order the order form refused goes nowhere: the buyer reads why, as for the other payments.
// Only a host without PHP, where nobody can price it, pays at the page's figures.
function kx_dlgPayPaypal(order, button, error) {
  kx_dlgRequest('POST', KX_marketOrderFields(order, true), function (status, text) {
    var missing = kx_dlgIsPhpMissing(status, text);
    var taken = status === 200 && /^OK/.test(text) && kx_dlgServerAmounts(order, text);
    if (!missing && !taken) {
      kx_dlgHandedOver(status, text);
      button.disabled = false;
      error.textContent = kx_dlgServerMessage(status, text);
      return;
    }
    if (taken) kx_dlgHandedOver(status, text);
    else kx_dlg.phpAvailable = false;
    var form = KX_marketPaypalForm(order);
    kx_dlgShowMessage(kx_dlgTr('You have been redirected to the payment page'), false);
    form.submit();
  }, 8000);
}

// The order form mails the order, then shows it for printing. Its window is opened while
// the click still counts as the buyer's, so that no popup blocker stops it.
function kx_dlgPayByOrderForm(order, button, error) {
  var name = 'kx_order_' + order.id.replace(/[^A-Za-z0-9]/g, '_');
  var target = null;
  try { target = window.open('', name); } catch (e) { target = null; }
  kx_dlgRequest('POST', KX_marketOrderFields(order, true), function (status, text) {
    if (kx_dlgHandedOver(status, text)) {
      kx_dlgHiddenForm('kx-mdlg-order-form', KX_ORDER_FORM, KX_marketOrderFields(order, false), target ? name : '')
        .submit();
      // Sent once: the button now only closes.
      button.parentNode.replaceChild(kx_dlgButton('kx-mdlg-done', kx_dlgTr('Close'), KX_closeMarketDialog), button);
      return;
    }
    if (target) target.close();
    button.disabled = false;
    if (kx_dlgIsPhpMissing(status, text)) {
      kx_dlg.phpAvailable = false;
      kx_dlgShowMessage(kx_dlgTr('This kind of payment is unavailable\n(Php is not supported by this host)'), true);
      return;
    }
    error.textContent = kx_dlgServerMessage(status, text);
  });
}

// The entry the shop script calls from every cart link.
function KX_showMarketCartDialog() {
  kx_dlgOpen('cart');
}

