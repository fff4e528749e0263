// Album script of the HTML version of generated pages: draws every photo album of the
// page (thumbnails, preview, comment, paging, slide show and full-page view) from its
// definition script and the image files of its folder.

if (typeof kx_global_photo_album === 'undefined') var kx_global_photo_album = {};
var kx_albums_pageLoaded = false;

// Starts loading the album's definition; it is drawn once both the definition has run
// and the page has loaded, in whichever order they come.
function KX_loadPhotoAlbum(id, folder, rect, stamp) {
  var album = { id: id, folder: folder, rect: rect, stamp: stamp, defined: false, drawn: false };
  kx_global_photo_album[id] = album;
  var lang = (typeof Translator !== 'undefined' && Translator.m_lang_for_filename) ? '_' + Translator.m_lang_for_filename : '';
  var script = kx_loadScript(folder + '/photo-album-definition' + lang + '.js?' + stamp);
  script.addEventListener('load', function () {
    album.defined = true;
    kx_albumDrawWhenReady(album);
  });
  // A missing definition leaves the block empty.
  script.addEventListener('error', function () {});
  return album;
}

function KX_loadPhotoAlbums() {
  kx_albums_pageLoaded = true;
  for (var id in kx_global_photo_album)
    if (kx_global_photo_album[id] && kx_global_photo_album[id].id === id) kx_albumDrawWhenReady(kx_global_photo_album[id]);
}

function kx_albumDrawWhenReady(album) {
  if (!album.defined || !kx_albums_pageLoaded || album.drawn) return;
  if (!album.layout || !album.def || !album.def.length) return;
  var main = document.getElementById('photo-album-main-' + album.id);
  if (!main) return;
  album.drawn = true;
  kx_albumStart(album, main);
}

// ---- Zones ----

// A zone length text: "12", "50%", "50%(0|300)" (limits act only above 0).
function kx_albumDimension(text) {
  var s = String(text), d = { value: 0, percent: false, min: -1, max: -1 };
  var open = s.indexOf('(');
  var number = s;
  if (open >= 0) {
    number = s.substring(0, open);
    var inner = s.substring(open + 1), close = inner.indexOf(')');
    if (close >= 0) {
      var limits = inner.substring(0, close).split('|');
      if (limits.length === 2) {
        d.min = parseInt(limits[0], 10) || 0;
        d.max = parseInt(limits[1], 10) || 0;
      }
    }
  }
  var p = number.indexOf('%');
  if (p >= 0) {
    d.percent = true;
    number = number.substring(0, p);
  }
  d.value = parseFloat(number) || 0;
  return d;
}

function kx_albumResolve(d, reference) {
  var length = d.percent ? reference * d.value / 100 : d.value;
  if (d.min > 0 && length < d.min) length = d.min;
  if (d.max > 0 && length > d.max) length = d.max;
  return length;
}

function kx_albumRound(v) { return Math.floor(v + 0.5); }

// The zone's pixel rectangle inside the container, as the editor places it.
function kx_albumZoneRect(zone, left, top, width, height) {
  var x = kx_albumDimension(zone.x), y = kx_albumDimension(zone.y);
  var lx = kx_albumDimension(zone.lx), ly = kx_albumDimension(zone.ly);
  var align = Number(zone.align);
  var inGrid = align >= 0 && align <= 8;
  var column = inGrid ? align % 3 : -1, row = inGrid ? Math.floor(align / 3) : -1;
  var w = kx_albumResolve(lx, width), h = kx_albumResolve(ly, height);
  var l = left, t = top;
  if (!x.percent) {
    if (lx.percent) {
      if (column === 0) w = kx_albumResolve(lx, Math.trunc(width - kx_albumResolve(x, width)));
      else if (column === 2) w = kx_albumResolve(lx, Math.trunc(width + kx_albumResolve(x, width)));
    }
    if (column === 1) l += Math.trunc(width / 2) - 0.5 * w;
    else if (column === 2) l += width - w;
  }
  if (!y.percent) {
    if (ly.percent) {
      if (row === 0) h = kx_albumResolve(ly, Math.trunc(height - kx_albumResolve(y, height)));
      else if (row === 2) h = kx_albumResolve(ly, Math.trunc(height + kx_albumResolve(y, height)));
    }
    if (row === 1) t += Math.trunc(height / 2) - 0.5 * h;
    else if (row === 2) t += height - h;
  }
  var rx = l + kx_albumResolve(x, width), ry = t + kx_albumResolve(y, height);
  return { x: kx_albumRound(rx), y: kx_albumRound(ry), w: kx_albumRound(w), h: kx_albumRound(h) };
}

