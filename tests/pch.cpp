// Anchors the precompiled headers that the test executables reuse.
