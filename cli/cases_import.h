#pragma once
// `tubulao cases import`: a structural program's load report (CSV) becomes the load cases of an existing
// project, with the mapping rules of the windows' import, and the project is rewritten whole or not at
// all; its fields other than the first case's loads and its other blocks are kept.

struct CommandOptions;

// The report's numbers are read with --decimal-separator, else the locale's; the project's loads are
// written with the separator the project's own numbers use (the locale's when they do not tell).
// Returns the exit status: 0 when the cases were written (the confirmation on standard error), 1 when
// the report or the project could not be read, a row did not convert (without --skip-bad-rows), a report
// of several pillars was given without --pillar, no case came out or the project could not be written
// (then the project is as it was), 2 when the report and the project are one file.
int RunCasesImport(const CommandOptions& options, char localeSeparator);
