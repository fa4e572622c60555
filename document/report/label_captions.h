#pragma once
// The captions the data window's labels are built with ("LabelKa" → "Ka (adimensional)"), read from the
// window's own layout file, so that a report made without the window names the inputs in its words.

#include <QString>

// Empty for a name that is no label of the data window. Safe to call from any thread.
QString DataLabelCaption(const QString& labelName);
