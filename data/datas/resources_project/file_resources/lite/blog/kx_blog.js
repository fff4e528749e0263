// Blogs carried by text components: each declared blog gets, on its button, a small panel that
// lists its newest comments (oldest first, older ones a page at a time) and lets a visitor add
// one. The comments live on the site, behind kx_dyn_blog.php; whatever comes back from there is
// put into the page as text only. The page itself only asks for the number of comments.

var KX_blogs = {};
var KX_BLOG_SCRIPT = 'kx_dyn_blog.php';
var KX_BLOG_PAGE = 20;
// Pages ask for the refresh before or after they declare their blogs: once it was asked for,
// a blog declared later loads its comments at once.
var kx_blogRefreshWanted = false;

// What the blog script refused, in the reader's language: its reasons are words for the program.
function kx_blogRefusal(reply) {
  var keys = {'too many comments, try again later': 'Error:Too many messages', 'blog full': 'Error:Blog full',
    'invalid comment': 'Error:Server refused the message', 'invalid address': 'Error:Server refused the address'};
  var error = reply && reply.error ? String(reply.error) : '';
  if (!error || /^comments (unavailable|not saved)$/.test(error)) return kx_blogTr('Error:Server connexion');
  return kx_blogTr(keys.hasOwnProperty(error) ? keys[error] : 'Error:Blog refused the comment');
}

function kx_blogTr(key) {
  // Browsers may have a Translator of their own: only the site's one has tr().
  return typeof Translator !== 'undefined' && typeof Translator.tr === 'function' ? Translator.tr(key) : key;
}

function KX_blog_declare(blogId, layerId, formHasUrl) {
  var previous = KX_blogs[layerId];
  KX_blogs[layerId] = {
    id: String(blogId), layer: String(layerId), hasUrl: !!formHasUrl,
    comments: previous ? previous.comments : [], total: previous ? previous.total : 0,
    more: previous ? previous.more : false, panel: previous ? previous.panel : null, loads: 0
  };
  if (kx_blogRefreshWanted) kx_blogLoad(KX_blogs[layerId]);
}

function KX_refreshBlogs() {
  kx_blogRefreshWanted = true;
  for (var layer in KX_blogs)
    if (Object.prototype.hasOwnProperty.call(KX_blogs, layer)) kx_blogLoad(KX_blogs[layer]);
}

function KX_blog(layerId) {
  var blog = KX_blogs[layerId];
  if (!blog) return;
  if (blog.panel) {
    kx_blogClose(blog);
    return;
  }
  blog.panel = kx_blogPanel(blog);
  kx_blogShow(blog, true);
  kx_blogLoad(blog);
}

function kx_blogClose(blog) {
  if (blog.panel && blog.panel.root.parentNode) blog.panel.root.parentNode.removeChild(blog.panel.root);
  blog.panel = null;
}

// The reply's comments as plain records; null when the reply is not a blog answer.
function kx_blogParse(xml) {
  if (!xml || !xml.documentElement || xml.documentElement.nodeName !== 'is_blogslike') return null;
  var root = xml.documentElement, result = {ok: false, error: '', comments: [], total: -1, more: false};
  var field = function (parent, name) {
    for (var n = parent.firstChild; n; n = n.nextSibling)
      if (n.nodeType === 1 && n.nodeName === name) return n;
    return null;
  };
  var value = function (parent, name) {
    var e = field(parent, name);
    return e ? (e.getAttribute('val') || '') : '';
  };
  var status = value(root, 'result_operation');
  result.ok = status === '1' || status === 'true';
  result.error = value(root, 'error');
  if (field(root, 'total')) result.total = parseInt(value(root, 'total'), 10) || 0;
  result.more = value(root, 'more') === '1';
  var list = field(root, 'comments');
  if (list) {
    for (var c = list.firstChild; c; c = c.nextSibling) {
      if (c.nodeType !== 1) continue;
      result.comments.push({id: parseInt(value(c, 'id_comment'), 10) || 0, blog: value(c, 'id_article'),
                            author: value(c, 'author'), url: value(c, 'url'), text: value(c, 'comment'),
                            created: value(c, 'created')});
    }
  }
  result.comments.sort(function (a, b) { return a.id - b.id; });
  return result;
}

