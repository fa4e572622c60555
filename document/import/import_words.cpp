/*
 * Translates between the words for an import's columns, units, directions and kinds and their enum
 * values. One table per enum serves both ways: Read looks a word up and Word looks a value up, so
 * what the writers produce is what the readers accept. Column lists add a comma between words and
 * a leading minus for a flipped load, which ReadImportColumns takes off before the lookup and
 * ImportColumnsWords puts back.
 */
#include "document/import/import_words.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

// A new column role needs its row here and the count raised; a value without a row is written as
// an empty word, which ReadImportColumns then refuses.
const std::array<std::pair<ImportColumn, const char*>, 14> kColumnWords = {{
    {ImportColumn::Skip, "-"},
    {ImportColumn::Name, "name"},
    {ImportColumn::N, "N"},
    {ImportColumn::H, "H"},
    {ImportColumn::M, "M"},
    {ImportColumn::Hx, "Hx"},
    {ImportColumn::Hy, "Hy"},
    {ImportColumn::Mx, "Mx"},
    {ImportColumn::My, "My"},
    {ImportColumn::Pillar, "pillar"},
    {ImportColumn::Kind, "kind"},
    {ImportColumn::X, "x"},
    {ImportColumn::Y, "y"},
    {ImportColumn::Level, "level"},
}};
const std::array<std::pair<ImportKind, const char*>, 3> kKindWords = {
    {{ImportKind::Auto, "auto"}, {ImportKind::Ultimate, "ELU"}, {ImportKind::Service, "ELS"}}};
const std::array<std::pair<ForceUnit, const char*>, 3> kForceWords = {
    {{ForceUnit::Kgf, "kgf"}, {ForceUnit::Tf, "tf"}, {ForceUnit::KN, "kN"}}};
const std::array<std::pair<MomentUnit, const char*>, 3> kMomentWords = {
    {{MomentUnit::KgfM, "kgf.m"}, {MomentUnit::TfM, "tf.m"}, {MomentUnit::KNM, "kN.m"}}};
const std::array<std::pair<ImportDirections, const char*>, 2> kDirectionWords = {
    {{ImportDirections::Separate, "separate"}, {ImportDirections::Resultant, "resultant"}}};

// The whole word must match, case included: "ELU" reads and "elu" does not. Absent means no match,
// and nothing falls back to a default.
template <typename T, std::size_t n>
std::optional<T> Read(const std::array<std::pair<T, const char*>, n>& words, const QString& word) {
    for (const auto& [value, text] : words) {
        if (word == QLatin1String(text)) {
            return value;
        }
    }
    return std::nullopt;
}

template <typename T, std::size_t n>
QString Word(const std::array<std::pair<T, const char*>, n>& words, T value) {
    for (const auto& [v, text] : words) {
        if (v == value) {
            return QLatin1String(text);
        }
    }
    return {};
}

}  // namespace

std::optional<std::vector<ImportColumn>> ReadImportColumns(const QString& words, std::vector<bool>* negated) {
    std::vector<ImportColumn> columns;
    std::vector<bool> minus;
    // Empty pieces are kept by the split and match no word, so an empty text or "name,,N" refuses
    // the whole list.
    for (const QString& word : words.split(QLatin1Char(','))) {
        // "-" alone is a skipped column; a leading minus before a load's role flips its sign.
        const bool flipped = word.size() > 1 && word.startsWith(QLatin1Char('-'));
        const std::optional<ImportColumn> column = Read(kColumnWords, flipped ? word.mid(1) : word);
        // "-Mx" reads as Mx flipped; "-name" is refused as no load, and so is "--", which leaves
        // the word for a skipped column.
        if (!column || (flipped && (negated == nullptr || !IsLoadColumn(*column)))) {
            return std::nullopt;
        }
        columns.push_back(*column);
        minus.push_back(flipped);
    }
    // Written only once every word has read, so a refused list leaves the caller's vector as it
    // was. It then has one entry per column.
    if (negated != nullptr) {
        *negated = std::move(minus);
    }
    return columns;
}

std::optional<ImportKind> ReadImportKind(const QString& word) {
    return Read(kKindWords, word);
}

std::optional<ForceUnit> ReadForceUnit(const QString& word) {
    return Read(kForceWords, word);
}

std::optional<MomentUnit> ReadMomentUnit(const QString& word) {
    return Read(kMomentWords, word);
}

std::optional<ImportDirections> ReadImportDirections(const QString& word) {
    return Read(kDirectionWords, word);
}

QString ImportColumnsWords(const std::vector<ImportColumn>& columns, const std::vector<bool>& negated) {
    QStringList words;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The signs may be fewer than the columns, or none at all; a column without one is written
        // without a minus.
        const bool flipped = i < negated.size() && negated[i];
        words.append((flipped ? QStringLiteral("-") : QString()) + Word(kColumnWords, columns[i]));
    }
    return words.join(QLatin1Char(','));
}

QString ForceUnitWord(ForceUnit unit) {
    return Word(kForceWords, unit);
}

QString MomentUnitWord(MomentUnit unit) {
    return Word(kMomentWords, unit);
}

QString ImportDirectionsWord(ImportDirections directions) {
    return Word(kDirectionWords, directions);
}
