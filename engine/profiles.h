#pragma once
// Lateral stress, shear and moment along the shaft of the current solution, the depths at which the
// views evaluate them, and the scans for their extreme values. Nothing here keeps state or allocates.

#include "engine/caisson.h"
#include "engine/checked.h"

struct ScanResult {
    Extended value;
    Extended depth;
};

enum class Profile { Moment, Shear, Stress };

// Each fails (throws ArithmeticFailure) when L is 0 or a result leaves the extended range.
Extended MomentAt(const CaissonState&, Extended y);  // kgm
Extended ShearAt(const CaissonState&, Extended y);   // kgf
Extended StressAt(const CaissonState&, Extended y);  // kgf/m²
Extended ProfileAt(const CaissonState&, Profile, Extended y);

Extended SectionDepth(const CaissonState&, unsigned i,
                      unsigned n);                     // fails (throws ArithmeticFailure) when n = 0
Extended RowDepth(const CaissonState&, int r, int h);  // likewise when h = 0

// Scans over the depths i·L/steps, i = 0 … steps. Strict tests: among equal values the shallowest wins.
ScanResult ScanMaxAbs(const CaissonState&, Profile, unsigned steps = 1000);
ScanResult ScanMax(const CaissonState&, Profile, unsigned steps = 1000);
ScanResult ScanMin(const CaissonState&, Profile, unsigned steps = 1000);

// The nine scans of the three profiles in one pass over the depths; each answer equals its separate scan.
struct ProfileScans {
    ScanResult maxAbs, max, min;
};
struct AllScans {
    ProfileScans moment, shear, stress;
    const ProfileScans& of(Profile profile) const {
        return profile == Profile::Moment ? moment : profile == Profile::Shear ? shear : stress;
    }
};
AllScans ScanAll(const CaissonState&, unsigned steps = 1000);
// The three scans of one profile in one pass.
ProfileScans ScanProfileAll(const CaissonState&, Profile, unsigned steps = 1000);