function kx_blogRequest(method, query, body, then) {
  var request = new XMLHttpRequest();
  request.open(method, KX_BLOG_SCRIPT + '?' + query, true);
  if (body !== null) request.setRequestHeader('Content-Type', 'application/x-www-form-urlencoded');
  request.onreadystatechange = function () {
    if (request.readyState !== 4) return;
    var reply = null;
    if (request.status === 200) {
      var xml = request.responseXML;
      if (!xml && request.responseText) xml = new DOMParser().parseFromString(request.responseText, 'text/xml');
      reply = kx_blogParse(xml);
    } else if (request.status === 501 && (request.responseText || '').indexOf('KX_PREVIEW_NEEDS_PUBLISHED_SITE=1') >= 0) {
      // The editor's preview runs no PHP: messages are posted on the published site.
      reply = {ok: false, error: kx_blogTr('Error:Needs the published site'), comments: []};
    }
    then(reply);
  };
  request.send(body);
}

// The newest page of comments while the panel is open, else only their number.
function kx_blogLoad(blog) {
  // Only the latest listing counts: an older one may answer after it.
  var turn = ++blog.loads, paged = !!blog.panel;
  kx_blogRequest('GET', 'action=get_comments&list_id=' + encodeURIComponent(blog.id) + '&limit=' + (paged ? KX_BLOG_PAGE : 0),
                 null, function (reply) {
    if (turn !== blog.loads) return;
    if (reply && reply.ok) {
      blog.total = reply.total >= 0 ? reply.total : reply.comments.length;
      kx_blogCount(blog);
      if (!paged || !blog.panel) return;
      blog.comments = reply.comments;
      blog.more = reply.more;
      kx_blogShow(blog, true);
    } else if (blog.panel) {
      blog.panel.status.textContent = kx_blogRefusal(reply);
    }
  });
}

// The page of comments before the oldest one shown, put above them.
function kx_blogOlder(blog) {
  if (!blog.panel || !blog.comments.length) return;
  var turn = blog.loads, first = blog.comments[0].id;
  kx_blogRequest('GET', 'action=get_comments&list_id=' + encodeURIComponent(blog.id) + '&limit=' + KX_BLOG_PAGE
                 + '&before=' + first, null, function (reply) {
    if (turn !== blog.loads || !blog.panel || !blog.comments.length || blog.comments[0].id !== first) return;
    if (reply && reply.ok) {
      if (reply.total >= 0) blog.total = reply.total;
      kx_blogCount(blog);
      blog.comments = reply.comments.filter(function (c) { return c.id < first; }).concat(blog.comments);
      blog.more = reply.more;
      kx_blogShow(blog, false);
    } else {
      blog.panel.status.textContent = kx_blogRefusal(reply);
    }
  });
}

// The button's "(*)" becomes the number of comments.
function kx_blogCount(blog) {
  var label = document.getElementById(blog.layer);
  if (label) label.textContent = label.textContent.replace(/^\([^)]*\)/, '(' + blog.total + ')');
}

function kx_blogElement(tag, style, text) {
  var e = document.createElement(tag);
  if (style) e.style.cssText = style;
  if (text !== undefined) e.textContent = text;
  return e;
}

function kx_blogPanel(blog) {
  var panel = {};
  var root = kx_blogElement('div', 'position:absolute;z-index:60000;width:320px;background:#ffffff;color:#000000;'
    + 'border:1px solid #808080;box-shadow:2px 2px 6px rgba(0,0,0,0.4);font:12px Arial,sans-serif;padding:6px;'
    + 'text-align:left;');
  root.className = 'kx-blog-panel';
  root.setAttribute('data-blog', blog.id);
  var close = kx_blogElement('a', 'float:right;cursor:pointer;text-decoration:underline;', kx_blogTr('Close'));
  close.href = '#';
  close.onclick = function () { kx_blogClose(blog); return false; };
  root.appendChild(close);
  panel.list = kx_blogElement('div', 'clear:both;max-height:240px;overflow:auto;margin:4px 0;');
  panel.list.className = 'kx-blog-comments';
  root.appendChild(panel.list);

  var form = kx_blogElement('form', 'margin:0;');
  var line = function (label, input) {
    var row = kx_blogElement('label', 'display:block;margin-top:3px;', label);
    input.style.cssText = 'display:block;width:98%;box-sizing:border-box;';
    row.appendChild(input);
    form.appendChild(row);
    return input;
  };
  panel.author = line(kx_blogTr('Blog author'), kx_blogElement('input'));
  panel.author.name = 'author';
  panel.author.maxLength = 80;
  if (blog.hasUrl) {
    panel.url = line(kx_blogTr('Blog url'), kx_blogElement('input'));
    panel.url.name = 'url';
    panel.url.maxLength = 300;
  }
  panel.text = line('', kx_blogElement('textarea'));
  panel.text.name = 'comment';
  panel.text.rows = 4;
  panel.text.maxLength = 4000;
  panel.send = kx_blogElement('button', 'margin-top:4px;', kx_blogTr('Send a message'));
  panel.send.type = 'submit';
  form.appendChild(panel.send);
  panel.status = kx_blogElement('div', 'margin-top:3px;');
  panel.status.className = 'kx-blog-status';
  form.appendChild(panel.status);
  form.onsubmit = function () { kx_blogPost(blog); return false; };
  root.appendChild(form);
  panel.root = root;

  // Under the button, inside the page.
  var anchor = document.getElementById(blog.layer);
  var left = 10, top = 10;
  if (anchor) {
    var box = anchor.getBoundingClientRect();
    left = Math.max(0, box.right - 332 + (window.pageXOffset || 0));
    top = box.bottom + 4 + (window.pageYOffset || 0);
  }
  root.style.left = left + 'px';
  root.style.top = top + 'px';
  document.body.appendChild(root);
  return panel;
}

