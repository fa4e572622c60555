#include "app/pdf_form.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>

#include "app/forms.h"
#include "cli/output.h"
#include "cli/project_job.h"
#include "data_window/form_dados.h"
#include "document/messages.h"
#include "document/number_format.h"
#include "document/project_fields.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "platform/unattended_dialogs.h"
#include "results_window/form_res.h"
#include "results_window/printing.h"

namespace {

// The pages are drawn into a file of a private folder first (whole or not at all, as every PDF the
// program writes), then written to the output as a whole, so the output's own rules hold for a PDF too:
// a device stays a device, a regular file appears whole or not at all.
QByteArray DrawnPdf(const QString& path, QString& error) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    }
    if (file.error() != QFileDevice::NoError) {
        error = ReadFailureMessage(path, file.errorString());
        return {};
    }
    return bytes;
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
    int status = 0;
    const QTemporaryDir folder;
    QByteArray pdf;
    QString pdfError;
    {
        // Read once already: the texts shown as "Abrir..." shows them, with the options' count and
        // allowable stress in their fields.
        const QString& file = options.files.first();
        FormDados->ShowProject(outcome.texts, file == QLatin1String("-")
                                                  ? QStringLiteral("SemNome.vrd")
                                                  : QFileInfo(file).absoluteFilePath());
        FormDados->BitBtnAvancarClick();
        FormRes->setGeometry(screen);
        const QString drawn = folder.filePath(QStringLiteral("tubulao.pdf"));
        if (!folder.isValid()) {
            pdfError = WriteFailureMessage(folder.path(), folder.errorString());
        } else if (PrintPagesToPdf(drawn, options.diagrams, options.figure)) {
            pdf = DrawnPdf(drawn, pdfError);
        } else {
            status = 1;
        }
    }
    if (!pdfError.isEmpty()) {
        PrintError(pdfError);
        status = 1;
    } else if (status == 0) {
        CommandOutput output(options.output);
        if (!output.open() || !output.write(pdf) || !output.finish()) {
            PrintError(output.error());
            status = 1;
        }
    }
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
