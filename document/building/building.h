#pragma once
// The whole building in memory: the site every pillar stands on, the sizing's settings and the pillars,
// each with the values where it differs from the site, its caisson and its load cases.
//
// Every value is the text typed, with "." as the decimal separator whatever the locale, so the building
// keeps exactly what was typed (an empty Tadm stays empty) and a pillar exported to a project reads back
// the same digits. The limits are the project's numbers, as its "[verificações]" block holds them.
//
// The units: building_file.h reads and writes the file, building_check.h says whether a building is one
// the file keeps, pillar_project.h converts a pillar to a plain project and back.

#include <QString>

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "document/project/load_cases_block.h"
#include "engine/design_checks.h"

// A caisson's geometry, texts in m; empty texts: not sized yet.
struct PillarGeometry {
    QString Df, Db, s;
    bool fixed = false;  // the engineer's: checked, never resized
    friend bool operator==(const PillarGeometry&, const PillarGeometry&) = default;
};

struct Pillar {
    QString name;                    // never empty; no two pillars of a building share one
    QString x, y, level;             // m; may be empty; level is the cut-off level ("cota de arrasamento")
    std::map<QString, QString> own;  // site key -> this pillar's own text, over the site's
    PillarGeometry geometry;
    // The least-volume caisson the sizing found, kept when uniformising moved the pillar to a larger type
    // (never fixed).
    std::optional<PillarGeometry> sized;
    std::vector<LoadCase> cases;  // texts in kgf and kgf·m, with kinds
    friend bool operator==(const Pillar&, const Pillar&) = default;
};

// The sizing's settings: the candidate grid (m), the price of a m³ of concrete (may be empty), the
// checks every case must pass by their command-line keys ("bell_angle"; empty: the default set) and the
// most types the schedule keeps (empty: no uniformising).
struct BuildingSizing {
    QString maxDf = QStringLiteral("3.00");
    QString maxDb = QStringLiteral("6.00");
    QString step = QStringLiteral("0.05");
    QString sRounding = QStringLiteral("0.01");
    QString clearDistance = QStringLiteral("0.30");
    QString price;
    std::vector<QString> checks;
    QString types;
    friend bool operator==(const BuildingSizing&, const BuildingSizing&) = default;
};

struct Building {
    std::map<QString, QString> site;  // every site key (SiteFields) -> its text
    CheckLimits limits;
    BuildingSizing sizing;
    std::vector<Pillar> pillars;
    friend bool operator==(const Building&, const Building&) = default;
};

// What a site value may hold.
enum class SiteValue {
    Number,          // a number with "." (the solver's fields, the number of sections)
    OptionalNumber,  // a number or empty (Tadm: without it the soil is not judged)
    Text,            // free text (the identification lines)
};

// A site key and the project's line (from 0) it comes from: a project's fields but Df, Db, s and the
// loads, in the order of the file's lines. company, work and caisson are the identification lines,
// sections the number of sections.
struct SiteField {
    const char* key;
    int line;
    SiteValue value;
};
std::span<const SiteField> SiteFields();
// The field of a key; null when the text is no site key.
const SiteField* FindSiteField(const QString& key);

// The project's lines (from 0) of a pillar's geometry.
inline constexpr int kDfLine = 12;
inline constexpr int kDbLine = 11;
inline constexpr int kBellHeightLine = 17;

// A pillar's value of a site key: its own text when it has one, else the site's.
QString PillarValue(const Building& building, const Pillar& pillar, const QString& key);
