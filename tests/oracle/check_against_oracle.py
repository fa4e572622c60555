#!/usr/bin/python3
"""Holds the built program to the 90-digit oracle: export's cases, envelope and checks, the report's cases
page and the study, on typed projects and on the example load report imported as a user imports it.

Usage: check_against_oracle.py PATH/TO/tubulao

Tolerance: the program computes in long double (64-bit significand, about 19 digits); a solved value may
differ from the oracle's exact one by a relative 1e-13 of its scale (cancellation in a difference, as in the
smaller edge stress, is measured against the terms it came from). Printed digits must equal the oracle's
value rounded as printed, except where the exact value lies within 1e-9 of a rounding boundary, where either
neighbour is right. Exits 77 (skipped) without mpmath, 1 with every disagreement listed, 0 otherwise.
"""

import fnmatch
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    from mpmath import mpf, mp, nint
except ImportError:
    print("mpmath is missing: install python3-mpmath")
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import caisson_oracle as oracle  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
REL = mpf("1e-13")

# Disagreements the oracle is right about and the program does not mend yet, each with why; matched by
# (project, case, quantity) patterns (fnmatch). They are reported as expected, not as failures; one that no
# longer happens is reported as a failure, so the list is trimmed when the fault is fixed.
EXPECTED_FAILURES = {
    ("*", "envoltória", "shaft_compression.*"):
        "envoltória da compressão no fuste: o programa toma o maior valor, não o caso mais perto do limite; "
        "um caso ELU tem limite 0,85·fck/γc e um ELS 0,85·fck/(γf·γc)",
    ("*", "envoltória impressa", "Aumente Base"):
        "a observação \"Aumente Base\" da maior tensão na base julga um caso ELU contra 1,3 × Tadm; "
        "o solo só é julgado pelos casos de serviço",
    ("só ELU, estudo*", "*", "failing_checks"):
        "o estudo de um projeto sem caso ELS não lista as verificações do solo entre as que falham "
        "(\"sem caso de serviço\"), como o export e o relatório",
    ("só ELU, estudo*", "*", "governing.*"):
        "sem caso ELS, o estudo dá um caso ELU como o que governa o coeficiente de segurança, as tensões na "
        "base e o deslocamento, cujo valor é nulo",
    ("só ELU, estudo*", "*", "failing_cases"):
        "sem caso ELS, o estudo diz que o coeficiente de segurança e a tensão na base falham num caso ELU "
        "(\"Coef. de segurança em ELU1\"), que o solo não julga",
}

failures = []
expected_seen = set()


def expected(project, case, quantity):
    for (p, c, q) in EXPECTED_FAILURES:
        if fnmatch.fnmatchcase(project, p) and fnmatch.fnmatchcase(case, c) and fnmatch.fnmatchcase(quantity, q):
            return (p, c, q)
    return None


def disagree(project, case, quantity, got, want):
    key = expected(project, case, quantity)
    line = "%s | caso %s | %s: programa %s, oráculo %s" % (project, case, quantity, got, want)
    if key:
        expected_seen.add(key)
        print("esperado (" + EXPECTED_FAILURES[key] + "): " + line)
    else:
        failures.append(line)


def near(got, want, scale=None):
    if got is None or want is None:
        return got is None and want is None
    scale = abs(want) if scale is None else max(abs(scale), abs(want))
    return abs(mpf(got) - want) <= REL * scale


def compare(project, case, quantity, got, want, scale=None):
    if not near(got, want, scale):
        disagree(project, case, quantity, got, None if want is None else mp.nstr(want, 20))


def same(project, case, quantity, got, want):
    if got != want:
        disagree(project, case, quantity, got, want)


# ---------------------------------------------------------------------------------------------- projects

def read_project(path):
    """The eighteen numbers, the cases (name, H, M, N texts, kind), the limits and Tadm of a project file."""
    lines = open(path, "rb").read().decode("cp1252").split("\r\n")
    fields = dict(zip(oracle.FILE_ORDER, lines[:18]))
    cases, limits, block = [], {}, None
    for line in lines[23:]:
        if line.startswith("["):
            block = line
            continue
        if not line:
            continue
        if block == "[casos de carga]":
            parts = line.split(";")
            if not cases:
                kind = parts[1] if len(parts) > 1 else oracle.ELS
                cases.append((parts[0], fields["H"], fields["M"], fields["N"], kind))
            else:
                cases.append((parts[0], parts[1], parts[2], parts[3], parts[4] if len(parts) > 4 else oracle.ELS))
        elif block == "[verificações]":
            key, value = line.split(";")
            limits[key] = oracle.number(value.replace(".", ","))
    if not cases:
        cases.append(("", fields["H"], fields["M"], fields["N"], oracle.ELS))
    tadm = lines[22].strip()
    return fields, cases, limits, (oracle.number(tadm) if tadm else None)


