// Common script of the Flash version of generated pages.

function getElementByKey(id) { return document.getElementById(id); }

function flashPlayerIsAvailable() { return kx_flashPlayerInstalled(); }

function BrowserDetect_browser() {
  var agent = navigator.userAgent || '';
  if (/MSIE |Trident\//.test(agent)) return 'Explorer';
  if (/Edg\//.test(agent)) return 'Edge';
  if (/Firefox\//.test(agent)) return 'Firefox';
  if (/Chrome\//.test(agent)) return 'Chrome';
  if (/Safari\//.test(agent)) return 'Safari';
  return 'Other';
}

// Visitors without a Flash player get the page's HTML version when the site has one.
function redirectWhenFlashPlayerNoAvailable() {
  var target = document.quorva_html_version;
  if (!target || flashPlayerIsAvailable()) return false;
  window.location.replace(target + window.location.hash);
  return true;
}

// The movie fills the window, and at least the page's own size.
function dv_onresize() {
  var layer = document.getElementById('global-flash-page');
  if (!layer) return true;
  var height = document.quorva_height_page || 0;
  layer.style.minHeight = height > 0 ? height + 'px' : '';
  layer.style.minWidth = document.quorva_width_page > 0 ? document.quorva_width_page + 'px' : '';
  return true;
}

function dv_onscroll() { return true; }
function dv_ondblclick() { return true; }
function dv_onkeydown() { return true; }
function dv_onkeypress() { return true; }

function DV_blockRightClick() {
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
}
