// Loaded by pages that hold the matching component.

// The cart buttons of the page: the label's "%" shows the number of articles in the cart.
var kx_marketButtons = {};
function kx_marketCartCount() { return 0; }
function KX_button_market_declare(id, label) {
  kx_marketButtons[id] = label;
  var text = document.getElementById(id + '-div0-text') || document.getElementById(id + '-div0');
  if (text && label.indexOf('%') >= 0) text.innerHTML = label.split('%').join(String(kx_marketCartCount()));
}