// ---- Drawing ----

var KX_ALBUM_BAR = 35, KX_ALBUM_BUTTON = 25, KX_ALBUM_COMMENT = 26;

function kx_albumDiv(parent, r, css) {
  var div = document.createElement('div');
  div.style.cssText = 'position:absolute;overflow:hidden;left:' + r.x + 'px;top:' + r.y + 'px;width:' + r.w +
    'px;height:' + r.h + 'px;' + (css || '');
  parent.appendChild(div);
  return div;
}

// A rounded panel drawn on a canvas behind the zone's content.
function kx_albumPanel(parent, r, fill, border, shadow) {
  var canvas = document.createElement('canvas');
  var margin = shadow ? 4 : 0;
  canvas.width = r.w + margin;
  canvas.height = r.h + margin;
  canvas.style.cssText = 'position:absolute;left:' + r.x + 'px;top:' + r.y + 'px;';
  var ctx = canvas.getContext('2d');
  if (shadow) {
    ctx.shadowColor = 'rgba(50,50,50,0.7)';
    ctx.shadowBlur = 3;
    ctx.shadowOffsetX = 2;
    ctx.shadowOffsetY = 2;
  }
  ctx.beginPath();
  kx_roundedRect(ctx, 0.5, 0.5, r.w - 1, r.h - 1, 5);
  ctx.fillStyle = fill || 'rgba(0,0,0,0)';
  ctx.fill();
  ctx.shadowColor = 'rgba(0,0,0,0)';
  if (border) {
    ctx.strokeStyle = border;
    ctx.lineWidth = 1;
    ctx.stroke();
  }
  parent.appendChild(canvas);
  return canvas;
}

function kx_albumSymbol(ctx, symbol, colour) {
  ctx.fillStyle = colour;
  ctx.beginPath();
  if (symbol === 'left') { ctx.moveTo(16, 6); ctx.lineTo(8, 12.5); ctx.lineTo(16, 19); }
  else if (symbol === 'right') { ctx.moveTo(9, 6); ctx.lineTo(17, 12.5); ctx.lineTo(9, 19); }
  else if (symbol === 'up') { ctx.moveTo(6, 16); ctx.lineTo(12.5, 8); ctx.lineTo(19, 16); }
  else if (symbol === 'down') { ctx.moveTo(6, 9); ctx.lineTo(12.5, 17); ctx.lineTo(19, 9); }
  else if (symbol === 'play') { ctx.moveTo(8, 6); ctx.lineTo(19, 12.5); ctx.lineTo(8, 19); }
  else if (symbol === 'stop') { ctx.rect(7, 7, 11, 11); }
  else if (symbol === 'full') { ctx.rect(6, 6, 13, 13); ctx.rect(9, 9, 7, 7); }
  else if (symbol === 'close') { ctx.moveTo(6, 8); ctx.lineTo(8, 6); ctx.lineTo(19, 17); ctx.lineTo(17, 19); ctx.closePath();
    ctx.moveTo(17, 6); ctx.lineTo(19, 8); ctx.lineTo(8, 19); ctx.lineTo(6, 17); }
  ctx.closePath();
  ctx.fill('evenodd');
}

