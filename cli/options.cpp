/*
 * Turns the words typed after the program's name into a checked request. ClassifyStart decides by
 * the first word: a form word sends them all to ParseCommand, else they are read as projects for
 * the windows, mixed with Qt's own options. ParseCommand picks the form and, unless that form
 * reads its own words, walks the rest with WordWalk and checks each option as it comes. What
 * depends on several words is checked after the walk, since they may come in any order. The first
 * fault ends the reading and travels as text in usageError; empty means no fault.
 */
#include "cli/options.h"

#include <algorithm>
#include <string>

#include "cli/form_words.h"
#include "document/import/import_words.h"
#include "document/report/check_texts.h"
#include "document/report/result_cells.h"
#include "document/report/study_texts.h"

namespace {

// --vary NAME or --vary NAME=FROM:TO:STEP.
bool ParseVary(const QString& value, CommandOptions& o) {
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    // Without '=' the position is -1, and left(-1) gives the whole text, so "L" and "L=3:6:0,25"
    // both find their quantity here.
    const std::optional<SweepQuantity> quantity = QuantityFromSymbol(value.left(equals));
    if (!quantity) {
        return false;
    }
    o.vary = *quantity;
    if (equals < 0) {
        // Clears the range of an earlier --vary: after "--vary L=3:6:1 --vary Df", Df must not be
        // swept over the values meant for L.
        o.varyRange.reset();
        return true;
    }
    const QStringList parts = value.mid(equals + 1).split(QLatin1Char(':'));
    if (parts.size() != 3) {
        return false;
    }
    // The three numbers are gathered apart and stored only once all of them have been read, so a
    // refused value never leaves half a range in the options.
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

// What `cases import` needs besides well-formed words: one load report, the project it rewrites, the
// columns, and columns that can give cases. The units may come from the report's heading, which only
// the form reads.
ParsedCommand CheckCasesImport(ParsedCommand parsed, bool columnsGiven) {
    const CommandOptions& o = parsed.options;
    // A reference into the copy that is returned: the branches below set the error through it, and
    // the first one that applies wins. When none does, it stays empty and the command is valid.
    QString& why = parsed.usageError;
    if (o.files.size() != 1) {
        why = o.files.isEmpty() ? QStringLiteral("falta o arquivo de cargas (.csv)")
                                : QStringLiteral("o comando cases import lê um só arquivo de cargas");
    } else if (o.into.isEmpty()) {
        why = QStringLiteral("falta --into PROJETO.vrd, o projeto cujos casos de carga são substituídos");
    } else if (o.into == QLatin1String("-")) {
        why = QStringLiteral(
            "--into precisa de um arquivo de projeto: a entrada padrão não pode ser regravada");
    } else if (!columnsGiven) {
        why = QStringLiteral("falta --columns, por exemplo --columns name,N,H,M");
    } else if (const QString mapping = ImportLoadCases({}, o.mapping, ',').error; !mapping.isEmpty()) {
        // Here `mapping` is the error text of a trial import with no data, run only to have the
        // columns judged. The message quotes the columns written back from what was read, minus
        // signs included, rather than the words typed.
        why = QStringLiteral("--columns %1: %2")
                  .arg(ImportColumnsWords(o.mapping.columns, o.mapping.negated), mapping);
    } else if (!o.mapping.pillar.isEmpty() && std::find(o.mapping.columns.begin(), o.mapping.columns.end(),
                                                        ImportColumn::Pillar) == o.mapping.columns.end()) {
        // A pillar is chosen by its name in the pillar column, so without that column there is
        // nothing to compare the name with.
        why = QStringLiteral("--pillar precisa de uma coluna pillar em --columns");
    }
    return parsed;
}

}  // namespace

// Stores one option of `cases import` and returns false when its value is refused. By then the
// field may already hold a fallback (kgf, Auto, Separate, no columns), so the caller must stop on
// false and not use the options. Any word not named below is read as --directions, so the caller
// must let only the import options through.
bool ParseImportOption(const QString& word, const QString& value, CommandOptions& o) {
    if (word == QLatin1String("--into")) {
        o.into = value;
        return !value.isEmpty();
    }
    if (word == QLatin1String("--columns")) {
        // The signs go straight into the mapping through the pointer while the columns come back
        // as the result; both belong to the same typed list and have to stay together.
        const std::optional<std::vector<ImportColumn>> columns = ReadImportColumns(value, &o.mapping.negated);
        o.mapping.columns = columns.value_or(std::vector<ImportColumn>{});
        return columns.has_value();
    }
    if (word == QLatin1String("--force-unit")) {
        const std::optional<ForceUnit> unit = ReadForceUnit(value);
        o.mapping.forceUnit = unit.value_or(ForceUnit::Kgf);
        return unit.has_value();
    }
    if (word == QLatin1String("--moment-unit")) {
        const std::optional<MomentUnit> unit = ReadMomentUnit(value);
        o.mapping.momentUnit = unit.value_or(MomentUnit::KgfM);
        return unit.has_value();
    }
    if (word == QLatin1String("--kind")) {
        const std::optional<ImportKind> kind = ReadImportKind(value);
        o.mapping.kind = kind.value_or(ImportKind::Auto);
        return kind.has_value();
    }
    if (word == QLatin1String("--pillar")) {
        // Blanks around the name are dropped before the test, so a value of spaces alone is
        // refused like an empty one.
        o.mapping.pillar = value.trimmed();
        return !o.mapping.pillar.isEmpty();
    }
    const std::optional<ImportDirections> directions = ReadImportDirections(value);  // --directions
    o.mapping.directions = directions.value_or(ImportDirections::Separate);
    return directions.has_value();
}

// The words that follow "use" in ParseCommand's message for a refused value. The last line serves
// --into, and would also answer for a new import option that gets no branch of its own.
QString ImportOptionHint(const QString& word) {
    if (word == QLatin1String("--columns")) {
        return QStringLiteral(
            "name, pillar, kind, N, H, M, Hx, Hy, Mx, My ou -, separados por vírgulas; um sinal de menos "
            "antes de uma carga a inverte, como -Mx");
    }
    if (word == QLatin1String("--kind")) {
        return QStringLiteral("auto, ELU ou ELS");
    }
    if (word == QLatin1String("--pillar")) {
        return QStringLiteral("o nome de um pilar da coluna pillar");
    }
    if (word == QLatin1String("--force-unit")) {
        return QStringLiteral("kgf, tf ou kN");
    }
    if (word == QLatin1String("--moment-unit")) {
        return QStringLiteral("kgf.m, tf.m ou kN.m");
    }
    if (word == QLatin1String("--directions")) {
        return QStringLiteral("separate ou resultant");
    }
    return QStringLiteral("o nome do projeto");
}

std::optional<Extended> CommandLineNumber(QString text) {
    // Makes "0,25" and "0.25" the same number, whatever --decimal-separator says about the files.
    // Grouping marks are not removed: "1.234,5" reaches ParseNumber as "1.234.5".
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return ParseNumber(text.toStdString(), '.');
}

// Items only ever add checks, so their order does not matter and "none,geometric" means the same
// as "geometric". The first word that is no check is returned in `unknown` and ends the reading;
// the caller must look at it before using the checks.
ChecksList ParseChecksList(const QString& value) {
    ChecksList list;
    for (const QString& item : value.split(QLatin1Char(','))) {
        const QString word = item.trimmed();
        if (word == QLatin1String("none")) {
            continue;
        }
        if (word == QLatin1String("geometric") || word == QLatin1String("all")) {
            const std::array<bool, kCheckCount> more = GeometricDesignChecks();
            for (std::size_t i = 0; i < kCheckCount; ++i) {
                // Joined with what is already on, so that "geometric" does not switch off a check
                // named before it in the list.
                list.checks[i] = list.checks[i] || more[i] || word == QLatin1String("all");
            }
        } else if (const std::optional<CheckKey> key = CheckFromKeyName(word)) {
            list.checks[std::size_t(*key)] = true;
        } else {
            list.unknown = word;
            return list;
        }
    }
    return list;
}

QString CheckKeyNames() {
    QStringList names;
    // Counts on the CheckKey values running from 0 to kCheckCount - 1 without gaps, as the
    // indexing by key in ParseChecksList does.
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        names.append(CheckKeyName(CheckKey(i)));
    }
    return names.join(QStringLiteral(", "));
}

