#pragma once
// The program's window module (the windows, their printing and the pdf form, with Qt Widgets, Gui and
// Print Support behind them), kept out of the program itself so the command forms start fast. It is
// private to the program: it lies in the folder that the build fixes relative to the program's own file
// (TUBULAO_MODULE_DIR_FROM_PROGRAM, ../lib/<multiarch>/tubulao when installed), never found through the
// current folder or the library search path.

// The module's file name, and the entry point it exports.
inline constexpr const char* kWindowModuleFile = "tubulao-windows.so";
inline constexpr const char* kWindowModuleEntry = "TubulaoWindowMain";

struct StartRequest;
// The module's entry: the program's arguments (Qt takes its own options from them) and what they were
// found to ask for.
using WindowModuleEntry = int (*)(int argc, char* argv[], const StartRequest& request);

// Loads the module and runs its entry with the program's arguments. When the module cannot be loaded,
// says why on standard error in one line, shows the notice of an incomplete program on a desktop and
// returns kIncompleteProgramExit.
int RunWindowModule(int argc, char* argv[], const StartRequest& request);
