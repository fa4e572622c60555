/*
 * Turns a project's outcome into JSON, one object per project, and into CSV, one row per load case
 * or a single row when there are no case results. Both formats go through SolvedFields, which
 * gives the project and each of its cases the same shape, so one set of writers serves both. A
 * missing value becomes null in JSON and an empty field in CSV, so keys and columns stay in place
 * after a failure. Names and values are paired by position, and CsvHeader and CsvRows need the
 * same decimal separator, because the field separator follows from it.
 */
#include "cli/export_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "document/messages.h"
#include "document/output/csv_fields.h"
#include "document/project/project_fields.h"
#include "document/report/check_texts.h"
#include "engine/design_checks.h"

namespace {

// Name i labels the member that kCaissonInputFields[i] points to, as Inputs reads them, so both
// lists must change together.
constexpr std::array<const char*, 18> kInputNames = {"Ka", "Kp", "Pn", "Ps", "Pv", "E", "Nh", "Kn", "Kh",
                                                     "Ys", "L",  "Db", "Df", "d",  "s", "H",  "M",  "N"};
// Paired by position with the list Results returns. A swap in only one of them still compiles and
// puts values under the wrong names.
constexpr std::array<const char*, 18> kResultNames = {"Inertia",         "StiffnessFactor", "Z",
                                                      "BaseArea",        "Volume",          "CaissonWeight",
                                                      "SoilWeight",      "Rotation",        "TopDisplacement",
                                                      "Settlement",      "StressA",         "StressB",
                                                      "ZeroStressDepth", "MaxStressDepth",  "MaxShaftStress",
                                                      "ActingForce",     "ResistingForce",  "SafetyFactor"};
// Moment, shear, stress: the order in which CaseFields fills the maxima, and the one a project's
// own maxima must have.
constexpr std::array<const char*, 3> kMaximumNames = {"max_moment", "max_shear", "max_stress"};

// A value that is present but not finite also comes out as null, through ExactNumber.
QByteArray JsonNumber(const std::optional<Extended>& value) {
    return value ? ExactNumber(*value) : QByteArray("null");
}

QByteArray JsonPasses(const CheckResult& r) {
    return r.status == CheckStatus::Passes ? "true" : r.status == CheckStatus::Fails ? "false" : "null";
}

// Read together with JsonPasses: a check that does not apply gives applies false and passes null,
// while one that applies but has no verdict gives applies true and passes null.
QByteArray JsonApplies(const CheckResult& r) {
    return r.status == CheckStatus::NotApplicable ? "false" : "true";
}

std::array<Extended, 18> Inputs(const CaissonInput& input) {
    std::array<Extended, 18> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = input.*kCaissonInputFields[i];
    }
    return values;
}

std::array<Extended, 18> Results(const CaissonSolution& s) {
    return {s.Inertia,         s.StiffnessFactor, s.Z,
            s.BaseArea,        s.Volume,          s.CaissonWeight,
            s.SoilWeight,      s.Rotation,        s.TopDisplacement,
            s.Settlement,      s.StressA,         s.StressB,
            s.ZeroStressDepth, s.MaxStressDepth,  s.MaxShaftStress,
            s.ActingForce,     s.ResistingForce,  s.SafetyFactor};
}

// Null says the project was not read; a project that was read with the line left blank gives ""
// instead.
QByteArray JsonText(const ProjectOutcome& o, int line) {
    return o.read ? JsonQuoted(o.texts.value(line)) : QByteArray("null");
}

// What the project's first case and every case show alike: its solution, whether it is short, its
// rotation in degrees and the three largest magnitudes with their depths.
struct SolvedFields {
    bool solved = false;
    bool isShort = false;
    // Borrowed, like checks, from the ProjectOutcome or CaseResult, which must outlive this
    // struct. Both makers set it even for an unsolved case, and CsvRow relies on that.
    const CaissonState* state = nullptr;
    const std::array<CheckResult, kCheckCount>* checks = nullptr;  // the case's evaluation's
    std::optional<Extended> rotationDegrees;  // present when solved, unless it leaves the extended range
    // In the order of kMaximumNames.
    std::optional<std::array<ScanResult, 3>> maxima;
};

