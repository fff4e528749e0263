// Shop script of the HTML version of generated pages: each shop's container is filled with its
// products from the shop's definition script, a product opens its details, and the visitor's
// cart lives in one cookie that every cart link of the site counts.
//
// Cart API, for the cart dialog script (kx_dlg_emarket.js). Prices and amounts are integer cents.
//
//   KX_showMarketCart()
//       What every cart link calls. Loads kx_dlg_emarket.js once (versioned by
//       kx_global_market.id_modif_dlg_js), then calls its entry function
//       KX_showMarketCartDialog() with no argument. A missing dialog script is ignored.
//   KX_marketCartLines(callback)
//       Loads the definitions of the shops the cart names (from any page), drops the lines of
//       shops whose products were added, removed or moved since, then calls callback(lines).
//       Each line: {index, shop, product, options: [v0, v1, v2] (value positions, -1 unused),
//       quantity, found, title, sub_title, code, price (unit price in cents, custom price of
//       the option sequence applied), amount (price x quantity, cents), weight (one unit),
//       unavailable, option_texts: [{title, value}] of the used options, thumb}.
//       found is false when the shop's definition could not be loaded; such a line keeps its
//       place in the cart but has no texts, price 0 and amount 0.
//   KX_marketCartCount()                 number of articles (the sum of the quantities)
//   KX_marketSetQuantity(index, quantity) a whole quantity of 1 or more (at most 9999); 0 removes the line
//   KX_marketRemoveLine(index)
//   KX_marketClearCart()
//       These three return true when the cart was stored; on failure the visitor has been told
//       why (cookies refused, cookie full) and the cart is unchanged. Indexes are those of the
//       last KX_marketCartLines list; list again after a change.
//   KX_marketRefreshCartLinks()          shows the current count in every cart link
//   KX_marketAmountText(cents)           "12.5", as the editor writes amounts
//   KX_marketPriceText(cents)            "12.50 " followed by the shop's currency symbol

if (typeof kx_global_market === 'undefined') var kx_global_market = { markets: {} };

// The constructors the definition scripts build their values with.
function Rect(x, y, w, h) {
  this.x = x;
  this.y = y;
  this.w = w;
  this.h = h;
}
function Point(x, y) {
  this.x = x;
  this.y = y;
}
function Size(w, h) {
  this.w = w;
  this.h = h;
}

// ---- Texts and amounts ----

function kx_marketTr(text) {
  return typeof Translator !== 'undefined' ? Translator.tr(text) : text;
}

// Texts of the definition scripts are HTML-encoded, with "'" and line ends written their own way.
function kx_marketText(text) {
  var plain = String(text === undefined || text === null ? '' : text)
    .replace(/&lsquo;/g, "'").replace(/<br>/g, '\n').replace(/ &nbsp;/g, '  ');
  return typeof kx_decodeEntities === 'function' ? kx_decodeEntities(plain) : plain;
}

function kx_marketCents(value) {
  var number = Number(value);
  return isFinite(number) ? Math.round(number * 100) : 0;
}

// The "%g" form: at most that many significant digits, trailing zeros dropped.
function kx_marketNumberG(value, digits) {
  if (!isFinite(value)) return String(value);
  if (value === 0) return '0';
  var parts = value.toExponential(digits - 1).split('e');
  var exponent = Number(parts[1]);
  var strip = function (text) { return text.indexOf('.') < 0 ? text : text.replace(/0+$/, '').replace(/\.$/, ''); };
  if (exponent < -4 || exponent >= digits) {
    var size = Math.abs(exponent);
    return strip(parts[0]) + 'e' + (exponent < 0 ? '-' : '+') + (size < 10 ? '0' : '') + size;
  }
  return strip(value.toFixed(Math.max(0, digits - 1 - exponent)));
}

function KX_marketAmountText(cents) {
  var value = Math.round(Number(cents) || 0) / 100;
  var six = kx_marketNumberG(value, 6);
  // Six digits would round 12345.67; an amount is shown as it is.
  return Number(six) === value ? six : String(value);
}

function kx_marketCurrency() {
  if (typeof CONST_KX_GLOBAL_SETTINGS === 'undefined' || !CONST_KX_GLOBAL_SETTINGS) return '';
  return kx_marketText(CONST_KX_GLOBAL_SETTINGS.currency_mnemonic || '');
}