def write_project(path, changes, cases, limits=None):
    """The example site with some of its texts changed, the given cases and limits."""
    lines = open(os.path.join(DATA, "terreno.vrd"), "rb").read().decode("cp1252").split("\r\n")[:23]
    for name, text in changes.items():
        lines[oracle.FILE_ORDER.index(name)] = text
    first = cases[0]
    lines[13:16] = [first[1], first[2], first[3]]
    out = lines + ["[casos de carga]", first[0] + (";ELU" if first[4] == oracle.ELU else "")]
    out += [";".join(c[:4]) + (";ELU" if c[4] == oracle.ELU else "") for c in cases[1:]]
    if limits:
        out += ["[verificações]"] + ["%s;%s" % kv for kv in limits.items()]
    open(path, "wb").write(("\r\n".join(out) + "\r\n").encode("cp1252"))


# Typed projects: every sense of H and M, y0 inside, beyond and above the shaft, gravity alone, a pure
# translation (3M + 2HL = 0), service and ultimate cases, and one project with no service case.
TYPED = [
    ("sinais", {}, [
        ("Positivo", "5000", "2000", "100000", oracle.ELS),
        ("H e M negativos", "-5000", "-2000", "100000", oracle.ELS),
        ("Opostos, y0 > L", "5000", "-18000", "100000", oracle.ELS),
        ("Opostos, y0 < 0", "5000", "-23000", "90000", oracle.ELS),
        ("Opostos, y0 no fuste", "-1500", "15000", "90000", oracle.ELS),
        ("Só gravidade", "0", "0", "120000", oracle.ELS),
        ("Translação", "5000", "-20000", "100000", oracle.ELS),
        ("Base levanta pouco", "-8000", "-20000", "30000", oracle.ELS),
        ("Base levanta muito", "20000", "60000", "0", oracle.ELS),
        ("ELU1 - vento", "7000", "2800", "140000", oracle.ELU),
        ("ELU2 - vento contrário", "-7000", "-2800", "150000", oracle.ELU),
    ], None),
    ("limites", {"Db": "2,2", "s": "1", "Df": "1,1"}, [
        ("ELS vento", "-6000", "-4000", "80000", oracle.ELS),
        ("ELU vento", "-8400", "-5600", "10000", oracle.ELU),
        ("ELS leve", "3000", "500", "20000", oracle.ELS),
    ], {"fs_minimo": "4", "fator_tensao_borda": "1,2", "gama_f": "1,5", "fck": "180"}),
    ("só ELU", {}, [
        ("ELU1", "7000", "2800", "140000", oracle.ELU),
        ("ELU2", "-3000", "9000", "120000", oracle.ELU),
        ("ELU3", "0", "0", "150000", oracle.ELU),
    ], None),
]


# A report of our own beside the example: gravity-only rows, H and M of opposite senses, negative moments,
# and a structural program of the other Mx convention, read with the role "-Mx".
OWN_REPORT = """Combinação;N (kN);Mx (kN.m);My (kN.m);Fx (kN);Fy (kN)
ELU1 - Permanente;1210,4;0,0;0,0;0,0;0,0
ELU2 - Vento 0°;1104,0;-60,5;-150,0;40,0;-10,0
ELU3 - Vento 90°;980,7;95,2;12,1;-8,3;31,6
ELS1 - Permanente;864,6;0,0;0,0;0,0;0,0
ELS2 - Vento 0°;812,9;-41,3;-104,7;-29,8;8,1
ELS3 - Vento 90°;790,2;-45,0;20,0;-25,0;-30,0
"""

# (name, report file, its columns, directions, pillar)
IMPORTS = [
    ("relatorio-cargas P1 (separate)", os.path.join(DATA, "relatorio-cargas.csv"), "pillar,name,N,Mx,My,Hx,Hy",
     "separate", "P1"),
    ("relatorio-cargas P1 (resultant)", os.path.join(DATA, "relatorio-cargas.csv"), "pillar,name,N,Mx,My,Hx,Hy",
     "resultant", "P1"),
    ("relatório próprio (-Mx, separate)", None, "name,N,-Mx,My,Hx,Hy", "separate", None),
]


