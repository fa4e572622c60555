#pragma once
// The program's look wherever its windows are shown (the program, its tests, benchmarks and tools):
// the 96-dpi density the layout is drawn for, the Fusion style and the font substitutes.

// Before the QApplication exists: point sizes at the layout's 96 pixels per inch on every display.
void UseLayoutDensity();
// After the QApplication exists.
void InstallProgramLook();
