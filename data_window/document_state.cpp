#include "data_window/document_state.h"

bool DataChanged = false;
bool SolutionValid = true;
QString CurrentFileName;
