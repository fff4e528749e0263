// Site search over the index of the page's language (CONST_KX_SEARCH_INDEX).

// Folds a word as the editor folds the words it stores: lower case, accents dropped. Query and
// index words both go through it, so that they meet in one form whatever their letters.
function KX_searchFold(text) {
  // Written as escapes so that the file reads the same in any page encoding.
  var folds = { e: '\u00e8\u00e9\u00ea\u00eb', a: '\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5', u: '\u00f9\u00fa\u00fb\u00fc', i: '\u00ec\u00ed\u00ef', c: '\u00e7', n: '\u00f0', o: '\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8' };
  var source = String(text);
  if (source.normalize) source = source.normalize('NFC');
  // A closing capital sigma lower-cases to the final form here, to the plain one in the editor.
  var lower = source.toLowerCase().replace(/\u03c2/g, '\u03c3');
  var out = '';
  for (var i = 0; i < lower.length; i++) {
    var ch = lower.charAt(i);
    for (var base in folds) {
      if (folds[base].indexOf(ch) >= 0) { ch = base; break; }
    }
    out += ch;
  }
  return out;
}

// The index writes every letter beyond ASCII as a character reference.
function kx_searchDecode(text) {
  return String(text || '').replace(/&#(\d+);/g, function (all, code) {
    var n = parseInt(code, 10);
    return n > 0 && n <= 0x10ffff ? String.fromCodePoint(n) : all;
  }).replace(/&(amp|lt|gt|quot);/g, function (all, name) {
    return { amp: '&', lt: '<', gt: '>', quot: '"' }[name];
  });
}

// The words of a query, split where the editor splits the texts it indexes.
function kx_searchWords(query) {
  var separators;
  try { separators = new RegExp('[^\\p{L}\\p{M}\\p{Nd}\\p{Pc}]+', 'u'); } catch (e) { separators = /[\s,;.:!?'"()\[\]{}]+/; }
  return KX_searchFold(query).split(separators).filter(function (w) { return w.length > 0; });
}

function kx_searchText(text) {
  return typeof kx_decodeEntities === 'function' ? kx_decodeEntities(text || '') : (text || '');
}

// The URL of a hit: an entry for every language opens the page in the visitor's language.
function kx_searchUrl(info, pages) {
  if (info.lng !== 'all') return info.url;
  var lang = typeof Translator !== 'undefined' ? Translator.m_lang : '';
  for (var i = 0; i < pages.length; i++) {
    if (pages[i].ref === info.ref && pages[i].lng === lang && lang) return pages[i].url;
  }
  var forFilename = typeof Translator !== 'undefined' ? Translator.m_lang_for_filename : '';
  return info.url.split('@lng@').join(forFilename ? '_' + forFilename : '');
}

// The title of a hit: its own, or for an entry of every language the title of its page.
function kx_searchTitle(info, pages) {
  var title = kx_searchText(info.title);
  if (title || info.lng !== 'all') return title;
  var lang = typeof Translator !== 'undefined' ? Translator.m_lang : '';
  var page = info.ref.split('@')[0];
  for (var i = 0; i < pages.length; i++) {
    var other = pages[i];
    if (other.ref === page && (other.lng === lang || other.lng === '') && other.title) return kx_searchText(other.title);
  }
  return '';
}

// Pages and items that hold the query's words, the best first: each hit's weights summed
// over the words, ties kept in index order. A page or item reached through several entries
// (its language and every language) is one hit.
function KX_searchLookup(query) {
  if (typeof CONST_KX_SEARCH_INDEX === 'undefined') return [];
  var words = kx_searchWords(query);
  var index = CONST_KX_SEARCH_INDEX.index;
  var pages = CONST_KX_SEARCH_INDEX.page_info;
  var scores = {};
  var order = [];
  for (var i = 0; i + 1 < index.length; i += 2) {
    if (words.indexOf(KX_searchFold(kx_searchDecode(index[i]))) < 0) continue;
    index[i + 1].split(',').forEach(function (reference) {
      var colon = reference.lastIndexOf(':');
      var key = colon < 0 ? reference : reference.substring(0, colon);
      var weight = colon < 0 ? 0 : (parseInt(reference.substring(colon + 1), 10) || 0);
      if (!(key in scores)) { scores[key] = 0; order.push(key); }
      scores[key] += weight;
    });
  }
  var hits = [];
  var byUrl = {};
  order.forEach(function (key, position) {
    var at = key.indexOf('@');
    var item = at < 0 ? '' : key.substring(at + 1);
    var head = at < 0 ? key : key.substring(0, at);
    var bar = head.indexOf('|');
    var page = bar < 0 ? head : head.substring(0, bar);
    var lang = bar < 0 ? '' : head.substring(bar + 1);
    var ref = item ? page + '@' + item : page;
    for (var p = 0; p < pages.length; p++) {
      var info = pages[p];
      if (info.ref !== ref || info.lng !== lang) continue;
      var url = kx_searchUrl(info, pages);
      var title = kx_searchTitle(info, pages);
      var same = byUrl[url];
      if (same) {
        same.weight += scores[key];
        if (!same.title) same.title = title;
        break;
      }
      var hit = {
        key: key, page: page, item: item, lng: lang, weight: scores[key], position: position,
        url: url, title: title, desc: kx_searchText(info.desc),
        img: info.img || '', type: info.type || ''
      };
      byUrl[url] = hit;
      hits.push(hit);
      break;
    }
  });
  hits.sort(function (a, b) { return b.weight - a.weight || a.position - b.position; });
  return hits;
}

// Lists the hits of a search field's query as links to their pages, under the field.
function KX_searchShowResults(inputId, query) {
  var input = document.getElementById(inputId);
  if (!input) return;
  var listId = inputId + '-results';
  var list = document.getElementById(listId);
  if (!list) {
    list = document.createElement('div');
    list.id = listId;
    list.style.cssText = 'position:absolute;left:0;top:100%;z-index:100000;background:#fff;border:1px solid #888;'
      + 'padding:4px;font:12px Arial,sans-serif;min-width:200px;text-align:left;';
    var table = input;
    while (table && table.tagName !== 'TABLE') table = table.parentNode;
    (table ? table.parentNode : document.body).appendChild(list);
  }
  while (list.firstChild) list.removeChild(list.firstChild);
  var title = document.createElement('div');
  title.style.fontWeight = 'bold';
  title.appendChild(document.createTextNode(typeof Translator !== 'undefined' ? Translator.tr('Search result') : 'Search result'));
  list.appendChild(title);
  KX_searchLookup(query).forEach(function (hit) {
    var row = document.createElement('div');
    var link = document.createElement('a');
    link.href = hit.url;
    link.appendChild(document.createTextNode(hit.title || hit.url));
    row.appendChild(link);
    list.appendChild(row);
  });
}