def import_report(tubulao, workdir, index, report, columns, directions, pillar):
    path = os.path.join(workdir, "importado-%d.vrd" % index)
    shutil.copy(os.path.join(DATA, "terreno.vrd"), path)
    if report is None:
        report = os.path.join(workdir, "relatorio-proprio.csv")
        open(report, "w", encoding="utf-8").write(OWN_REPORT)
    args = ["cases", "import", report, "--into", path, "--columns", columns, "--directions", directions]
    run(tubulao, args + (["--pillar", pillar] if pillar else []))
    return path, report


def check_import(project, path, report, columns, directions, pillar):
    """The imported loads are the report's kN and kN·m in kgf and kgf·m; "x" takes (Hx, My), "y" (Hy, −Mx)."""
    kgf = mpf(1000) / mpf("9.80665")
    roles = columns.split(",")
    want = []
    for line in open(report, encoding="utf-8").read().splitlines()[1:]:
        fields = line.split(";")
        if len(fields) != len(roles) or (pillar and fields[roles.index("pillar")] != pillar):
            continue
        loads, name = {}, fields[roles.index("name")]
        for role, text in zip(roles, fields):
            if role not in ("name", "pillar"):
                loads[role.lstrip("-")] = oracle.number(text) * kgf * (-1 if role.startswith("-") else 1)
        N, Mx, My, Hx, Hy = (loads[k] for k in ("N", "Mx", "My", "Hx", "Hy"))
        kind = name.split()[0][:3]
        if directions == "separate":
            want += [(name + " x", Hx, My, N, kind), (name + " y", Hy, -Mx, N, kind)]
        else:
            want.append((name, (Hx**2 + Hy**2) ** mpf("0.5"), (Mx**2 + My**2) ** mpf("0.5"), N, kind))
    _, cases, _, _ = read_project(path)
    same(project, "*", "número de casos importados", len(cases), len(want))
    for (name, H, M, N, kind), (wname, wH, wM, wN, wkind) in zip(cases, want):
        same(project, name, "nome importado", name, wname)
        same(project, name, "tipo importado", kind, wkind)
        for q, text, w in (("H importado", H, wH), ("M importado", M, wM), ("N importado", N, wN)):
            # written to two digits more than the report's one decimal: within half a unit of the last digit
            digits = len(text.split(",")[1]) if "," in text else 0
            if abs(oracle.number(text) - w) > mpf(10) ** (-digits) / 2 * (1 + mpf("1e-9")):
                disagree(project, name, q, text, mp.nstr(w, 15))


# ---------------------------------------------------------------------------------------------- running

def run(tubulao, args):
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([tubulao] + args, capture_output=True, env=env, timeout=120)
    if done.returncode not in (0, 1):
        raise SystemExit("%s %s: status %d\n%s" % (tubulao, " ".join(args), done.returncode,
                                                  done.stderr.decode()))
    return done.stdout.decode("utf-8")


def exact_json(text):
    """The program writes the shortest decimal that reads back to its long double: read it exactly."""
    return json.loads(text, parse_float=mpf, parse_int=mpf)


def evaluate(path):
    fields, cases, limits, tadm = read_project(path)
    inp = oracle.inputs(fields)
    results = []
    for name, H, M, N, kind in cases:
        results.append(oracle.solve(inp, oracle.number(H), oracle.number(M), oracle.number(N), kind, limits, tadm))
    return inp, cases, limits, tadm, results


def self_check(project, inp, cases, limits, tadm, results):
    """The oracle against itself: the rigid body in equilibrium (no shear left at the base, the base's moment
    what its springs resist), and the scans that visit only the samples near critical points equal to the
    scans that visit them all."""
    for (name, H, M, N, kind), r in zip(cases, results):
        prof, L = r["profiles"], inp["L"]
        base_moment = inp["Kn"] * r["BaseArea"] * inp["Db"] ** 2 * r["Rotation"] / 16
        tiny = mpf("1e-70") * (1 + abs(oracle.number(H)) + abs(oracle.number(M)))
        if abs(prof.shear(L)) > tiny or abs(prof.moment(L) - base_moment) > tiny:
            failures.append("oráculo fora de equilíbrio: %s, caso %s" % (project, name))
        full = oracle.solve(inp, oracle.number(H), oracle.number(M), oracle.number(N), kind, limits, tadm,
                            full_scans=True)
        for q in ("max_moment", "max_shear", "max_stress"):
            if full[q] != r[q]:
                failures.append("varredura do oráculo: %s, caso %s, %s" % (project, name, q))


