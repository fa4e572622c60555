/*
 * Holds the shared document state and derives the project's folder from its path.
 */
#include "data_window/document_state.h"

#include <QFileInfo>

bool DataChanged = false;
bool SolutionValid = true;
QString CurrentFileName;

QString CurrentProjectFolder() {
    return CurrentFileName.isEmpty() ? QString() : QFileInfo(CurrentFileName).absolutePath();
}
