#include "cli/export_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "document/csv_fields.h"
#include "document/messages.h"
#include "document/project_fields.h"
#include "engine/design_checks.h"

namespace {

constexpr std::array<const char*, 18> kInputNames = {"Ka", "Kp", "Pn", "Ps", "Pv", "E", "Nh", "Kn", "Kh",
                                                     "Ys", "L",  "Db", "Df", "d",  "s", "H",  "M",  "N"};
constexpr std::array<const char*, 18> kResultNames = {"Inertia",         "StiffnessFactor", "Z",
                                                      "BaseArea",        "Volume",          "CaissonWeight",
                                                      "SoilWeight",      "Rotation",        "TopDisplacement",
                                                      "Settlement",      "StressA",         "StressB",
                                                      "ZeroStressDepth", "MaxStressDepth",  "MaxShaftStress",
                                                      "ActingForce",     "ResistingForce",  "SafetyFactor"};
constexpr std::array<const char*, 3> kMaximumNames = {"max_moment", "max_shear", "max_stress"};
// In the order of the checks' table.
constexpr std::array<const char*, kCheckCount> kCheckNames = {
    "shaft_diameter",   "bell_height",     "foot_step",         "bell_angle",    "mean_base_stress",
    "edge_base_stress", "compressed_base", "shaft_compression", "shaft_tension", "short",
    "safety_factor"};

// The checks of the first case, as the results window shows them.
std::array<CheckResult, kCheckCount> ChecksOf(const ProjectOutcome& o) {
    std::optional<ScanResult> maxMoment;
    if (o.maxima) {
        maxMoment = (*o.maxima)[0];
    }
    return RunDesignChecks({o.solved ? &o.state : nullptr, maxMoment, o.checksTadm}, o.checks);
}

QByteArray JsonNumber(const std::optional<Extended>& value) {
    return value ? ExactNumber(*value) : QByteArray("null");
}

QByteArray JsonPasses(const CheckResult& r) {
    return r.status == CheckStatus::NotComputable ? "null"
           : r.status == CheckStatus::Passes      ? "true"
                                                  : "false";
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

QByteArray JsonText(const ProjectOutcome& o, int line) {
    return o.read ? JsonQuoted(o.texts.value(line)) : QByteArray("null");
}

// A number with every digit, in `decimalSeparator`, into `text` (kExactNumberSize bytes); returns its
// length, 0 for a value that is not finite.
std::size_t WriteCsvExactNumber(Extended value, char decimalSeparator, char* text) {
    const std::size_t length = WriteExactNumber(value, text);
    if (decimalSeparator != '.') {
        std::replace(text, text + length, '.', decimalSeparator);
    }
    return length;
}

}  // namespace

QByteArray JsonQuoted(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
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

QByteArray JsonObject(const ProjectOutcome& o) {
    QByteArray out = "{\"file\": " + JsonQuoted(o.file);
    out += ", \"company\": " + JsonText(o, kCompanyLine);
    out += ", \"work\": " + JsonText(o, kWorkLine);
    out += ", \"caisson\": " + JsonText(o, kCaissonLine);

    auto numbers = [](const std::array<const char*, 18>& names, const std::array<Extended, 18>& values) {
        QByteArray object = "{";
        for (std::size_t i = 0; i < names.size(); ++i) {
            object += (i ? ", \"" : "\"") + QByteArray(names[i]) + "\": " + ExactNumber(values[i]);
        }
        return object + '}';
    };
    out += ", \"inputs\": " + (o.solved ? numbers(kInputNames, Inputs(o.state.input)) : QByteArray("null"));
    out += ", \"results\": " +
           (o.solved ? numbers(kResultNames, Results(o.state.solution)) : QByteArray("null"));
    out += ", \"short\": " + QByteArray(o.solved ? (o.isShort ? "true" : "false") : "null");
    out +=
        ", \"rotation_degrees\": " + (o.solved ? ExactNumber(RotationDegrees(o.state)) : QByteArray("null"));
    for (std::size_t m = 0; m < kMaximumNames.size(); ++m) {
        out += ", \"" + QByteArray(kMaximumNames[m]) + "\": ";
        if (o.maxima) {
            const ScanResult& scan = (*o.maxima)[m];
            out += "{\"value\": " + ExactNumber(scan.value) + ", \"depth\": " + ExactNumber(scan.depth) + '}';
        } else {
            out += "null";
        }
    }
    out += ", \"sections\": [";
    for (std::size_t i = 0; i < o.sections.size(); ++i) {
        const SectionValues& s = o.sections[i];
        out += (i ? ", {\"depth\": " : "{\"depth\": ") + ExactNumber(s.depth) +
               ", \"stress\": " + ExactNumber(s.stress) + ", \"shear\": " + ExactNumber(s.shear) +
               ", \"moment\": " + ExactNumber(s.moment) + '}';
    }
    out += "], \"checks\": [";
    const std::array<CheckResult, kCheckCount> checks = ChecksOf(o);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const CheckResult& r = checks[i];
        out += (i ? ", {\"key\": \"" : "{\"key\": \"") + QByteArray(kCheckNames[std::size_t(r.key)]) +
               "\", \"value\": " + JsonNumber(r.value) + ", \"limit\": " + JsonNumber(r.limit) +
               ", \"passes\": " + JsonPasses(r) + '}';
    }
    out += "], \"error\": " + (o.error.isEmpty() ? QByteArray("null") : JsonQuoted(OneLineMessage(o.error))) +
           '}';
    return out;
}

QByteArray CsvHeader(char decimalSeparator) {
    QList<QByteArray> names = {"file", "company", "work", "caisson"};
    for (const char* name : kInputNames) {
        names.append(name);
    }
    for (const char* name : kResultNames) {
        names.append(name);
    }
    names.append({"short", "rotation_degrees"});
    for (const char* name : kMaximumNames) {
        names.append(QByteArray(name) + "_value");
        names.append(QByteArray(name) + "_depth");
    }
    for (const char* name : kCheckNames) {
        names.append(QByteArray("check_") + name);
    }
    names.append("error");
    return names.join(CsvFieldSeparator(decimalSeparator)) + "\r\n";
}

QByteArray CsvRow(const ProjectOutcome& o, char decimalSeparator) {
    // One growing row rather than a list of fields joined: a batch writes ten thousand of them.
    const char separator = CsvFieldSeparator(decimalSeparator);
    QByteArray row;
    row.reserve(1024);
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
        const std::size_t length = present ? WriteCsvExactNumber(value, decimalSeparator, text) : 0;
        if (!first) {
            row += separator;
        }
        first = false;
        row.append(text, qsizetype(length));
    };
    add(CsvField(o.file.toUtf8(), separator));
    for (int line : {kCompanyLine, kWorkLine, kCaissonLine}) {
        add(CsvField(o.read ? o.texts.value(line).toUtf8() : QByteArray(), separator));
    }
    for (const auto& values : {Inputs(o.state.input), Results(o.state.solution)}) {
        for (const Extended value : values) {
            addNumber(o.solved, value);
        }
    }
    add(o.solved ? QByteArray(o.isShort ? "true" : "false") : QByteArray());
    addNumber(o.solved, o.solved ? RotationDegrees(o.state) : 0);
    for (std::size_t m = 0; m < kMaximumNames.size(); ++m) {
        addNumber(o.maxima.has_value(), o.maxima ? (*o.maxima)[m].value : 0);
        addNumber(o.maxima.has_value(), o.maxima ? (*o.maxima)[m].depth : 0);
    }
    // Each check's verdict: empty where it cannot be computed.
    for (const CheckResult& r : ChecksOf(o)) {
        add(r.status == CheckStatus::NotComputable ? QByteArray() : JsonPasses(r));
    }
    add(CsvField(OneLineMessage(o.error).toUtf8(), separator));
    return row + "\r\n";
}

QByteArray CsvExactNumber(Extended value, char decimalSeparator) {
    char text[kExactNumberSize];
    return QByteArray(text, qsizetype(WriteCsvExactNumber(value, decimalSeparator, text)));
}
