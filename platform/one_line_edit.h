#pragma once
// Keeps a one-line field on one line: a line break that reaches it (pasted, dropped, committed by an
// input method or written by the program) becomes a single space, so a project text can never split
// into two lines of the project file.

#include <QString>

class QLineEdit;

// CR LF, a lone CR and a lone LF each become one space.
QString WithoutLineBreaks(const QString& text);
bool HasLineBreak(const QString& text);

// From now on every change of the field's text is freed of line breaks at once, the cursor kept where
// it was in the text.
void KeepOnOneLine(QLineEdit& edit);
