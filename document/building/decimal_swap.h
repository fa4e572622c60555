#pragma once
// A building keeps its numbers with "."; a person types them with the locale's separator. The two change
// places character for character, so every text comes back as it was typed and a text that reads with
// neither separator stays one that does not read.

#include <QString>

// "." and `decimalSeparator` swapped; with "." as the separator, the text unchanged. Its own inverse.
QString SwappedDecimal(QString text, char decimalSeparator);
