#pragma once

// Hands the model what it asks of the application: its settings and its version.
void installApplicationModelServices();