SolvedFields ProjectFields(const ProjectOutcome& o) {
    return {o.solved,
            o.isShort,
            &o.state,
            &o.evaluation.checks,
            o.solved ? std::optional<Extended>(RotationDegrees(o.state)) : std::nullopt,
            o.maxima};
}

// Turns the stage at which a case failed into flags. Solve gives solved false; Results gives
// solved and short, but no maxima; another failure gives solved and not short; None gives
// everything.
SolvedFields CaseFields(const CaseResult& r) {
    SolvedFields f{r.failure != CaseFailure::Solve,
                   r.failure == CaseFailure::None || r.failure == CaseFailure::Results,
                   &r.state,
                   &r.checks,
                   std::nullopt,
                   std::nullopt};
    if (r.failure == CaseFailure::None) {
        f.rotationDegrees = r.rotationDegrees;
        // Dereferenced without a test: a case with failure None must hold all three maxima.
        f.maxima = {{*r.maxMoment, *r.maxShear, *r.maxStress}};
    } else if (f.solved) {
        // A case that failed after its solve still shows its rotation, as the project does; one whose
        // rotation leaves the range fails alone, with its own error, not the whole project's record.
        try {
            // When this throws, the rotation stays empty and is exported as missing, while the
            // other results are kept.
            f.rotationDegrees = RotationDegrees(r.state);
        } catch (const ArithmeticFailure&) {
        }
    }
    return f;
}

// The checks of one case, as its evaluation judged them (the results window shows the same).
const std::array<CheckResult, kCheckCount>& ChecksOf(const SolvedFields& f) {
    return *f.checks;
}

// Both arrays must hold at least count entries. The names go in without escaping, so they must
// need none.
QByteArray JsonNumbers(const char* const* names, const Extended* values, std::size_t count) {
    QByteArray object = "{";
    for (std::size_t i = 0; i < count; ++i) {
        object += (i ? ", \"" : "\"") + QByteArray(names[i]) + "\": " + ExactNumber(values[i]);
    }
    return object + '}';
}

// ", "results": …" up to the last maximum.
QByteArray JsonSolvedFields(const SolvedFields& f) {
    // The text starts with a comma, so the caller must already have written a member of the
    // object.
    QByteArray out = ", \"results\": ";
    // The array Results returns is a temporary that lives until the end of the full statement, so
    // the pointer from data() is still valid inside JsonNumbers.
    out += f.solved ? JsonNumbers(kResultNames.data(), Results(f.state->solution).data(), kResultNames.size())
                    : QByteArray("null");
    // Null rather than false for an unsolved case, so that false means solved and not short.
    out += ", \"short\": " + QByteArray(f.solved ? (f.isShort ? "true" : "false") : "null");
    out += ", \"rotation_degrees\": " +
           (f.rotationDegrees ? ExactNumber(*f.rotationDegrees) : QByteArray("null"));
    for (std::size_t m = 0; m < kMaximumNames.size(); ++m) {
        out += ", \"" + QByteArray(kMaximumNames[m]) + "\": ";
        if (f.maxima) {
            const ScanResult& scan = (*f.maxima)[m];
            out += "{\"value\": " + ExactNumber(scan.value) + ", \"depth\": " + ExactNumber(scan.depth) + '}';
        } else {
            out += "null";
        }
    }
    return out;
}

QByteArray JsonError(const QString& error) {
    return error.isEmpty() ? QByteArray("null") : JsonQuoted(OneLineMessage(error));
}

// Results, names and errors are matched by the index k. An error missing from caseErrors reads as
// empty text and so becomes null.
QByteArray JsonCases(const ProjectOutcome& o) {
    constexpr std::array<const char*, 3> kLoadNames = {"H", "M", "N"};
    QByteArray out = "[";
    for (std::size_t k = 0; k < o.caseResults.size(); ++k) {
        const CaseResult& r = o.caseResults[k];
        const SolvedFields f = CaseFields(r);
        // A case lists only its three loads; the other fifteen inputs appear once, in the
        // project's own object.
        const std::array<Extended, 3> loads = {r.state.input.H, r.state.input.M, r.state.input.N};
        out += (k ? ", {\"name\": " : "{\"name\": ") + JsonQuoted(CaseDisplayName(o.cases, k));
        out += ", \"inputs\": " +
               (f.solved ? JsonNumbers(kLoadNames.data(), loads.data(), loads.size()) : QByteArray("null"));
        out += JsonSolvedFields(f) + ", \"checks\": " + JsonChecks(ChecksOf(f)) +
               ", \"error\": " + JsonError(o.caseErrors.value(qsizetype(k))) + '}';
    }
    return out + ']';
}