# ---------------------------------------------------------------------------------------------- export

SOLVED = ["Inertia", "StiffnessFactor", "Z", "BaseArea", "Volume", "CaissonWeight", "SoilWeight", "Rotation",
          "TopDisplacement", "Settlement", "StressA", "StressB", "ZeroStressDepth", "MaxStressDepth",
          "MaxShaftStress", "ActingForce", "ResistingForce", "SafetyFactor"]


def scale_of(quantity, r):
    """The edge stresses are a difference of two terms: their rounding is the terms', not the result's."""
    if quantity in ("StressA", "StressB"):
        return abs(r["StressA"]) + abs(r["StressB"])
    return None


def compare_scan(project, case, quantity, got, want):
    value, depths = want
    compare(project, case, quantity, got["value"], value)
    if value == 0:
        return
    if not any(near(got["depth"], y, mpf(1)) for y in depths):
        disagree(project, case, quantity + " (profundidade)", got["depth"], [mp.nstr(y, 10) for y in depths])


def compare_checks(project, case, got_checks, want_checks, with_case=None):
    for got in got_checks:
        key = got["key"]
        want = want_checks[key]
        same(project, case, key + ".applies", got["applies"], want["applies"])
        same(project, case, key + ".passes", got["passes"], want["passes"])
        if want["applies"]:
            compare(project, case, key + ".value", got["value"], want["value"])
            compare(project, case, key + ".limit", got["limit"], want["limit"])


def check_export(tubulao, project, path, evaluation):
    inp, cases, limits, tadm, results = evaluation
    doc = exact_json(run(tubulao, ["export", path, "--format", "json"]))[0]
    got_cases = doc["cases"]
    same(project, "*", "número de casos", len(got_cases), len(cases))
    for got, (name, H, M, N, kind), r in zip(got_cases, cases, results):
        same(project, name, "nome", got["name"], name)
        same(project, name, "error", got["error"], None)
        for q in SOLVED:
            compare(project, name, q, got["results"][q], r[q], scale_of(q, r))
        compare(project, name, "rotation_degrees", got["rotation_degrees"], r["rotation_degrees"])
        same(project, name, "short", got["short"], r["short"])
        for q in ("max_moment", "max_shear", "max_stress"):
            compare_scan(project, name, q, got[q], r[q])
        compare_checks(project, name, got["checks"], r["checks"])
    # the object's top holds the first case
    for q in SOLVED:
        compare(project, cases[0][0], "topo: " + q, doc["results"][q], results[0][q], scale_of(q, results[0]))
    compare_checks(project, cases[0][0] + " (topo)", doc["checks"], results[0]["checks"])
    check_envelope(project, doc["envelope"], cases, results)


def envelope_of(cases, results):
    """Each notable quantity's most unfavourable value over the solved cases, the first case among equals."""
    names = [c[0] for c in cases]
    env = {}

    def largest_magnitude(get):
        best = None
        for i, r in enumerate(results):
            v = get(r)
            if best is None or abs(v) > abs(best[0]):
                best = (v, i)
        return best

    env["rotation_degrees"] = largest_magnitude(lambda r: r["rotation_degrees"])
    env["TopDisplacement"] = largest_magnitude(lambda r: r["TopDisplacement"])
    env["Settlement"] = largest_magnitude(lambda r: r["Settlement"])
    for q in ("max_moment", "max_shear", "max_stress"):
        env[q] = largest_magnitude(lambda r: r[q][0])
    sf = [(r["SafetyFactor"], i) for i, r in enumerate(results) if r["SafetyFactor"] is not None]
    env["SafetyFactor"] = min(sf, key=lambda vi: (vi[0], vi[1])) if sf else None
    hi = lo = None
    for i, r in enumerate(results):
        a, b = r["StressA"], r["StressB"]
        big = (a, "a") if a >= b else (b, "b")
        small = (b, "b") if b <= a else (a, "a")
        if hi is None or big[0] > hi[0]:
            hi = (big[0], i, big[1])
        if lo is None or small[0] < lo[0]:
            lo = (small[0], i, small[1])
    env["max_base_stress"], env["min_base_stress"] = hi, lo
    return env, names


