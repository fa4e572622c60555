#pragma once
// The two process-wide windows, created once, in start-up order.

class TFormDados;
class TFormRes;

extern TFormDados* FormDados;  // the main window
extern TFormRes* FormRes;      // created hidden

// Creates the data entry window (its creation shows the start-up warning, fits the screen and loads
// the figure), then the results window, hidden. Call once per process, after the QApplication exists.
void CreateForms();