// The governing value of each quantity and the case that gives it; the depth for the three maxima.
QByteArray JsonEnvelope(const ProjectOutcome& o) {
    // Only an unread project has null for the whole envelope; otherwise each key is written, with
    // null where no case gives a value.
    if (!o.read) {
        return "null";
    }
    const LoadEnvelope e = EnvelopeOf(o.caseResults);
    // The value members are references into e, which therefore has to stay in scope while the
    // entries are used.
    const struct {
        const char* key;
        const std::optional<EnvelopeValue>& value;
        bool depth;
    } entries[] = {
        {"rotation_degrees", e.rotationDegrees, false},
        {"TopDisplacement", e.topDisplacement, false},
        {"Settlement", e.settlement, false},
        {"max_moment", e.maxMoment, true},
        {"max_shear", e.maxShear, true},
        {"max_stress", e.maxStress, true},
        {"SafetyFactor", e.safetyFactor, false},
    };
    QByteArray out = "{";
    for (const auto& entry : entries) {
        // A size of 1 means only the opening brace is there, so the first entry gets no comma.
        out += (out.size() > 1 ? ", \"" : "\"") + QByteArray(entry.key) + "\": ";
        if (!entry.value) {
            out += "null";
            continue;
        }
        out += "{\"value\": " + ExactNumber(entry.value->value) +
               ", \"case\": " + JsonQuoted(CaseDisplayName(o.cases, entry.value->caseIndex));
        if (entry.depth) {
            out += ", \"depth\": " + ExactNumber(entry.value->depth);
        }
        out += '}';
    }
    // The base stresses are two edges: the largest and the smallest over the cases, each with its edge.
    for (const auto& [key, value] :
         {std::pair{"max_base_stress", &e.maxBaseStress}, std::pair{"min_base_stress", &e.minBaseStress}}) {
        out += ", \"" + QByteArray(key) + "\": ";
        // value points to an optional: *value asks whether there is a stress, and (*value)-> reads
        // it.
        out += *value ? "{\"value\": " + ExactNumber((*value)->value) +
                            ", \"case\": " + JsonQuoted(CaseDisplayName(o.cases, (*value)->caseIndex)) +
                            ", \"edge\": \"" + ((*value)->edge == BaseEdge::A ? "a" : "b") + "\"}"
                      : QByteArray("null");
    }
    // Each check's most unfavourable case, in the order of the table.
    std::vector<std::array<CheckResult, kCheckCount>> perCase;
    // Filled in step with perCase, so that one index means the same case in both and in o.cases,
    // where the row's caseIndex is looked up.
    std::vector<CaseKind> kinds;
    for (const CaseResult& r : o.caseResults) {
        perCase.push_back(r.checks);
        kinds.push_back(r.kind);
    }
    out += ", \"checks\": [";
    const auto rows = CheckEnvelope(perCase, kinds);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CheckEnvelopeRow& row = rows[i];
        // Rows are labelled by position, so row i must belong to CheckKey(i). A verdict needs a
        // governing case and no case left uncomputed: with one case in notComputed, passes is null
        // even if the row's result says Passes. The NoServiceCase note is the exception and shows
        // its status regardless. The case is named only where the check depends on the loads.
        out += (i ? ", {\"key\": \"" : "{\"key\": \"") + CheckKeyName(CheckKey(i)).toLatin1() +
               "\", \"value\": " + JsonNumber(row.result.value) +
               ", \"limit\": " + JsonNumber(row.result.limit) + ", \"applies\": " + JsonApplies(row.result) +
               ", \"passes\": " +
               ((row.caseIndex && row.notComputed.empty()) || row.result.note == CheckNote::NoServiceCase
                    ? JsonPasses(row.result)
                    : QByteArray("null")) +
               ", \"case\": " +
               (row.caseIndex && row.dependsOnLoads ? JsonQuoted(CaseDisplayName(o.cases, *row.caseIndex))
                                                    : QByteArray("null")) +
               '}';
    }
    return out + "]}";
}

