// Printing the report and the figure: filled in with the printing.
#include "data_window/form_dados.h"
#include "results_window/form_res.h"

void TFormRes::BitBtnImpressClick() {}
void TFormDados::BtnImpFigClick() {}
