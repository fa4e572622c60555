#pragma once
// The program's look wherever its windows are shown (the program, its tests, benchmarks and tools):
// the Fusion style and the font substitutes, and for tests and tools a fixed 96-dpi density.

// Before the QApplication exists: point sizes at the layout's 96 pixels per inch whatever the display,
// for pictures and tests that must not depend on the machine. The program itself keeps the platform's
// scaling.
void UseLayoutDensity();
// After the QApplication exists.
void InstallProgramLook();
