#pragma once
// The fixed messages that both the windows and the command line give when a project cannot be read,
// solved or tabulated, so that a user reads the same words wherever the failure shows.

#include <QString>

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
