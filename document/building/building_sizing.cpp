// Reading a building's texts into the sizing's numbers and writing its answer back.

#include "document/building/building_sizing.h"

#include "document/building/pillar_project.h"
#include "document/project/project_fields.h"
#include "document/report/check_texts.h"
#include "engine/sweep_range.h"

namespace {

// Building texts use the point whatever the locale, so the separator is fixed here.
std::optional<Extended> Number(const QString& text) {
    return ParseNumber(text.toStdString(), '.');
}

QString Unreadable(const QString& pillar, const QString& key) {
    return QStringLiteral("O valor de \"%1\" do pilar %2 não é um número.").arg(key, pillar);
}

QString UnreadableSetting(const QString& key) {
    return QStringLiteral("O valor de \"%1\" do dimensionamento não é um número.").arg(key);
}

// The solver's field names in CaissonInput order, as a message names them.
constexpr const char* kInputNames[18] = {"Ka", "Kp", "Pn", "Ps", "Pv", "E", "Nh", "Kn", "Kh",
                                         "Ys", "L",  "Db", "Df", "d",  "s", "H",  "M",  "N"};

}  // namespace

std::optional<CaissonGeometry> PillarCaisson(const Pillar& pillar) {
    const std::optional<Extended> Df = Number(pillar.geometry.Df), Db = Number(pillar.geometry.Db),
                                  s = Number(pillar.geometry.s);
    // One unreadable text is enough to refuse the caisson; a partly typed geometry never reaches
    // the engine.
    if (!Df || !Db || !s) {
        return std::nullopt;
    }
    return CaissonGeometry{*Df, *Db, *s};
}

// Stops at the first text that does not read and returns what was filled so far with `error` set,
// so callers must test ok() before using anything else. On success pillars[p] belongs to
// building.pillars[p], an alignment the schedule depends on.
BuildingSizingInputs SizingInputsOf(const Building& building, const std::optional<SizingChecks>& checks) {
    BuildingSizingInputs inputs;
    inputs.settings.limits = building.limits;
    const BuildingSizing& sizing = building.sizing;
    const std::pair<const char*, const QString*> grid[] = {{"maxDf", &sizing.maxDf},
                                                           {"maxDb", &sizing.maxDb},
                                                           {"step", &sizing.step},
                                                           {"sRounding", &sizing.sRounding},
                                                           {"clearDistance", &sizing.clearDistance}};
    // Paired with `grid` by position: a setting added to one array must be added to the other at
    // the same place, or a value lands in the wrong field.
    Extended* targets[] = {&inputs.settings.grid.maxDf, &inputs.settings.grid.maxDb,
                           &inputs.settings.grid.step, &inputs.settings.grid.sRounding,
                           &inputs.clearDistance};
    for (std::size_t i = 0; i < std::size(grid); ++i) {
        const std::optional<Extended> value = Number(*grid[i].second);
        if (!value) {
            inputs.error = UnreadableSetting(QString::fromLatin1(grid[i].first));
            return inputs;
        }
        *targets[i] = *value;
    }
    // A blank price is allowed and leaves the schedule without a cost; a price that is typed must
    // read.
    if (!sizing.price.trimmed().isEmpty()) {
        inputs.price = Number(sizing.price);
        if (!inputs.price) {
            inputs.error = UnreadableSetting(QStringLiteral("price"));
            return inputs;
        }
    }
    if (!sizing.types.trimmed().isEmpty()) {
        bool ok = false;
        // Must be a whole number from 1 up: "0", "-1" and "2.5" are all refused, while a blank
        // text sets no maximum.
        const uint types = sizing.types.trimmed().toUInt(&ok);
        if (!ok || types == 0) {
            inputs.error = UnreadableSetting(QStringLiteral("types"));
            return inputs;
        }
        inputs.maxTypes = types;
    }
    // The caller's set wins over the building's; with neither, the settings keep the checks they
    // start with.
    if (checks) {
        inputs.settings.checks = *checks;
    } else if (!sizing.checks.empty()) {
        // Cleared first so that the building's list is the complete set and not an addition to the
        // defaults. A check listed twice just sets its flag again.
        inputs.settings.checks = {};
        for (const QString& key : sizing.checks) {
            const std::optional<CheckKey> check = CheckFromKeyName(key);
            if (!check) {
                inputs.error = QStringLiteral("A verificação \"%1\" do dimensionamento não existe.").arg(key);
                return inputs;
            }
            inputs.settings.checks[std::size_t(*check)] = true;
        }
    }
    for (std::size_t p = 0; p < building.pillars.size(); ++p) {
        const Pillar& pillar = building.pillars[p];
        // Going through the project merges the pillar's own values over the site's in one place.
        // With '.' as the separator no text is changed.
        const ProjectContents project = PillarProject(building, p, '.');
        const std::array<std::string, 18> texts = SolverTexts(project.texts);
        SizingPillar sized;
        for (std::size_t i = 0; i < 18; ++i) {
            // Indexes 0 to 10 and 13 are read. The others keep their starting values, so a pillar
            // still without a caisson does not fail here for its empty diameters.
            if (i == 11 || i == 12 || i == 14 || i >= 15) {
                continue;  // the caisson's diameters, bell and loads are the sizing's or the cases'
            }
            const std::optional<Extended> value = ParseNumber(texts[i], '.');
            if (!value) {
                inputs.error = Unreadable(pillar.name, QString::fromLatin1(kInputNames[i]));
                return inputs;
            }
            sized.base.*kCaissonInputFields[i] = *value;
        }
        const QString tadm = project.texts.value(kAllowableStressLine).trimmed();
        if (!tadm.isEmpty()) {
            sized.tadm = Number(tadm);  // a Tadm that does not read judges nothing, as in a project
        }
        // A caisson the engineer fixed must read in full. One that is not fixed is not passed on,
        // since the sizing is free to replace it.
        if (pillar.geometry.fixed) {
            sized.fixed = PillarCaisson(pillar);
            if (!sized.fixed) {
                inputs.error = Unreadable(pillar.name, QStringLiteral("Df"));
                return inputs;
            }
        }
        // Read from the pillar and not from its project, which gains an empty case when the pillar
        // has none; here such a pillar keeps an empty list.
        for (const LoadCase& c : pillar.cases) {
            const std::optional<Extended> H = Number(c.h), M = Number(c.m), N = Number(c.n);
            if (!H || !M || !N) {
                inputs.error = QStringLiteral("As cargas do caso \"%1\" do pilar %2 não são números.")
                                   .arg(c.name, pillar.name);
                return inputs;
            }
            sized.cases.push_back({*H, *M, *N, c.kind});
        }
        inputs.pillars.push_back(std::move(sized));
    }
    return inputs;
}

