#pragma once
// A realistic belled caisson typed into the data window, and a Dialogs that answers every box at once:
// what the tests, the benchmarks and the screenshot tool share to drive the windows without a person.

#include "platform/unattended_dialogs.h"

// Types the eighteen values (comma decimals) and, when asked, the three identity texts.
void TypeSampleProject(bool withIdentity = false);

// Every box answered at once, as nobody is there: see UnattendedDialogs.
using AnswerEveryDialog = UnattendedDialogs;
