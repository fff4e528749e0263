// Password gate of a protected page. The page carries only the digest of the salted
// password: this hides the page from casual visitors, it does not protect its content.
var KX_PASSWORD_SALT = '#';
var KX_PASSWORD_SESSION_KEY = 'kx_page_password';

function kx_passwordLayer() { return document.getElementById('dv-password-form-layer'); }

function kx_sessionDigest() {
  try { return window.sessionStorage.getItem(KX_PASSWORD_SESSION_KEY); } catch (e) { return null; }
}

function kx_unlockPage() {
  var form = kx_passwordLayer();
  if (form) form.style.display = 'none';
  ['dv-global-layer', 'global-flash-page', 'global-flash-page-centered'].forEach(function (id) {
    var layer = document.getElementById(id);
    if (layer) { layer.style.visibility = 'visible'; layer.style.display = ''; }
  });
  if (typeof DV_onload === 'function') DV_onload();
}

function DV_checkPagePassword(digest) {
  if (kx_sessionDigest() === digest) { kx_unlockPage(); return; }
  var form = kx_passwordLayer();
  if (!form) return;
  form.style.visibility = 'visible';
  var input = kx_passwordInput();
  if (input) input.focus();
}

function kx_passwordInput() {
  var form = document.forms['dv-password-form'];
  return form ? form.elements['dv_page_password'] : null;
}

function DV_submitPagePassword(digest, message) {
  var input = kx_passwordInput();
  var typed = input ? input.value : '';
  if (KX_md5(KX_PASSWORD_SALT + typed + KX_PASSWORD_SALT) === digest) {
    try { window.sessionStorage.setItem(KX_PASSWORD_SESSION_KEY, digest); } catch (e) { /* no session storage */ }
    kx_unlockPage();
    return true;
  }
  var label = document.getElementById('dv-password-form-layer-label');
  if (label) label.textContent = message;
  if (input) { input.value = ''; input.focus(); }
  return false;
}

function DV_keypressPagePassword(event, digest, message) {
  var e = event || window.event;
  if (e && (e.key === 'Enter' || e.keyCode === 13)) {
    DV_submitPagePassword(digest, message);
    return false;
  }
  return true;
}
