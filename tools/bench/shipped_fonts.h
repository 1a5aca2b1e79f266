#pragma once
// Every figure is set in the fonts the program ships, loaded as the program loads them: once, at
// the bench's start (in each fresh bench process too), from the data folder beside the bench.

// Throws when the data folder holds no fonts.
void loadShippedFonts();