// A number with every digit, in `decimalSeparator`, into `text` (kExactNumberSize bytes); returns its
// length, 0 for a value that is not finite.
std::size_t WriteCsvExactNumber(Extended value, char decimalSeparator, char* text) {
    // WriteExactNumber always uses a point, so 0.31 becomes 0,31 for a comma. The text has no
    // terminating zero; only the returned length tells where it ends.
    const std::size_t length = WriteExactNumber(value, text);
    if (decimalSeparator != '.') {
        std::replace(text, text + length, '.', decimalSeparator);
    }
    return length;
}

// One row: the project's identification, the case's name, and the case's inputs and results.
QByteArray CsvRow(const ProjectOutcome& o, const QString& caseName, const SolvedFields& f,
                  const QString& error, char decimalSeparator) {
    // One growing row rather than a list of fields joined: a batch writes ten thousand of them.
    const char separator = CsvFieldSeparator(decimalSeparator);
    QByteArray row;
    row.reserve(1024);
    // A flag rather than a test for an empty row, because an empty first field must still be
    // followed by a separator.
    bool first = true;
    auto add = [&](const QByteArray& field) {
        if (!first) {
            row += separator;
        }
        first = false;
        row += field;
    };
    // A number in the decimal separator in effect; nothing for one that is missing or not finite.
    auto addNumber = [&](bool present, Extended value) {
        char text[kExactNumberSize];
        // With nothing present the length is 0 and the unset buffer is not read, but the separator
        // is still written and the column kept.
        const std::size_t length = present ? WriteCsvExactNumber(value, decimalSeparator, text) : 0;
        if (!first) {
            row += separator;
        }
        first = false;
        row.append(text, qsizetype(length));
    };
    // From here on the fields follow CsvHeader one for one: 5 names, 36 inputs and results, 2 for
    // short and rotation, 6 for the maxima, the checks, and the error. A field added here needs
    // its name there at the same place.
    add(CsvField(o.file.toUtf8(), separator));
    for (int line : {kCompanyLine, kWorkLine, kCaissonLine}) {
        add(CsvField(o.read ? o.texts.value(line).toUtf8() : QByteArray(), separator));
    }
    add(CsvField(caseName.toUtf8(), separator));
    // An unsolved case still passes through both arrays and leaves 36 empty fields, which keeps
    // the later columns aligned.
    for (const auto& values : {Inputs(f.state->input), Results(f.state->solution)}) {
        for (const Extended value : values) {
            addNumber(f.solved, value);
        }
    }
    add(f.solved ? QByteArray(f.isShort ? "true" : "false") : QByteArray());
    addNumber(f.rotationDegrees.has_value(), f.rotationDegrees.value_or(0));
    for (std::size_t m = 0; m < kMaximumNames.size(); ++m) {
        // The arguments are evaluated even when there are no maxima, so the condition guards the
        // dereference; the 0 is never written.
        addNumber(f.maxima.has_value(), f.maxima ? (*f.maxima)[m].value : 0);
        addNumber(f.maxima.has_value(), f.maxima ? (*f.maxima)[m].depth : 0);
    }
    // Each check's verdict: empty where it cannot be computed.
    for (const CheckResult& r : ChecksOf(f)) {
        // JsonPasses would say "null" for the other statuses, which CSV leaves empty. A check that
        // does not apply is therefore empty too.
        add(r.status == CheckStatus::Passes || r.status == CheckStatus::Fails ? JsonPasses(r) : QByteArray());
    }
    add(CsvField(OneLineMessage(error).toUtf8(), separator));
    return row + "\r\n";
}

}  // namespace

