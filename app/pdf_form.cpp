#include "app/pdf_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/forms.h"
#include "cli/output.h"
#include "cli/project_job.h"
#include "data_window/form_dados.h"
#include "document/number_format.h"
#include "document/project/load_cases_block.h"
#include "document/project/project_fields.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "platform/unattended_dialogs.h"
#include "results_window/form_res.h"
#include "results_window/printing.h"

namespace {

// Without the results window's case selector the report printed is the first case's: the case chosen is
// put first. Every case keeps the name it is shown by, so an unnamed one does not become another's
// "Caso N" on the cases' page.
std::vector<LoadCase> WithCaseFirst(const std::vector<LoadCase>& cases, std::size_t chosen) {
    std::vector<LoadCase> named = cases;
    for (std::size_t i = 0; i < named.size(); ++i) {
        named[i].name = CaseDisplayName(cases, i);
    }
    if (chosen == 0 || chosen >= named.size()) {
        return cases;
    }
    std::rotate(named.begin(), named.begin() + std::ptrdiff_t(chosen),
                named.begin() + std::ptrdiff_t(chosen) + 1);
    return named;
}

}  // namespace

int RunPdfForm(const CommandOptions& options, const char* argv0) {
    const char decimalSeparator = DecimalSeparator();
    const JobSettings settings = ReportJobSettings(options, decimalSeparator);
    // The same checks and messages as the report, before any window exists.
    const ProjectOutcome outcome = RunProjectJob(options.files.first(), settings);
    if (!outcome.error.isEmpty()) {
        PrintError(outcome.error);
        return 1;
    }

    UseLayoutDensity();
    QByteArray program(argv0 != nullptr ? argv0 : "tubulao");
    QByteArray platformOption("-platform");
    QByteArray platform("offscreen");
    char* arguments[] = {program.data(), platformOption.data(), platform.data(), nullptr};
    int count = 3;
    // The offscreen platform's remarks (no window manager to raise a window, no runtime folder) are no
    // concern of whoever asked for a PDF; real failures reach standard error through the error box.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            PrintError(text);
        }
    });
    QApplication application(count, arguments);
    InstallProgramLook();

    UnattendedDialogs dialogs;
    SetDialogs(&dialogs);
    CreateForms();
    // Laid out as on a screen: the designed restored size clips the figure. No window manager carries
    // out the maximising here, so it is done as one would.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FormDados->showMaximized();
    FormDados->setGeometry(screen);
    // Read once already: the texts shown as "Abrir..." shows them, with the options' count and allowable
    // stress in their fields.
    const QString& file = options.files.first();
    auto* selector = FormRes->findChild<QComboBox*>(QStringLiteral("ComboCaso"));
    const std::vector<LoadCase> cases =
        selector != nullptr ? outcome.cases : WithCaseFirst(outcome.cases, outcome.caseIndex);
    // The fields hold the first case's loads, as a project opened shows them.
    FormDados->ShowProject(
        {WithFirstCaseLoads(outcome.texts, cases), cases, outcome.checks},
        file == QLatin1String("-") ? QStringLiteral("SemNome.vrd") : QFileInfo(file).absoluteFilePath());
    FormDados->BitBtnAvancarClick();
    if (selector != nullptr) {
        // Chosen as a user chooses it: the index changes, then the choice is reported.
        selector->setCurrentIndex(int(outcome.caseIndex));
        emit selector->activated(int(outcome.caseIndex));
    }
    FormRes->setGeometry(screen);
    // Written as every output of the program is: a device stays a device, "-" is standard output, a
    // regular file appears whole or not at all.
    const int status = PrintPagesToPdf(options.output, options.diagrams, options.figure) ? 0 : 1;
    for (const QString& error : dialogs.errors) {
        PrintError(error);
    }
    delete FormRes;
    delete FormDados;
    FormRes = nullptr;
    FormDados = nullptr;
    SetDialogs(nullptr);
    qInstallMessageHandler(nullptr);
    return dialogs.errors.isEmpty() ? status : 1;
}
