// The building's command forms.

#include "cli/building_form.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "cli/building_output.h"
#include "cli/command_forms.h"
#include "cli/drawing_form.h"
#include "cli/form_words.h"
#include "cli/import_units.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/pillar_reports.h"
#include "document/building/building_file.h"
#include "document/building/building_import.h"
#include "document/building/building_sizing.h"
#include "document/building/pillar_project.h"
#include "document/building/schedule.h"
#include "document/building/schedule_paper.h"
#include "document/building/schedule_texts.h"
#include "document/drawing/drawing_builders.h"
#include "document/import/derived_service_cases.h"
#include "document/import/import_file.h"
#include "document/import/import_rows.h"
#include "document/number_format.h"
#include "document/output/file_writing.h"
#include "document/output/output_file.h"
#include "document/project/project_contents.h"
#include "document/project/project_reading.h"
#include "document/spreadsheet/schedule_workbook.h"

namespace {

// The words of one building form: its files, the options that take a value, the flags.
struct BuildingWords : FormWords {
    // The first word of the command, such as "size". ReadFormWords fills only the base part, so
    // this is set apart, and RunBuildingForm dispatches on it.
    QString form;
};

// What each form takes besides its files.
struct FormOptions {
    QString form;
    QList<FormOption> options;
};

// The one list of what each form accepts: ReadWords refuses a form that is not here, and options
// are read against the form's own row alone. The message for an empty command names the forms
// separately and must be kept in step.
const FormOptions kFormOptions[] = {
    {QStringLiteral("new"), {ValueOption("-o"), FlagOption("--force")}},
    {QStringLiteral("import"),
     {ValueOption("--into"), ValueOption("--columns"), ValueOption("--force-unit"),
      ValueOption("--moment-unit"), ValueOption("--directions"), ValueOption("--kind"),
      ValueOption("--decimal-separator"), FlagOption("--service-from-ultimate"),
      FlagOption("--skip-bad-rows")}},
    {QStringLiteral("add"), {ValueOption("--into")}},
    {QStringLiteral("size"), {ValueOption("--pillars"), ValueOption("--checks"), ValueOption("--types")}},
    {QStringLiteral("schedule"),
     {ValueOption("--format"), ValueOption("-o"), FlagOption("--pillar-pages"), FlagOption("--drawings")}},
    {QStringLiteral("split"), {ValueOption("--into"), FlagOption("--force")}},
};

// Compares the exact name, case included. The pointer leads into the static table, so it stays
// valid; nullptr means that there is no such form.
const FormOptions* OptionsOf(const QString& form) {
    for (const FormOptions& options : kFormOptions) {
        if (options.form == form) {
            return &options;
        }
    }
    return nullptr;
}

// Whether some form takes the word, with a value or as a flag: a word no form takes is unknown.
bool IsKnownOption(const QString& word) {
    // Looks across the whole table, not just the current form, so that ReadWords can tell a
    // misplaced option from a misspelt one.
    return std::any_of(std::begin(kFormOptions), std::end(kFormOptions), [&](const FormOptions& form) {
        return std::any_of(form.options.begin(), form.options.end(),
                           [&](const FormOption& option) { return option.name == word; });
    });
}

// Splits the command into its form, files, values and flags. The first word picks the form, and
// the rest is read against that form's options. A problem is left in error as text for the user,
// and callers test it before anything else. Values stay as text; each form checks its own.
BuildingWords ReadWords(const QStringList& words) {
    BuildingWords read;
    if (words.isEmpty()) {
        read.error =
            QStringLiteral("o comando building precisa de new, import, add, size, schedule ou split");
        return read;
    }
    read.form = words.first();
    const FormOptions* allowed = OptionsOf(read.form);
    if (allowed == nullptr) {
        read.error = QStringLiteral("comando desconhecido: building %1").arg(read.form);
        return read;
    }
    // Assigns only the FormWords part, so read.form, which the lambda quotes, survives. In
    // "building new --types 3" the option belongs to size, so the text says it is not valid for
    // new; a word that no form takes gets the unknown-option text.
    static_cast<FormWords&>(read) = ReadFormWords(words.mid(1), allowed->options, [&](const QString& word) {
        return IsKnownOption(word)
                   ? QStringLiteral("%1 não vale para o comando building %2").arg(word, read.form)
                   : UnknownOptionText(word);
    });
    return read;
}

// For a command that was well formed but could not be carried out: prints the message and gives
// the status 1. Mistakes in the words themselves go through ReportUsageError.
int Fail(const QString& message) {
    PrintError(message);
    return 1;
}

// Prints the reading error itself, so a caller that gets nullopt returns 1 without another
// message.
std::optional<Building> ReadBuilding(const QString& path) {
    BuildingReading reading = ReadBuildingFile(path);
    if (!reading.error.isEmpty()) {
        PrintError(reading.error);
        return std::nullopt;
    }
    // The move has to be spelled out: a member of a local is not moved implicitly on return, and a
    // copy would duplicate the list of pillars.
    return std::move(reading.building);
}

// Gives a process status, with the error already printed, so callers pass on anything but 0.
int Save(const QString& path, const Building& building) {
    if (const QString error = SaveBuildingFile(path, building); !error.isEmpty()) {
        return Fail(error);
    }
    return 0;
}

// Starts a building from the one project that describes its site. The words and the target are
// checked before the project is read, and saving comes last, so a failure before it leaves an
// existing file as it was.
int New(const BuildingWords& w) {
    if (w.files.size() != 1) {
        return ReportUsageError(QStringLiteral("building new lê um só projeto do terreno (.vrd)"));
    }
    // value() gives an empty string when -o is absent, so absent and empty are one case. "-" is
    // refused because the building has to be a file that later commands read and rewrite.
    const QString output = w.values.value(QStringLiteral("-o"));
    if (output.isEmpty() || output == QLatin1String("-")) {
        return ReportUsageError(QStringLiteral("falta -o OBRA.obra, o arquivo da obra"));
    }
    if (QFileInfo::exists(output) && !w.flags.contains(QStringLiteral("--force"))) {
        return Fail(QStringLiteral("\"%1\" já existe: use --force para substituí-lo").arg(output));
    }
    const ProjectReading site = ReadProjectFile(w.files.first());
    if (!site.error.isEmpty()) {
        return Fail(site.error);
    }
    const Building building =
        NewBuilding(site.contents, ProjectNumberSeparator(site.contents, DecimalSeparator()));
    if (const int status = Save(output, building); status != 0) {
        return status;
    }
    PrintError(QStringLiteral("obra gravada em \"%1\"").arg(output));
    return 0;
}

// The building's file from --into, refused when absent or standard input.
std::optional<QString> IntoBuilding(const BuildingWords& w) {
    const QString into = w.values.value(QStringLiteral("--into"));
    if (into.isEmpty() || into == QLatin1String("-")) {
        // The status from ReportUsageError is dropped here, which is why Import and Add return 2
        // themselves when they get nullopt.
        ReportUsageError(QStringLiteral("falta --into OBRA.obra, a obra que recebe"));
        return std::nullopt;
    }
    return into;
}

// Merges a report of loads or positions into an existing building. The options are checked first,
// then the report and the building are read, the rows are merged in memory, and only then is the
// file saved. Each return before Save leaves the building's file untouched; the notes after it
// tell the user about the result and do not change the status.
int Import(const BuildingWords& w) {
    if (w.files.size() != 1) {
        return ReportUsageError(QStringLiteral("building import lê um só arquivo de cargas ou de locação"));
    }
    const std::optional<QString> into = IntoBuilding(w);
    if (!into) {
        return 2;
    }
    CommandOptions o;
    o.mapping.directions = ImportDirections::Resultant;  // an upper bound whatever the report's signs
    bool forceGiven = false, momentGiven = false;
    // These are the options ParseImportOption handles; --into and --decimal-separator are read
    // apart. An absent option is skipped, so the value already in o stands: without --directions
    // it remains Resultant.
    for (const char* word : {"--columns", "--force-unit", "--moment-unit", "--directions", "--kind"}) {
        const QString key = QString::fromLatin1(word);
        if (!w.values.contains(key)) {
            continue;
        }
        if (!ParseImportOption(key, w.values.value(key), o)) {
            return ReportUsageError(QStringLiteral("%1 inválido: %2 (use %3)")
                                        .arg(key, w.values.value(key), ImportOptionHint(key)));
        }
        // Once true, these stay true through the later turns of the loop; TakeReportUnits is told
        // by them which units the user gave.
        forceGiven = forceGiven || key == QLatin1String("--force-unit");
        momentGiven = momentGiven || key == QLatin1String("--moment-unit");
    }
    // Columns are required because nothing else in the command says what each field of a row
    // holds.
    if (o.mapping.columns.empty()) {
        return ReportUsageError(
            QStringLiteral("falta --columns, por exemplo --columns pillar,name,N,Mx,My,Hx,Hy"));
    }
    std::optional<char> decimal;
    if (w.values.contains(QStringLiteral("--decimal-separator"))) {
        const QString value = w.values.value(QStringLiteral("--decimal-separator"));
        // Past this check the value is exactly one ASCII character, so front() has something to
        // return and toLatin1() loses nothing.
        if (value != QLatin1String(",") && value != QLatin1String(".")) {
            return ReportUsageError(
                QStringLiteral("--decimal-separator inválido: %1 (use , ou .)").arg(value));
        }
        decimal = value.front().toLatin1();
    }
    const QString& csv = w.files.first();
    // "-" is accepted for the report though not for --into: the report is only read, while the
    // building is read and then written back.
    const ImportFileReading report =
        csv == QLatin1String("-") ? ReadImportDescriptor(STDIN_FILENO, QStringLiteral("entrada padrão"))
                                  : ReadImportFile(csv);
    if (!report.error.isEmpty()) {
        return Fail(report.error);
    }
    const std::optional<Building> building = ReadBuilding(*into);
    if (!building) {
        return 1;
    }
    // An explicit --decimal-separator wins over the locale. The choice also bears on the field
    // separator: with a decimal comma, "1,5,2" could be 1.5 and 2 or 1 and 5.2, so commas cannot
    // split the fields and only ";" or a tab will do.
    const char decimalSeparator = decimal.value_or(DecimalSeparator());
    const std::optional<QChar> separator = ImportFieldSeparator(report.text, decimalSeparator);
    if (!separator) {
        return Fail(
            QStringLiteral("\"%1\": com o separador decimal \",\" os campos se separam por \";\" ou por "
                           "tabulação, e o arquivo não tem nenhum; use --decimal-separator .")
                .arg(csv));
    }
    const std::vector<ImportRow> rows = SplitImportText(report.text, *separator).rows;
    // A file of positions alone has no forces or moments, so it is not asked for units and ends
    // without the messages about loads.
    const bool hasLoads = std::any_of(o.mapping.columns.begin(), o.mapping.columns.end(), IsLoadColumn);
    if (hasLoads) {
        // Has to come before ImportIntoBuilding, which is handed the same mapping. A non-empty
        // text means that the units are not settled, and the command stops as a usage error.
        if (const QString missing = TakeReportUnits(o.mapping, forceGiven, momentGiven, rows, csv);
            !missing.isEmpty()) {
            return ReportUsageError(missing);
        }
    }
    o.mapping.decimalSeparator = decimalSeparator;
    // Leaves *building as it was read and returns the merged one in imported.building, along with
    // lists of what was replaced, created, placed, skipped and renamed. The messages below are
    // built from those lists.
    const BuildingImport imported = ImportIntoBuilding(
        *building, rows, o.mapping, w.flags.contains(QStringLiteral("--service-from-ultimate")));
    const QString nothing = QStringLiteral("nada foi gravado em \"%1\"").arg(*into);
    if (!imported.error.isEmpty()) {
        return Fail(imported.error + QStringLiteral(": ") + nothing);
    }
    const bool skip = w.flags.contains(QStringLiteral("--skip-bad-rows"));
    // Each bad row is printed before the decision below, so the user sees them all in one run.
    // With --skip-bad-rows the same lines become notes marked "linha ignorada".
    for (const SkippedRow& row : imported.skipped) {
        PrintError(QStringLiteral("%1, linha %2: %3%4")
                       .arg(csv)
                       .arg(row.line)
                       .arg(row.why, skip ? QStringLiteral(" (linha ignorada)") : QString()));
    }
    // Without the flag, one bad row refuses the whole report; otherwise a pillar could be saved
    // with some of its load cases missing.
    if (!imported.skipped.empty() && !skip) {
        return Fail(nothing +
                    QStringLiteral(": há linhas que não foram convertidas (use --skip-bad-rows para "
                                   "ignorá-las)"));
    }
    // Can be reached when --skip-bad-rows drops each row of the file. Saving would then report
    // success although no pillar was touched.
    if (imported.replaced.isEmpty() && imported.created.isEmpty() && imported.placed.isEmpty()) {
        return Fail(QStringLiteral("nenhum pilar em \"%1\": ").arg(csv) + nothing);
    }
    // A clash of names does not stop the import: the case is kept under another name, and the user
    // is told both.
    for (const RenamedCase& renamed : imported.renamed) {
        PrintError(QStringLiteral("%1, linha %2: o nome \"%3\" já foi usado; o caso se chama \"%4\"")
                       .arg(csv)
                       .arg(renamed.line)
                       .arg(renamed.from, renamed.to));
    }
    if (const int status = Save(*into, imported.building); status != 0) {
        return status;
    }
    if (hasLoads) {
        // Counts pillars, not rows: with 3 pillars replaced and 2 created it says 5, however many
        // cases each one has.
        PrintError(QStringLiteral("cargas de %1 pilares gravadas em \"%2\"")
                       .arg(imported.replaced.size() + imported.created.size())
                       .arg(*into));
    }
    if (!imported.placed.isEmpty()) {
        PrintError(
            QStringLiteral("posição de %1 pilares gravada em \"%2\"").arg(imported.placed.size()).arg(*into));
    }
    // The soil is judged under service loads alone: say where the report leaves it unjudged.
    for (const Pillar& pillar : imported.building.pillars) {
        // Pillars this report gave no loads to are passed over, so gaps left by earlier work are
        // not reported again with each import.
        if (!imported.replaced.contains(pillar.name) && !imported.created.contains(pillar.name)) {
            continue;
        }
        const bool anyService = std::any_of(pillar.cases.begin(), pillar.cases.end(),
                                            [](const LoadCase& c) { return c.kind == CaseKind::Service; });
        if (!anyService) {
            PrintError(QStringLiteral("pilar %1: nenhum caso de serviço (ELS): o solo não é verificado; "
                                      "use --service-from-ultimate")
                           .arg(pillar.name));
        } else if (!AnyServiceCaseWithHorizontalLoad(pillar.cases, '.')) {
            // Reached only when the pillar has a service case. The '.' passed above is the
            // separator the building stores its numbers with, whatever the locale or the report
            // used.
            PrintError(
                QStringLiteral("pilar %1: nenhum caso de serviço tem carga horizontal: o vento não chega "
                               "ao solo nas verificações")
                    .arg(pillar.name));
        }
    }
    // Names the pillars whose loads were not part of this report and may be older than the rest. A
    // file of positions says nothing about loads, so it gets no such note.
    if (hasLoads && !imported.untouched.isEmpty()) {
        PrintError(QStringLiteral("pilares fora do relatório, mantidos como estavam: %1")
                       .arg(imported.untouched.join(QStringLiteral(", "))));
    }
    return 0;
}

// Puts one pillar per project file into the building. The changes are made in memory and saved
// once after the loop, so if the third of five files cannot be read, the first two are not stored
// either.
int Add(const BuildingWords& w) {
    if (w.files.isEmpty()) {
        return ReportUsageError(QStringLiteral("falta o projeto (.vrd) a acrescentar"));
    }
    const std::optional<QString> into = IntoBuilding(w);
    if (!into) {
        return 2;
    }
    std::optional<Building> building = ReadBuilding(*into);
    if (!building) {
        return 1;
    }
    for (const QString& file : w.files) {
        const ProjectReading project = ReadProjectFile(file);
        if (!project.error.isEmpty()) {
            return Fail(project.error + QStringLiteral(": nada foi gravado em \"%1\"").arg(*into));
        }
        // completeBaseName drops only the last suffix: "P1.rev2.vrd" becomes the pillar "P1.rev2".
        // To replace a pillar, the name must match it exactly, case included.
        const QString name = QFileInfo(file).completeBaseName();
        // Searches the list as it stands at this turn, so a pillar added by an earlier file of the
        // same command can be found too. The iterator is not used after push_back, which may
        // invalidate it.
        const auto same = std::find_if(building->pillars.begin(), building->pillars.end(),
                                       [&](const Pillar& p) { return p.name == name; });
        // Built in full before the old pillar is overwritten, with the building as context. A
        // replaced pillar keeps its place in the list; a new one goes to the end.
        Pillar pillar = PillarFromProject(project.contents, name, *building,
                                          ProjectNumberSeparator(project.contents, DecimalSeparator()));
        if (same != building->pillars.end()) {
            *same = std::move(pillar);
        } else {
            building->pillars.push_back(std::move(pillar));
        }
        // The check limits belong to the building as a whole, so the project's own are not taken
        // over. The user is told because the same pillar may now be judged differently.
        if (!(project.contents.checks == building->limits)) {
            PrintError(QStringLiteral(
                           "%1: os limites das verificações do projeto não são os da obra; valem os da obra")
                           .arg(file));
        }
    }
    if (const int status = Save(*into, *building); status != 0) {
        return status;
    }
    PrintError(QStringLiteral("%1 pilares gravados em \"%2\"").arg(w.files.size()).arg(*into));
    return 0;
}

// "P12 — 12 de 60" on a terminal, rewritten in place.
class Progress {
public:
    // Shown only when standard error is a terminal, so a log file or a pipe does not fill up with
    // rewritten lines.
    explicit Progress(std::size_t total) : m_total(total), m_shown(isatty(STDERR_FILENO) == 1) {}
    ~Progress() {
        if (m_shown && m_done > 0) {
            std::fputs("\n", stderr);
        }
    }
    void finished(const QString& name) {
        // Guards against several workers finishing at once. Counting and printing under one lock
        // keeps the numbers in order: "2 de 5" cannot appear after "3 de 5".
        const std::lock_guard lock(m_mutex);
        ++m_done;
        if (m_shown) {
            const QByteArray line = TerminalSafe(
                QStringLiteral("\r%1 — %2 de %3\x1b[K").arg(name).arg(m_done).arg(m_total).toUtf8());
            std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        }
    }

private:
    std::mutex m_mutex;
    std::size_t m_total, m_done = 0;
    bool m_shown;
};

// Sizes the chosen pillars, reduces the number of types if a maximum applies, and writes the
// result back to the same file. Two indexings are in play: chosen, inputs.pillars, sizings and
// written follow building->pillars, while toSize and sized hold the chosen pillars alone, and
// sizedIndex ties them back.
int Size(const BuildingWords& w, unsigned threads) {
    if (w.files.size() != 1) {
        return ReportUsageError(QStringLiteral("building size lê uma só obra (.obra)"));
    }
    // Stays empty without --checks, so SizingInputsOf can tell "not given" from an explicit none.
    std::optional<SizingChecks> checks;
    if (w.values.contains(QStringLiteral("--checks"))) {
        const ChecksList list = ParseChecksList(w.values.value(QStringLiteral("--checks")));
        if (list.unknown) {
            return ReportUsageError(
                QStringLiteral("--checks: verificação desconhecida \"%1\" (use none, geometric, "
                               "all ou %2)")
                    .arg(*list.unknown, CheckKeyNames()));
        }
        checks = list.checks;
    }
    std::optional<std::size_t> maxTypes;
    if (w.values.contains(QStringLiteral("--types"))) {
        bool ok = false;
        const uint types = w.values.value(QStringLiteral("--types")).toUInt(&ok);
        // "-2" and "2.5" leave ok false; "0" parses but is refused too, since no pillar could have
        // a caisson with zero types allowed.
        if (!ok || types == 0) {
            return ReportUsageError(
                QStringLiteral("--types inválido: %1 (use um número inteiro a partir de 1)")
                    .arg(w.values.value(QStringLiteral("--types"))));
        }
        maxTypes = types;
    }
    const QString& path = w.files.first();
    const std::optional<Building> building = ReadBuilding(path);
    if (!building) {
        return 1;
    }
    // The sizing, the checks of pillars left alone, the uniformising and the schedule all work
    // from these inputs, so they share the same settings. inputs.pillars is in the order of
    // building->pillars.
    BuildingSizingInputs inputs = SizingInputsOf(*building, checks);
    if (!inputs.ok()) {
        return Fail(path + QStringLiteral(": ") + inputs.error);
    }
    // --types wins over the maximum that came with the inputs. If neither is set, maxTypes stays
    // empty and no uniformising takes place.
    if (!maxTypes) {
        maxTypes = inputs.maxTypes;
    }
    std::vector<bool> chosen(building->pillars.size(), true);
    if (w.values.contains(QStringLiteral("--pillars"))) {
        std::fill(chosen.begin(), chosen.end(), false);
        // "P1, P3" picks P1 and P3, with the blanks trimmed. A name given twice marks the same
        // entry again and changes nothing, and an unknown one ends the command before any sizing.
        for (const QString& item : w.values.value(QStringLiteral("--pillars")).split(QLatin1Char(','))) {
            const QString name = item.trimmed();
            const auto found = std::find_if(building->pillars.begin(), building->pillars.end(),
                                            [&](const Pillar& p) { return p.name == name; });
            if (found == building->pillars.end()) {
                return Fail(QStringLiteral("a obra \"%1\" não tem o pilar \"%2\"").arg(path, name));
            }
            chosen[std::size_t(found - building->pillars.begin())] = true;
        }
    }
    // The pillars not chosen are checked where they stand, so the types and their uniformising see them.
    std::vector<SizingPillar> toSize;
    // Maps a place in toSize back to the building: with only the second and fourth of four pillars
    // chosen it holds 1 and 3, so sized[1] belongs to pillars[3].
    std::vector<std::size_t> sizedIndex;
    for (std::size_t p = 0; p < chosen.size(); ++p) {
        if (chosen[p]) {
            toSize.push_back(inputs.pillars[p]);
            sizedIndex.push_back(p);
        }
    }
    Progress progress(toSize.size());
    // The command offers no way to cancel, hence the null flag. finished gets an index into
    // toSize, not into the building, so the name is found through sizedIndex.
    const std::vector<PillarSizing> sized = SizePillars(
        toSize, inputs.settings, {.threads = threads, .cancel = nullptr, .finished = [&](std::size_t i) {
                                      progress.finished(building->pillars[sizedIndex[i]].name);
                                  }});
    // One entry per pillar of the building, because the uniformising and the schedule look at all
    // of them. A pillar that was not chosen and has no caisson keeps a default PillarSizing.
    std::vector<PillarSizing> sizings(building->pillars.size());
    for (std::size_t p = 0; p < chosen.size(); ++p) {
        if (chosen[p]) {
            continue;
        }
        const std::optional<CaissonGeometry> caisson = PillarCaisson(building->pillars[p]);
        if (caisson) {
            sizings[p] = CheckPillarAt(inputs.pillars[p], *caisson, inputs.settings);
            // Overrides the status set by the check, so the caisson already in the building counts
            // as an answer, with the fixed ones kept distinct from the rest.
            sizings[p].status =
                building->pillars[p].geometry.fixed ? SizingStatus::Fixed : SizingStatus::Sized;
        }
    }
    for (std::size_t i = 0; i < sized.size(); ++i) {
        sizings[sizedIndex[i]] = sized[i];
    }
    std::optional<Uniformising> uniformising;
    if (maxTypes) {
        uniformising = UniformiseTypes(inputs.pillars, sizings, *maxTypes, inputs.settings);
        // The maximum is a goal, not a condition: if more types remain, the user is told the
        // number and the result is still saved.
        if (uniformising->typeCount > *maxTypes) {
            PrintError(QStringLiteral("não foi possível reduzir a %1 tipos: restam %2")
                           .arg(*maxTypes)
                           .arg(uniformising->typeCount));
        }
    }
    // Pillars not chosen keep their geometry: only the chosen ones (and uniformised moves) are written.
    std::vector<PillarSizing> written = sizings;
    // Cancelled means "leave this one alone" here, not that a run was stopped. It is set on a copy
    // because sizings, with its own statuses, may still be needed for the schedule below.
    for (std::size_t p = 0; p < chosen.size(); ++p) {
        if (!chosen[p]) {
            written[p].status = SizingStatus::Cancelled;
        }
    }
    // The pointer is null when no maximum applied. Saving comes before the verdicts are printed,
    // so a pillar without a solution does not hold back the others.
    const Building result = WithSizedCaissons(*building, written, uniformising ? &*uniformising : nullptr);
    if (const int status = Save(path, result); status != 0) {
        return status;
    }
    // Uses the uniformised sizings when there are any, because those match the building just
    // saved.
    const Schedule schedule = BuildSchedule(result, inputs, uniformising ? uniformising->sizings : sizings);
    bool unsolved = false;
    for (const SchedulePillar& row : schedule.pillars) {
        if (row.standing == PillarStanding::NoSolution || row.standing == PillarStanding::Fails) {
            // Both standings are printed, but only NoSolution turns the status into 1. A pillar
            // that merely fails gets its line and leaves the status as it was.
            unsolved = unsolved || row.standing == PillarStanding::NoSolution;
            PrintError(
                QStringLiteral("%1: %2").arg(result.pillars[row.index].name, PillarVerdictText(row, result)));
        }
    }
    PrintError(QStringLiteral("%1 pilares dimensionados em %2 tipos; concreto: %3 m³")
                   .arg(toSize.size())
                   .arg(schedule.types.size())
                   .arg(FormatDecimals(schedule.totals.volume(), 3)));
    return unsolved ? 1 : 0;
}

// Writes the schedule of a building in the chosen format without changing the building. The words
// are checked before anything is read; then one Schedule is built, a branch per format turns it
// into bytes, and only complete bytes reach WriteOutput. pdf may be null, in which case that
// format is refused.
int ScheduleForm(const BuildingWords& w, unsigned threads, char decimalSeparator, BuildingPdfWriter pdf,
                 const DrawingWriters& drawings) {
    if (w.files.size() != 1) {
        return ReportUsageError(QStringLiteral("building schedule lê uma só obra (.obra)"));
    }
    const QString format = w.values.value(QStringLiteral("--format"), QStringLiteral("csv"));
    const bool xlsx = format == QLatin1String("xlsx");
    if (format != QLatin1String("csv") && format != QLatin1String("json") && format != QLatin1String("pdf") &&
        !xlsx && !IsDrawingFormat(format)) {
        return ReportUsageError(
            QStringLiteral("--format inválido: %1 (use csv, json, pdf, xlsx, dxf ou svg)").arg(format));
    }
    const QString output = w.values.value(QStringLiteral("-o"));
    // A binary file or a drawing is never written to a terminal or a pipe by default.
    if ((format == QLatin1String("pdf") || xlsx || IsDrawingFormat(format)) &&
        (output.isEmpty() || output == QLatin1String("-"))) {
        return ReportUsageError(QStringLiteral("o quadro em %1 precisa de -o ARQUIVO.%1").arg(format));
    }
    const bool withDrawings = w.flags.contains(QStringLiteral("--drawings"));
    if (withDrawings && format != QLatin1String("pdf")) {
        return ReportUsageError(QStringLiteral("--drawings só vale com --format pdf"));
    }
    // Without this test the schedule would overwrite the very building it was made from.
    if (!output.isEmpty() && IsSameFile(output, w.files.first())) {
        return ReportUsageError(
            QStringLiteral("a saída \"%1\" é a própria obra: escolha outro arquivo").arg(output));
    }
    const std::optional<Building> building = ReadBuilding(w.files.first());
    if (!building) {
        return 1;
    }
    // This overload is given only the building and the run options, unlike the one Size calls with
    // its finished inputs and sizings.
    const Schedule schedule =
        BuildSchedule(*building, {.threads = threads, .cancel = nullptr, .finished = {}});
    if (!schedule.error.isEmpty()) {
        return Fail(w.files.first() + QStringLiteral(": ") + schedule.error);
    }
    QByteArray bytes;
    if (format == QLatin1String("pdf")) {
        QString error;
        if (pdf == nullptr) {
            return Fail(QStringLiteral("o quadro em pdf não está disponível aqui"));
        }
        SchedulePdfExtras extras;
        extras.pillarPages = w.flags.contains(QStringLiteral("--pillar-pages"));
        // Declared outside the block that fills it because extras.drawing points into it, and it
        // must still exist when pdf runs.
        std::optional<BuildingSheet> drawn;
        if (withDrawings) {
            drawn = BuildingDrawing(schedule, *building);
            extras.drawing = &drawn->drawing;
        }
        if (extras.pillarPages) {
            extras.pillarReports = PillarReports(schedule, *building);
        }
        bytes = pdf(schedule, *building, extras, &error);
        // Empty bytes are the sign of failure here and in the drawing and workbook branches; error
        // then holds the text to print.
        if (bytes.isEmpty()) {
            return Fail(error);
        }
    } else if (IsDrawingFormat(format)) {
        QString error;
        bytes = DrawingBytes(format, BuildingDrawing(schedule, *building).drawing, ScheduleTitle(*building),
                             drawings, &error);
        if (bytes.isEmpty()) {
            return Fail(error);
        }
    } else if (xlsx) {
        QString error;
        bytes = ScheduleWorkbook(schedule, *building, &error);
        if (bytes.isEmpty()) {
            return Fail(error);
        }
    } else {
        // JSON's grammar fixes "." for numbers, so only the CSV is given the locale's separator.
        bytes = format == QLatin1String("json") ? ScheduleJson(schedule, *building)
                                                : ScheduleCsv(schedule, *building, decimalSeparator);
    }
    if (const QString failure = WriteOutput(output, bytes); !failure.isEmpty()) {
        return Fail(failure);
    }
    return 0;
}

// A pillar's name as a file name: letters, digits, blanks, '-', '_' and '.' kept, anything else '_', never
// hidden or empty.
QString SafeFileName(const QString& name) {
    QString safe;
    for (const QChar c : name) {
        safe += c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                        c == QLatin1Char('_') || c == QLatin1Char('.')
                    ? c
                    : QLatin1Char('_');
    }
    // Trimming comes before the test for a dot: " .a" becomes ".a" and then "pilar.a". A name of
    // blanks alone ends up as "pilar".
    safe = safe.trimmed();
    if (safe.isEmpty() || safe.startsWith(QLatin1Char('.'))) {
        safe.prepend(QStringLiteral("pilar"));
    }
    // For ASCII names, 200 characters leave room for a suffix such as " (2)" and for ".vrd" within
    // the 255 bytes common file systems allow.
    return safe.left(200);
}

// Writes one project file per pillar in three passes: first a distinct name for each, then the
// search for existing files, then the writing. Without --force, a single existing file stops the
// command before the first write.
int Split(const BuildingWords& w, char decimalSeparator) {
    if (w.files.size() != 1) {
        return ReportUsageError(QStringLiteral("building split lê uma só obra (.obra)"));
    }
    const QString folder = w.values.value(QStringLiteral("--into"));
    if (folder.isEmpty()) {
        return ReportUsageError(QStringLiteral("falta --into PASTA, a pasta dos projetos"));
    }
    const std::optional<Building> building = ReadBuilding(w.files.first());
    if (!building) {
        return 1;
    }
    if (!QDir().mkpath(folder)) {
        return Fail(QStringLiteral("não foi possível criar a pasta \"%1\"").arg(folder));
    }
    // File names told apart as the file system may not: without regard to case.
    QSet<QString> taken;
    // Runs parallel to building->pillars: the writing loop pairs the two by index, so each pillar
    // must add exactly one path, in order.
    QStringList paths;
    for (const Pillar& pillar : building->pillars) {
        const QString base = SafeFileName(pillar.name);
        QString name = base;
        // Pillars "P1", "p1" and "P1" give "P1", "p1 (2)" and "P1 (3)": the count starts at 2 for
        // each pillar and goes on until the lower-case name is free.
        for (int n = 2; taken.contains(name.toLower()); ++n) {
            name = QStringLiteral("%1 (%2)").arg(base).arg(n);
        }
        taken.insert(name.toLower());
        paths << QDir(folder).filePath(name + QStringLiteral(".vrd"));
    }
    if (!w.flags.contains(QStringLiteral("--force"))) {
        for (const QString& path : paths) {
            if (QFileInfo::exists(path)) {
                return Fail(
                    QStringLiteral("\"%1\" já existe: use --force para substituí-lo; nada foi gravado")
                        .arg(path));
            }
        }
    }
    for (std::size_t p = 0; p < building->pillars.size(); ++p) {
        const EncodedProjectContents encoded =
            EncodeProjectContents(PillarProject(*building, p, decimalSeparator));
        // Any of three signs means failure: blockError brings its own text, a field index of 0 or
        // more points at a text that cannot be encoded, and empty bytes leave nothing to write.
        if (!encoded.blockError.isEmpty() || encoded.unencodableField >= 0 || encoded.bytes.isEmpty()) {
            return Fail(QStringLiteral("pilar %1: %2")
                            .arg(building->pillars[p].name,
                                 encoded.blockError.isEmpty()
                                     ? QStringLiteral("um texto não pode ser guardado em Windows-1252")
                                     : encoded.blockError));
        }
        if (const QString error = WriteWholeFile(paths[qsizetype(p)], encoded.bytes); !error.isEmpty()) {
            return Fail(error);
        }
    }
    PrintError(QStringLiteral("%1 projetos gravados em \"%2\"").arg(paths.size()).arg(folder));
    return 0;
}

}  // namespace

