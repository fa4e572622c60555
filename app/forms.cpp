#include "app/forms.h"

#include <QtGlobal>

#include "data_window/form_dados.h"
#include "data_window/project_drop.h"
#include "results_window/form_res.h"

TFormDados* FormDados = nullptr;
TFormRes* FormRes = nullptr;

void CreateForms() {
    Q_INIT_RESOURCE(tubulao);  // the resources live in a static library
    FormDados = new TFormDados;
    new ProjectDrop(*FormDados);
    FormRes = new TFormRes;
}