function kx_albumButton(parent, x, y, symbol, s, action) {
  var canvas = document.createElement('canvas');
  canvas.width = KX_ALBUM_BUTTON;
  canvas.height = KX_ALBUM_BUTTON;
  canvas.className = 'kx-album-button kx-album-' + symbol;
  canvas.style.cssText = 'position:absolute;cursor:pointer;left:' + x + 'px;top:' + y + 'px;';
  var paint = function (colour) {
    var ctx = canvas.getContext('2d');
    ctx.clearRect(0, 0, KX_ALBUM_BUTTON, KX_ALBUM_BUTTON);
    if (s && s.toolbar_shadow) { ctx.shadowColor = 'rgba(0,0,0,0.5)'; ctx.shadowOffsetX = 1; ctx.shadowOffsetY = 1; }
    kx_albumSymbol(ctx, canvas.kx_symbol, colour);
  };
  canvas.kx_symbol = symbol;
  canvas.kx_paint = function () { paint(s ? s.toolbar_but_col1 : '#ffffff'); };
  canvas.addEventListener('mouseover', function () { paint(s ? s.toolbar_but_col2 : '#bbbbbb'); });
  canvas.addEventListener('mouseout', canvas.kx_paint);
  canvas.addEventListener('click', function (e) { e.stopPropagation(); action(); });
  canvas.kx_paint();
  parent.appendChild(canvas);
  return canvas;
}

// One view of an album (in the page or full page): its selector, preview and comment.
function kx_albumView(album, parent, box, selectorDef, previewDef, fullPage) {
  var view = { album: album, thumbs: [], page: 0, perPage: 1, selector: null, preview: null };
  var layout = album.layout;
  if (previewDef) {
    var pr = kx_albumZoneRect(previewDef.rect, 0, 0, box.w, box.h);
    // The frame fills the zone as on the canvas: its shadow falls outside the zone, which must
    // not clip it.
    var zone = kx_albumDiv(parent, pr, 'overflow:visible;');
    zone.className = 'kx-album-preview';
    var imageBox = { x: 0, y: 0, w: pr.w, h: pr.h };
    if (layout.disp_comment) {
      var comment = kx_albumDiv(zone, { x: 0, y: 0, w: pr.w, h: KX_ALBUM_COMMENT },
        'font:13px Arial,sans-serif;color:#222;background:rgba(255,255,255,0.85);text-align:center;' +
        'line-height:' + KX_ALBUM_COMMENT + 'px;white-space:nowrap;text-overflow:ellipsis;');
      comment.className = 'kx-album-comment';
      view.comment = comment;
      imageBox = { x: 0, y: KX_ALBUM_COMMENT + 3, w: pr.w, h: Math.max(1, pr.h - KX_ALBUM_COMMENT - 3) };
    }
    var border = Number(previewDef.border_size) || 0;
    var frame = document.createElement('div');
    frame.className = 'kx-album-frame';
    frame.style.cssText = 'position:absolute;box-sizing:content-box;border:' + border + 'px solid ' + previewDef.border_col + ';' +
      (previewDef.shadow ? 'box-shadow:2px 2px 4px rgba(50,50,50,0.7);' : '');
    var img = document.createElement('img');
    img.className = 'kx-album-photo';
    img.style.cssText = 'display:block;width:100%;height:100%;';
    frame.appendChild(img);
    zone.appendChild(frame);
    view.preview = { zone: zone, frame: frame, img: img, box: imageBox, border: border };
    img.addEventListener('click', function () {
      var entry = album.def[album.current];
      if (entry && entry.url) window.open(entry.url, fullPage ? '_self' : '_blank');
    });
  } else if (layout.disp_comment) {
    view.comment = kx_albumDiv(parent, { x: 0, y: box.h - KX_ALBUM_COMMENT, w: box.w, h: KX_ALBUM_COMMENT },
      'font:13px Arial,sans-serif;color:#222;text-align:center;line-height:' + KX_ALBUM_COMMENT + 'px;');
    view.comment.className = 'kx-album-comment';
  }
  if (selectorDef) kx_albumSelector(view, parent, box, selectorDef, fullPage);
  return view;
}

