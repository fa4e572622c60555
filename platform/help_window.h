#pragma once
// The user guide: one help window shared by both windows, opened by F1 in either of them.

class QTextBrowser;
class QWidget;

// Makes F1 (the platform's help key) in `window` or any of its controls open the user guide.
void InstallHelpKey(QWidget& window);

// Shows the user guide, creating its window on first use, and brings it to the front.
QTextBrowser& ShowUserGuide();