def check_envelope(project, got, cases, results):
    env, names = envelope_of(cases, results)
    for q in ("rotation_degrees", "TopDisplacement", "Settlement", "max_moment", "max_shear", "max_stress",
              "SafetyFactor"):
        want = env[q]
        if want is None:
            same(project, "envoltória", q, got[q], None)
            continue
        compare(project, "envoltória", q, got[q]["value"], want[0])
        if got[q]["case"] not in tied_names(q, results, names, want):
            disagree(project, "envoltória", q + ".case", got[q]["case"], names[want[1]])
    for q in ("max_base_stress", "min_base_stress"):
        value, i, edge = env[q]
        compare(project, "envoltória", q, got[q]["value"], value)
        same(project, "envoltória", q + ".case", got[q]["case"], names[i])
        same(project, "envoltória", q + ".edge", got[q]["edge"], edge)
    rows = oracle.check_envelope(results)
    for g in got["checks"]:
        key = g["key"]
        row = rows[key]
        if key in oracle.SHAPE_CHECKS:
            same(project, "envoltória", key + ".case", g["case"], None)
            compare_checks(project, "envoltória", [g], results[0]["checks"])
            continue
        if row["no_service"]:
            same(project, "envoltória", key + ".passes", g["passes"], False)
            continue
        if row["check"] is None:
            same(project, "envoltória", key + ".applies", g["applies"], False)
            continue
        same(project, "envoltória", key + ".passes", g["passes"], row["passes"])
        if g["case"] not in [names[i] for i in row["ties"]]:
            same(project, "envoltória", key + ".case", g["case"], names[row["case"]])
        compare(project, "envoltória", key + ".value", g["value"], row["check"]["value"])
        compare(project, "envoltória", key + ".limit", g["limit"], row["check"]["limit"])


def tied_names(q, results, names, want):
    """The cases whose value ties with the envelope's to rounding: a long double may name any of them."""
    def value(r):
        if q == "max_base_stress":
            return max(r["StressA"], r["StressB"])
        if q == "min_base_stress":
            return min(r["StressA"], r["StressB"])
        return r[q][0] if q.startswith("max_") else r[q]
    return [names[i] for i, r in enumerate(results)
            if value(r) is not None and (i == want[1] or near(abs(value(r)), abs(want[0])))]


# ---------------------------------------------------------------------------------------------- report

def printed(text):
    """A number as the report prints it: thousands '.', decimal ','."""
    return mpf(text.replace(".", "").replace(",", "."))


def digits_agree(text, want, decimals=2):
    """The printed digits are the oracle's value rounded to `decimals`, or either neighbour on a boundary."""
    got = printed(text)
    scaled = want * mpf(10) ** decimals
    candidates = {nint(scaled)}
    fraction = scaled - mp.floor(scaled)
    if abs(fraction - mpf("0.5")) < mpf("1e-9"):
        candidates |= {mp.floor(scaled), mp.ceil(scaled)}
    return nint(got * mpf(10) ** decimals) in candidates


NUMBER = r"-?[\d.]+,\d+|—"


def check_report(tubulao, project, path, evaluation):
    inp, cases, limits, tadm, results = evaluation
    text = run(tubulao, ["report", path])
    page = text[text.index("CASOS DE CARGA"):].split("\n")
    start = next(i for i, line in enumerate(page) if line.startswith("CASO "))
    rows = page[start + 2:start + 2 + len(cases)]
    for line, (name, H, M, N, kind), r in zip(rows, cases, results):
        shown = name if name else "Caso"
        if not line.startswith(shown):
            disagree(project, name, "linha da página de casos", line[:40], shown)
            continue
        rest = line[len(shown):].split()
        same(project, name, "H impresso", rest[0], H.strip())
        same(project, name, "M impresso", rest[1], M.strip())
        same(project, name, "N impresso", rest[2], N.strip())
        for token, q, want in zip(rest[3:9], ["rotação", "deslocamento (mm)", "tensão a", "tensão b", "maior |M|",
                                              "coef. seg."],
                                  [r["rotation_degrees"], r["TopDisplacement"] * 1000, r["StressA"] / 10000,
                                   r["StressB"] / 10000, r["max_moment"][0], r["SafetyFactor"]]):
            if want is None:
                same(project, name, q + " impresso", token, "—")
            elif token == "—" or not digits_agree(token, want):
                disagree(project, name, q + " impresso", token, mp.nstr(want, 12))
        verdict = " ".join(rest[9:])
        want_verdict = case_verdict(r)
        head = verdict.split("; fuste tracionado")[0]
        same(project, name, "veredito impresso", head, want_verdict)
        tension = r["checks"]["shaft_tension"]["passes"] is False
        same(project, name, "fuste tracionado impresso", "fuste tracionado: armar" in verdict, tension)
        where = re.search(r"armar em y = (\S+) m \(M = (\S+) kgm, N = (\S+) kgf\)", verdict)
        if tension and where:
            # the section to reinforce: the depth of the largest |M|, that |M| and N
            section = r["shaft_section"]
            for token, q, want in zip(where.groups(), ["y a armar", "M a armar", "N a armar"],
                                      [section["depth"], abs(section["moment"]), section["normal"]]):
                if not digits_agree(token, want):
                    disagree(project, name, q, token, mp.nstr(want, 12))
    check_report_envelope(project, page, cases, results, tadm, limits)


