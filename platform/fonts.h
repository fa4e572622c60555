#pragma once
// The layout names Windows fonts; map each to an installed face with the same or close metrics so the
// program looks the same on every machine.

void InstallFontSubstitutes();
