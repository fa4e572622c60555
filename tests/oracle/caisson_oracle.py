"""The short caisson computed again at 90 significant digits, to hold the program's long-double answers to.

Written from the model's equations (rigid body on Winkler springs: lateral subgrade coefficient growing
linearly with depth, vertical one under the base) and the program's documented rules for the design checks,
never from its C++: an oracle that repeats the code would repeat its faults.

Units are the project file's: m, kgf, kgf·m, kgf/m², kgf/m³; Tadm and fck are typed in kgf/cm².
"""

import re

from mpmath import mp, mpf, pi, atan, acos, sqrt, exp, log, ceil

mp.dps = 90

KGF_PER_CM2 = mpf(10000)  # kgf/m² in one kgf/cm²

# The order of the eighteen numbers in the project file (lines 1 to 18).
FILE_ORDER = ["Ka", "Kp", "Pn", "Ps", "E", "Nh", "Kn", "Kh", "Pv", "Ys", "L", "Db", "Df", "H", "M", "N", "d", "s"]

ELS, ELU = "ELS", "ELU"

# The checks in the program's table order, each with the side its value must stay on.
CHECKS = [
    ("shaft_diameter", "at_least"),
    ("bell_height", "at_most"),
    ("foot_step", "at_least"),
    ("bell_angle", "at_least"),
    ("mean_base_stress", "at_most"),
    ("edge_base_stress", "at_most"),
    ("compressed_base", "at_least"),
    ("shaft_compression", "at_most"),
    ("shaft_tension", "at_least"),
    ("short", "at_most"),
    ("safety_factor", "at_least"),
]
BOUND = dict(CHECKS)
# The soil is judged under service loads only.
SOIL_CHECKS = {"mean_base_stress", "edge_base_stress", "compressed_base", "safety_factor"}
# The caisson's shape and Z: no load changes them.
SHAPE_CHECKS = {"shaft_diameter", "bell_height", "foot_step", "bell_angle", "short"}
# Tension asks for reinforcement, not a larger caisson: it stays out of a case's verdict.
OUTSIDE_VERDICT = {"shaft_tension"}

# The project's limits by their [verificações] keys, with the defaults a project without the block has.
DEFAULT_LIMITS = {
    "diametro_fuste_minimo": mpf("0.9"),
    "altura_base_maxima": mpf("1.8"),
    "rodape_minimo": mpf("0.2"),
    "angulo_base_minimo": mpf(60),
    "fator_tensao_media": mpf(1),
    "fator_tensao_borda": mpf("1.3"),
    "parte_comprimida_minima": mpf(2) / 3,
    "fck": mpf(200),
    "fator_longa_duracao": mpf("0.85"),
    "gama_f": mpf("1.4"),
    "gama_c": mpf("1.8"),
    "tensao_fuste_minima": mpf(0),
    "z_maximo": mpf(4),
    "fs_minimo": mpf("1.5"),
}


def number(text, separator=","):
    """A typed number as the exact decimal it spells: blanks around it, sign, digits, separator, exponent."""
    t = text.strip(" ").replace(separator, ".")
    m = re.fullmatch(r"([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d*))?", t)
    if not m or (m.group(2) == "" and m.group(3) is None):
        raise ValueError("not a number: %r" % text)
    sign, whole, fraction, exponent = m.group(1), m.group(2) or "0", m.group(3) or "0", m.group(4)
    value = mpf(whole + "." + fraction) * mpf(10) ** int(exponent if exponent not in (None, "", "+", "-") else 0)
    return -value if sign == "-" else value


class Profiles:
    """Lateral stress, shear and moment along the shaft of one solved case."""

    def __init__(self, omega, top, Kh, Df, L, H, M):
        self.omega, self.top, self.Kh, self.Df, self.L, self.H, self.M = omega, top, Kh, Df, L, H, M

    def stress(self, y):
        # −(subgrade coefficient at y) × (the shaft's displacement at y)
        return -(self.Kh * y / self.L) * (self.top - self.omega * y)

    def shear(self, y):
        # H plus Df times the stress integrated from the top
        k = self.Kh * self.Df / self.L
        return self.H + k * (self.omega * y**3 / 3 - self.top * y**2 / 2)

    def moment(self, y):
        # M plus the shear integrated from the top
        k = self.Kh * self.Df / self.L
        return self.M + self.H * y + k * (self.omega * y**4 / 12 - self.top * y**3 / 6)


