// Core script of the HTML version of generated pages: start-up, messages,
// block placement and the canvas drawing of backgrounds and pictures.

var kx_loadStamp = Date.now().toString(36) + Math.floor(Math.random() * 1e9).toString(36);

// Mode 0 (preview) asks for a fresh copy of a companion file on every load.
function urlSuffixe(mode) { return Number(mode) === 0 ? '&kx_load=' + kx_loadStamp : ''; }

function isMSIE() { return false; }
function isMSIE8() { return false; }
// Only a phone or tablet without the player skips the SWFObject library: elsewhere the library
// writes the movies' object elements even where no player will play them.
function isMobileWithoutFlash() {
  return /Android|iPhone|iPad|iPod|Mobile/.test(navigator.userAgent) && !kx_flashPlayerInstalled();
}

// Texts with character references, as the generator writes them, made plain.
function kx_decodeEntities(text) {
  if (text.indexOf('&') < 0) return text;
  var area = document.createElement('textarea');
  area.innerHTML = text;
  return area.value;
}

var Translator = {
  m_lang: '',
  m_lang_for_filename: '',
  m_messages: {},
  tr: function (key) {
    var text = this.m_messages[String(key).replace(/\n/g, ' ')];
    return text === undefined ? key : text;
  }
};

function KX_loadMessages() {
  if (typeof CONST_KX_TR === 'undefined') return;
  CONST_KX_TR.forEach(function (entry) {
    if (entry && entry.length >= 2) Translator.m_messages[entry[0]] = kx_decodeEntities(String(entry[1]));
  });
}

function KX_countryCodes() {
  return typeof CONST_KX_COUNTRIES === 'undefined' ? [] : CONST_KX_COUNTRIES.codes.slice();
}

function KX_countryName(code) {
  if (typeof CONST_KX_COUNTRIES === 'undefined') return code;
  var index = CONST_KX_COUNTRIES.codes.indexOf(String(code).toUpperCase());
  return index < 0 ? code : kx_decodeEntities(CONST_KX_COUNTRIES.labels[index]);
}

