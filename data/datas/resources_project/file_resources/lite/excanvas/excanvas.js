// Only old Internet Explorer loaded this file, for a canvas it did not have; every
// browser that reads these pages draws canvases itself.
