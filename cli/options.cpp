#include "cli/options.h"

#include <string>

#include "document/result_cells.h"
#include "document/study_texts.h"

namespace {

QString Unknown(const QString& word) {
    return QStringLiteral("opção desconhecida: %1").arg(word);
}

// A number typed on the command line: '.' or ',' as its decimal point, whatever the locale.
std::optional<Extended> CommandLineNumber(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return ParseNumber(text.toStdString(), '.');
}

// --vary NAME or --vary NAME=FROM:TO:STEP.
bool ParseVary(const QString& value, CommandOptions& o) {
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    const std::optional<SweepQuantity> quantity = QuantityFromSymbol(value.left(equals));
    if (!quantity) {
        return false;
    }
    o.vary = *quantity;
    if (equals < 0) {
        o.varyRange.reset();
        return true;
    }
    const QStringList parts = value.mid(equals + 1).split(QLatin1Char(':'));
    if (parts.size() != 3) {
        return false;
    }
    std::array<Extended, 3> range{};
    for (std::size_t i = 0; i < range.size(); ++i) {
        const std::optional<Extended> number = CommandLineNumber(parts[qsizetype(i)]);
        if (!number) {
            return false;
        }
        range[i] = *number;
    }
    o.varyRange = range;
    return true;
}

}  // namespace

