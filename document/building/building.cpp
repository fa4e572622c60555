/*
 * Ties each site key to its line in a project, and resolves a pillar's value from its own texts
 * before the building's.
 */
#include "document/building/building.h"

#include "document/project/project_fields.h"

namespace {

const SiteField kSiteFields[] = {
    {"Ka", 0, SiteValue::Number},
    {"Kp", 1, SiteValue::Number},
    {"Pn", 2, SiteValue::Number},
    {"Ps", 3, SiteValue::Number},
    {"E", 4, SiteValue::Number},
    {"Nh", 5, SiteValue::Number},
    {"Kn", 6, SiteValue::Number},
    {"Kh", 7, SiteValue::Number},
    {"Pv", 8, SiteValue::Number},
    {"Ys", 9, SiteValue::Number},
    {"L", 10, SiteValue::Number},
    {"d", 16, SiteValue::Number},
    {"company", kCompanyLine, SiteValue::Text},
    {"work", kWorkLine, SiteValue::Text},
    {"caisson", kCaissonLine, SiteValue::Text},
    {"sections", kSectionCountLine, SiteValue::Number},
    {"Tadm", kAllowableStressLine, SiteValue::OptionalNumber},
};

}  // namespace

std::span<const SiteField> SiteFields() {
    return kSiteFields;
}

// The match is case-sensitive, and the pointer stays valid because the table is static.
const SiteField* FindSiteField(const QString& key) {
    for (const SiteField& field : kSiteFields) {
        if (key == QLatin1String(field.key)) {
            return &field;
        }
    }
    return nullptr;
}

QString PillarValue(const Building& building, const Pillar& pillar, const QString& key) {
    // Presence decides, not content: an own empty Tadm still hides a site Tadm of "5".
    if (const auto own = pillar.own.find(key); own != pillar.own.end()) {
        return own->second;
    }
    const auto site = building.site.find(key);
    return site == building.site.end() ? QString() : site->second;
}
