// The diagrams tab: filled in with the diagrams.
#include "results_window/form_res.h"

void TFormRes::TabSheetGrafShow() {}