// True for a well-formed schedule command whose --format is pdf or svg. An error in the words only
// gives false here; RunBuildingForm reads the same words again and reports it.
bool IsBuildingPdf(const QStringList& words) {
    const BuildingWords w = ReadWords(words);
    return w.error.isEmpty() && w.form == QLatin1String("schedule") &&
           (w.values.value(QStringLiteral("--format")) == QLatin1String("pdf") ||
            w.values.value(QStringLiteral("--format")) == QLatin1String("svg"));
}

// Reads the words, settles the locale and hands over to one form, whose status it returns. Nothing
// is dispatched while the words have an error, so the forms can rely on w.form and on their
// options being known.
int RunBuildingForm(const QStringList& words, unsigned threads, BuildingPdfWriter pdf,
                    const DrawingWriters& drawings) {
    const BuildingWords w = ReadWords(words);
    if (!w.error.isEmpty()) {
        return ReportUsageError(w.error);
    }
    // --decimal-separator is a load report's; everything else follows the locale.
    const char decimalSeparator = UseCommandLocale(std::nullopt);
    if (w.form == QLatin1String("new")) {
        return New(w);
    }
    if (w.form == QLatin1String("import")) {
        return Import(w);
    }
    if (w.form == QLatin1String("add")) {
        return Add(w);
    }
    if (w.form == QLatin1String("size")) {
        return Size(w, threads);
    }
    if (w.form == QLatin1String("schedule")) {
        return ScheduleForm(w, threads, decimalSeparator, pdf, drawings);
    }
    // ReadWords lets through only the forms in kFormOptions, so what is left here is "split". A
    // form added to that table without a branch above would end up here too.
    return Split(w, decimalSeparator);
}
