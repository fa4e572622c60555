// "Exibir Valores" and "CALCULE": filled in with the results tables.
#include "results_window/form_res.h"

void TFormRes::BtnCalcClick() {}
void TFormRes::BtnCalcIndClick() {}