// A price as the visitor reads it here and in the cart: the currency's decimals (none for the
// yen and the forint, as the payment service takes them, two otherwise), then its symbol.
function KX_marketPriceText(cents) {
  var currency = kx_marketCurrency();
  var settings = typeof CONST_KX_GLOBAL_SETTINGS === 'undefined' ? null : CONST_KX_GLOBAL_SETTINGS;
  var code = settings ? String(settings.currency_code || '') : '';
  var value = Math.round(Number(cents) || 0);
  var amount;
  if (code === 'JPY' || code === 'HUF') {
    amount = String(Math.floor((value + 50) / 100));
  } else {
    var size = Math.abs(value), rest = size % 100;
    amount = (value < 0 ? '-' : '') + Math.floor(size / 100) + '.' + (rest < 10 ? '0' : '') + rest;
  }
  return amount + (currency ? ' ' + currency : '');
}

function kx_marketSupported() {
  return typeof document.getElementById === 'function' && typeof document.createElement === 'function'
    && typeof window.addEventListener === 'function' && typeof encodeURIComponent === 'function'
    && typeof decodeURIComponent === 'function' && typeof Array.prototype.filter === 'function'
    && 'cookie' in document;
}

function kx_marketAlert(text) {
  window.alert(kx_marketTr(text));
}

var KX_MARKET_UNSUPPORTED = "Your browser can't support emarket features\nPlease use another recent browser";
var KX_MARKET_REFUSED = "You can't use shopping card\nYour browser doesnt accept cookies !";
var KX_MARKET_FULL = "Your cookie session is full,you can't add more market items";

// ---- The cart cookie ----
// One session cookie for the site's folder. Entries are joined by "|", their fields by ":":
//   s:<shop id>:<folder>:<version>                      where a shop's definition script lies
//   l:<shop id>:<position>:<v0>.<v1>.<v2>:<quantity>:<critical id>   one cart line
// Products are addressed by position, so a line holds the critical id its shop had: a shop
// whose products were added, removed or moved since gets another one, and its lines go.

var KX_MARKET_COOKIE = 'kx_market_cart';
var KX_MARKET_COOKIE_LIMIT = 4096;
// The most of one line's quantity.
var KX_MARKET_MOST = 9999;

function kx_marketSitePath() {
  return window.location.pathname.replace(/[^\/]*$/, '') || '/';
}

function kx_marketCookieText() {
  try {
    return String(document.cookie || '');
  } catch (e) {
    return null;
  }
}

function kx_marketReadCookie() {
  var all = kx_marketCookieText();
  if (!all) return '';
  var parts = all.split(';');
  for (var i = 0; i < parts.length; ++i) {
    var part = parts[i].replace(/^\s+/, '');
    if (part.indexOf(KX_MARKET_COOKIE + '=') === 0) return part.substring(KX_MARKET_COOKIE.length + 1);
  }
  return '';
}

function kx_marketValidId(id) { return /^[\w-]+$/.test(id); }