// Shows the comments held; at the newest one, or where the reader was when older ones came.
function kx_blogShow(blog, atNewest) {
  var panel = blog.panel;
  if (!panel) return;
  var kept = panel.list.scrollHeight - panel.list.scrollTop;
  while (panel.list.firstChild) panel.list.removeChild(panel.list.firstChild);
  if (!blog.comments.length) {
    // Comments counted but not yet here: their page is on its way.
    if (!blog.total) panel.list.appendChild(kx_blogElement('div', 'font-style:italic;', kx_blogTr('No comments in this blog!')));
    return;
  }
  if (blog.more) {
    var older = kx_blogElement('a', 'display:block;cursor:pointer;text-decoration:underline;padding:3px 0;',
                               kx_blogTr('Blog older comments'));
    older.className = 'kx-blog-older';
    older.href = '#';
    older.onclick = function () { kx_blogOlder(blog); return false; };
    panel.list.appendChild(older);
  }
  blog.comments.forEach(function (c) {
    var item = kx_blogElement('div', 'border-bottom:1px solid #dddddd;padding:3px 0;');
    item.className = 'kx-blog-comment';
    var who;
    if (/^https?:\/\/[^\s]+$/i.test(c.url)) {
      who = kx_blogElement('a', 'font-weight:bold;', c.author);
      who.href = c.url;
      who.rel = 'nofollow noopener';
      who.target = '_blank';
    } else {
      who = kx_blogElement('span', 'font-weight:bold;', c.author);
    }
    item.appendChild(who);
    var when = new Date(c.created);
    item.appendChild(kx_blogElement('span', 'color:#808080;margin-left:6px;',
                                    isNaN(when.getTime()) ? c.created : when.toLocaleString()));
    var text = kx_blogElement('div', 'white-space:pre-wrap;word-wrap:break-word;', c.text);
    text.className = 'kx-blog-text';
    item.appendChild(text);
    panel.list.appendChild(item);
  });
  panel.list.scrollTop = atNewest ? panel.list.scrollHeight : panel.list.scrollHeight - kept;
}

function kx_blogPost(blog) {
  var panel = blog.panel;
  if (!panel || panel.send.disabled) return;
  var author = panel.author.value.replace(/^\s+|\s+$/g, ''), text = panel.text.value.replace(/^\s+|\s+$/g, '');
  if (!author) { panel.author.focus(); return; }
  if (!text) { panel.text.focus(); return; }
  var body = 'blog_id=' + encodeURIComponent(blog.id) + '&author=' + encodeURIComponent(author)
             + '&comment=' + encodeURIComponent(text);
  if (panel.url) body += '&url=' + encodeURIComponent(panel.url.value.replace(/^\s+|\s+$/g, ''));
  panel.send.disabled = true;
  panel.status.textContent = '';
  kx_blogRequest('POST', 'action=post_comment', body, function (reply) {
    panel.send.disabled = false;
    if (reply && reply.ok) {
      panel.text.value = '';
      panel.status.textContent = kx_blogTr('Post message successfully');
      kx_blogLoad(blog);
    } else if (reply && reply.error === 'too many comments, try again later') {
      panel.status.textContent = kx_blogTr('Error:Too many messages');
    } else {
      panel.status.textContent = kx_blogRefusal(reply);
    }
  });
}
