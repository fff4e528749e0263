// Whether the browser offers a Flash player plug-in.
function kx_flashPlayerInstalled() {
  var mime = navigator.mimeTypes && navigator.mimeTypes['application/x-shockwave-flash'];
  if (mime && mime.enabledPlugin) return true;
  return !!(navigator.plugins && navigator.plugins['Shockwave Flash']);
}