def scan_max_abs(profile, L, steps, critical=None):
    """The largest |value| over the depths i·L/steps, i = 0 … steps, and every depth within rounding of it.

    The program reports the extremes of a sampled profile, so the oracle samples the same depths exactly
    rather than finding the true extreme: the comparison is then exact up to the program's rounding, not
    blurred by the sampling's error (which for 1000 steps is far larger than 1e-13). Depths whose values tie
    with the largest to 1e-12 are all returned: which of them a long double finds first is rounding's choice.

    Between two of its critical points a profile is monotone, so its largest |value| over the samples lies
    at a sample next to a critical point or at an end: given the critical points, only those samples are
    evaluated (the same answer as visiting all, at a fraction of the cost).
    """
    if critical is None:
        indices = range(steps + 1)
    else:
        indices = {0, steps}
        for c in critical:
            if 0 <= c <= L:
                i = int(mp.floor(c * steps / L))
                indices |= {j for j in range(i - 2, i + 4) if 0 <= j <= steps}
        indices = sorted(indices)
    values = [(abs(profile(i * L / steps)), i * L / steps) for i in indices]
    best = max(v for v, _ in values)
    if best == 0:
        return best, []
    near = [y for v, y in values if v >= best * (1 - mpf("1e-12"))]
    return best, near


def real_roots(coefficients):
    """The real roots of a polynomial (highest power first), leading zeros dropped; none for a constant."""
    while coefficients and coefficients[0] == 0:
        coefficients = coefficients[1:]
    if len(coefficients) < 2:
        return []
    roots = mp.polyroots(coefficients, maxsteps=200, extraprec=200)
    return [mp.re(r) for r in roots if abs(mp.im(r)) <= mpf("1e-30") * (1 + abs(r))]


def inputs(fields, separator=","):
    """The eighteen typed texts, by the file's names, as exact numbers."""
    return {name: number(text, separator) for name, text in fields.items()}


