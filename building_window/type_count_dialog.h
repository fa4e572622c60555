#pragma once
// "Uniformizar…": the dialog that asks how many caisson types the schedule may keep at most.

#include <optional>

class QWidget;

// Offers 1 to `types` (at least 1), starting at `types`; nothing when the user cancels.
std::optional<int> AskMaximumTypes(QWidget* parent, int types);