PillarGeometry GeometryTexts(const CaissonGeometry& geometry, bool fixed) {
    // Two decimals at least, more when the value needs them: 1 gives "1.00" and 0.125 keeps its
    // third decimal.
    const auto text = [](Extended value) {
        return QString::fromStdString(DecimalText(value, std::max(2U, DecimalsNeeded(value))));
    };
    return {text(geometry.Df), text(geometry.Db), text(geometry.s), fixed};
}

// Works on a copy, so the caller's building is untouched. `sizings` is matched to the pillars by
// index and may be shorter: the pillars beyond it are not changed by the first loop.
Building WithSizedCaissons(Building building, const std::vector<PillarSizing>& sizings,
                           const Uniformising* uniformising) {
    for (std::size_t p = 0; p < building.pillars.size() && p < sizings.size(); ++p) {
        Pillar& pillar = building.pillars[p];
        switch (sizings[p].status) {
            case SizingStatus::Sized:
                pillar.geometry = GeometryTexts(sizings[p].geometry, false);
                // A caisson kept from an earlier uniformising belongs to the old answer and would
                // be compared with the new geometry if it stayed.
                pillar.sized.reset();
                break;
            case SizingStatus::NoSolution:
            case SizingStatus::NoCandidate:
                // The old caisson is removed too: left in place, it would look like an answer that
                // the sizing did not find.
                pillar.geometry = PillarGeometry{};
                pillar.sized.reset();
                break;
            case SizingStatus::Fixed:
            case SizingStatus::Cancelled:
                break;
        }
    }
    if (uniformising != nullptr) {
        // Has to follow the loop above: it saves the geometry just written there in `sized` before
        // the larger one replaces it. `uniformising->sizings` is indexed by the same p and must
        // reach each moved pillar.
        for (const std::size_t p : uniformising->moved) {
            if (p < building.pillars.size()) {
                Pillar& pillar = building.pillars[p];
                pillar.sized = pillar.geometry;
                pillar.geometry = GeometryTexts(uniformising->sizings[p].geometry, false);
            }
        }
    }
    return building;
}
