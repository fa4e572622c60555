/*
 * Builds the windows once per process and, before each test, puts the globals they share back to a
 * cleared, unchanged project with a fresh dialog script.
 */
#include "support/forms_fixture.h"

#include <QApplication>
#include <QLocale>

#include "data_window/document_state.h"
#include "tools/sample_project.h"

const char* const kStartupWarning =
    "ATENÇÃO :\r\r1 - Este Aplicativo É Apresentado Em Tela Cheia E A\r"
    "     Resolução De Vídeo Recomendada É 800x600;\r\r"
    "2 - Os Valores E As Interpretações Dos Resultados\r"
    "     Gerados São De Inteira Responsabilidade Dos\r     Usuários Deste Aplicativo.";

namespace {
std::pair<QString, QString> g_startupCaptions;
}

void EnsureForms() {
    // A non-null FormDados marks the windows as built, so later calls leave them and the saved
    // captions untouched.
    if (FormDados != nullptr) {
        return;
    }
    ScriptedDialogs startup;
    startup.expectMessage(QString::fromUtf8(kStartupWarning));
    CreateForms();
    BuildingForm();  // the tests reach it as FormObra
    startup.verifyDone();
    // Copied now because the windows outlive each test, and a later test may change their titles.
    g_startupCaptions = {FormDados->windowTitle(), FormRes->windowTitle()};
}

std::pair<QString, QString> StartupCaptions() {
    return g_startupCaptions;
}

void TypeBelledCaisson() {
    TypeSampleProject();
}

void FormsTest::SetUp() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EnsureForms();
    // Made after EnsureForms, whose own local script for the start-up warning is destroyed by
    // then.
    dialogs = std::make_unique<ScriptedDialogs>();
    FormDados->ClearProject();
    FormRes->hide();
    SolutionValid = true;
    DataChanged = false;
}

void FormsTest::TearDown() {
    dialogs->verifyDone();
    dialogs.reset();
}
