#pragma once
// The command line's design study: one project read from its file, one of L, Df or Db swept over a
// range while every other input stays as the file gives it, written as JSON or CSV.

struct CommandOptions;

// Returns the exit status: 0 when the study was written (whatever its rows say), 1 when the project
// could not be read or its inputs do not parse, or the output could not be written, 2 when the range
// typed gives no values.
int RunStudyForm(const CommandOptions& options, char decimalSeparator);
