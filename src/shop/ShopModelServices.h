#pragma once

// Hands the model the shop's part of a project: its order form and its settings' links.
void installShopModelServices();
