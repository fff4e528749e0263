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

// The site's own media player movie, asked to play one sound.
SWFObject.prototype.isSoundPlayer = function () {
  var file = String(this.movie).split('?')[0].split('/').pop();
  return file === 'vrenk_tessaline.swf' && this.getVariable('kx_single_obj') === 'sound';
};

// No browser plays the player movie any more: the browser's own audio element plays the sound
// with the player's size, start, loop and volume settings (the bar's colours are not drawn).
SWFObject.prototype.writeSoundElement = function (target) {
  var audio = document.createElement('audio');
  var option = function (text, item) { return String(text || '').split(',').indexOf(item) >= 0; };
  var url = this.getVariable('vrenk_url');
  var options = this.getVariable('vrenk_options');
  var volume = parseInt(this.getVariable('default_volume'), 10);
  audio.style.display = 'block';
  audio.style.width = (parseInt(this.getVariable('lx'), 10) || 0) + 'px';
  audio.style.height = (parseInt(this.getVariable('ly'), 10) || 0) + 'px';
  audio.preload = 'metadata';
  if (url) audio.src = url;
  audio.autoplay = option(options, 'auto_startup=1');
  audio.loop = option(options, 'loop_play=1');
  audio.volume = isNaN(volume) ? 1 : Math.min(Math.max(volume, 0), 100) / 100;
  audio.controls = !option(this.getVariable('vrenk_graphic_options'), 'is_visible=0');
  target.innerHTML = '';
  target.appendChild(audio);
  return true;
};

SWFObject.prototype.write = function (container) {
  var target = typeof container === 'string' ? document.getElementById(container) : container;
  if (!target) return false;
  if (this.isSoundPlayer()) return this.writeSoundElement(target);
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