// Works in three steps: the first word gives the form, the walk reads the options and files, and
// the last checks look for what the form still lacks. A new form needs its word here and in
// IsFormWord.
ParsedCommand ParseCommand(const QStringList& arguments) {
    ParsedCommand parsed;
    CommandOptions& o = parsed.options;
    // Returns a copy of the result as it stands, so the options read before the fault are still in
    // it; only usageError tells that they are not to be used.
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
    } else if (form == QLatin1String("building")) {
        // The building's forms read their own words.
        o.form = CommandForm::Building;
        // The words after the form's name are passed on unread, a --help among them included, and
        // none of the checks below apply to them.
        o.buildingWords = arguments.mid(1);
        return parsed;
    } else if (form == QLatin1String("drawing")) {
        // The drawing form reads its own words.
        o.form = CommandForm::Drawing;
        o.drawingWords = arguments.mid(1);
        return parsed;
    } else if (form == QLatin1String("cases")) {
        // This form's name is two words, which is why its walk below starts at index 2 and not at
        // 1.
        if (arguments.size() < 2 || arguments[1] != QLatin1String("import")) {
            return fail(
                QStringLiteral("o comando cases precisa de import: tubulao cases import CARGAS.csv "
                               "--into PROJETO.vrd ..."));
        }
        o.form = CommandForm::CasesImport;
    } else {
        return fail(QStringLiteral("comando desconhecido: %1").arg(form));
    }
    if (o.form == CommandForm::Help || o.form == CommandForm::Version) {
        // "--help report" is refused here, while "report --help" is met by the walk below and
        // gives the help.
        if (arguments.size() > 1) {
            return fail(QStringLiteral("%1 não aceita argumentos").arg(form));
        }
        return parsed;
    }

    bool varyGiven = false;
    bool columnsGiven = false;
    WordWalk walk(arguments, o.form == CommandForm::CasesImport ? 2 : 1);
    while (const std::optional<QString> option = walk.nextOption(o.files)) {
        const QString& word = *option;
        // The options alone are typed without "=": "--figure=x" is an unknown option.
        const bool alone = !walk.valueGiven();
        // Returns before the final checks, so "study --help" works without a file or --vary. A
        // fault in an earlier word still wins, and in "-o --help" the word has already been taken
        // as the output's name.
        if (alone && (word == QLatin1String("--help") || word == QLatin1String("-h"))) {
            o.form = CommandForm::Help;
            return parsed;
        }
        if (alone && (word == QLatin1String("--no-diagrams") || word == QLatin1String("--figure"))) {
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
        if (alone && (word == QLatin1String("--keep-angle") || word == QLatin1String("--fixed-s"))) {
            if (o.form != CommandForm::Study) {
                return fail(QStringLiteral("%1 só vale para o comando study").arg(word));
            }
            // The two words are opposite settings of one field, so the one typed last holds.
            o.keepAngle = word == QLatin1String("--keep-angle");
            continue;
        }
        if (alone && word == QLatin1String("--skip-bad-rows")) {
            if (o.form != CommandForm::CasesImport) {
                return fail(QStringLiteral("%1 só vale para o comando cases import").arg(word));
            }
            o.skipBadRows = true;
            continue;
        }
        // Options with a value: "--name value" or "--name=value".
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
                                              QStringLiteral("--checks"),
                                              QStringLiteral("--case")};
        // Only narrows the list above: a word named here but missing from withValue would be
        // refused as unknown before this list is looked at.
        static const QStringList studyOnly = {QStringLiteral("--vary"), QStringLiteral("--min-safety"),
                                              QStringLiteral("--max-displacement"), QStringLiteral("--price"),
                                              QStringLiteral("--checks")};
        static const QStringList importOnly = {
            QStringLiteral("--into"),        QStringLiteral("--columns"),    QStringLiteral("--force-unit"),
            QStringLiteral("--moment-unit"), QStringLiteral("--directions"), QStringLiteral("--kind"),
            QStringLiteral("--pillar")};
        // A flag typed with "=value" skipped the branches above and ends here too. This and the
        // two checks below come before the value is taken, so a misplaced option is reported as
        // such even when its value is missing.
        if (!withValue.contains(word) && !importOnly.contains(word)) {
            return fail(UnknownOptionText(word));
        }
        if (studyOnly.contains(word) && o.form != CommandForm::Study) {
            return fail(QStringLiteral("%1 só vale para o comando study").arg(word));
        }
        // The two sides must agree: "--into" under report is true against false, "--tadm" under
        // cases import false against true, and both are refused. --decimal-separator is the one
        // option with a value that both sides share; even -o is refused for cases import.
        if (importOnly.contains(word) != (o.form == CommandForm::CasesImport) &&
            word != QLatin1String("--decimal-separator")) {
            return fail(o.form == CommandForm::CasesImport
                            ? QStringLiteral("%1 não vale para o comando cases import").arg(word)
                            : QStringLiteral("%1 só vale para o comando cases import").arg(word));
        }
        const std::optional<QString> given = walk.value();
        if (!given) {
            return fail(MissingValueText(word));
        }
        const QString& value = *given;

        if (importOnly.contains(word)) {
            if (!ParseImportOption(word, value, o)) {
                return fail(
                    QStringLiteral("%1 inválido: %2 (use %3)").arg(word, value, ImportOptionHint(word)));
            }
            // The mapping's unit fields hold some unit whether or not one was typed, so these
            // flags are what tells a typed unit from a default. They are joined with |= because
            // later options pass here too and must not clear them.
            o.forceUnitGiven |= word == QLatin1String("--force-unit");
            o.momentUnitGiven |= word == QLatin1String("--moment-unit");
            columnsGiven |= word == QLatin1String("--columns");
        } else if (word == QLatin1String("--case")) {
            if (o.form != CommandForm::Report && o.form != CommandForm::Pdf) {
                return fail(QStringLiteral("--case só vale para os comandos report e pdf"));
            }
            if (value.isEmpty()) {
                return fail(QStringLiteral("falta o nome ou o número do caso de carga em --case"));
            }
            // Kept as typed; whether it is a name or a number is not decided here.
            o.caseChoice = value;
        } else if (word == QLatin1String("-o") || word == QLatin1String("--output")) {
            // An empty name must not get through, because the checks after the walk read an empty
            // output as "no -o given".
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
            } else if (value == QLatin1String("xlsx") && o.form == CommandForm::Export) {
                // Accepted for export only; under study the same word falls to the message below,
                // which then lists just csv and json.
                o.format = ExportFormat::Xlsx;
            } else {
                return fail(QStringLiteral("formato desconhecido: %1 (use %2)")
                                .arg(value, o.form == CommandForm::Export
                                                ? QStringLiteral("csv, json ou xlsx")
                                                : QStringLiteral("csv ou json")));
            }
        } else if (word == QLatin1String("--vary")) {
            if (!ParseVary(value, o)) {
                return fail(QStringLiteral("--vary inválido: %1 (use L, Df ou Db, ou por exemplo L=3:6:0,25)")
                                .arg(value));
            }
            varyGiven = true;
        } else if (word == QLatin1String("--checks")) {
            const ChecksList list = ParseChecksList(value);
            if (list.unknown) {
                return fail(
                    QStringLiteral("verificação desconhecida em --checks: \"%1\" (use none, geometric, "
                                   "all ou uma lista separada por vírgulas de: %2)")
                        .arg(*list.unknown, CheckKeyNames()));
            }
            // Replaces the whole set, so of two --checks the last one counts; within one list the
            // items add up.
            o.checks = list.checks;
        } else if (word == QLatin1String("--min-safety") || word == QLatin1String("--max-displacement") ||
                   word == QLatin1String("--price")) {
            const std::optional<Extended> number = CommandLineNumber(value);
            if (!number) {
                return fail(QStringLiteral("número inválido em %1: %2").arg(word, value));
            }
            if (word == QLatin1String("--min-safety")) {
                o.minSafety = *number;
            } else if (word == QLatin1String("--price")) {
                // The optional itself is stored, here and for the displacement, so that "not asked
                // for" stays different from a typed 0.
                o.price = number;
            } else {
                o.maxDisplacementMm = number;
            }
        } else if (word == QLatin1String("--sections")) {
            const std::optional<std::uint16_t> count = SectionCountFromText(value);
            // The count is a 16-bit number, which gives the upper end of 65535; 0 fits the type
            // and has to be refused apart.
            if (!count || *count == 0) {
                return fail(QStringLiteral("número de seções inválido: %1 (de 1 a 65535)").arg(value));
            }
            o.sections = count;
            // The text goes along with the number, here and for --tadm, so the value stays
            // available just as it was typed.
            o.sectionsText = value;
        } else if (word == QLatin1String("--tadm")) {
            const std::optional<Extended> tadm = CommandLineNumber(value);
            // Written as "not greater than zero" so that a value that is not a number is refused
            // as well; "<= 0" would let it pass.
            if (!tadm || !(*tadm > 0)) {
                return fail(
                    QStringLiteral("tensão admissível inválida: %1 (um número maior que zero, em kgf/cm²)")
                        .arg(value));
            }
            o.tadm = tadm;
            o.tadmText = value;
        } else {  // --decimal-separator
            // Reached by elimination: a word added to withValue without a branch of its own above
            // would be read as a separator.
            if (value != QLatin1String(",") && value != QLatin1String(".")) {
                return fail(QStringLiteral("separador decimal inválido: %1 (use , ou .)").arg(value));
            }
            o.decimalSeparator = value[0].toLatin1();
        }
    }

    if (o.form == CommandForm::CasesImport) {
        // Leaves before the checks below, which are about project files: here the single file is a
        // load report and the project comes from --into.
        return CheckCasesImport(parsed, columnsGiven);
    }
    if (o.files.isEmpty()) {
        return fail(QStringLiteral("falta o arquivo de projeto (.vrd)"));
    }
    // Standard input is used up by the first reading, so a second "-" would find nothing. A named
    // file given twice is not refused.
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
    // A workbook is a binary file, never written to a terminal, and holds one project.
    if (o.form == CommandForm::Export && o.format == ExportFormat::Xlsx) {
        // "-o -" counts as no file here, so both spellings of standard output are refused for the
        // workbook.
        if (o.output.isEmpty() || o.output == QLatin1String("-")) {
            return fail(QStringLiteral("a planilha (xlsx) precisa de -o ARQUIVO.xlsx"));
        }
        if (o.files.size() > 1) {
            return fail(QStringLiteral("a planilha (xlsx) é de um só projeto"));
        }
    }
    return parsed;
}

