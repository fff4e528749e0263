#pragma once

// Hands the model the maker of the theme's site-wide settings.
void installThemeModelServices();