function kx_albumSelector(view, parent, box, s, fullPage) {
  var album = view.album, layout = album.layout;
  var r = kx_albumZoneRect(s.rect, 0, 0, box.w, box.h);
  var zone = kx_albumDiv(parent, r, '');
  zone.className = 'kx-album-selector';
  kx_albumPanel(zone, { x: 0, y: 0, w: r.w, h: r.h }, s.bg_col, s.bg_border_col, s.bg_shadow);
  // The button bar takes a strip on the side it is set on.
  var side = Number(s.nav_but_orient), area = { x: 0, y: 0, w: r.w, h: r.h };
  if (side === 1) { area.y += KX_ALBUM_BAR; area.h -= KX_ALBUM_BAR; }
  else if (side === 7) { area.h -= KX_ALBUM_BAR; }
  else if (side === 3) { area.x += KX_ALBUM_BAR; area.w -= KX_ALBUM_BAR; }
  else if (side === 5) { area.w -= KX_ALBUM_BAR; }
  var symbols = s.nav_has_horz_flow ? ['left', 'right'] : ['up', 'down'];
  if (layout.has_full_page_config || layout.plugin_fullscreen_url) symbols.push('full');
  if (layout.diaporama) symbols.push('play');
  var horizontalBar = side !== 3 && side !== 5;
  var length = KX_ALBUM_BUTTON * symbols.length;
  var bar = horizontalBar
    ? { x: area.x + Math.trunc((area.w - length) / 2), w: length, h: KX_ALBUM_BUTTON,
        y: side === 7 ? area.y + area.h + 5 : 5 }
    : { y: area.y + Math.trunc((area.h - length) / 2), h: length, w: KX_ALBUM_BUTTON,
        x: side === 5 ? area.x + area.w + 5 : 5 };
  var barDiv = kx_albumDiv(zone, bar, 'overflow:visible;border:1px solid ' + s.toolbar_border_col + ';border-radius:4px;box-sizing:border-box;' +
    'background:linear-gradient(' + (horizontalBar ? 'to bottom' : 'to right') + ',' + s.toolbar_bg_col1 + ',' + s.toolbar_bg_col2 + ' 50%);');
  barDiv.className = 'kx-album-bar';
  symbols.forEach(function (symbol, i) {
    var action = {
      left: function () { kx_albumPage(view, view.page - 1); }, up: function () { kx_albumPage(view, view.page - 1); },
      right: function () { kx_albumPage(view, view.page + 1); }, down: function () { kx_albumPage(view, view.page + 1); },
      full: function () { kx_albumFullPage(album); },
      play: function () { kx_albumPlay(album, !album.timer); }
    }[symbol];
    var button = kx_albumButton(barDiv, horizontalBar ? i * KX_ALBUM_BUTTON - 1 : -1, horizontalBar ? -1 : i * KX_ALBUM_BUTTON - 1,
      symbol, s, action);
    if (symbol === 'play') view.playButton = button;
  });

  var size = s.th_size.percent ? Math.min(area.w, area.h) * s.th_size.size / 100 : s.th_size.size;
  var step = size + size * (Number(s.th_spacing) || 0) / 100;
  var columns = Math.max(1, Math.floor(area.w / step)), rows = Math.max(1, Math.floor(area.h / step));
  if (s.nav_has_horz_flow) view.perPage = columns * rows;
  else view.perPage = columns * rows;
  var cell = Math.floor(size);
  var left = area.x + Math.floor((area.w - columns * step) / 2 + (step - cell) / 2);
  var top = area.y + Math.floor((area.h - rows * step) / 2 + (step - cell) / 2);
  var cells = kx_albumDiv(zone, area, '');
  cells.className = 'kx-album-thumbs';
  view.selector = { zone: zone, cells: cells, columns: columns, rows: rows, step: step, cell: cell,
    left: left - area.x, top: top - area.y, def: s };
  kx_albumPage(view, 0);
}

