// Loaded by pages that hold the matching component.

// The cart buttons of the page: the label's "%" shows the number of articles in the cart.
var kx_marketButtons = {};
function kx_marketCartCount() { return 0; }
function KX_button_market_declare(id, label) {
  kx_marketButtons[id] = label;
  if (label.indexOf('%') < 0) return;
  var shown = label.split('%').join(String(kx_marketCartCount()));
  ['-div0', '-div1'].forEach(function (layer) {
    var text = document.getElementById(id + layer + '-text') || document.getElementById(id + layer);
    if (text) text.textContent = shown;
  });
}

// Called by the page's start-up once the shop's scripts are in.
function KX_loadMarket() {}
