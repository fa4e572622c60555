#include "support/forms_fixture.h"

#include <QApplication>
#include <QLocale>

#include "data_window/document_state.h"

const char* const kStartupWarning =
    "ATENÇÃO :\r\r1 - Este Aplicativo É Apresentado Em Tela Cheia E A\r"
    "     Resolução De Vídeo Recomendada É 800x600;\r\r"
    "2 - Os Valores E As Interpretações Dos Resultados\r"
    "     Gerados São De Inteira Responsabilidade Dos\r     Usuários Deste Aplicativo.";

namespace {
std::pair<QString, QString> g_startupCaptions;
}

void EnsureForms() {
    if (FormDados != nullptr) {
        return;
    }
    ScriptedDialogs startup;
    startup.expectMessage(QString::fromUtf8(kStartupWarning));
    CreateForms();
    startup.verifyDone();
    g_startupCaptions = {FormDados->windowTitle(), FormRes->windowTitle()};
}

std::pair<QString, QString> StartupCaptions() {
    return g_startupCaptions;
}

void TypeBelledCaisson() {
    const char* names[] = {"EditKa", "EditKp", "EditPn", "EditPs", "EditPv", "EditE",
                           "EditNh", "EditKn", "EditKh", "EditYs", "EditL",  "EditDb",
                           "EditDf", "Editd",  "Edits",  "EditH",  "EditM",  "EditN"};
    const char* texts[] = {"0,333", "3", "1800", "1000", "2500", "2100000000", "770000", "6000000", "1740000",
                           "2",     "6", "2",    "1",    "0,2",  "0,8",        "5000",   "2000",    "100000"};
    for (int i = 0; i < 18; ++i) {
        DataField(names[i])->setText(QString::fromLatin1(texts[i]));
    }
}

void FormsTest::SetUp() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EnsureForms();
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
