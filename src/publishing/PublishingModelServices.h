#pragma once

// Hands the model what it asks of the user's web space: its dynamic page settings.
void installPublishingModelServices();
