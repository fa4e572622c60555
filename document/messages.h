#pragma once
// The fixed messages that both the windows and the command line give when a project cannot be read,
// solved or tabulated, so that a user reads the same words wherever the failure shows.

#include <QString>
#include <QStringList>

// A solve that failed; names the decimal separator the numbers were read with. Lines end in a lone CR.
QString SolveFailureMessage(char decimalSeparator);
// A solution whose stiffness ratio is above 4: the model does not apply.
QString EnlargeShaftMessage();
// A section count or allowable stress that is no number, or a table value out of range.
QString CheckValuesMessage();
// A project file that could not be opened or read, with the system's reason.
QString OpenFailureMessage(const QString& path, const QString& reason);
QString ReadFailureMessage(const QString& path, const QString& reason);
// A file that could not be written, with the system's reason.
QString WriteFailureMessage(const QString& path, const QString& reason);
// Standard output that could not be written (a full disk, a closed terminal), with the system's reason.
QString StandardOutputFailureMessage(const QString& reason);
// A project file larger than any project: not read, so a device or a huge file cannot exhaust memory.
QString TooLargeProjectMessage(const QString& path);
// A project whose lines after the fields do not read: `why` names the line.
QString UnreadProjectMessage(const QString& path, const QString& why);
// A message on one line, for a CSV field or a JSON string a script reads: its line breaks (the windows'
// lone carriage returns among them) become single blanks.
QString OneLineMessage(const QString& message);
// Where a project's numbers fail to read, for a script's user: the first line (from 1) and field whose
// text is no number with `decimalSeparator`, and --decimal-separator as the cure when the other
// separator reads every number (never taken silently: "1.000" is a thousand or one). Empty when every
// solver field reads.
QString UnreadableFieldMessage(const QStringList& projectTexts, char decimalSeparator);
