#pragma once
// The user guide: one help window shared by both windows, opened by F1 in either of them.

class QTextBrowser;
class QWidget;

#include <QString>

// Makes F1 (the platform's help key) in `window` or any of its controls open the user guide; with a
// section, at that section's anchor (a window of its own has its own part of the guide).
void InstallHelpKey(QWidget& window, const QString& section = {});

// Shows the user guide, creating its window on first use, and brings it to the front; with a section, at
// its anchor, else where the reader left it.
QTextBrowser& ShowUserGuide(const QString& section = {});