// Shows page p of the thumbnails (kept within the album's pages).
function kx_albumPage(view, p) {
  var album = view.album, sel = view.selector;
  if (!sel) return;
  var pages = Math.max(1, Math.ceil(album.def.length / view.perPage));
  p = Math.max(0, Math.min(pages - 1, p));
  view.page = p;
  sel.cells.innerHTML = '';
  view.thumbs = [];
  for (var k = 0; k < view.perPage; ++k) {
    var index = p * view.perPage + k;
    if (index >= album.def.length) break;
    var c = sel.def.nav_has_horz_flow ? { col: k % sel.columns, row: Math.floor(k / sel.columns) }
      : { row: k % sel.rows, col: Math.floor(k / sel.rows) };
    var entry = album.def[index];
    var thumb = document.createElement('img');
    thumb.className = 'kx-album-thumb';
    thumb.src = kx_albumFileUrl(album, 'th_' + entry.th, entry.mod_th);
    thumb.title = kx_decodeEntities(String(entry.tooltip || ''));
    thumb.style.cssText = 'position:absolute;cursor:pointer;box-sizing:border-box;object-fit:cover;left:' +
      (sel.left + c.col * sel.step) + 'px;top:' + (sel.top + c.row * sel.step) + 'px;width:' + sel.cell + 'px;height:' +
      sel.cell + 'px;border:' + (index === album.current ? '3px solid ' + sel.def.selector_selection_color
        : '1px solid ' + sel.def.selector_img_border_color) + ';';
    thumb.kx_index = index;
    thumb.addEventListener('click', function () { kx_albumShow(album, this.kx_index); });
    sel.cells.appendChild(thumb);
    view.thumbs.push(thumb);
  }
}

// The address of a file of the album's folder: its name may hold "#", "?" or blanks.
function kx_albumFileUrl(album, name, stamp) {
  return album.folder + '/' + encodeURIComponent(String(name)) + '?' + encodeURIComponent(String(stamp || ''));
}

function kx_albumViews(album) {
  return album.fullView ? [album.view, album.fullView] : [album.view];
}

// Shows photo i in the preview and comment, and keeps its thumbnail's page in sight.
function kx_albumShow(album, i) {
  if (!album.def.length) return;
  album.current = ((i % album.def.length) + album.def.length) % album.def.length;
  var entry = album.def[album.current];
  kx_albumViews(album).forEach(function (view) {
    if (view.preview) {
      var pv = view.preview, box = pv.box, b = pv.border;
      var w = entry.size.w, h = entry.size.h;
      var scale = Math.min((box.w - 2 * b) / w, (box.h - 2 * b) / h);
      w = Math.max(1, Math.round(w * scale));
      h = Math.max(1, Math.round(h * scale));
      pv.frame.style.left = (box.x + Math.floor((box.w - w - 2 * b) / 2)) + 'px';
      pv.frame.style.top = (box.y + Math.floor((box.h - h - 2 * b) / 2)) + 'px';
      pv.frame.style.width = w + 'px';
      pv.frame.style.height = h + 'px';
      pv.img.src = kx_albumFileUrl(album, entry.fn, entry.mod);
      pv.img.style.cursor = entry.url ? 'pointer' : 'default';
    }
    if (view.comment) {
      var text = kx_decodeEntities(String(entry.comment || '').replace(/<br>/g, ' '));
      var prefix = [];
      if (album.layout.disp_comment_img_number) prefix.push((album.current + 1) + '/' + album.def.length);
      if (album.layout.disp_comment_img_fn) prefix.push(entry.fn);
      view.comment.textContent = (prefix.length ? prefix.join(' ') + (text ? ' - ' : '') : '') + text;
    }
    if (view.selector) {
      var page = Math.floor(album.current / view.perPage);
      kx_albumPage(view, page);
    }
  });
}