def solve(inp, H, M, N, kind=ELS, limits=None, tadm=None, steps=1000, full_scans=False):
    """Every result of one load case, keyed as the program's JSON names them, None where it shows "—".
    `inp` maps the file's names to exact numbers (its H, M and N are not read: the case's are)."""
    limits = dict(DEFAULT_LIMITS, **(limits or {}))
    Ka, Kp, Pn, Ps, Pv, E, Nh, Kn, Kh, Ys, L, Db, Df, d, s = (
        inp[k] for k in ["Ka", "Kp", "Pn", "Ps", "Pv", "E", "Nh", "Kn", "Kh", "Ys", "L", "Db", "Df", "d", "s"])
    r = {}
    inertia = pi * Df**4 / 64
    r["Inertia"] = inertia
    T = exp(log(E * inertia / Nh) / 5)
    r["StiffnessFactor"] = T
    r["Z"] = L / T
    area = pi * Db**2 / 4
    r["BaseArea"] = area
    # shaft above the bell, the bell's cone frustum, the cylindrical foot
    volume = pi / 4 * (Df**2 * (L - d - s)) + pi * s / 12 * (Db**2 + Db * Df + Df**2) + pi / 4 * Db**2 * d
    r["Volume"] = volume
    r["CaissonWeight"] = Pv * volume
    mean_weight = (Pn * Ys + Ps * (L - Ys)) / L  # natural above the water table, submerged below
    r["SoilWeight"] = (area * L - volume) * mean_weight
    # Moment equilibrium about the top and horizontal equilibrium of the rigid body: the lateral reaction
    # kh(y) = Kh·y/L on the width Df, the base's vertical reaction Kn turning with it.
    base_rot_stiffness = Kn * pi * Db**4 / 64 * 3  # 3·Kn·I_base, the base's share over L³·Kh·Df/12
    omega = (3 * M + 2 * H * L) / (base_rot_stiffness + L**3 * Kh * Df / 12)
    r["Rotation"] = omega
    top = 2 * omega * L / 3 + 2 * H / (Kh * L * Df)
    r["TopDisplacement"] = top
    Q = N + r["CaissonWeight"] + r["SoilWeight"]
    r["Settlement"] = Q / (Kn * area)
    r["StressA"] = Q / area + Kn * Db * omega / 2
    r["StressB"] = Q / area - Kn * Db * omega / 2
    prof = Profiles(omega, top, Kh, Df, L, H, M)
    lateral = not (H == 0 and M == 0)
    resisting = lambda reach: (mpf("0.75") * reach**2 * Ps + Ys**2 * (Pn - Ps)) * (Kp - Ka) / 2
    if not lateral:
        # nothing overturns the caisson: no stress along the shaft, the soil's whole length resists
        r["ZeroStressDepth"] = r["MaxStressDepth"] = r["SafetyFactor"] = None
        r["MaxShaftStress"] = mpf(0)
        r["ActingForce"] = mpf(0)
        r["ResistingForce"] = resisting(L)
    else:
        y0 = top / omega if omega != 0 else None
        inside = y0 is not None and 0 < y0 <= L
        r["ZeroStressDepth"] = y0 if inside else None
        reach = y0 if inside else L  # the whole shaft pushes one way when y0 lies outside it
        ym = top / (2 * omega) if omega != 0 else None
        r["MaxStressDepth"] = ym if (ym is not None and 0 < ym <= L) else L
        r["MaxShaftStress"] = prof.stress(r["MaxStressDepth"])
        acting = reach**2 * Kh / L * (omega * reach / 3 - top / 2)
        r["ActingForce"] = acting
        r["ResistingForce"] = resisting(reach)
        r["SafetyFactor"] = abs(r["ResistingForce"] / acting)
    r["rotation_degrees"] = omega * 180 / pi
    r["short"] = r["Z"] <= limits["z_maximo"]
    r["profiles"] = prof
    # the profiles' critical points: the moment's where the shear vanishes, the shear's where the stress
    # does, the stress's at the middle of its zeros
    k = Kh * Df / L
    critical = {
        "moment": real_roots([k * omega / 3, -k * top / 2, mpf(0), H]),
        "shear": real_roots([omega, -top, mpf(0)]),
        "stress": real_roots([2 * omega, -top]),
    }
    if full_scans:
        critical = dict.fromkeys(critical)
    r["max_moment"] = scan_max_abs(prof.moment, L, steps, critical["moment"])
    r["max_shear"] = scan_max_abs(prof.shear, L, steps, critical["shear"])
    r["max_stress"] = scan_max_abs(prof.stress, L, steps, critical["stress"])
    r["kind"] = kind
    r["checks"] = design_checks(inp, r, N, kind, limits, tadm, lateral)
    return r


def compressed_share(s1, s2):
    """The share of the base's circle under compression when the stress runs linearly from s1 to s2."""
    hi, lo = max(s1, s2), min(s1, s2)
    if lo >= 0:
        return mpf(1)
    if hi <= 0:
        return mpf(0)
    # the zero line lies at hi/(hi − lo) of the diameter from the compressed edge: a circular segment
    u = 1 - 2 * hi / (hi - lo)  # the zero line's distance from the centre, in radii
    return (acos(u) - u * sqrt(1 - u * u)) / pi


def bell_angle(Db, Df, s):
    if Db < Df:
        return None
    if Db == Df:
        return mpf(90)
    return atan(s / ((Db - Df) / 2)) * 180 / pi


