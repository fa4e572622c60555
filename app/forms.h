#pragma once
// The process-wide windows, created once, in start-up order.

#include <QString>

class BuildingWindow;
class TFormDados;
class TFormRes;

extern TFormDados* FormDados;     // the main window
extern TFormRes* FormRes;         // created hidden
extern BuildingWindow* FormObra;  // the building window, made when first needed (BuildingForm)

// Creates the data entry window (its creation shows the start-up warning, fits the screen and loads
// the figure), then the results window, hidden. Call once per process, after the QApplication exists.
void CreateForms();
// The building window, made hidden on first need: a session with no building never pays for it at
// start-up.
BuildingWindow& BuildingForm();

// Whether a file is a building (.obra) rather than a project.
bool IsBuildingPath(const QString& path);
// Opens a building in the building window, shown in front, its save prompt first; false when not opened.
bool OpenBuildingWindow(const QString& path);
// A file given without a dialog (a drop on either window, the command line): a building opens in the
// building window, a project in the data window.
void OpenDocumentFile(const QString& path);
// Closes the building window, past its save prompt; false when the user kept it open.
bool CloseBuildingWindow();
// "Nova obra..." of the data window: the building window shown, starting a building on the site of the
// data window's project (its save prompt first).
void StartBuildingWindow();
