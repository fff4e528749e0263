// MD5 of a text taken as Latin-1 bytes: a character above U+00FF counts as "?",
// the way the editor digests the site password.
function KX_md5(text) {
  'use strict';
  var bytes = [];
  for (var i = 0; i < text.length; i++) {
    var c = text.charCodeAt(i);
    bytes.push(c > 0xff ? 0x3f : c);
  }
  var bitLength = bytes.length * 8;
  bytes.push(0x80);
  while (bytes.length % 64 !== 56) bytes.push(0);
  for (var k = 0; k < 8; k++) bytes.push(k < 4 ? (bitLength >>> (8 * k)) & 0xff : 0);

  var shifts = [7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21];
  var table = [];
  for (var t = 0; t < 64; t++) table.push((Math.abs(Math.sin(t + 1)) * 4294967296) | 0);
  var a0 = 0x67452301, b0 = 0xefcdab89 | 0, c0 = 0x98badcfe | 0, d0 = 0x10325476;

  for (var offset = 0; offset < bytes.length; offset += 64) {
    var m = [];
    for (var w = 0; w < 16; w++) {
      var p = offset + 4 * w;
      m.push(bytes[p] | (bytes[p + 1] << 8) | (bytes[p + 2] << 16) | (bytes[p + 3] << 24));
    }
    var a = a0, b = b0, c2 = c0, d = d0;
    for (var j = 0; j < 64; j++) {
      var f, g;
      if (j < 16) { f = (b & c2) | (~b & d); g = j; }
      else if (j < 32) { f = (d & b) | (~d & c2); g = (5 * j + 1) % 16; }
      else if (j < 48) { f = b ^ c2 ^ d; g = (3 * j + 5) % 16; }
      else { f = c2 ^ (b | ~d); g = (7 * j) % 16; }
      var s = shifts[(j >> 4) * 4 + (j % 4)];
      var sum = (a + f + table[j] + m[g]) | 0;
      a = d; d = c2; c2 = b;
      b = (b + ((sum << s) | (sum >>> (32 - s)))) | 0;
    }
    a0 = (a0 + a) | 0; b0 = (b0 + b) | 0; c0 = (c0 + c2) | 0; d0 = (d0 + d) | 0;
  }
  var hex = '';
  [a0, b0, c0, d0].forEach(function (word) {
    for (var n = 0; n < 4; n++) hex += ('0' + ((word >>> (8 * n)) & 0xff).toString(16)).slice(-2);
  });
  return hex;
}