SHORT_NAMES = {
    "shaft_diameter": "Diâmetro do fuste", "bell_height": "Altura do cone (s)", "foot_step": "Rodapé (d)",
    "bell_angle": "Ângulo da base", "mean_base_stress": "Tensão média na base",
    "edge_base_stress": "Tensão na borda da base", "compressed_base": "Base comprimida",
    "shaft_compression": "Compressão no fuste", "shaft_tension": "Tração no fuste", "short": "Tubulão curto",
    "safety_factor": "Fator de segurança",
}


def case_verdict(r):
    if oracle.case_passes(r["checks"]):
        return "OK"
    return ", ".join(SHORT_NAMES[k] for k in oracle.failing_checks(r["checks"]))


ENVELOPE_LINES = [
    ("Ângulo Rotação(gráus)", "rotation_degrees", 1),
    ("Deslocamento Horizontal(mm)", "TopDisplacement", 1000),
    ("Deslocamento Vertical(mm)", "Settlement", 1000),
    ("Maior tensão na base", "max_base_stress", mpf(1) / 10000),
    ("Menor tensão na base", "min_base_stress", mpf(1) / 10000),
    ("Coeficiente de Segurança", "SafetyFactor", 1),
    ("Maior Módulo Momento Fletor(kgm)(daNm)", "max_moment", 1),
    ("Maior Módulo Esf. Cortante(kgf)(daN)", "max_shear", 1),
    ("Maior Módulo Tensão Fuste(kgf/cm²)(daN/cm²)", "max_stress", mpf(1) / 10000),
]


def check_report_envelope(project, page, cases, results, tadm, limits):
    env, names = envelope_of(cases, results)
    lines = {line.split("  ")[0].strip(): line for line in page}
    for label, q, factor in ENVELOPE_LINES:
        line = lines.get(label)
        if line is None:
            disagree(project, "envoltória impressa", label, "linha ausente", "presente")
            continue
        rest = line[len(label):]
        numbers = re.findall(NUMBER, rest)
        want = env[q]
        if want is None:
            same(project, "envoltória impressa", label, numbers[-1] if numbers else None, "—")
            continue
        token = numbers[-1]
        if not digits_agree(token, want[0] * factor):
            disagree(project, "envoltória impressa", label, token, mp.nstr(want[0] * factor, 12))
        after = rest[rest.index(token) + len(token):].strip()
        shown = [n for n in tied_names(q, results, names, want) if after.startswith(n)]
        if not shown:
            disagree(project, "envoltória impressa", label + " (caso)", after, names[want[1]])
        if q in ("max_base_stress", "min_base_stress"):
            edge = after[len(shown[0]) if shown else 0:].strip()
            if not edge.startswith("borda " + want[2]):
                disagree(project, "envoltória impressa", label + " (borda)", edge, "borda " + want[2])
        if q.startswith("max_") and q != "max_base_stress":
            depths = results[want[1]][q][1]
            if depths and not any(digits_agree(numbers[0], y) for y in depths):
                disagree(project, "envoltória impressa", label + " (Y)", numbers[0], mp.nstr(depths[0], 8))
        if q == "max_base_stress" and tadm is not None:
            # the soil is judged by service cases: "Aumente Base" when a service case's larger edge
            # stress passes the edge factor times Tadm
            service = [max(r["StressA"], r["StressB"]) for r in results if r["kind"] == oracle.ELS]
            lim = dict(oracle.DEFAULT_LIMITS, **limits)["fator_tensao_borda"] * tadm * 10000
            want_warn = bool(service) and max(service) > lim
            same(project, "envoltória impressa", "Aumente Base", "Aumente Base" in after, want_warn)