// The page's blocks are drawn once the document is parsed.
var kx_uiStarted = false;
function DV_onload_KX() {
  var start = function () {
    if (kx_uiStarted) return;
    kx_uiStarted = true;
    if (typeof DV_onload_ui === 'function') DV_onload_ui();
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
}

function KX_ondblclick() { return true; }
function KX_onkeydown() { return true; }
function KX_onkeypress() { return true; }
function dv_onresize() { return true; }
function dv_onscroll() { return true; }
function dv_ondblclick() { return true; }
function dv_onkeydown() { return true; }
function dv_onkeypress() { return true; }

var kx_blocks = {};
function KX_declare(id) {
  var block = document.getElementById(id);
  if (block) kx_blocks[id] = block;
  return block;
}

// Puts the bounding box of a rotated block exactly at (left, top): the generator
// can only truncate the position of the box it rotates.
function KX_div_offset(id, left, top) {
  var block = document.getElementById(id);
  if (!block) return;
  var match = /rotate\(\s*(-?[\d.]+)deg\)/.exec(block.style.transform || block.style.webkitTransform || '');
  var angle = match ? parseFloat(match[1]) * Math.PI / 180 : 0;
  var w = parseFloat(block.style.width) || 0, h = parseFloat(block.style.height) || 0;
  var cos = Math.cos(angle), sin = Math.sin(angle);
  var xs = [0, w * cos, w * cos - h * sin, -h * sin];
  var ys = [0, w * sin, w * sin + h * cos, h * cos];
  block.style.left = (left - Math.min.apply(null, xs)) + 'px';
  block.style.top = (top - Math.min.apply(null, ys)) + 'px';
}

// A canvas where the call stands, sharp on high-density screens.
function KX_canvas(id, width, height) {
  var canvas = document.createElement('canvas');
  var ratio = window.devicePixelRatio || 1;
  canvas.id = id;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  canvas.style.display = 'block';
  var script = document.currentScript;
  if (script && script.parentNode) script.parentNode.insertBefore(canvas, script);
  else document.body.appendChild(canvas);
  return canvas;
}

function kx_context(canvas) {
  var ctx = canvas.getContext('2d');
  var ratio = canvas.width / (parseFloat(canvas.style.width) || canvas.width);
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  return ctx;
}

function kx_offscreen(canvas, width, height) {
  var ratio = canvas.width / (parseFloat(canvas.style.width) || canvas.width);
  var layer = document.createElement('canvas');
  layer.width = Math.max(1, Math.round(width * ratio));
  layer.height = Math.max(1, Math.round(height * ratio));
  var ctx = layer.getContext('2d');
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  return { canvas: layer, ctx: ctx, width: width, height: height };
}

// Rounded rectangle path; the radius never exceeds half the shorter side.
function kx_roundedRect(ctx, x, y, w, h, radius) {
  var r = Math.max(0, Math.min(radius, w / 2, h / 2));
  ctx.moveTo(x + r, y);
  ctx.lineTo(x + w - r, y);
  ctx.arcTo(x + w, y, x + w, y + r, r);
  ctx.lineTo(x + w, y + h - r);
  ctx.arcTo(x + w, y + h, x + w - r, y + h, r);
  ctx.lineTo(x + r, y + h);
  ctx.arcTo(x, y + h, x, y + h - r, r);
  ctx.lineTo(x, y + r);
  ctx.arcTo(x, y, x + r, y, r);
  ctx.closePath();
}

// A fill from a gradient description: a CSS colour, or "(x1;y1;x2;y2;colour1;colour2)".
function kx_fillStyle(ctx, spec) {
  var match = /^\((-?[\d.]+);(-?[\d.]+);(-?[\d.]+);(-?[\d.]+);([^;]+);([^;]+)\)$/.exec(spec || '');
  if (!match) return spec || 'rgba(0,0,0,0)';
  var gradient = ctx.createLinearGradient(+match[1], +match[2], +match[3], +match[4]);
  gradient.addColorStop(0, match[5]);
  gradient.addColorStop(1, match[6]);
  return gradient;
}

function kx_borderRing(ctx, w, h, corner, border, colour) {
  if (border <= 0 || !colour) return;
  ctx.beginPath();
  kx_roundedRect(ctx, 0, 0, w, h, corner);
  kx_roundedRect(ctx, border, border, w - 2 * border, h - 2 * border, corner);
  ctx.fillStyle = colour;
  ctx.fill('evenodd');
}

// Draws a layer onto the canvas at the margin, with the drop shadow falling to the
// lower right whatever the block's rotation. The shadow fades out within the 6 px margin,
// as soft as the editor draws it.
function kx_compose(canvas, layer, margin, shadow, rotation) {
  var ctx = kx_context(canvas);
  if (shadow) {
    var a = (45 - (rotation || 0)) * Math.PI / 180;
    ctx.shadowColor = 'rgb(50,50,50)';
    ctx.shadowBlur = 3;
    ctx.shadowOffsetX = 3 * Math.cos(a);
    ctx.shadowOffsetY = 3 * Math.sin(a);
  }
  ctx.drawImage(layer.canvas, margin, margin, layer.width, layer.height);
  return ctx;
}

function kx_whenLoaded(image, draw) {
  if (image.complete && image.naturalWidth > 0) draw();
  else image.addEventListener('load', draw);
}

// A block's background: rounded fill, tiled picture, border ring and drop shadow.
function KX_bg(id, width, height, corner, border, borderColour, fill, shadow, rotation, opacity) {
  var canvas = document.getElementById(id);
  if (!canvas) return;
  var margin = shadow ? 6 : 0;
  var draw = function (picture) {
    var layer = kx_offscreen(canvas, width, height);
    var ctx = layer.ctx;
    var innerW = width - 2 * border, innerH = height - 2 * border;
    ctx.beginPath();
    kx_roundedRect(ctx, border, border, innerW, innerH, corner);
    ctx.fillStyle = kx_fillStyle(ctx, fill[0]);
    ctx.fill();
    if (picture) {
      ctx.save();
      ctx.beginPath();
      kx_roundedRect(ctx, border, border, innerW, innerH, corner);
      ctx.clip();
      ctx.translate(border, border);
      ctx.globalAlpha = opacity === undefined ? 1 : opacity;
      ctx.fillStyle = ctx.createPattern(picture, 'repeat');
      ctx.fillRect(0, 0, innerW, innerH);
      ctx.restore();
    }
    kx_borderRing(ctx, width, height, corner, border, borderColour);
    var target = kx_compose(canvas, layer, margin, shadow, rotation);
    // What a block draws over its background comes back after every redraw.
    if (canvas.kxAfterBg) {
      target.shadowColor = 'rgba(0,0,0,0)';
      canvas.kxAfterBg(target);
    }
  };
  if (!fill[1]) { draw(null); return; }
  var picture = new Image();
  picture.addEventListener('error', function () { draw(null); });
  picture.src = fill[1];
  draw(null);
  kx_whenLoaded(picture, function () { draw(picture); });
}

var kx_pictures = {};

// A picture block: rounded corners, border, shadow, reflection and roll-over.
function KX_img(id, width, height, corner, border, borderColour, pictures, shadow, rotation, edge) {
  var canvas = document.getElementById(id + '-canvas');
  var main = document.getElementById(id + '-cache');
  if (!canvas || !main) return;
  var state = { canvas: canvas, main: main, over: null, hover: false, draw: null };
  if (pictures[1]) {
    state.over = new Image();
    state.over.src = pictures[1];
  }
  state.draw = function () {
    var picture = state.hover && state.over && state.over.complete && state.over.naturalWidth ? state.over : main;
    if (!(picture.complete && picture.naturalWidth)) return;
    var layer = kx_offscreen(canvas, width, height);
    var ctx = layer.ctx;
    var innerW = width - 2 * border, innerH = height - 2 * border;
    ctx.save();
    ctx.beginPath();
    kx_roundedRect(ctx, border, border, innerW, innerH, corner);
    ctx.clip();
    ctx.drawImage(picture, border, border, innerW, innerH);
    ctx.restore();
    kx_borderRing(ctx, width, height, corner, border, borderColour);
    kx_compose(canvas, layer, shadow ? 6 : 0, shadow, rotation);
    kx_reflect(document.getElementById(id + '-canvas-reflex'), layer, edge);
  };
  kx_pictures[id] = state;
  kx_whenLoaded(main, state.draw);
  if (state.over) state.over.addEventListener('load', function () { if (state.hover) state.draw(); });
}

// The picture mirrored into the reflection's canvas, fading away from the edge it hangs from.
function kx_reflect(target, layer, edge) {
  if (!target || edge < 0) return;
  var ctx = kx_context(target);
  var w = layer.width, h = layer.height;
  ctx.save();
  ctx.translate(w, 0);
  ctx.scale(-1, 1);
  ctx.drawImage(layer.canvas, 0, 0, w, h);
  ctx.restore();
  // The reflection's block is turned so that the mirrored picture meets the picture's
  // lowest side; which side of its canvas that is follows from the edge.
  var from = [[0, 0, 0, h], [0, 0, w, 0], [0, h, 0, 0], [w, 0, 0, 0]][edge] || [0, h, 0, 0];
  var fade = ctx.createLinearGradient(from[0], from[1], from[2], from[3]);
  fade.addColorStop(0, 'rgba(0,0,0,0.5)');
  fade.addColorStop(1, 'rgba(0,0,0,0)');
  ctx.globalCompositeOperation = 'destination-in';
  ctx.fillStyle = fade;
  ctx.fillRect(0, 0, w, h);
  ctx.globalCompositeOperation = 'source-over';
}

function KX_over_img(id, over) {
  var state = kx_pictures[id];
  if (!state || !state.over) return;
  state.hover = !!over;
  state.draw();
}

// Plain picture roll-over: swaps the source and puts the original back.
function KX_over_img_html(image, url, over) {
  if (!image) return;
  if (over) {
    if (!image.hasAttribute('data-kx-src')) image.setAttribute('data-kx-src', image.getAttribute('src') || '');
    image.src = url;
  } else if (image.hasAttribute('data-kx-src')) {
    image.src = image.getAttribute('data-kx-src');
    image.removeAttribute('data-kx-src');
  }
}

function kx_loadScript(url) {
  var script = document.createElement('script');
  script.src = url;
  script.async = false;
  (document.head || document.documentElement).appendChild(script);
  return script;
}

// The search reader and the index of the page's language, loaded once the page has parsed.
function KX_declareSearchIndex(searchScript, indexScript) {
  kx_loadScript(indexScript);
  kx_loadScript(searchScript);
}

// Buttons: the shape filled with a colour or a "(url)" picture, the light and gloss of the
// 3-D look, the drop shadow; the hover look redraws the same canvas with another fill.
var kx_buttons = {};
function kx_buttonPath(ctx, shape, w, h, radius) {
  ctx.beginPath();
  if (shape === 1 || (shape === 3 && w <= h)) {
    ctx.ellipse(w / 2, h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
    ctx.closePath();
  } else if (shape === 2) {
    ctx.rect(0, 0, w, h);
  } else {
    kx_roundedRect(ctx, 0, 0, w, h, Math.max(0, radius || 0));
  }
}

function kx_drawButton(b, fill, glossColour, picture) {
  var canvas = document.getElementById(b.id);
  if (!canvas) return;
  var layer = kx_offscreen(canvas, b.w, b.h);
  var ctx = layer.ctx;
  kx_buttonPath(ctx, b.shape, b.w, b.h, b.radius);
  ctx.save();
  ctx.clip();
  if (picture) ctx.drawImage(picture, 0, 0, b.w, b.h);
  else if (!/^\(/.test(fill || '')) { ctx.fillStyle = fill || 'rgba(0,0,0,0)'; ctx.fillRect(0, 0, b.w, b.h); }
  var light = b.light, gloss = b.gloss, g;
  if (light) {
    g = ctx.createLinearGradient(0, light[1], 0, light[1] + light[3]);
    g.addColorStop(0, 'rgba(255,255,255,0.6)');
    g.addColorStop(1, 'rgba(255,255,255,0.05)');
    ctx.beginPath();
    kx_roundedRect(ctx, light[0], light[1], light[2], light[3], light[4]);
    ctx.fillStyle = g;
    ctx.fill();
  }
  if (gloss) {
    var colour = glossColour || gloss[5];
    g = ctx.createLinearGradient(0, gloss[1], 0, gloss[1] + gloss[3]);
    g.addColorStop(0, 'rgba(255,255,255,0)');
    g.addColorStop(1, colour);
    ctx.globalAlpha = 0.8;
    ctx.beginPath();
    kx_roundedRect(ctx, gloss[0], gloss[1], gloss[2], gloss[3], gloss[4]);
    ctx.fillStyle = g;
    ctx.fill();
  }
  ctx.restore();
  kx_compose(canvas, layer, b.shadow ? 6 : 0, b.shadow, b.rotation);
}

function kx_paintButton(b, fill, glossColour) {
  var match = /^\((.*)\)$/.exec(fill || '');
  kx_drawButton(b, fill, glossColour, null);
  if (!match) return;
  var picture = new Image();
  picture.addEventListener('load', function () {
    if (b.fill === fill) kx_drawButton(b, fill, glossColour, picture);
  });
  picture.src = match[1];
}

function kx_showLayer(id, shown) {
  var layer = document.getElementById(id);
  if (layer) layer.style.visibility = shown ? 'visible' : 'hidden';
}

function KX_but(id, shape, w, h, radius, fill, light, gloss, shadow, rotation) {
  var b = { id: id, shape: shape, w: w, h: h, radius: radius, normalFill: fill, fill: fill,
            light: light, gloss: gloss, shadow: shadow, rotation: rotation || 0 };
  kx_buttons[id] = b;
  kx_paintButton(b, fill, null);
}

function KX_but_over(id, fill, glossColour) {
  var b = kx_buttons[id];
  if (!b) return;
  b.fill = fill;
  kx_paintButton(b, fill, glossColour);
  if (document.getElementById(id + '-div1')) {
    kx_showLayer(id + '-div0', false);
    kx_showLayer(id + '-div1', true);
  }
}

function KX_but_out(id) {
  var b = kx_buttons[id];
  if (!b) return;
  b.fill = b.normalFill;
  kx_paintButton(b, b.normalFill, null);
  kx_showLayer(id + '-div1', false);
  kx_showLayer(id + '-div0', true);
}

// Site search field. The page calls these while it parses, before the search reader
// (kx_search.js) has loaded, so they live here and hand over to the reader once it is there.
function Kx_search_input(id, width, height) {
  var w = Math.max(0, width), h = Math.max(0, height);
  document.write('<input type="text" id="' + id + '" style="box-sizing:border-box;width:' + w + 'px;height:' + h
    + 'px;margin:0;vertical-align:top;">');
}

function KX_onSearch(inputId) {
  var input = document.getElementById(inputId);
  if (!input) return;
  var query = input.value;
  var show = function () {
    if (typeof KX_searchShowResults !== 'function' || typeof CONST_KX_SEARCH_INDEX === 'undefined') return false;
    KX_searchShowResults(inputId, query);
    return true;
  };
  if (show()) return;
  var tries = 0;
  var timer = setInterval(function () {
    if (show() || ++tries > 100) clearInterval(timer);
  }, 50);
}

function KX_addSearchHandler(blockId) {
  var input = document.getElementById(blockId + '-search-input');
  if (!input) return;
  input.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' || event.keyCode === 13) {
      event.preventDefault();
      KX_onSearch(input.id);
    }
  });
}