QByteArray JsonChecks(const std::array<CheckResult, kCheckCount>& checks) {
    QByteArray out = "[";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const CheckResult& r = checks[i];
        // Labelled by the result's own key, not by its position as in the envelope.
        out += (i ? ", {\"key\": \"" : "{\"key\": \"") + CheckKeyName(r.key).toLatin1() +
               "\", \"value\": " + JsonNumber(r.value) + ", \"limit\": " + JsonNumber(r.limit) +
               ", \"applies\": " + JsonApplies(r) + ", \"passes\": " + JsonPasses(r) + '}';
    }
    return out + ']';
}

// Works on the UTF-8 bytes. Only quotes, backslashes and control characters are escaped; the bytes
// of accented letters are all 0x80 or above and pass through unchanged.
QByteArray JsonQuoted(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        // Where char is signed, bytes from 0x80 on would be negative, pass the test for less than
        // 0x20 and be escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

// A project that failed still gets the same keys, so a reader finds the reason under error without
// testing which members exist.
QByteArray JsonObject(const ProjectOutcome& o) {
    QByteArray out = "{\"file\": " + JsonQuoted(o.file);
    out += ", \"company\": " + JsonText(o, kCompanyLine);
    out += ", \"work\": " + JsonText(o, kWorkLine);
    out += ", \"caisson\": " + JsonText(o, kCaissonLine);

    out += ", \"inputs\": " +
           (o.solved ? JsonNumbers(kInputNames.data(), Inputs(o.state.input).data(), kInputNames.size())
                     : QByteArray("null"));
    out += JsonSolvedFields(ProjectFields(o));
    out += ", \"sections\": [";
    for (std::size_t i = 0; i < o.sections.size(); ++i) {
        const SectionValues& s = o.sections[i];
        out += (i ? ", {\"depth\": " : "{\"depth\": ") + ExactNumber(s.depth) +
               ", \"stress\": " + ExactNumber(s.stress) + ", \"shear\": " + ExactNumber(s.shear) +
               ", \"moment\": " + ExactNumber(s.moment) + '}';
    }
    out += "], \"checks\": " + JsonChecks(ChecksOf(ProjectFields(o)));
    out += ", \"error\": " + JsonError(o.error);
    out += ", \"cases\": " + JsonCases(o) + ", \"envelope\": " + JsonEnvelope(o) + '}';
    return out;
}

// The names are joined without quoting, so none may contain the separator, a quote or a line
// break.
QByteArray CsvHeader(char decimalSeparator) {
    QList<QByteArray> names = {"file", "company", "work", "caisson", "case"};
    for (const char* name : kInputNames) {
        names.append(name);
    }
    for (const char* name : kResultNames) {
        names.append(name);
    }
    names.append({"short", "rotation_degrees"});
    for (const char* name : kMaximumNames) {
        // Value before depth for each maximum, as CsvRow writes them: max_moment_value,
        // max_moment_depth, max_shear_value and so on.
        names.append(QByteArray(name) + "_value");
        names.append(QByteArray(name) + "_depth");
    }
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        // Named by key order, while CsvRow walks the checks as stored, so the array must be kept
        // in the order of CheckKey.
        names.append("check_" + CheckKeyName(CheckKey(i)).toLatin1());
    }
    names.append("error");
    return names.join(CsvFieldSeparator(decimalSeparator)) + "\r\n";
}

QByteArray CsvRows(const ProjectOutcome& o, char decimalSeparator) {
    // Without case results the project still gets one row, with an empty case name and its own
    // error, so it does not vanish from a batch's table. Otherwise each row carries the error of
    // its case.
    if (o.caseResults.empty()) {
        return CsvRow(o, {}, ProjectFields(o), o.error, decimalSeparator);
    }
    QByteArray rows;
    for (std::size_t k = 0; k < o.caseResults.size(); ++k) {
        rows += CsvRow(o, CaseDisplayName(o.cases, k), CaseFields(o.caseResults[k]),
                       o.caseErrors.value(qsizetype(k)), decimalSeparator);
    }
    return rows;
}

// A value that is not finite gives an empty text here, where ExactNumber gives "null".
QByteArray CsvExactNumber(Extended value, char decimalSeparator) {
    char text[kExactNumberSize];
    return QByteArray(text, qsizetype(WriteCsvExactNumber(value, decimalSeparator, text)));
}
