// Grouping the building's caissons into types and uniformising them.

#include "engine/sizing_types.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "engine/checked.h"

namespace {

// Buckets pillars by caisson shape in an ordered map, then repeatedly empties one bucket into
// larger ones until few enough remain. Each round prices the move of every removable type, applies
// the cheapest to the working sizings and groups them afresh, so the next round sees the merged
// types. Pillars and sizings are matched by index throughout, and pillars with neither a sized nor
// a fixed caisson are left out of the types.
bool HasCaisson(const PillarSizing& sizing) {
    return sizing.status == SizingStatus::Sized || sizing.status == SizingStatus::Fixed;
}

// Members compare exactly, so dimensions differing in the last digit make two types. Their order
// here is also the tie-break order GroupTypes relies on.
auto TypeKey(const CaissonGeometry& g, Extended d) {
    return std::tuple(g.Df, g.Db, g.s, d);
}

// Only the three type dimensions are replaced; the pillar keeps its own d, L and other inputs, so
// one geometry can give different volumes for different pillars.
CaissonInput ShapeOf(const SizingPillar& pillar, const CaissonGeometry& geometry) {
    CaissonInput shape = pillar.base;
    shape.Df = geometry.Df;
    shape.Db = geometry.Db;
    shape.s = geometry.s;
    return shape;
}

// A volume whose arithmetic fails counts as zero, so one such pillar does not abort the grouping.
Extended VolumeAt(const SizingPillar& pillar, const CaissonGeometry& geometry) {
    try {
        return ConcreteVolume(ShapeOf(pillar, geometry));
    } catch (const ArithmeticFailure&) {
        return 0;
    }
}

Extended ShaftVolumeAt(const SizingPillar& pillar, const CaissonGeometry& geometry) {
    try {
        return ShaftVolume(ShapeOf(pillar, geometry));
    } catch (const ArithmeticFailure&) {
        return 0;
    }
}

}  // namespace

std::vector<CaissonType> GroupTypes(std::span<const SizingPillar> pillars,
                                    std::span<const PillarSizing> sizings) {
    std::map<std::tuple<Extended, Extended, Extended, Extended>, CaissonType> byKey;
    for (std::size_t i = 0; i < sizings.size() && i < pillars.size(); ++i) {
        if (!HasCaisson(sizings[i])) {
            continue;
        }
        const CaissonGeometry& g = sizings[i].geometry;
        CaissonType& type = byKey[TypeKey(g, pillars[i].base.d)];
        type.geometry = g;
        type.d = pillars[i].base.d;
        type.pillars.push_back(i);
        type.volume += VolumeAt(pillars[i], g);
        type.shaftVolume += ShaftVolumeAt(pillars[i], g);
    }
    std::vector<CaissonType> types;
    for (auto& [key, type] : byKey) {
        types.push_back(std::move(type));
    }
    // Sorts by the average caisson, not the total: ten caissons totalling 20 m³ (2 each) come
    // before a single one of 5 m³. A type exists only once a pillar is added, so the average never
    // divides by zero.
    std::stable_sort(types.begin(), types.end(), [](const CaissonType& a, const CaissonType& b) {
        return a.oneVolume() < b.oneVolume();  // the map's order breaks ties by Df, Db, s, d
    });
    return types;
}

// The s dimension only has to differ, not grow: two types equal in Df, Db and d but not in s are
// each larger than the other.
bool IsLargerType(const CaissonType& larger, const CaissonType& smaller) {
    return larger.d == smaller.d && larger.geometry.Df >= smaller.geometry.Df &&
           larger.geometry.Db >= smaller.geometry.Db && !(larger.geometry == smaller.geometry);
}

Uniformising UniformiseTypes(std::span<const SizingPillar> pillars, std::span<const PillarSizing> sizings,
                             std::size_t maxTypes, const SizingSettings& settings) {
    Uniformising result;
    result.sizings.assign(sizings.begin(), sizings.end());
    // A pillar at a caisson, checked once however many removals consider the move.
    std::map<std::tuple<std::size_t, Extended, Extended, Extended>, PillarSizing> checked;
    // The returned reference stays valid while later checks are added, because inserting into a
    // std::map moves no existing entry.
    const auto checkedAt = [&](std::size_t pillar, const CaissonGeometry& g) -> const PillarSizing& {
        const auto key = std::tuple(pillar, g.Df, g.Db, g.s);
        auto found = checked.find(key);
        if (found == checked.end()) {
            PillarSizing sizing = CheckPillarAt(pillars[pillar], g, settings);
            // GroupTypes skips pillars that are neither sized nor fixed, so this status keeps a
            // moved pillar in its new type.
            sizing.status = SizingStatus::Sized;
            found = checked.emplace(key, std::move(sizing)).first;
        }
        return found->second;
    };
    std::vector<bool> moved(pillars.size(), false);
    std::vector<CaissonType> types = GroupTypes(pillars, result.sizings);
    while (types.size() > maxTypes) {
        std::optional<std::size_t> bestType;
        Extended bestAdded = 0;
        std::vector<std::pair<std::size_t, CaissonGeometry>> bestMoves;
        for (std::size_t t = 0; t < types.size(); ++t) {
            const CaissonType& type = types[t];
            Extended added = 0;
            std::vector<std::pair<std::size_t, CaissonGeometry>> moves;
            bool removable = true;
            for (const std::size_t p : type.pillars) {
                // A fixed pillar blocks only the removal of its type, which can still receive
                // pillars from others.
                if (pillars[p].fixed) {
                    removable = false;
                    break;
                }
                const Extended now = VolumeAt(pillars[p], type.geometry);
                std::optional<CaissonGeometry> target;
                Extended targetAdded = 0;
                for (const CaissonType& other : types) {
                    if (!IsLargerType(other, type)) {
                        continue;
                    }
                    const Extended more = VolumeAt(pillars[p], other.geometry) - now;
                    // Comparing volumes first spares a check that could not win: with 1.2 m³
                    // already found, a candidate adding 1.5 is skipped. The search cannot stop at
                    // the first pass, since types are ordered by average volume, not by this
                    // pillar's.
                    if (target && more >= targetAdded) {
                        continue;
                    }
                    if (checkedAt(p, other.geometry).passes()) {
                        target = other.geometry;
                        targetAdded = more;
                    }
                }
                if (!target) {
                    removable = false;
                    break;
                }
                added += targetAdded;
                moves.emplace_back(p, *target);
            }
            // On equal additions the earlier type, smaller per caisson, is removed: 3.0, 2.1 and
            // 2.1 select the second.
            if (removable && (!bestType || added < bestAdded)) {
                bestType = t;
                bestAdded = added;
                bestMoves = std::move(moves);
            }
        }
        if (!bestType) {
            break;
        }
        for (const auto& [p, geometry] : bestMoves) {
            result.sizings[p] = checkedAt(p, geometry);
            moved[p] = true;
        }
        // A pillar moved twice counts both steps: 4 to 5 to 7 m³ adds 1, then 2.
        result.addedVolume += bestAdded;
        types = GroupTypes(pillars, result.sizings);
    }
    for (std::size_t p = 0; p < moved.size(); ++p) {
        if (moved[p]) {
            result.moved.push_back(p);
        }
    }
    result.typeCount = types.size();
    return result;
}
