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

SWFObject.prototype.write = function (container) {
  var target = typeof container === 'string' ? document.getElementById(container) : container;
  if (!target) return false;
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
