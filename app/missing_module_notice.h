#pragma once
// What the program says when its window module cannot be loaded: the installation is incomplete. Started
// from a menu or a file manager nobody reads standard error, so on a desktop the reason is also shown
// where the user is.

#include <QString>

// The exit status of a program whose window module is missing or broken, apart from the command forms'
// 1 (a project failed) and 2 (wrong usage).
inline constexpr int kIncompleteProgramExit = 3;

// The title and the text of the notice.
QString MissingModuleTitle();
QString MissingModuleText();

// When there is a display (DISPLAY or WAYLAND_DISPLAY set), shows the notice through the first of these
// that is on PATH and works: a desktop notification (notify-send), a message box (zenity, or xmessage on
// X). Each is started with a fixed argument list, no shell. Does nothing without a display.
void ShowMissingModuleNotice();