# ---------------------------------------------------------------------------------------------- study

def study_s(inp, quantity, value, limits, fixed_s=False):
    """The bell height a row uses: the typed one varying L; else the one that keeps the typed bell's angle,
    or the least angle when the typed bell is flatter or has none, rounded up to the centimetre."""
    if quantity == "L" or fixed_s:
        return [inp["s"]]
    least = limits["angulo_base_minimo"]
    typed = oracle.bell_angle(inp["Db"], inp["Df"], inp["s"])
    angle = typed if (typed is not None and inp["Db"] > inp["Df"] and typed >= least) else least
    Db = value if quantity == "Db" else inp["Db"]
    Df = value if quantity == "Df" else inp["Df"]
    exact = (Db - Df) / 2 * mp.tan(angle * mp.pi / 180)
    s = oracle.rounded_up(exact, mpf("0.01"))
    near_step = abs(exact / mpf("0.01") - nint(exact / mpf("0.01"))) < mpf("1e-9")
    return [s, s + mpf("0.01")] if near_step else [s]


# Every check of a case's verdict. The shaft's tension is left out: whether a study that is asked for it
# counts it is the study's choice, not the verdict's rule.
VERDICT_CHECKS = ",".join(k for k, _ in oracle.CHECKS if k not in oracle.OUTSIDE_VERDICT)


def check_study(tubulao, project, path, evaluation, vary, checks_option, fixed_s=False):
    inp0, cases, limits, tadm, _ = evaluation
    limits = dict(oracle.DEFAULT_LIMITS, **limits)
    quantity = vary.split("=")[0]
    doc = exact_json(run(tubulao, ["study", path, "--vary", vary, "--format", "json", "--checks", checks_option] +
                         (["--fixed-s"] if fixed_s else [])))
    selected = {"geometric": ["shaft_diameter", "bell_height", "foot_step", "bell_angle"],
                VERDICT_CHECKS: [k for k, _ in oracle.CHECKS if k not in oracle.OUTSIDE_VERDICT]}[checks_option]
    where = "%s, estudo de %s (--checks %s%s)" % (project, vary, "geometric" if checks_option == "geometric" else
                                                     "todas do veredito", ", --fixed-s" if fixed_s else "")
    names = [c[0] for c in cases]
    best = None
    for row in doc["rows"]:
        value = row["value"]
        label = "%s = %s" % (quantity, mp.nstr(value, 6))
        heights = study_s(inp0, quantity, value, limits, fixed_s)
        if row["s"] is None or not any(near(row["s"], s, mpf(1)) for s in heights):
            disagree(where, label, "s", row["s"], [mp.nstr(s, 6) for s in heights])
        inp = dict(inp0, **{quantity: value, "s": row["s"]})
        rs = [oracle.solve(inp, oracle.number(H), oracle.number(M), oracle.number(N), kind, limits, tadm)
              for _, H, M, N, kind in cases]
        compare(where, label, "Z", row["Z"], rs[0]["Z"])
        compare(where, label, "Volume", row["Volume"], rs[0]["Volume"])
        # Each column the case worst for it, the first among equals: the soil's figures over the service
        # cases (the soil is judged by them alone), the rotation and the moment over every case.
        svc = [i for i, r in enumerate(rs) if r["kind"] == oracle.ELS]
        every = list(range(len(rs)))
        columns = [
            ("SafetyFactor", svc, lambda r: r["SafetyFactor"], lambda v: v),
            ("MaxBaseStress", svc, lambda r: max(r["StressA"], r["StressB"]), lambda v: -v),
            ("MinBaseStress", svc, lambda r: min(r["StressA"], r["StressB"]), lambda v: v),
            ("TopDisplacement", svc, lambda r: r["TopDisplacement"], lambda v: -abs(v)),
            ("RotationDegrees", every, lambda r: r["rotation_degrees"], lambda v: -abs(v)),
            ("max_moment", every, lambda r: r["max_moment"][0], lambda v: -v),
        ]
        worst = {}
        for column, among, get, badness in columns:
            found = [(get(rs[i]), i) for i in among if get(rs[i]) is not None]
            w = min(found, key=lambda vi: (badness(vi[0]), vi[1])) if found else None
            worst[column] = w
            got = row[column]["value"] if column == "max_moment" else row[column]
            compare(where, label, column, got, None if w is None else w[0])
            tied = [names[i] for v, i in found if w is not None and near(v, w[0])]
            got_case = row["governing"].get(column)
            if column == "max_moment" and w is not None and w[0] != 0:
                depths = [y for v, i in found if near(v, w[0]) for y in rs[i]["max_moment"][1]]
                if not any(near(row["max_moment"]["depth"], y, mpf(1)) for y in depths):
                    disagree(where, label, "max_moment.depth", row["max_moment"]["depth"], mp.nstr(depths[0], 8))
            if (w is None and got_case is not None) or (w is not None and got_case not in tied):
                disagree(where, label, "governing." + column, got_case, None if w is None else names[w[1]])
        # the criteria: short, the soil's by the service cases (none of them: failing), then the checks
        criteria = []
        if rs[0]["Z"] > limits["z_maximo"]:
            criteria.append(("Tubulão curto", None))
        sf = worst["SafetyFactor"]
        if sf is None or sf[0] < limits["fs_minimo"]:
            criteria.append(("Coef. de segurança", None if sf is None else names[sf[1]]))
        hi = worst["MaxBaseStress"]
        if tadm is not None and (hi is None or hi[0] > limits["fator_tensao_borda"] * tadm * 10000):
            criteria.append(("Tensão na base", None if hi is None else names[hi[1]]))
        same(where, label, "failing", row["failing"], [c for c, _ in criteria])
        same(where, label, "failing_cases", row["failing_cases"], [c for _, c in criteria])
        failing = [c for c, _ in criteria]
        rows = oracle.check_envelope(rs)
        want_checks = [k for k in selected if rows[k]["passes"] is False]
        got_checks = [k for k in row["failing_checks"]]
        same(where, label, "failing_checks", sorted(got_checks), sorted(want_checks))
        passes = not failing and not [k for k in want_checks if k not in oracle.OUTSIDE_VERDICT]
        same(where, label, "passes", row["passes"], passes)
        if passes and (best is None or rs[0]["Volume"] < best[1]):
            best = (value, rs[0]["Volume"])
    want = best[0] if best else None
    if not near(doc["recommended"], want, mpf(1)):
        disagree(where, "recomendação", "recommended", doc["recommended"], want)


