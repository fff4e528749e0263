// Menu script of generated pages: paints the bar of a dynamic menu and opens its
// sub-menus under the pointer. Uses the canvas and fill helpers of the core script.

var kx_menus = {};
var kx_menuOpen = { id: null, cell: null, panels: [], timer: null };
var kx_menuCloseDelay = 400;

// Paints the bar into the menu's canvas and keeps the declaration for the sub-menus.
function KX_declare_menu(id, look) {
  kx_menus[id] = look;
  var canvas = document.getElementById(id);
  if (!canvas) return;
  var w = look.root_lx, h = look.root_ly, border = look.root_border, corner = look.root_corner;
  var ctx = kx_context(canvas);
  ctx.beginPath();
  kx_roundedRect(ctx, border, border, w - 2 * border, h - 2 * border, corner);
  ctx.fillStyle = kx_fillStyle(ctx, look.root_bg);
  ctx.fill();
  var sizes = look.root_sizes, offset = 0;
  ctx.fillStyle = look.root_col_separator;
  for (var i = 0; i < sizes.length; i++) {
    offset += sizes[i];
    if (i == sizes.length - 1 && !look.root_extend) break;
    if (look.root_vertical) ctx.fillRect(border, offset - 1, w - 2 * border, 1);
    else ctx.fillRect(offset - 1, border, 1, h - 2 * border);
  }
  if (look.root_extend) {
    // A small arrow marks the cell that opens the roots that did not fit.
    var cx = look.root_vertical ? w / 2 : (offset + w) / 2;
    var cy = look.root_vertical ? offset + Math.min(h - offset, sizes.length ? sizes[0] : h) / 2 : h / 2;
    ctx.beginPath();
    ctx.moveTo(cx - 4, cy - 2);
    ctx.lineTo(cx + 4, cy - 2);
    ctx.lineTo(cx, cy + 3);
    ctx.closePath();
    ctx.fillStyle = look.root_col_text;
    ctx.fill();
  }
  kx_borderRing(ctx, w, h, corner, border, look.root_col_border);
}

function kx_menuContainer() {
  var container = document.getElementById('dynmenu-container');
  if (!container) {
    container = document.createElement('div');
    container.id = 'dynmenu-container';
    container.style.cssText = 'position:absolute;left:0px;top:0px;z-index:51000;';
    document.body.appendChild(container);
  }
  return container;
}

function kx_menuCancelClose() {
  if (kx_menuOpen.timer !== null) clearTimeout(kx_menuOpen.timer);
  kx_menuOpen.timer = null;
}

function kx_menuScheduleClose() {
  kx_menuCancelClose();
  kx_menuOpen.timer = setTimeout(function () {
    kx_menuOpen.timer = null;
    kx_menuCloseAll();
  }, kx_menuCloseDelay);
}

// Closes the panels from that depth on.
function kx_menuClosePanels(depth) {
  while (kx_menuOpen.panels.length > depth) {
    var panel = kx_menuOpen.panels.pop();
    if (panel.parentNode) panel.parentNode.removeChild(panel);
  }
}

// A root cell's text elements: the cell and its link.
function kx_menuCellParts(cell) {
  var parts = [cell];
  var links = cell.getElementsByTagName('a');
  for (var i = 0; i < links.length; i++) parts.push(links[i]);
  return parts;
}

function kx_menuHighlightCell(cell, look) {
  if (kx_menuOpen.cell === cell) return;
  kx_menuRestoreCell();
  kx_menuOpen.cell = cell;
  var parts = kx_menuCellParts(cell);
  cell.kx_saved = parts.map(function (e) {
    return [e, e.style.color, e.style.backgroundColor, e.style.textDecoration];
  });
  cell.style.backgroundColor = look.root_col_bg_over;
  parts.forEach(function (e) {
    e.style.color = look.root_col_text_over;
    e.style.textDecoration = look.root_text_u_over ? 'underline' : 'none';
  });
}

function kx_menuRestoreCell() {
  var cell = kx_menuOpen.cell;
  kx_menuOpen.cell = null;
  if (!cell || !cell.kx_saved) return;
  cell.kx_saved.forEach(function (s) {
    s[0].style.color = s[1];
    s[0].style.backgroundColor = s[2];
    s[0].style.textDecoration = s[3];
  });
  cell.kx_saved = null;
}

function kx_menuCloseAll() {
  kx_menuCancelClose();
  kx_menuClosePanels(0);
  kx_menuRestoreCell();
  kx_menuOpen.id = null;
}

// The CSS background of a panel from the declaration's background object.
function kx_menuBackground(bg, width, height) {
  if (!bg) return 'transparent';
  if (!bg.has_gradient) return bg.col1;
  var dx = (bg.pt2.x - bg.pt1.x) * width / 100, dy = (bg.pt2.y - bg.pt1.y) * height / 100;
  var angle = Math.atan2(dx, -dy) * 180 / Math.PI;
  return 'linear-gradient(' + angle + 'deg,' + bg.col1 + ',' + bg.col2 + ')';
}