def design_checks(inp, r, N, kind, limits, tadm, lateral):
    """Each check as {value, limit, applies, passes}; value/limit None when not computable."""
    Df, Db, s, d, Pv = inp["Df"], inp["Db"], inp["s"], inp["d"], inp["Pv"]
    out = {}

    def put(key, value, limit, applies=True):
        if not applies:
            out[key] = dict(value=value, limit=limit, applies=False, passes=None)
            return
        if value is None or limit is None:
            # a bell narrower than the shaft has no angle and fails; anything else cannot be judged
            out[key] = dict(value=value, limit=limit, applies=True, passes=False if key == "bell_angle" else None)
            return
        ok = value >= limit if BOUND[key] == "at_least" else value <= limit
        out[key] = dict(value=value, limit=limit, applies=True, passes=ok)

    service = kind == ELS
    put("shaft_diameter", Df, limits["diametro_fuste_minimo"])
    put("bell_height", s, limits["altura_base_maxima"])
    put("foot_step", d, limits["rodape_minimo"])
    put("bell_angle", bell_angle(Db, Df, s), limits["angulo_base_minimo"])
    area = r["BaseArea"]
    mean = (N + r["CaissonWeight"] + r["SoilWeight"]) / area
    t = None if tadm is None else tadm * KGF_PER_CM2
    put("mean_base_stress", mean, None if t is None else limits["fator_tensao_media"] * t, service)
    put("edge_base_stress", max(r["StressA"], r["StressB"]),
        None if t is None else limits["fator_tensao_borda"] * t, service)
    put("compressed_base", compressed_share(r["StressA"], r["StressB"]), limits["parte_comprimida_minima"],
        service)
    # The shaft's concrete at the depth of the scan's largest |M| (shallowest among equals).
    Af = pi * Df**2 / 4
    I = r["Inertia"]
    mmax, depths = r["max_moment"]
    y = depths[0] if depths else mpf(0)
    bending = mmax * (Df / 2) / I
    gf, gc = limits["gama_f"], limits["gama_c"]
    fck = limits["fck"] * KGF_PER_CM2
    weight = Pv * Af * y * (gf if not service else 1)
    compression = (N + weight) / Af + bending
    climit = limits["fator_longa_duracao"] * fck / (gc * (gf if service else 1))
    put("shaft_compression", compression, climit)
    put("shaft_tension", N / Af - bending, limits["tensao_fuste_minima"] * KGF_PER_CM2)
    put("short", r["Z"], limits["z_maximo"])
    put("safety_factor", r["SafetyFactor"], limits["fs_minimo"], service and lateral)
    r["shaft_section"] = dict(depth=y, moment=r["profiles"].moment(y), normal=N)
    return out


def case_passes(checks):
    """A case's verdict: every check but the shaft's tension passes or does not apply."""
    return all(c["passes"] is True or not c["applies"]
               for k, c in checks.items() if k not in OUTSIDE_VERDICT)


def failing_checks(checks, include_outside=False):
    return [k for k, _ in CHECKS
            if (include_outside or k not in OUTSIDE_VERDICT) and checks[k]["applies"] and
            checks[k]["passes"] is not True]


def margin(key, check):
    """How far a value lies on the failing side of its limit (positive fails), in the check's unit. Only the
    shaft's compression has limits that differ between cases (ultimate and service): there the distance,
    not the value, says which case is nearer to failing."""
    if BOUND[key] == "at_least":
        return check["limit"] - check["value"]
    return check["value"] - check["limit"]


def check_envelope(cases):
    """Per check: the governing case index (None for the shape's checks), its check, and whether every case
    it applies to passes. A soil check without any service case fails ("sem caso de serviço")."""
    rows = {}
    for key, _ in CHECKS:
        applying = [(i, c["checks"][key]) for i, c in enumerate(cases) if c is not None and
                    c["checks"][key]["applies"]]
        computing = [(i, ch) for i, ch in applying if ch["value"] is not None and ch["limit"] is not None]
        if key in SOIL_CHECKS and not any(c is not None and c["kind"] == ELS for c in cases):
            rows[key] = dict(case=None, check=None, passes=False, no_service=True)
            continue
        if not applying:
            rows[key] = dict(case=None, check=None, passes=None, no_service=False)
            continue
        if computing:
            best = max(computing, key=lambda ic: (margin(key, ic[1]), -ic[0]))
        else:
            best = applying[0]
        rows[key] = dict(case=best[0], check=best[1], passes=all(ch["passes"] is True for _, ch in applying),
                         no_service=False, ties=[i for i, ch in computing
                                                 if abs(margin(key, ch) - margin(key, best[1])) <=
                                                 mpf("1e-12") * (abs(ch["limit"]) + 1)])
    return rows


def rounded_up(value, step):
    return ceil(value / step) * step