# ---------------------------------------------------------------------------------------------- main

def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: check_against_oracle.py PATH/TO/tubulao")
    tubulao = sys.argv[1]
    workdir = tempfile.mkdtemp(prefix="oracle-")
    try:
        projects = []
        for name, changes, cases, limits in TYPED:
            path = os.path.join(workdir, name.replace(" ", "-") + ".vrd")
            write_project(path, changes, cases, limits)
            projects.append((name, path))
        for index, (name, report, columns, directions, pillar) in enumerate(IMPORTS):
            path, report = import_report(tubulao, workdir, index, report, columns, directions, pillar)
            check_import(name, path, report, columns, directions, pillar)
            projects.append((name, path))
        self_check(projects[0][0], *evaluate(projects[0][1]))
        for name, path in projects:
            evaluation = evaluate(path)
            check_export(tubulao, name, path, evaluation)
            check_report(tubulao, name, path, evaluation)
        for name, path in projects:
            check_study(tubulao, name, path, evaluate(path), "Db=1,6:2,8:0,1", VERDICT_CHECKS)
        check_study(tubulao, projects[0][0], projects[0][1], evaluate(projects[0][1]), "L=4:8:0,5", "geometric")
        check_study(tubulao, projects[1][0], projects[1][1], evaluate(projects[1][1]), "Df=0,8:1,4:0,1", VERDICT_CHECKS)
        check_study(tubulao, projects[1][0], projects[1][1], evaluate(projects[1][1]), "Db=1,6:2,8:0,1", "geometric",
                    fixed_s=True)
    finally:
        shutil.rmtree(workdir)
    for key in EXPECTED_FAILURES:
        if key not in expected_seen:
            failures.append("falha esperada que não aconteceu (retire-a da lista): %s — %s" %
                            (key, EXPECTED_FAILURES[key]))
    for line in failures:
        print(line)
    print("%d divergências" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
