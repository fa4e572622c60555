/*
 * Reads and writes the design check limits as NAME;VALUE lines, and turns single values into text
 * and back. One table ties each key to its CheckLimits member and caption; the reader looks keys
 * up in it and the writer walks it, so a limit added there is both read and written. Reading
 * starts from the default limits and changes only those the block names.
 */
#include "document/project/check_limits_block.h"

#include "document/number_format.h"

namespace {

// The order here is the order in which lines are written. The keys stand in saved projects:
// renaming one makes the reader refuse older files as holding an unknown limit.
const CheckLimitField kFields[] = {
    {"diametro_fuste_minimo", &CheckLimits::minShaftDiameter, "Diâmetro mínimo do fuste (m)"},
    {"altura_base_maxima", &CheckLimits::maxBellHeight, "Altura máxima do cone da base, s (m)"},
    {"rodape_minimo", &CheckLimits::minFootStep, "Rodapé mínimo da base, d (m)"},
    {"angulo_base_minimo", &CheckLimits::minBellAngle, "Ângulo mínimo da base com a horizontal (°)"},
    {"fator_tensao_media", &CheckLimits::meanStressFactor, "Tensão média na base: múltiplo de Tadm"},
    {"fator_tensao_borda", &CheckLimits::edgeStressFactor, "Maior tensão na borda da base: múltiplo de Tadm"},
    {"parte_comprimida_minima", &CheckLimits::minCompressedShare, "Parte comprimida mínima da base (0 a 1)"},
    {"fck", &CheckLimits::fck, "fck do concreto do fuste (kgf/cm²)"},
    {"fator_longa_duracao", &CheckLimits::longDurationFactor, "Fator de longa duração do fck (0 a 1)"},
    {"gama_f", &CheckLimits::gammaF, "γf, coeficiente das ações"},
    {"gama_c", &CheckLimits::gammaC, "γc, coeficiente do concreto"},
    {"tensao_fuste_minima", &CheckLimits::minShaftStress, "Menor tensão admitida no fuste (kgf/cm²)"},
    {"z_maximo", &CheckLimits::maxZ, "Z máximo do tubulão curto"},
    {"fs_minimo", &CheckLimits::minSafetyFactor, "Fator de segurança mínimo"},
};

const QString kSeparator = QStringLiteral(";");

// The pointer returned points into kFields, which ReadCheckLimits() relies on to work out the
// field's index.
const CheckLimitField* FieldOf(const QString& key) {
    for (const CheckLimitField& field : kFields) {
        if (key == QLatin1String(field.key)) {
            return &field;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const CheckLimitField> CheckLimitFields() {
    return kFields;
}

std::optional<Extended> ReadLimitValue(const QString& text) {
    const std::string bytes = text.toStdString();
    const char point = DecimalSeparator();
    // The separator in effect is tried first; with ',' in effect, "2.5" is then read by the second
    // attempt with '.'.
    if (const std::optional<Extended> value = ParseNumber(bytes, point)) {
        return value;
    }
    return ParseNumber(bytes, point == ',' ? '.' : ',');
}

QString LimitText(Extended value) {
    // More significant digits than anyone types: the value was computed, not typed.
    constexpr int kMostTypedDigits = 12;
    const QString exact = TypedNumber(value);
    int digits = 0;
    bool significant = false;
    for (const QChar c : exact) {
        if (c.isLetter()) {
            return exact;  // written with an exponent: no decimals would show it
        }
        // Counting starts at the first digit other than 0 and then takes in every digit, zeros
        // too: "0.0501" counts 3, from the 5 on.
        significant = significant || (c.isDigit() && c != QLatin1Char('0'));
        digits += significant && c.isDigit() ? 1 : 0;
    }
    if (digits <= kMostTypedDigits) {
        return exact;
    }
    // 2/3 has too many digits and becomes "0.667". A value that rounds to "100.000" loses its
    // decimal zeros, the loop stops at the separator, and the chop below leaves "100".
    QString rounded = FormatDecimals(value, 3);
    while (rounded.endsWith(QLatin1Char('0'))) {
        rounded.chop(1);
    }
    if (!rounded.isEmpty() && !rounded.back().isDigit()) {
        rounded.chop(1);  // the separator left alone
    }
    return rounded;
}

CheckLimitsReading ReadCheckLimits(const std::vector<ProjectBlock>& blocks) {
    CheckLimitsReading reading;
    const ProjectBlock* block = FindBlock(blocks, ChecksHeader());
    if (block == nullptr) {
        return reading;
    }
    // The file line where each limit was given, in table order; 0 means not given yet.
    std::vector<int> givenOn(std::size(kFields), 0);
    for (qsizetype i = 0; i < block->lines.size(); ++i) {
        const QString& line = block->lines[i];
        const int fileLine = block->fileLine(i);
        auto refuse = [&](const QString& why) {
            // Earlier lines may already have been applied, so a refusal goes back to the defaults
            // and no half-read block gets out.
            reading.limits = {};
            reading.error = QStringLiteral("Linha %1: %2").arg(fileLine).arg(why);
            return reading;
        };
        // Only the first ';' splits, so any further one stays in the value and is passed on to be
        // read as part of the number.
        const qsizetype split = line.indexOf(kSeparator);
        if (split < 0) {
            return refuse(QStringLiteral("um limite das verificações tem a forma NOME;VALOR, e esta linha é "
                                         "\"%1\".")
                              .arg(line));
        }
        const QString key = line.left(split);
        const QString text = line.mid(split + 1);
        const CheckLimitField* field = FieldOf(key);
        if (field == nullptr) {
            return refuse(QStringLiteral("o limite \"%1\" das verificações é desconhecido.").arg(key));
        }
        int& earlier = givenOn[std::size_t(field - kFields)];
        // A repeated key is refused even when both values agree; `earlier` is a reference, so the
        // assignment below records this line in givenOn.
        if (earlier != 0) {
            return refuse(QStringLiteral("o limite \"%1\" já foi dado na linha %2.").arg(key).arg(earlier));
        }
        earlier = fileLine;
        const std::optional<Extended> value = ReadLimitValue(text);
        if (!value) {
            return refuse(QStringLiteral("o valor \"%1\" do limite \"%2\" não é um número.").arg(text, key));
        }
        reading.limits.*field->member = *value;
    }
    return reading;
}

std::optional<ProjectBlock> WriteCheckLimitsBlock(const CheckLimits& limits) {
    const CheckLimits defaults;
    ProjectBlock block{ChecksHeader(), 0, {}};
    for (const CheckLimitField& field : kFields) {
        // A limit equal to its default leaves no line, so changing a default in CheckLimits also
        // changes that limit for projects already saved without one.
        if (limits.*field.member != defaults.*field.member) {
            block.lines.append(QLatin1String(field.key) + kSeparator + TypedNumber(limits.*field.member));
        }
    }
    if (block.lines.isEmpty()) {
        return std::nullopt;
    }
    return block;
}