ParsedCommand ParseCommand(const QStringList& arguments) {
    ParsedCommand parsed;
    CommandOptions& o = parsed.options;
    auto fail = [&parsed](const QString& why) {
        parsed.usageError = why;
        return parsed;
    };
    if (arguments.isEmpty()) {
        return fail(QStringLiteral("falta o comando"));
    }
    const QString& form = arguments.first();
    if (form == QLatin1String("--help") || form == QLatin1String("-h")) {
        o.form = CommandForm::Help;
    } else if (form == QLatin1String("--version")) {
        o.form = CommandForm::Version;
    } else if (form == QLatin1String("report")) {
        o.form = CommandForm::Report;
    } else if (form == QLatin1String("export")) {
        o.form = CommandForm::Export;
    } else if (form == QLatin1String("pdf")) {
        o.form = CommandForm::Pdf;
    } else if (form == QLatin1String("study")) {
        o.form = CommandForm::Study;
    } else {
        return fail(QStringLiteral("comando desconhecido: %1").arg(form));
    }
    if (o.form == CommandForm::Help || o.form == CommandForm::Version) {
        if (arguments.size() > 1) {
            return fail(QStringLiteral("%1 não aceita argumentos").arg(form));
        }
        return parsed;
    }

    bool optionsEnded = false;
    bool varyGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString word = arguments[i];
        if (optionsEnded || !word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) {
            o.files.append(word);
            continue;
        }
        if (word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            o.form = CommandForm::Help;
            return parsed;
        }
        if (word == QLatin1String("--no-diagrams") || word == QLatin1String("--figure")) {
            if (o.form != CommandForm::Pdf) {
                return fail(QStringLiteral("%1 só vale para o comando pdf").arg(word));
            }
            if (word == QLatin1String("--figure")) {
                o.figure = true;
            } else {
                o.diagrams = false;
            }
            continue;
        }
        // Options with a value: "--name value" or "--name=value".
        std::optional<QString> inlineValue;
        if (word.startsWith(QLatin1String("--")) && word.contains(QLatin1Char('='))) {
            const qsizetype equals = word.indexOf(QLatin1Char('='));
            inlineValue = word.mid(equals + 1);
            word = word.left(equals);
        }
        static const QStringList withValue = {QStringLiteral("-o"),
                                              QStringLiteral("--output"),
                                              QStringLiteral("--format"),
                                              QStringLiteral("--sections"),
                                              QStringLiteral("--tadm"),
                                              QStringLiteral("--decimal-separator"),
                                              QStringLiteral("--vary"),
                                              QStringLiteral("--min-safety"),
                                              QStringLiteral("--max-displacement"),
                                              QStringLiteral("--price"),
                                              QStringLiteral("--case")};
        static const QStringList studyOnly = {QStringLiteral("--vary"), QStringLiteral("--min-safety"),
                                              QStringLiteral("--max-displacement"),
                                              QStringLiteral("--price")};
        if (!withValue.contains(word)) {
            return fail(Unknown(word));
        }
        if (studyOnly.contains(word) && o.form != CommandForm::Study) {
            return fail(QStringLiteral("%1 só vale para o comando study").arg(word));
        }
        QString value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return fail(QStringLiteral("falta o valor de %1").arg(word));
        }

        if (word == QLatin1String("--case")) {
            if (o.form != CommandForm::Report && o.form != CommandForm::Pdf) {
                return fail(QStringLiteral("--case só vale para os comandos report e pdf"));
            }
            if (value.isEmpty()) {
                return fail(QStringLiteral("falta o nome ou o número do caso de carga em --case"));
            }
            o.caseChoice = value;
        } else if (word == QLatin1String("-o") || word == QLatin1String("--output")) {
            if (value.isEmpty()) {
                return fail(QStringLiteral("falta o nome do arquivo de saída"));
            }
            o.output = value;
        } else if (word == QLatin1String("--format")) {
            if (o.form != CommandForm::Export && o.form != CommandForm::Study) {
                return fail(QStringLiteral("--format só vale para os comandos export e study"));
            }
            if (value == QLatin1String("csv")) {
                o.format = ExportFormat::Csv;
            } else if (value == QLatin1String("json")) {
                o.format = ExportFormat::Json;
            } else {
                return fail(QStringLiteral("formato desconhecido: %1 (use csv ou json)").arg(value));
            }
        } else if (word == QLatin1String("--vary")) {
            if (!ParseVary(value, o)) {
                return fail(QStringLiteral("--vary inválido: %1 (use L, Df ou Db, ou por exemplo L=3:6:0,25)")
                                .arg(value));
            }
            varyGiven = true;
        } else if (word == QLatin1String("--min-safety") || word == QLatin1String("--max-displacement") ||
                   word == QLatin1String("--price")) {
            const std::optional<Extended> number = CommandLineNumber(value);
            if (!number) {
                return fail(QStringLiteral("número inválido em %1: %2").arg(word, value));
            }
            if (word == QLatin1String("--min-safety")) {
                o.minSafety = *number;
            } else if (word == QLatin1String("--price")) {
                o.price = number;
            } else {
                o.maxDisplacementMm = number;
            }
        } else if (word == QLatin1String("--sections")) {
            const std::optional<std::uint16_t> count = SectionCountFromText(value);
            if (!count || *count == 0) {
                return fail(QStringLiteral("número de seções inválido: %1 (de 1 a 65535)").arg(value));
            }
            o.sections = count;
            o.sectionsText = value;
        } else if (word == QLatin1String("--tadm")) {
            const std::optional<Extended> tadm = CommandLineNumber(value);
            if (!tadm || !(*tadm > 0)) {
                return fail(
                    QStringLiteral("tensão admissível inválida: %1 (um número maior que zero, em kgf/cm²)")
                        .arg(value));
            }
            o.tadm = tadm;
            o.tadmText = value;
        } else {  // --decimal-separator
            if (value != QLatin1String(",") && value != QLatin1String(".")) {
                return fail(QStringLiteral("separador decimal inválido: %1 (use , ou .)").arg(value));
            }
            o.decimalSeparator = value[0].toLatin1();
        }
    }

    if (o.files.isEmpty()) {
        return fail(QStringLiteral("falta o arquivo de projeto (.vrd)"));
    }
    if (o.files.count(QStringLiteral("-")) > 1) {
        return fail(QStringLiteral("a entrada padrão (-) só pode ser lida uma vez"));
    }
    if (o.form != CommandForm::Export && o.files.size() > 1) {
        return fail(QStringLiteral("o comando %1 aceita um só arquivo de projeto").arg(form));
    }
    if (o.form == CommandForm::Study && !varyGiven) {
        return fail(QStringLiteral("o comando study precisa de --vary L, Df ou Db"));
    }
    if (o.form == CommandForm::Pdf && o.output.isEmpty()) {
        return fail(QStringLiteral("o comando pdf precisa de -o ARQUIVO.pdf"));
    }
    return parsed;
}

