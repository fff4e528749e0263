#pragma once

// Hands the model what it asks of the application: its settings, its version, and the
// connection of a project to the page editor.
void installApplicationModelServices();
