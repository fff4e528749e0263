// Loaded by pages that hold the matching component.
