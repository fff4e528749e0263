// Writes the object element of a Flash movie with its parameters and variables.
function SWFObject(movie, id, width, height, version, background) {
  this.movie = movie;
  this.id = id;
  this.width = width;
  this.height = height;
  this.version = version;
  this.params = { quality: 'high' };
  this.variables = [];
  if (background) this.params.bgcolor = background;
}

SWFObject.prototype.addParam = function (name, value) { this.params[name] = value; };

SWFObject.prototype.addVariable = function (name, value) { this.variables.push([name, value]); };

SWFObject.prototype.getVariablePairs = function () {
  return this.variables.map(function (pair) {
    return encodeURIComponent(pair[0]) + '=' + encodeURIComponent(pair[1]);
  }).join('&');
};

SWFObject.prototype.getVariable = function (name) {
  for (var i = this.variables.length - 1; i >= 0; i--) {
    if (this.variables[i][0] === name) return String(this.variables[i][1]);
  }
  return null;
};

// The site's own media player movie: the kind of media it is asked to play ("sound" or
// "video"), or null for any other movie.
SWFObject.prototype.mediaPlayerKind = function () {
  var file = String(this.movie).split('?')[0].split('/').pop();
  var kind = this.getVariable('kx_single_obj');
  return file === 'vrenk_tessaline.swf' && (kind === 'sound' || kind === 'video') ? kind : null;
};

// No browser plays the player movie any more: the browser's own audio or video element plays
// the file with the player's size, start, loop and volume settings (the bar's colours are not
// drawn). Browsers decode no FLV: such a video shows an idle player.
SWFObject.prototype.writeMediaElement = function (target, kind) {
  var media = document.createElement(kind === 'video' ? 'video' : 'audio');
  var option = function (text, item) { return String(text || '').split(',').indexOf(item) >= 0; };
  var url = this.getVariable('vrenk_url');
  var options = this.getVariable('vrenk_options');
  var volume = parseInt(this.getVariable('default_volume'), 10);
  media.style.display = 'block';
  media.style.width = (parseInt(this.getVariable('lx'), 10) || 0) + 'px';
  media.style.height = (parseInt(this.getVariable('ly'), 10) || 0) + 'px';
  media.preload = 'metadata';
  if (url) media.src = url;
  media.autoplay = option(options, 'auto_startup=1');
  media.loop = option(options, 'loop_play=1');
  media.volume = isNaN(volume) ? 1 : Math.min(Math.max(volume, 0), 100) / 100;
  media.controls = !option(this.getVariable('vrenk_graphic_options'), 'is_visible=0');
  target.innerHTML = '';
  target.appendChild(media);
  return true;
};

SWFObject.prototype.write = function (container) {
  var target = typeof container === 'string' ? document.getElementById(container) : container;
  if (!target) return false;
  var kind = this.mediaPlayerKind();
  if (kind) return this.writeMediaElement(target, kind);
  var object = document.createElement('object');
  object.setAttribute('type', 'application/x-shockwave-flash');
  object.setAttribute('data', this.movie);
  object.id = this.id;
  object.setAttribute('width', this.width);
  object.setAttribute('height', this.height);
  var params = Object.assign({ movie: this.movie }, this.params);
  if (this.variables.length) params.flashvars = this.getVariablePairs();
  Object.keys(params).forEach(function (name) {
    var param = document.createElement('param');
    param.setAttribute('name', name);
    param.setAttribute('value', params[name]);
    object.appendChild(param);
  });
  target.innerHTML = '';
  target.appendChild(object);
  return true;
};