// A folder below the site's own: no scheme, no root, no way up.
function kx_marketValidFolder(folder) {
  return folder !== '' && !/[:\\?#]|^\/|(^|\/)\.\.?(\/|$)/.test(folder);
}

function kx_marketDecode(text) {
  try {
    return decodeURIComponent(text);
  } catch (e) {
    return null;
  }
}

function kx_marketWhole(text, minimum) {
  if (!/^-?\d{1,9}$/.test(text)) return null;
  var value = Number(text);
  return value >= minimum ? value : null;
}

function kx_marketParse(value) {
  var cart = { shops: {}, lines: [] };
  if (!value) return cart;
  value.split('|').forEach(function (entry) {
    var f = entry.split(':');
    if (f[0] === 's' && f.length === 4) {
      var id = kx_marketDecode(f[1]), folder = kx_marketDecode(f[2]), version = kx_marketDecode(f[3]);
      if (id !== null && kx_marketValidId(id) && folder !== null && kx_marketValidFolder(folder) && version !== null)
        cart.shops['#' + id] = { folder: folder, version: version };
    } else if (f[0] === 'l' && f.length === 6) {
      var shop = kx_marketDecode(f[1]), critical = kx_marketDecode(f[5]);
      var product = kx_marketWhole(f[2], 0), quantity = kx_marketWhole(f[4], 1);
      var options = f[3].split('.').map(function (v) { return kx_marketWhole(v, -1); });
      if (shop === null || !kx_marketValidId(shop) || critical === null || product === null || quantity === null
          || options.length !== 3 || options.indexOf(null) >= 0)
        return;
      cart.lines.push({ shop: shop, product: product, options: options, quantity: quantity, critical: critical });
    }
  });
  return cart;
}

function kx_marketSerialize(cart) {
  var entries = [], used = {};
  cart.lines.forEach(function (line) {
    used['#' + line.shop] = true;
    entries.push(['l', encodeURIComponent(line.shop), line.product, line.options.join('.'), line.quantity,
                  encodeURIComponent(line.critical)].join(':'));
  });
  for (var key in cart.shops) {
    if (!used[key] || !Object.prototype.hasOwnProperty.call(cart.shops, key)) continue;
    var shop = cart.shops[key];
    entries.unshift(['s', encodeURIComponent(key.substring(1)), encodeURIComponent(shop.folder),
                     encodeURIComponent(shop.version)].join(':'));
  }
  return entries.join('|');
}

function kx_marketCart() { return kx_marketParse(kx_marketReadCookie()); }

function kx_marketCookiesAccepted() {
  if (navigator.cookieEnabled === false || kx_marketCookieText() === null) return false;
  if (kx_marketReadCookie()) return true;
  var probe = 'kx_market_probe=1';
  try {
    document.cookie = probe + ';path=' + kx_marketSitePath() + ';SameSite=Lax';
  } catch (e) {
    return false;
  }
  var accepted = (kx_marketCookieText() || '').indexOf(probe) >= 0;
  try {
    document.cookie = probe + ';path=' + kx_marketSitePath() + ';max-age=0;SameSite=Lax';
  } catch (e) { /* nothing was stored */ }
  return accepted;
}

// Stores the cart: 'ok', 'full' (it would pass the size a browser keeps) or 'refused'.
function kx_marketStore(cart) {
  var value = kx_marketSerialize(cart);
  if (KX_MARKET_COOKIE.length + 1 + value.length > KX_MARKET_COOKIE_LIMIT) return 'full';
  var attributes = ';path=' + kx_marketSitePath() + ';SameSite=Lax' + (value ? '' : ';max-age=0');
  try {
    document.cookie = KX_MARKET_COOKIE + '=' + value + attributes;
  } catch (e) {
    return 'refused';
  }
  return kx_marketReadCookie() === value ? 'ok' : 'refused';
}

// Tells the visitor why a change could not be kept; true when it was.
function kx_marketSave(cart) {
  var result = kx_marketStore(cart);
  if (result === 'full') kx_marketAlert(KX_MARKET_FULL);
  else if (result === 'refused') kx_marketAlert(KX_MARKET_REFUSED);
  KX_marketRefreshCartLinks();
  return result === 'ok';
}

function kx_marketCanChange() {
  if (!kx_marketSupported()) {
    kx_marketAlert(KX_MARKET_UNSUPPORTED);
    return false;
  }
  if (!kx_marketCookiesAccepted()) {
    kx_marketAlert(KX_MARKET_REFUSED);
    return false;
  }
  return true;
}

function KX_marketCartCount() {
  var count = 0;
  kx_marketCart().lines.forEach(function (line) { count += line.quantity; });
  return count;
}

function kx_marketSameLine(a, b) {
  return a.shop === b.shop && a.product === b.product && a.options.join('.') === b.options.join('.');
}

function kx_marketAddLine(market, product, options, quantity) {
  if (!kx_marketCanChange()) return false;
  var cart = kx_marketCart();
  var line = { shop: market.id, product: product, options: options, quantity: quantity,
               critical: String(market.info.critical_id_modif || '') };
  var same = cart.lines.filter(function (l) { return kx_marketSameLine(l, line); })[0];
  if (same) same.quantity = Math.min(KX_MARKET_MOST, same.quantity + quantity);
  else cart.lines.push(line);
  cart.shops['#' + market.id] = { folder: market.folder, version: market.version };
  return kx_marketSave(cart);
}

function kx_marketChangeLine(index, change) {
  if (!kx_marketCanChange()) return false;
  var cart = kx_marketCart();
  if (index < 0 || index >= cart.lines.length) return false;
  change(cart);
  return kx_marketSave(cart);
}

function KX_marketSetQuantity(index, quantity) {
  var q = Math.floor(Number(quantity));
  if (!isFinite(q) || q < 0) return false;
  return kx_marketChangeLine(index, function (cart) {
    if (q === 0) cart.lines.splice(index, 1);
    else cart.lines[index].quantity = Math.min(KX_MARKET_MOST, q);
  });
}

function KX_marketRemoveLine(index) {
  return kx_marketChangeLine(index, function (cart) { cart.lines.splice(index, 1); });
}

function KX_marketClearCart() {
  if (!kx_marketCanChange()) return false;
  return kx_marketSave({ shops: {}, lines: [] });
}

// Once a shop's definition is in: its lines go when its products changed places, and the
// cart keeps where its definition lies.
function kx_marketCheckLines(market) {
  var cart = kx_marketCart();
  var info = market.info, changed = false;
  var count = info && info.products ? info.products.length : 0;
  var critical = info ? String(info.critical_id_modif || '') : '';
  cart.lines = cart.lines.filter(function (line) {
    var keep = line.shop !== market.id || (line.critical === critical && line.product < count);
    if (!keep) changed = true;
    return keep;
  });
  var record = cart.shops['#' + market.id];
  var onPage = !market.offPage;
  if (onPage && record && (record.folder !== market.folder || record.version !== market.version)) {
    cart.shops['#' + market.id] = { folder: market.folder, version: market.version };
    changed = true;
  }
  if (changed && kx_marketStore(cart) !== 'refused') KX_marketRefreshCartLinks();
}

// ---- Cart links ----
// The shop's strip is declared by its id and keeps its own label; a button by its id and label.
// Every "%" of a label shows the number of articles in the cart.

var kx_marketCartLinks = {};

function KX_button_market_declare(id, label) {
  if (kx_marketCartLinks[id]) {
    kx_marketShowCount(kx_marketCartLinks[id], KX_marketCartCount());
    return;
  }
  var link = { id: id, label: null, button: label !== undefined };
  if (link.button) {
    link.label = kx_marketText(label);
  } else {
    var anchor = document.getElementById(id);
    if (!anchor) return;
    link.label = anchor.textContent;
  }
  kx_marketCartLinks[id] = link;
  kx_marketShowCount(link, KX_marketCartCount());
}

function kx_marketShowCount(link, count) {
  if (link.label.indexOf('%') < 0) return;
  var shown = link.label.split('%').join(String(count));
  if (!link.button) {
    var anchor = document.getElementById(link.id);
    if (anchor) anchor.textContent = shown;
    return;
  }
  ['-div0', '-div1'].forEach(function (layer) {
    var text = document.getElementById(link.id + layer + '-text') || document.getElementById(link.id + layer);
    if (text) text.textContent = shown;
  });
}

function KX_marketRefreshCartLinks() {
  var count = KX_marketCartCount();
  for (var id in kx_marketCartLinks) {
    if (Object.prototype.hasOwnProperty.call(kx_marketCartLinks, id)) kx_marketShowCount(kx_marketCartLinks[id], count);
  }
}

// ---- The cart dialog ----

var kx_marketDialog = { state: 'none', waiting: [] };

function kx_marketWithDialog(then) {
  if (kx_marketDialog.state === 'loaded') { then(); return; }
  kx_marketDialog.waiting.push(then);
  if (kx_marketDialog.state === 'loading') return;
  kx_marketDialog.state = 'loading';
  var script = document.createElement('script');
  var finish = function () {
    kx_marketDialog.state = 'loaded';
    var waiting = kx_marketDialog.waiting;
    kx_marketDialog.waiting = [];
    waiting.forEach(function (f) { f(); });
  };
  script.addEventListener('load', finish);
  // Without its dialog the cart stays closed; the next click asks again.
  script.addEventListener('error', function () {
    kx_marketDialog.state = 'none';
    kx_marketDialog.waiting = [];
  });
  script.src = 'kx_dlg_emarket.js?v=' + encodeURIComponent(kx_global_market.id_modif_dlg_js || '');
  (document.head || document.documentElement).appendChild(script);
}

function KX_showMarketCart() {
  if (!kx_marketCanChange()) return;
  kx_marketWithDialog(function () {
    if (typeof KX_showMarketCartDialog === 'function') KX_showMarketCartDialog();
  });
}

// ---- Shops and their definition scripts ----

var kx_marketsLoading = false;

function kx_marketEntry(id) {
  var market = kx_global_market.markets[id];
  return market && market.id === id ? market : null;
}

function KX_declareMarket(id, folder, version) {
  var market = kx_marketEntry(id);
  if (!market || market.offPage) {
    market = { id: id, folder: folder, version: version, info: null, requested: false, loaded: false, waiting: [] };
    kx_global_market.markets[id] = market;
  }
  if (kx_marketsLoading) kx_marketLoadDefinition(market);
  return market;
}

function kx_marketLoadDefinition(market, then) {
  if (market.loaded) {
    if (then) then();
    return;
  }
  if (then) market.waiting.push(then);
  if (market.requested) return;
  market.requested = true;
  var lang = (typeof Translator !== 'undefined' && Translator.m_lang_for_filename) ? '_' + Translator.m_lang_for_filename : '';
  var script = document.createElement('script');
  var done = function () {
    market.loaded = true;
    if (market.info) {
      if (!market.offPage) kx_marketFill(market);
      kx_marketCheckLines(market);
    }
    var waiting = market.waiting;
    market.waiting = [];
    waiting.forEach(function (f) { f(); });
  };
  script.addEventListener('load', done);
  script.addEventListener('error', done);
  script.src = market.folder + '/market-definition' + lang + '.js?v=' + encodeURIComponent(market.version);
  (document.head || document.documentElement).appendChild(script);
}

// Called by the page's start-up once the shop's scripts are in.
function KX_loadMarket() {
  kx_marketsLoading = true;
  KX_marketRefreshCartLinks();
  if (!kx_marketSupported()) return;
  for (var id in kx_global_market.markets) {
    var market = kx_marketEntry(id);
    if (market) kx_marketLoadDefinition(market);
  }
}

// The unit price of a product for an option sequence: its custom price, else its own.
function kx_marketUnitPrice(product, options) {
  var custom = (product.custom_prices || []).filter(function (entry) {
    return entry && entry.tab && entry.tab.join('.') === options.join('.');
  })[0];
  return kx_marketCents(custom ? custom.pr : product.price);
}

function kx_marketOptionTexts(product, options) {
  var texts = [];
  (product.options || []).forEach(function (option, i) {
    if (!option || options[i] < 0) return;
    texts.push({ title: kx_marketText(option.title), value: kx_marketText((option.vals || [])[options[i]]) });
  });
  return texts;
}

function KX_marketCartLines(callback) {
  var cart = kx_marketCart();
  var pending = 1;
  var finish = function () {
    if (--pending > 0) return;
    var lines = kx_marketCart().lines.map(function (line, index) {
      var market = kx_marketEntry(line.shop);
      var product = market && market.info && market.info.products ? market.info.products[line.product] : null;
      var result = { index: index, shop: line.shop, product: line.product, options: line.options.slice(),
                     quantity: line.quantity, found: !!product, title: '', sub_title: '', code: '', price: 0,
                     amount: 0, weight: 0, unavailable: false, option_texts: [], thumb: '' };
      if (product) {
        result.title = kx_marketText(product.title);
        result.sub_title = kx_marketText(product.sub_title);
        result.code = String(product.code_product || '');
        result.price = kx_marketUnitPrice(product, line.options);
        result.amount = result.price * line.quantity;
        result.weight = Number(product.weight) || 0;
        result.unavailable = !!product.unavail;
        result.option_texts = kx_marketOptionTexts(product, line.options);
        result.thumb = String(product.img_thumb || '');
      }
      return result;
    });
    callback(lines);
  };
  var asked = {};
  cart.lines.forEach(function (line) {
    if (asked[line.shop]) return;
    asked[line.shop] = true;
    var market = kx_marketEntry(line.shop);
    var record = cart.shops['#' + line.shop];
    if (!market && record) {
      // A shop of another page: its definition is loaded without drawing anything.
      market = { id: line.shop, folder: record.folder, version: record.version, info: null, requested: false,
                 loaded: false, waiting: [], offPage: true };
      kx_global_market.markets[line.shop] = market;
    }
    if (!market) return;
    ++pending;
    kx_marketLoadDefinition(market, finish);
  });
  finish();
}

// ---- Drawing a shop ----

function kx_marketValidRect(r) { return r && r.w > 0 && r.h > 0; }

function kx_marketCanvas(width, height) {
  var canvas = document.createElement('canvas');
  var ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  canvas.style.cssText = 'position:absolute;left:0;top:0;width:' + width + 'px;height:' + height + 'px;';
  var ctx = canvas.getContext('2d');
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  return { canvas: canvas, ctx: ctx };
}

// A zone as the editor paints it: a rounded box filled with its gradient and outlined in one
// pixel, the gradient's points measured from the box's corner.
function kx_marketBox(ctx, r, corner, fill, border) {
  ctx.save();
  ctx.translate(r.x, r.y);
  ctx.beginPath();
  kx_roundedRect(ctx, 0.5, 0.5, r.w, r.h, corner || 0);
  ctx.fillStyle = kx_fillStyle(ctx, fill);
  ctx.fill();
  ctx.lineWidth = 1;
  ctx.strokeStyle = border || 'rgba(0,0,0,0)';
  ctx.stroke();
  ctx.restore();
}

// The thumbnail over the image zone: cut to fill it, or fitted whole and centred.
function kx_marketThumb(ctx, picture, r, crop, shadow) {
  var w = picture.naturalWidth, h = picture.naturalHeight;
  if (!w || !h) return;
  // Sizes scaled as the editor scales them, in whole pixels.
  var sx = 0, sy = 0, sw = w, sh = h, dx = r.x, dy = r.y, dw = r.w, dh = r.h;
  var across = Math.floor(r.h * w / h);
  if (w === r.w && h === r.h) {
    // drawn as it is
  } else if (crop) {
    var cw = across >= r.w ? across : r.w, ch = across >= r.w ? r.h : Math.floor(r.w * h / w);
    sw = Math.floor(w * r.w / cw);
    sh = Math.floor(h * r.h / ch);
    sx = Math.floor((w - sw) / 2);
    sy = Math.floor((h - sh) / 2);
  } else {
    dw = across <= r.w ? across : r.w;
    dh = across <= r.w ? r.h : Math.floor(r.w * h / w);
    dx = r.x + Math.floor((r.w - dw) / 2);
    dy = r.y + Math.floor((r.h - dh) / 2);
  }
  if (sw < 1 || sh < 1 || dw < 1 || dh < 1) return;
  ctx.save();
  if (shadow) {
    ctx.shadowColor = 'rgba(0,0,0,0.5)';
    ctx.shadowBlur = 4;
    ctx.shadowOffsetX = 2;
    ctx.shadowOffsetY = 2;
  }
  ctx.drawImage(picture, sx, sy, sw, sh, dx, dy, dw, dh);
  ctx.restore();
}

function kx_marketNoImage(ctx, r) {
  ctx.save();
  ctx.fillStyle = '#eeeeee';
  ctx.fillRect(r.x, r.y, r.w, r.h);
  ctx.strokeStyle = 'rgba(0,0,0,0.4)';
  ctx.lineWidth = 1;
  ctx.strokeRect(r.x + 0.5, r.y + 0.5, r.w, r.h);
  var text = kx_marketTr('No image');
  ctx.font = '12px Arial';
  var tw = Math.ceil(ctx.measureText(text).width), th = 14;
  var x = r.x + Math.floor((r.w - tw) / 2), y = r.y + Math.floor((r.h - th) / 2);
  ctx.beginPath();
  kx_roundedRect(ctx, x - 3 + 0.5, y - 3 + 0.5, tw + 6, th + 6, 5);
  ctx.fillStyle = 'rgba(0,0,0,0.4)';
  ctx.fill();
  ctx.strokeStyle = '#ffffff';
  ctx.stroke();
  ctx.fillStyle = '#ffffff';
  ctx.textBaseline = 'middle';
  ctx.fillText(text, x, y + th / 2);
  ctx.restore();
}

function kx_marketSeparator(ctx, d) {
  var a = d.prod_global_separator_pt1, b = d.prod_global_separator_pt2;
  if (!a || !b || (a.x === b.x && a.y === b.y)) return;
  ctx.save();
  ctx.strokeStyle = d.prod_global_separator_col;
  ctx.lineWidth = 1;
  ctx.setLineDash([4, 2]);
  ctx.beginPath();
  ctx.moveTo(a.x + 0.5, a.y + 0.5);
  ctx.lineTo(b.x + 0.5, b.y + 0.5);
  ctx.stroke();
  ctx.restore();
}

function kx_marketFont(d) {
  var family = kx_marketDecode(d.prod_desc_font_family || '') || 'Arial';
  return "'" + family.replace(/['"\\]/g, '') + "',Arial,sans-serif";
}

function kx_marketLabel(parent, r, css) {
  var label = document.createElement('div');
  label.style.cssText = 'position:absolute;left:' + r.x + 'px;top:' + r.y + 'px;width:' + r.w + 'px;height:' + r.h
    + 'px;overflow:hidden;box-sizing:border-box;' + css;
  parent.appendChild(label);
  return label;
}

function kx_marketCell(market, index, left, top) {
  var d = market.info.design, product = market.info.products[index];
  var cell = document.createElement('div');
  cell.className = 'kx-market-cell';
  cell.style.cssText = 'position:absolute;left:' + left + 'px;top:' + top + 'px;width:' + d.r_prod.w + 'px;height:'
    + d.r_prod.h + 'px;cursor:pointer;';
  var layer = kx_marketCanvas(d.r_prod.w, d.r_prod.h);
  var ctx = layer.ctx;
  cell.appendChild(layer.canvas);
  var draw = function (picture) {
    ctx.clearRect(0, 0, d.r_prod.w, d.r_prod.h);
    kx_marketBox(ctx, d.r_prod_inner, d.prod_global_corner, d.prod_global_gradient, d.prod_global_border_col);
    if (kx_marketValidRect(d.lay_rect_img)) {
      if (!product.img_thumb) kx_marketNoImage(ctx, d.lay_rect_img);
      else if (picture) kx_marketThumb(ctx, picture, d.lay_rect_img, d.crop_thumb, d.img_has_shadow);
    }
    if (kx_marketValidRect(d.lay_rect_price))
      kx_marketBox(ctx, kx_marketPriceRect(d), d.prod_price_corner, d.prod_price_gradient, d.prod_price_border_col);
    if (kx_marketValidRect(d.lay_rect_desc))
      kx_marketBox(ctx, d.lay_rect_desc, d.prod_desc_corner, d.prod_desc_gradient, d.prod_desc_border_col);
    kx_marketSeparator(ctx, d);
  };
  draw(null);
  if (product.img_thumb && kx_marketValidRect(d.lay_rect_img)) {
    // The cell waits for its thumbnail until it is drawn or known missing.
    cell.kxWaiting = true;
    var picture = new Image();
    picture.addEventListener('load', function () {
      draw(picture);
      cell.kxWaiting = false;
    });
    picture.addEventListener('error', function () { cell.kxWaiting = false; });
    picture.src = product.img_thumb;
  }
  var font = kx_marketFont(d);
  if (kx_marketValidRect(d.lay_rect_price)) {
    var price = kx_marketLabel(cell, kx_marketPriceRect(d), 'display:flex;align-items:center;justify-content:center;'
      + 'text-align:center;white-space:nowrap;font-family:' + font + ';font-size:' + d.prod_price_font_size
      + 'px;color:' + d.prod_price_col + ';');
    price.className = 'kx-market-price';
    price.textContent = product.unavail ? kx_marketTr('Unavailable') : KX_marketPriceText(kx_marketCents(product.price));
  }
  if (kx_marketValidRect(d.lay_rect_desc)) {
    // The editor lays the title out with a margin of 4 pixels inside the text zone.
    var desc = kx_marketLabel(cell, d.lay_rect_desc_inner, 'padding:4px;white-space:pre-line;word-wrap:break-word;'
      + 'font-family:' + font + ';font-size:' + d.prod_desc_font_size + 'px;color:' + d.prod_desc_col + ';');
    desc.className = 'kx-market-desc';
    var title = document.createElement('b');
    title.textContent = kx_marketText(product.title);
    desc.appendChild(title);
    if (product.sub_title) {
      var sub = document.createElement('div');
      sub.textContent = kx_marketText(product.sub_title);
      desc.appendChild(sub);
    }
  }
  cell.addEventListener('click', function () { KX_marketShowProduct(market.id, index); });
  return cell;
}

// The price zone less one pixel at its left and top, as the editor draws it.
function kx_marketPriceRect(d) {
  var r = d.lay_rect_price;
  return new Rect(r.x + 1, r.y + 1, r.w - 1, r.h - 1);
}

// Without products the strip has no width of its own: its label takes the whole inner width,
// as in the editor, rather than stand broken word by word.
function kx_marketWidenStrip(market) {
  var d = market.info.design, r = d.lay_rect_link_card;
  var anchor = document.getElementById('market-cart-link-' + market.id);
  var strip = anchor ? anchor.parentNode : null;
  if (!strip || !kx_marketValidRect(r) || !d.r_client) return;
  var offset = (parseFloat(strip.style.left) || 0) - d.r_client.x;
  strip.style.left = (offset + r.x) + 'px';
  strip.style.width = r.w + 'px';
}

// Fills the shop's container: cells from its top-left corner, "cols" to a row.
function kx_marketFill(market) {
  var container = document.getElementById('market-main-' + market.id);
  var info = market.info;
  if (!container || !info || !info.design || !info.products) return;
  var d = info.design;
  while (container.firstChild) container.removeChild(container.firstChild);
  container.style.overflowX = 'hidden';
  container.style.overflowY = 'auto';
  // The layout leaves the scroll bar's width free to the right of the grid area.
  if (d.lay_has_scrollbar && d.r_client) container.style.width = (d.r_client.w + (d.lay_lx_scrollbar || 0)) + 'px';
  if (!info.products.length) kx_marketWidenStrip(market);
  var cols = Math.max(1, d.cols || 0);
  if (!kx_marketValidRect(d.r_prod)) return;
  var grid = document.createElement('div');
  var rows = Math.ceil(info.products.length / cols);
  grid.style.cssText = 'position:relative;width:' + cols * d.r_prod.w + 'px;height:' + rows * d.r_prod.h + 'px;';
  info.products.forEach(function (product, i) {
    grid.appendChild(kx_marketCell(market, i, (i % cols) * d.r_prod.w, Math.floor(i / cols) * d.r_prod.h));
  });
  container.appendChild(grid);
}

// ---- Product details ----

var kx_marketDetails = null;

function kx_marketCloseProduct() {
  if (kx_marketDetails && kx_marketDetails.parentNode) kx_marketDetails.parentNode.removeChild(kx_marketDetails);
  kx_marketDetails = null;
}

function kx_marketElement(tag, css, parent, text) {
  var element = document.createElement(tag);
  if (css) element.style.cssText = css;
  if (text !== undefined) element.textContent = text;
  if (parent) parent.appendChild(element);
  return element;
}

function KX_marketShowProduct(id, index) {
  var market = kx_marketEntry(id);
  var product = market && market.info ? market.info.products[index] : null;
  if (!product) return;
  kx_marketCloseProduct();
  var d = market.info.design;
  var font = kx_marketFont(d);
  var overlay = kx_marketElement('div', 'position:fixed;left:0;top:0;right:0;bottom:0;z-index:100000;'
    + 'background:rgba(0,0,0,0.4);display:flex;align-items:center;justify-content:center;', document.body);
  overlay.className = 'kx-market-details';
  overlay.addEventListener('click', function (event) { if (event.target === overlay) kx_marketCloseProduct(); });
  var panel = kx_marketElement('div', 'position:relative;background:#ffffff;color:#333333;border:1px solid #888888;'
    + 'border-radius:6px;padding:14px;max-width:90%;max-height:90%;overflow:auto;box-sizing:border-box;'
    + 'box-shadow:0 4px 16px rgba(0,0,0,0.4);font-family:' + font + ';font-size:12px;', overlay);
  var close = kx_marketElement('button', 'position:absolute;right:6px;top:6px;border:0;background:none;'
    + 'font-size:18px;cursor:pointer;color:#666666;', panel, '\u00d7');
  close.title = kx_marketTr('Close');
  close.className = 'kx-market-close';
  close.addEventListener('click', kx_marketCloseProduct);

  var body = kx_marketElement('div', 'display:flex;flex-wrap:wrap;gap:14px;align-items:flex-start;', panel);
  if (product.img_big) {
    var big = kx_marketElement('img', 'display:block;max-width:300px;max-height:300px;', body);
    big.className = 'kx-market-big';
    big.alt = '';
    big.src = product.img_big;
  }
  var side = kx_marketElement('div', 'min-width:200px;max-width:320px;', body);
  kx_marketElement('div', 'font-weight:bold;font-size:16px;margin:0 20px 4px 0;', side, kx_marketText(product.title))
    .className = 'kx-market-title';
  if (product.sub_title) kx_marketElement('div', 'margin-bottom:6px;', side, kx_marketText(product.sub_title));
  if (product.description)
    kx_marketElement('div', 'white-space:pre-line;margin-bottom:8px;', side, kx_marketText(product.description))
      .className = 'kx-market-description';

  var selects = [];
  (product.options || [false, false, false]).forEach(function (option, i) {
    if (!option) { selects[i] = null; return; }
    var row = kx_marketElement('div', 'margin:4px 0;', side);
    kx_marketElement('span', 'display:inline-block;min-width:80px;', row, kx_marketText(option.title));
    var select = kx_marketElement('select', '', row);
    select.className = 'kx-market-option';
    (option.vals || []).forEach(function (value, v) {
      var entry = kx_marketElement('option', '', select, kx_marketText(value));
      entry.value = String(v);
    });
    selects[i] = select;
  });
  var sequence = function () {
    return [0, 1, 2].map(function (i) {
      var select = selects[i];
      return select && select.options.length ? Number(select.value) : -1;
    });
  };

  var priceRow = kx_marketElement('div', 'margin:8px 0;font-weight:bold;font-size:14px;', side);
  kx_marketElement('span', '', priceRow, kx_marketTr('Price') + ' : ');
  var price = kx_marketElement('span', '', priceRow);
  price.className = 'kx-market-detail-price';
  var showPrice = function () {
    price.textContent = product.unavail ? kx_marketTr('Unavailable')
                                        : KX_marketPriceText(kx_marketUnitPrice(product, sequence()));
  };
  selects.forEach(function (select) { if (select) select.addEventListener('change', showPrice); });
  showPrice();

  var quantityRow = kx_marketElement('div', 'margin:4px 0 10px 0;', side);
  kx_marketElement('span', 'display:inline-block;min-width:80px;', quantityRow, kx_marketTr('Quantity'));
  var quantity = kx_marketElement('input', 'width:60px;', quantityRow);
  quantity.type = 'number';
  quantity.min = '1';
  quantity.step = '1';
  quantity.value = '1';
  quantity.className = 'kx-market-quantity';

  var add = kx_marketElement('button', 'cursor:pointer;', side, kx_marketTr('Add to card'));
  add.className = 'kx-market-add';
  add.disabled = !!product.unavail;
  add.addEventListener('click', function () {
    var count = Math.floor(Number(quantity.value));
    if (!isFinite(count) || count < 1) {
      quantity.value = '1';
      return;
    }
    if (kx_marketAddLine(market, index, sequence(), Math.min(count, KX_MARKET_MOST))) kx_marketCloseProduct();
  });

  var link = product.more_info;
  if (link && link.url !== undefined) {
    var more = kx_marketElement('a', 'display:block;margin-top:10px;', side, kx_marketTr('More product info link'));
    more.className = 'kx-market-more';
    if (link.type === 6) {
      more.href = '#';
      more.addEventListener('click', function (event) { event.preventDefault(); KX_showMarketCart(); });
    } else {
      more.href = kx_marketText(link.url);
      if (link.open === 1) more.target = '_blank';
    }
  }
  kx_marketDetails = overlay;
}

document.addEventListener('keydown', function (event) {
  if (kx_marketDetails && (event.key === 'Escape' || event.keyCode === 27)) kx_marketCloseProduct();
});