namespace {

// Has to list the same first words as ParseCommand. A form known only there would be taken by
// ClassifyStart for a project's name and end in the message of an unknown command.
bool IsFormWord(const QString& word) {
    static const QStringList forms = {QStringLiteral("report"),  QStringLiteral("export"),
                                      QStringLiteral("pdf"),     QStringLiteral("study"),
                                      QStringLiteral("cases"),   QStringLiteral("building"),
                                      QStringLiteral("drawing"), QStringLiteral("--help"),
                                      QStringLiteral("-h"),      QStringLiteral("--version")};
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
    // Both spellings are accepted, and the lists hold the one with a single dash: "--style" is
    // looked up as "-style".
    if (name.startsWith(QLatin1String("--"))) {
        name.remove(0, 1);
    }
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        // The value is in the word itself, as in "-style=fusion", so the caller must not skip the
        // next one. An option that takes no value is not recognised with "=": "-sync=1" gives
        // false.
        takesValue = false;
        return withValue.contains(name.left(equals));
    }
    takesValue = withValue.contains(name);
    return takesValue || alone.contains(name);
}

}  // namespace

// Only the first word can name a form, so "P1.vrd report" does not run the report. A project file
// called "report" can still be opened as "./report" or after "--". On the way to the windows
// `kind` keeps its default; just the usage errors change it. The two callbacks answer the
// questions about the disk.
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
                return usage(UnknownOptionText(word));
            }
            // Steps over the option's value, so that it is not judged as a project. The step
            // happens only when a value is due; with "-style" as the last word it runs past the
            // end and the value is reported missing.
            if (takesValue && ++i >= words.size()) {
                return usage(MissingValueText(word));
            }
            continue;
        }
        // An existing file is accepted under any name, and a name with one of the two endings even
        // when there is no such file, so a mistyped project is not called an unknown command here.
        if (!isFile(word) && !word.endsWith(QLatin1String(".vrd"), Qt::CaseInsensitive) &&
            !word.endsWith(QLatin1String(".obra"), Qt::CaseInsensitive)) {  // a building: its window says
            // The message follows the place: as the first name, "reprot" is most likely a mistyped
            // command; after "P1.vrd" it is a second file of the wrong kind.
            return usage(projects.isEmpty() ? QStringLiteral("comando desconhecido: %1").arg(word)
                                            : QStringLiteral("não é um projeto (.vrd): %1").arg(word));
        }
        projects.append(word);
    }
    // Repeats go before the first project is taken, so that the same file typed twice is not
    // announced as one that will not be opened.
    projects = WithoutRepeats(projects, sameFile);
    if (!projects.isEmpty()) {
        request.project = projects.takeFirst();
        request.ignored = projects;
    }
    return request;
}

// Empty when there is nothing to tell. For P1.vrd, P2.vrd and P3.vrd it says that P1.vrd is opened
// and names the other two.
QString IgnoredProjectsNote(const StartRequest& request) {
    if (request.ignored.isEmpty()) {
        return {};
    }
    // Both texts go into a single arg() call, which fills the places in one pass; with two chained
    // calls a file name containing "%2" would itself be filled in.
    return QStringLiteral("as janelas abrem um projeto de cada vez: abre-se só %1; não se abre: %2")
        .arg(request.project, request.ignored.join(QStringLiteral(", ")));
}

// Keeps the first spelling of each file, in the order typed: if sameFile says that "P1.vrd" and
// "./P1.vrd" are one, then "P1.vrd", "./P1.vrd", "P2.vrd" becomes "P1.vrd", "P2.vrd".
QStringList WithoutRepeats(const QStringList& names,
                           const std::function<bool(const QString&, const QString&)>& sameFile) {
    QStringList kept;
    for (const QString& name : names) {
        bool repeated = false;
        for (const QString& earlier : kept) {
            // Equal names are settled without asking sameFile, so they count as repeats whatever
            // it would answer about them.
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