function kx_menuRowStyle(row, look, over) {
  row.style.backgroundColor = over ? look.sub_col_bg_over : 'transparent';
  row.style.color = over ? look.sub_col_text_over : look.sub_col_text;
  var underline = over ? look.sub_text_u_over : look.sub_text_u;
  row.kx_label.style.textDecoration = underline ? 'underline' : 'none';
}

// One panel: a row per item of the list ([[label, url, target, width], sub-items?] each).
function kx_menuOpenPanel(look, items, width, x, y, depth) {
  kx_menuClosePanels(depth);
  var panel = document.createElement('div');
  panel.className = 'kx-dynmenu-panel';
  var height = items.length * look.sub_menu_height;
  var shadow = look.sub_menu_shadow ? 'box-shadow:3px 3px 4px rgba(50,50,50,0.6);' : '';
  panel.style.cssText = 'position:absolute;left:' + x + 'px;top:' + y + 'px;' +
    'min-width:' + Math.max(width, 60) + 'px;' +
    'border:1px solid ' + look.sub_col_border + ';border-radius:' + look.sub_menu_corner + 'px;' +
    'overflow:hidden;' + shadow;
  panel.style.background = kx_menuBackground(look.sub_col_bg, Math.max(width, 60), height);
  panel.addEventListener('mouseenter', kx_menuCancelClose);
  panel.addEventListener('mouseleave', kx_menuScheduleClose);
  var rows = [];
  items.forEach(function (entry) {
    var head = entry[0], childs = entry.length > 1 ? entry[1] : null;
    var row = document.createElement(head[1] ? 'a' : 'div');
    if (head[1]) {
      row.href = head[1];
      if (head[2]) row.target = head[2];
    }
    row.className = 'kx-dynmenu-row';
    row.style.cssText = look.sub_style_text + 'display:block;position:relative;box-sizing:border-box;' +
      'white-space:nowrap;overflow:hidden;cursor:pointer;text-decoration:none;padding:0 ' + (childs ? 20 : 3) + 'px 0 3px;' +
      'height:' + look.sub_menu_height + 'px;line-height:' + look.sub_menu_height + 'px;' +
      'text-align:' + look.sub_align_text + ';';
    var label = document.createElement('span');
    label.className = 'kx-dynmenu-label';
    label.textContent = head[0];
    row.appendChild(label);
    row.kx_label = label;
    if (childs) {
      var arrow = document.createElement('span');
      arrow.className = 'kx-dynmenu-arrow';
      arrow.textContent = '\u25b8';
      arrow.style.cssText = 'position:absolute;right:5px;top:0px;text-decoration:none;';
      row.appendChild(arrow);
    }
    kx_menuRowStyle(row, look, false);
    row.addEventListener('mouseenter', function () {
      kx_menuCancelClose();
      rows.forEach(function (other) { kx_menuRowStyle(other, look, other === row); });
      if (!childs) { kx_menuClosePanels(depth + 1); return; }
      if (row.kx_sub && kx_menuOpen.panels[depth + 1] === row.kx_sub) return;
      var subWidth = 0;
      childs.forEach(function (c) { subWidth = Math.max(subWidth, c[0][3]); });
      row.kx_sub = kx_menuOpenPanel(look, childs, head[3] || subWidth, x + panel.offsetWidth - 1,
                                    y + row.offsetTop, depth + 1);
    });
    rows.push(row);
    panel.appendChild(row);
  });
  kx_menuContainer().appendChild(panel);
  kx_menuOpen.panels.push(panel);
  return panel;
}

// A root cell with sub-items: items are the sub-items' arrays followed by the panel width;
// the anchor is the panel's top left corner in page coordinates.
function KX_dynmenu_onmouseover(cell, id, items, anchor) {
  var look = kx_menus[id];
  kx_menuCancelClose();
  if (!look) return;
  if (kx_menuOpen.cell === cell && kx_menuOpen.panels.length > 0) return;
  kx_menuCloseAll();
  kx_menuHighlightCell(cell, look);
  kx_menuOpen.id = id;
  var list = items.slice(0, items.length - 1), width = items[items.length - 1];
  if (list.length > 0) kx_menuOpenPanel(look, list, width, anchor.x, anchor.y, 0);
}

// A root cell without sub-items.
function KX_dynmenu_onmouseover_off(cell, id) {
  kx_menuCloseAll();
  var look = kx_menus[id];
  if (look) kx_menuHighlightCell(cell, look);
  kx_menuOpen.id = id;
}

function KX_dynmenu_onmouseout(cell) {
  kx_menuScheduleClose();
}
