#pragma once
// A text broken into lines to stand over a narrow column: a table's heading at its blanks, after a "/"
// and inside its long words where Portuguese hyphenates them (the hyphen shown); a note at its blanks.

#include <QString>

class QFontMetrics;

// The widest of the text's lines in whole pixels, no part of a pixel rounded away: the room a cell gives it.
int TextWidth(const QFontMetrics& metrics, const QString& text);
// The text on as few lines as keep each within `width` pixels; a part wider than that stands on a line
// of its own. With `withinWords`, a heading's words break too where its blanks are not breaks enough.
QString BrokenLines(const QString& text, const QFontMetrics& metrics, int width, bool withinWords);
// The widest part of a heading that no break divides: the least width it can stand over.
int HeadingLeastWidth(const QString& heading, const QFontMetrics& metrics);
