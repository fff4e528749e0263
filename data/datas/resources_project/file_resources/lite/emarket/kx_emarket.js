// Shop script of the HTML version of generated pages: the page's shops and cart links are
// declared at start-up, then each shop's definition script is loaded into its entry.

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

// The cart buttons and links of the page: a button's label "%" shows the number of articles
// in the cart; a link (the shop's strip) is declared by its id alone.
var kx_marketButtons = {};
var kx_marketCartLinks = {};
function kx_marketCartCount() { return 0; }
function KX_button_market_declare(id, label) {
  if (typeof label === 'undefined') {
    kx_marketCartLinks[id] = document.getElementById(id);
    return;
  }
  kx_marketButtons[id] = label;
  if (label.indexOf('%') < 0) return;
  var shown = label.split('%').join(String(kx_marketCartCount()));
  ['-div0', '-div1'].forEach(function (layer) {
    var text = document.getElementById(id + layer + '-text') || document.getElementById(id + layer);
    if (text) text.textContent = shown;
  });
}

function KX_showMarketCart() {}

// The shop's entry, which its definition script completes with its info.
var kx_marketsLoading = false;
function KX_declareMarket(id, folder, version) {
  var market = { id: id, folder: folder, version: version, info: null, requested: false };
  kx_global_market.markets[id] = market;
  if (kx_marketsLoading) kx_marketLoadDefinition(market);
  return market;
}

function kx_marketLoadDefinition(market) {
  if (market.requested) return;
  market.requested = true;
  var lang = (typeof Translator !== 'undefined' && Translator.m_lang_for_filename) ? '_' + Translator.m_lang_for_filename : '';
  var url = market.folder + '/market-definition' + lang + '.js?v=' + encodeURIComponent(market.version);
  if (typeof kx_loadScript === 'function') {
    kx_loadScript(url);
    return;
  }
  var script = document.createElement('script');
  script.src = url;
  (document.head || document.documentElement).appendChild(script);
}

// Called by the page's start-up once the shop's scripts are in.
function KX_loadMarket() {
  kx_marketsLoading = true;
  for (var id in kx_global_market.markets) {
    var market = kx_global_market.markets[id];
    if (market && market.id === id) kx_marketLoadDefinition(market);
  }
}
