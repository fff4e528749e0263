// Forms: the field cells drawn over the form's background, and the sending of what a visitor
// typed to the form's mail script, whose reply the page shows.

var kx_forms = {};

function kx_formFields(form) {
  return Array.prototype.filter.call(form.elements, function (field) {
    return /^field\d+(_mandatory)?$/.test(field.name || '');
  });
}

function KX_addFormDeclaration(id) {
  var form = document.getElementById(id + '-form');
  if (!form) return;
  kx_forms[form.id] = { busy: false };
  // Return in a field sends the form as its button does, without leaving the page.
  form.addEventListener('submit', function (event) {
    event.preventDefault();
    KX_form_submit(form.id);
  });
}

// The background's arguments, then the declaration of the cells.
function KX_form_bg() {
  var args = Array.prototype.slice.call(arguments);
  var declaration = args.pop();
  var canvas = document.getElementById(args[0]);
  if (!canvas || !declaration) return;
  canvas.kxAfterBg = function (ctx) {
    declaration.cells.forEach(function (cell) {
      if (cell.w > 0) {
        ctx.fillStyle = declaration.bg;
        ctx.fillRect(declaration.x, cell.y, cell.w, cell.h);
      }
      ctx.strokeStyle = declaration.border;
      ctx.lineWidth = 1;
      ctx.strokeRect(declaration.x + 0.5, cell.y + 0.5, declaration.w - 1, cell.h - 1);
    });
  };
  KX_bg.apply(null, args);
}

function kx_formMessage(form, text) {
  var id = form.id + '-message';
  var box = document.getElementById(id);
  if (!text) {
    if (box) box.parentNode.removeChild(box);
    return;
  }
  if (!box) {
    box = document.createElement('div');
    box.id = id;
    box.setAttribute('role', 'status');
    box.style.cssText = 'position:absolute;left:10%;width:80%;top:40%;z-index:10;padding:6px;text-align:center;'
      + 'background:rgba(255,255,255,0.92);border:1px solid #808080;cursor:pointer;';
    box.addEventListener('click', function () { kx_formMessage(form, ''); });
    (form.firstElementChild || form).appendChild(box);
  }
  box.textContent = text;
}

// The field posted as name ("field" and its index).
function kx_formField(form, name) {
  return kx_formFields(form).filter(function (f) { return f.name.replace(/_mandatory$/, '') === name; })[0] || null;
}

// The label a visitor reads beside a field: the block just before the field's own, on its line.
function kx_formFieldLabel(field) {
  var block = field.parentNode;
  var before = block ? block.previousElementSibling : null;
  if (!before || before.style.top !== block.style.top || before.querySelector('input,select,textarea')) return '';
  return before.textContent.replace(/^\s+|\s+$/g, '');
}

// The reply's lines: the marker shows that PHP ran, then the outcome of the mail. A refusal names
// what the server would not take; a field at fault takes the focus.
function kx_formReply(form, text) {
  if (text.indexOf('BEGIN_DV_PHP=1') < 0) return Translator.tr('Error:No php on server');
  var refused = /(^|\n)refused=([^\n]*)/.exec(text);
  if (refused) {
    var what = refused[2].replace(/END_DV_PHP$/, '');
    if (what === 'address') return Translator.tr('Error:Server refused the address');
    if (what === 'too_many') return Translator.tr('Error:Too many messages');
    if (what === 'busy') return Translator.tr('Error:Too many messages on the site');
    if (what === 'too_long') return Translator.tr('Error:Server refused the message: too long');
    var named = /^(too_long:)?(field(\d+))$/.exec(what);
    if (named) {
      var field = kx_formField(form, named[2]);
      var label = field ? kx_formFieldLabel(field) : '';
      if (field) field.focus();
      return Translator.tr(named[1] ? 'Error:Server refused the field %1: too long' : 'Error:Server refused the field %1')
        .replace('%1', label || String(Number(named[3]) + 1));
    }
    return Translator.tr('Error:Server refused the message');
  }
  if (/(^|\n)mail_sended=1/.test(text)) return Translator.tr('Success:Mail sended');
  if (/(^|\n)error_string=/.test(text)) return Translator.tr('Error:Mail not sent');
  // A script written without an address mails nothing.
  return Translator.tr('Email have to be filled in order to the form works correctly');
}

function KX_form_action(formId, script, hasEmail) {
  var form = document.getElementById(formId);
  if (!form) return;
  var state = kx_forms[formId] || (kx_forms[formId] = { busy: false });
  if (state.busy) return;
  kx_formMessage(form, '');
  if (!hasEmail) {
    kx_formMessage(form, Translator.tr('Email have to be filled in order to the form works correctly'));
    return;
  }
  var fields = kx_formFields(form);
  for (var i = 0; i < fields.length; ++i) {
    if (/_mandatory$/.test(fields[i].name) && !String(fields[i].value).trim()) {
      fields[i].focus();
      return;
    }
  }
  var body = fields.map(function (field) {
    return encodeURIComponent(field.name.replace(/_mandatory$/, '')) + '=' + encodeURIComponent(field.value);
  }).join('&');
  var request = new XMLHttpRequest();
  state.busy = true;
  var done = function (message) {
    state.busy = false;
    kx_formMessage(form, message);
  };
  request.onload = function () {
    var reply = request.responseText || '';
    // The editor's preview runs no PHP and says so: the form is sent from the published site.
    if (request.status === 501 && reply.indexOf('KX_PREVIEW_NEEDS_PUBLISHED_SITE=1') >= 0)
      done(Translator.tr('Error:Needs the published site'));
    // A script that ran answers with its marker, also when it refuses; anything else is the server's.
    else if (reply.indexOf('BEGIN_DV_PHP=1') >= 0 || (request.status >= 200 && request.status < 300))
      done(kx_formReply(form, reply));
    else done(Translator.tr('Error:Server connexion'));
  };
  request.onerror = function () { done(Translator.tr('Error:Server connexion')); };
  request.open('POST', script, true);
  request.setRequestHeader('Content-Type', 'application/x-www-form-urlencoded; charset=UTF-8');
  request.send(body);
}

function KX_form_submit(formId) {
  var form = document.getElementById(formId);
  if (!form) return;
  var action = form.getAttribute('action') || '';
  try { action = decodeURIComponent(action); } catch (e) { }
  // The two arguments are script strings: a quote in them comes with its backslash.
  var call = /KX_form_action\('((?:[^'\\]|\\.)*)','((?:[^'\\]|\\.)*)',(true|false)\)/.exec(action);
  var text = function (s) { return s.replace(/\\(.)/g, '$1'); };
  if (call) KX_form_action(text(call[1]), text(call[2]), call[3] === 'true');
}

function KX_form_reset(formId) {
  var form = document.getElementById(formId);
  if (!form) return;
  kx_formMessage(form, '');
  // The values the page was written with.
  form.reset();
}
