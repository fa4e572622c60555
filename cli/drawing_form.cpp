// The drawing form: one project's caisson detail as DXF (written here, with Qt Core alone) or SVG.

#include "cli/drawing_form.h"

#include "cli/form_words.h"
#include "cli/output.h"
#include "cli/project_job.h"
#include "document/drawing/drawing_builders.h"
#include "document/drawing/dxf_writer.h"
#include "document/output/output_file.h"
#include "document/project/project_fields.h"

namespace {

// The words once read; files, format and output have passed the checks only when error is empty.
struct DrawingWords {
    QStringList files;
    QString format = QStringLiteral("dxf");
    QString output;
    QString error;
};

DrawingWords ReadWords(const QStringList& words) {
    // ReadWords looks the output up under -o alone, so --output has to name -o as the option it
    // stands for.
    const QList<FormOption> options = {ValueOption("--format"), ValueOption("-o"),
                                       ValueOption("--output", "-o")};
    const FormWords given = ReadFormWords(words, options, [](const QString& word) {
        return QStringLiteral("%1 não vale para o comando drawing").arg(word);
    });
    DrawingWords read;
    read.files = given.files;
    // Without --format the default set in the struct, dxf, stays.
    read.format = given.values.value(QStringLiteral("--format"), read.format);
    read.output = given.values.value(QStringLiteral("-o"));
    read.error = given.error;
    if (!read.error.isEmpty()) {
        return read;
    }
    // The format is judged first because the last message builds a file name from it, such as
    // ARQUIVO.svg. A lone "-" is refused as output, though it is accepted as the project to read.
    if (!IsDrawingFormat(read.format)) {
        read.error = QStringLiteral("--format inválido: %1 (use dxf ou svg)").arg(read.format);
    } else if (read.files.size() != 1) {
        read.error = QStringLiteral("o comando drawing lê um só projeto (.vrd)");
    } else if (read.output.isEmpty() || read.output == QLatin1String("-")) {
        read.error = QStringLiteral("o desenho precisa de -o ARQUIVO.%1").arg(read.format);
    }
    return read;
}

}  // namespace

bool IsDrawingFormat(const QString& format) {
    return format == QLatin1String("dxf") || format == QLatin1String("svg");
}

// Words with an error answer false even when they say svg: "P.vrd --format svg" without -o is not
// an SVG request here, and RunDrawingForm reports the usage error.
bool IsDrawingSvg(const QStringList& words) {
    const DrawingWords w = ReadWords(words);
    return w.error.isEmpty() && w.format == QLatin1String("svg");
}

// Whatever is not "dxf" goes to the SVG writer, so the caller checks the format with
// IsDrawingFormat first. The DXF branch touches neither writers nor error.
QByteArray DrawingBytes(const QString& format, const Drawing& drawing, const QString& title,
                        const DrawingWriters& writers, QString* error) {
    if (format == QLatin1String("dxf")) {
        return DxfBytes(drawing);
    }
    if (writers.svg == nullptr) {
        *error = QStringLiteral("o desenho em svg não está disponível aqui");
        return {};
    }
    return writers.svg(drawing, title, error);
}

int RunDrawingForm(const QStringList& words, const DrawingWriters& writers) {
    const DrawingWords w = ReadWords(words);
    if (!w.error.isEmpty()) {
        return ReportUsageError(w.error);
    }
    // Tested before anything is read or written, since writing the drawing there would replace the
    // project.
    if (IsSameFile(w.output, w.files.first())) {
        return ReportUsageError(
            QStringLiteral("a saída \"%1\" é o próprio projeto: escolha outro arquivo").arg(w.output));
    }
    // The locale comes before the reading because its separator is needed to settle the one the
    // project's numbers use.
    const char decimalSeparator = UseCommandLocale(std::nullopt);
    const ProjectReading project = ReadCommandProject(w.files.first());  // "-": standard input
    if (!project.error.isEmpty()) {
        PrintError(project.error);
        return 1;
    }
    QString error;
    const std::optional<Drawing> drawing =
        ProjectDrawing(project.contents, ProjectNumberSeparator(project.contents, decimalSeparator), &error);
    if (!drawing) {
        PrintError(w.files.first() + QStringLiteral(": ") + error);
        return 1;
    }
    const QByteArray bytes =
        DrawingBytes(w.format, *drawing, project.contents.texts.value(kCaissonLine), writers, &error);
    // Empty bytes mean failure; stopping here keeps an existing output file as it was.
    if (bytes.isEmpty()) {
        PrintError(error);
        return 1;
    }
    if (const QString failure = WriteOutput(w.output, bytes); !failure.isEmpty()) {
        PrintError(failure);
        return 1;
    }
    return 0;
}
