#pragma once

// Hands the model what a project asks of the resources: its files registry and the checks of
// the files it takes into its trees.
void installResourceModelServices();
