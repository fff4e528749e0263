#pragma once

// Hands the lower floors what they ask of the program (the component kinds, the settings and
// services the model and the generation use) before anything else runs. Every program entry
// calls it first: the editor, the tests and the benchmarks. Calling it again does nothing.
void installProgramServices();
