#include "cli/export_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "document/project_fields.h"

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

std::array<Extended, 18> Inputs(const CaissonInput& i) {
    return {i.Ka, i.Kp, i.Pn, i.Ps, i.Pv, i.E, i.Nh, i.Kn, i.Kh,
            i.Ys, i.L,  i.Db, i.Df, i.d,  i.s, i.H,  i.M,  i.N};
}

std::array<Extended, 18> Results(const CaissonSolution& s) {
    return {s.Inertia,         s.StiffnessFactor, s.Z,
            s.BaseArea,        s.Volume,          s.CaissonWeight,
            s.SoilWeight,      s.Rotation,        s.TopDisplacement,
            s.Settlement,      s.StressA,         s.StressB,
            s.ZeroStressDepth, s.MaxStressDepth,  s.MaxShaftStress,
            s.ActingForce,     s.ResistingForce,  s.SafetyFactor};
}

QByteArray JsonString(const QString& text) {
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

QByteArray JsonText(const ProjectOutcome& o, int line) {
    return o.read ? JsonString(o.texts.value(line)) : QByteArray("null");
}

// A CSV field: quoted when it holds the separator, a quote or a line end; quotes doubled.
QByteArray CsvField(const QByteArray& text, char separator) {
    if (!text.contains(separator) && !text.contains('"') && !text.contains('\n') && !text.contains('\r')) {
        return text;
    }
    QByteArray quoted = text;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

char FieldSeparator(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

}  // namespace

QByteArray JsonObject(const ProjectOutcome& o) {
    QByteArray out = "{\"file\": " + JsonString(o.file);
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
    out += "], \"error\": " + (o.error.isEmpty() ? QByteArray("null") : JsonString(o.error)) + '}';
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
    names.append("error");
    return names.join(FieldSeparator(decimalSeparator)) + "\r\n";
}

QByteArray CsvRow(const ProjectOutcome& o, char decimalSeparator) {
    // One growing row rather than a list of fields joined: a batch writes ten thousand of them.
    const char separator = FieldSeparator(decimalSeparator);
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
        const std::size_t length = present ? WriteExactNumber(value, text) : 0;
        if (decimalSeparator != '.') {
            std::replace(text, text + length, '.', decimalSeparator);
        }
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
    add(CsvField(o.error.toUtf8(), separator));
    return row + "\r\n";
}

QByteArray JsonQuoted(const QString& text) {
    return JsonString(text);
}

QByteArray CsvText(const QByteArray& text, char separator) {
    return CsvField(text, separator);
}

QByteArray CsvExactNumber(Extended value, char decimalSeparator) {
    char text[kExactNumberSize];
    const std::size_t length = WriteExactNumber(value, text);  // nothing for a value that is not finite
    if (decimalSeparator != '.') {
        std::replace(text, text + length, '.', decimalSeparator);
    }
    return QByteArray(text, qsizetype(length));
}

char CsvFieldSeparator(char decimalSeparator) {
    return FieldSeparator(decimalSeparator);
}