namespace {

bool IsFormWord(const QString& word) {
    static const QStringList forms = {QStringLiteral("report"),   QStringLiteral("export"),
                                      QStringLiteral("pdf"),      QStringLiteral("study"),
                                      QStringLiteral("--help"),   QStringLiteral("-h"),
                                      QStringLiteral("--version")};
    return forms.contains(word);
}

// Qt's own options of a window program, which QApplication takes out of the arguments itself; those in
// the first list take a value.
bool IsToolkitOption(const QString& word, bool& takesValue) {
    static const QStringList withValue = {
        QStringLiteral("-platform"),        QStringLiteral("-platformpluginpath"),
        QStringLiteral("-platformtheme"),   QStringLiteral("-plugin"),
        QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowtitle"),
        QStringLiteral("-qwindowicon"),     QStringLiteral("-style"),
        QStringLiteral("-stylesheet"),      QStringLiteral("-session"),
        QStringLiteral("-display"),         QStringLiteral("-geometry")};
    static const QStringList alone = {QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                      QStringLiteral("-nograb"), QStringLiteral("-dograb"),
                                      QStringLiteral("-sync")};
    QString name = word;
    if (name.startsWith(QLatin1String("--"))) {
        name.remove(0, 1);
    }
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        takesValue = false;
        return withValue.contains(name.left(equals));
    }
    takesValue = withValue.contains(name);
    return takesValue || alone.contains(name);
}

}  // namespace

StartRequest ClassifyStart(const QStringList& words, const std::function<bool(const QString&)>& isFile,
                           const std::function<bool(const QString&, const QString&)>& sameFile) {
    StartRequest request;
    if (!words.isEmpty() && IsFormWord(words.first())) {
        request.command = ParseCommand(words);
        request.kind = request.command.usageError.isEmpty() ? StartRequest::Kind::Command
                                                            : StartRequest::Kind::UsageError;
        return request;
    }
    auto usage = [&request](const QString& why) {
        request.kind = StartRequest::Kind::UsageError;
        request.command.usageError = why;
        return request;
    };
    QStringList projects;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (!optionsEnded && word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && word.startsWith(QLatin1Char('-')) && word != QLatin1String("-")) {
            bool takesValue = false;
            if (!IsToolkitOption(word, takesValue)) {
                return usage(QStringLiteral("opção desconhecida: %1").arg(word));
            }
            if (takesValue && ++i >= words.size()) {
                return usage(QStringLiteral("falta o valor de %1").arg(word));
            }
            continue;
        }
        if (!isFile(word) && !word.endsWith(QLatin1String(".vrd"), Qt::CaseInsensitive)) {
            return usage(projects.isEmpty() ? QStringLiteral("comando desconhecido: %1").arg(word)
                                            : QStringLiteral("não é um projeto (.vrd): %1").arg(word));
        }
        projects.append(word);
    }
    projects = WithoutRepeats(projects, sameFile);
    if (!projects.isEmpty()) {
        request.project = projects.takeFirst();
        request.ignored = projects;
    }
    return request;
}

QString IgnoredProjectsNote(const StartRequest& request) {
    if (request.ignored.isEmpty()) {
        return {};
    }
    return QStringLiteral("as janelas abrem um projeto de cada vez: abre-se só %1; não se abre: %2")
        .arg(request.project, request.ignored.join(QStringLiteral(", ")));
}

QStringList WithoutRepeats(const QStringList& names,
                           const std::function<bool(const QString&, const QString&)>& sameFile) {
    QStringList kept;
    for (const QString& name : names) {
        bool repeated = false;
        for (const QString& earlier : kept) {
            if (earlier == name || sameFile(earlier, name)) {
                repeated = true;
                break;
            }
        }
        if (!repeated) {
            kept.append(name);
        }
    }
    return kept;
}