// ---- Slide show ----

function kx_albumPlay(album, on) {
  if (album.timer) clearInterval(album.timer);
  album.timer = null;
  var d = album.layout.diaporama;
  if (on && d) {
    album.timer = setInterval(function () {
      var next = album.current + 1;
      if (d.random && album.def.length > 1) {
        next = Math.floor(Math.random() * (album.def.length - 1));
        if (next >= album.current) ++next;
      }
      kx_albumShow(album, next);
    }, Math.max(1, Number(d.time) || 3) * 1000);
  }
  kx_albumViews(album).forEach(function (view) {
    if (view.playButton) {
      view.playButton.kx_symbol = album.timer ? 'stop' : 'play';
      view.playButton.className = 'kx-album-button kx-album-' + view.playButton.kx_symbol;
      view.playButton.kx_paint();
    }
  });
}

// ---- Full page ----

function kx_albumFullPage(album) {
  var layout = album.layout;
  if (layout.plugin_fullscreen_url) {
    window.open(layout.plugin_fullscreen_url, '_blank');
    return;
  }
  if (!layout.has_full_page_config || album.overlay) return;
  var overlay = document.createElement('div');
  overlay.className = 'kx-album-fullpage';
  var g = layout.bg_fullpage_grad || {};
  var css = 'position:fixed;left:0;top:0;width:100%;height:100%;z-index:60000;overflow:hidden;';
  if (g.has_gradient) {
    var angle = Math.atan2(g.pt2.x - g.pt1.x, -(g.pt2.y - g.pt1.y)) * 180 / Math.PI;
    css += 'background:linear-gradient(' + angle + 'deg,' + g.col1 + ',' + g.col2 + ');';
  } else if (g.col1) {
    css += 'background-color:' + g.col1 + ';';
  }
  if (layout.bg_fullpage_img) {
    css += 'background-image:url("' + layout.bg_fullpage_img + '");' +
      (Number(layout.bg_fullpage_img_type) === 0 ? 'background-repeat:repeat;' : 'background-size:100% 100%;background-repeat:no-repeat;');
  }
  overlay.style.cssText = css;
  document.body.appendChild(overlay);
  album.overlay = overlay;
  var box = { x: 0, y: 0, w: overlay.clientWidth || window.innerWidth, h: overlay.clientHeight || window.innerHeight };
  album.fullView = kx_albumView(album, overlay, box, layout.selector_fullpage, layout.preview_fullpage, true);
  kx_albumButton(overlay, box.w - KX_ALBUM_BUTTON - 8, 8, 'close', null, function () { kx_albumCloseFullPage(album); });
  kx_albumShow(album, album.current);
}

function kx_albumCloseFullPage(album) {
  if (!album.overlay) return;
  album.overlay.parentNode.removeChild(album.overlay);
  album.overlay = null;
  album.fullView = null;
  if (album.timer) kx_albumPlay(album, true);
}

// ---- Start ----

function kx_albumStart(album, main) {
  var r = album.rect;
  // The block is written at the shadow margin; the album lies at the inner rectangle.
  main.style.left = ((parseFloat(main.style.left) || 0) + r.x) + 'px';
  main.style.top = ((parseFloat(main.style.top) || 0) + r.y) + 'px';
  main.style.width = r.w + 'px';
  main.style.height = r.h + 'px';
  album.main = main;
  album.current = 0;
  album.view = kx_albumView(album, main, { x: 0, y: 0, w: r.w, h: r.h }, album.layout.selector, album.layout.preview, false);
  kx_albumShow(album, 0);
  var d = album.layout.diaporama;
  if (d && d.startup) kx_albumPlay(album, true);
}

function Rect(x, y, w, h) {
  this.x = x;
  this.y = y;
  this.w = w;
  this.h = h;
}
