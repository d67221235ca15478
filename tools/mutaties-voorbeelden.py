#!/usr/bin/env python3
"""Mutation run over the built-in examples through ormitra-calc, or over
Tarvelo's input files through tarvelo-calc.

Each mutant is a built-in example with one to three of its numbers replaced
by a value a file can hold but no window takes (huge, tiny, negative, an
angle at or past its limit, a scaled value); with --lines N, N more mutants
each have one line deleted, repeated or moved elsewhere, half of them a line
of the file's frame (the first line, a section's first line or its "&End");
with --cuts N, N more mutants are cut off at a random byte before the end of
their last line; with --blocks N, N more mutants each lack one keyword line,
alone or with the value lines after it; with --bytes N, N more mutants each
have a blank, a tab, a NUL or a 0x01 put inside one number of a value line
(added, or in place of one of its characters); with --changed-blocks N, N
more mutants (each keyword once at most) lack a keyword whose one value was
first changed, so that a reader taking a default for it reads other data.
Every mutant is calculated by ormitra-calc; a fault is:
  - a report of this run that holds INF or NAN,
  - exit status 0 while an arithmetic error was told,
  - a crash (a signal) or a run that does not end within the time limit,
  - a mutant with a damaged frame that is not refused (exit status 2, with
    the line named),
  - a cut mutant that is not refused (exit status 2), unless it was cut right
    after a section's "&End" (a project file of fewer sections is read),
  - a mutant without a keyword (or its block) that is neither refused nor
    read with the warning that names what the file lacks, and that reads as
    other data than the example (ormitra-file copies it to another file);
    for a changed-block mutant the example with the changed value, which
    must read without a word itself (else the mutant is not made),
  - a byte mutant that neither is refused nor warned of naming its line,
  - a mutant that gives a value of a set (a design approach, a length mode, a
    distribution code, a profile shape, any on/off value...) a value outside it, or a line
    mutant that deleted the heading of a table with rows below it, that is
    not refused (exit status 2, with the line named).

With --tarvelo-calc the mutants are made of Tarvelo's built-in example (and
the files of --seeds) and calculated by tarvelo-calc; a line mutant there has
one line deleted, and it must be refused as a cut one must (exit status 2):
every line of that file carries data its counts announce. Exit statuses
other than 0, 1 and 2 are faults too.

  mutaties-voorbeelden.py --calc ormitra-calc --file ormitra-file
                          [--count N] [--lines N] [--cuts N] [--blocks N] [--bytes N]
                          [--changed-blocks N] [--seed S] [--jobs J]
                          [--map DIR] [--examples ExampleSimple,ExampleAFDA]
  mutaties-voorbeelden.py --tarvelo-calc tarvelo-calc [--seeds DIR]
                          [--count N] [--lines N] [--cuts N] [--seed S] [--jobs J] [--map DIR]

Prints the counts per exit status and every fault; exits 1 when it found one.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

GETAL = re.compile(r"(?<![\w.+-])[-+]?\d+(?:\.\d+)?(?:[Ee][-+]?\d+)?(?![\w.])")
NIET_EINDIG = re.compile(r"(?<![\w.])[-+]?(?:INF|NAN)(?![\w.])", re.IGNORECASE)
REKENFOUT = re.compile(r"EZeroDivide|EInvalidOp|EOverflow|division by zero|invalid arithmetic operation|"
                       r"not a finite number|beyond the range of numbers")
WAARDEN = [1e308, -1e308, 1e300, -1e300, 1e30, -1e30, 1e9, -1e6, -2000.0, 0.0, -0.0, 1e-308, 89.0, 90.0, 91.0,
           180.0, 1000.0, -90.0, -1.0]


# The values of a set that a project file holds: on the line after a keyword
# (every value of it), or in one column of the rows under a heading. The
# reader refuses any other value, naming the line.
KEUZE_NA_SLEUTEL = {
    "DesignApproach": range(1, 4),
    "KindOfMechanismToCalculate": range(1, 5),
    "ReliabilityClass": range(1, 4),
    "SingleDornvelLength/MoreSections": range(1, 3),
    "SingleDiaphragmWallLength/MoreSections": range(1, 3),
    "CodeDistributionFunctionLeft": range(1, 10),
    "CodeDistributionFunctionRight": range(1, 10),
    "Creep_coefficients_Active": range(1, 3),
    "Sheet pile wall or diaphragm wall": range(0, 2),
}
# Every on/off value is 1 or 0: one line after its keyword, or a column of
# lines under it.
AAN_UIT = [
    "SoilPropertiesConstantAtAllPhases", "ProbabilisticCalculations", "LogNormalDistributionSoilProperties",
    "LinearSoilSprings", "ConstantValueSoilSprings", "CalculateLabdaValuesByProgram", "CurvedPassiveSlipPlanes",
    "KeptCurvedPassiveSlipPlanes", "LimitPassiveValues", "ExtraSoilStresses", "ExtraGroundWaterStresses",
    "PlaneSurfaceLevel", "InclinedDornvel/SurfaceLevel", "WallFrictionEqualActiveAndPassive",
    "LevelToNationalSurveyingSystem", "Classic or Eurocode coefficients", "Eurocode_Dutch_Annex",
    "Eurocode_UK_Annex", "All_Construction_Phases_With_Partial_Factors", "SeepageGradientOnWaterAndGrainPressures",
    "SoilLeftAndRightCorrelated", "Options Normal force", "Eccentricity shear forces from soil",
    "Self weight taken into account", "VariabelLineLoadsLeft", "VariabelLineLoadsRight", "VariabelBlockLoadsLeft",
    "VariabelBlockLoadsRight", "EqualLoadPresent", "SpreadingOfLoad", "Spreading45Degrees",
    "Variable_Load_EqualDistributedLoads", "TrapeziumShapedLoadPresent", "LineShapedLoadPresent", "Variable Load",
    "PointShapedLoadPresent", "Variable load", "Variable loads", "Permanent anchor",
    "AnchorBulkHeadPresentLeftSide", "AnchorBulkHeadPresentRightSide", "ExtraWaterSoilStresses",
    "OVERconsolidation Ratio Present", "Data be present", "Mononobe_Okabe", "Determination slip planes",
]
KEUZE_NA_SLEUTEL.update({sleutel: range(0, 2) for sleutel in AAN_UIT})
KEUZE_IN_KOLOM = {
    "AnchorType  Place  Angle   Length": (0, range(0, 11)),
    "CodeSide   TopSide   BottomSide": (0, range(0, 3)),
    "OtherWallProperties": (6, range(0, 3)),
    "SinglePilePresent": (0, range(0, 2)),
    "Options M_N_Kappa diagram": (0, range(0, 2)),
    "Left Side": (0, range(0, 2)),
    "Right Side": (0, range(0, 2)),
    # The normal force's flag per phase and the point load's; the trapezium
    # load's alone is written 1 (variable) or 2 (not), see KeuzeVan.
    "Variable Loads": (0, range(0, 2)),
}
# Captions of the groups in which "Variable Loads" stands.
VARIABEL_GROEPEN = ("NormalForceOnDornvel", "TrapeziumShapedLoads", "LineShapedLoads", "PointShapedLoads")
# Headings of tables whose rows follow them: without its heading, a row is a
# line of values that nothing announces.
TABELKOPPEN = {
    "LayerDepth  WeightDry  WeightWet  Cohesion", "PHI   DeltaActive  DeltaPassive",
    "LabdaActive  LabdaNeutral  LabdaPassive", "SpringStiffnessAbove  SpringStiffnessBelow", "LinearStretch",
    "k1 Above  k1 Below k2 Above  k2 Below  k3 Above  k3  Below", "Extra Soilstresses ExtraWaterstresses",
    "OVERconsolidation Ratio", "Shell factor single pile",
    "KeptPHI   DeltaActive  DeltaPassive", "KeptLabdaActive  LabdaNeutral  LabdaPassive",
    "KeptSpringStiffnessAbove  SpringStiffnessBelow", "KeptLinearStretch",
    "Keptk1 Above  k1 Below k2 Above  k2 Below  k3 Above  k3  Below", "KeptExtra Soilstresses ExtraWaterstresses",
    "WeightDrySigma  WeightWetSigma  PHISigma  DeltaSigma CohesionSigma",
    "Place  Stiffness", "Place", "Place      Size", "Coordinate   Size", "AnchorType  Place  Angle   Length",
    "XCoordinate  YCoordinate", "XCoordinate     Size", "XCoordinate1 Xcoordinate2     Size",
    "SurfaceLevelLeft   SurfaceLevelRight", "GroundWaterLevelLeft   GroundWaterLevelRight",
    "DeltaGroundWaterLevelLeft   DeltaGroundWaterLevelRight", "Force    Place",
    "DistanceArbitraryShapedLoad     ArbitraryShapedLoadSize", "CodeSide   TopSide   BottomSide",
}


def IsWaardenRegel(regel):
    delen = regel.split()
    return bool(delen) and re.fullmatch(r"[-+]?(\d+\.?\d*|\.\d+)([Ee][-+]?\d+)?", delen[0]) is not None


def BuitenSet(tekst, set_):
    """The token is no integer of the set."""
    try:
        return int(tekst) not in set_
    except ValueError:
        return True


def KeuzeVan(oud, k):
    """The column and set of the values under heading line k."""
    kop = oud[k].strip()
    if kop == "Variable Loads":
        groep = next((oud[j].strip() for j in range(k, -1, -1) if oud[j].strip() in VARIABEL_GROEPEN), None)
        if groep == "TrapeziumShapedLoads":
            return 0, range(1, 3)
    return KEUZE_IN_KOLOM[kop]


def KeuzeBuitenSet(oud, nieuw):
    """A changed value of a set lies outside it: the mutant must be refused."""
    for i, (a, b) in enumerate(zip(oud, nieuw)):
        if a == b or i == 0:
            continue
        sleutel = oud[i - 1].strip()
        if sleutel in KEUZE_NA_SLEUTEL and any(BuitenSet(t, KEUZE_NA_SLEUTEL[sleutel]) for t in b.split()):
            return True
        # The heading above this row, with only rows between.
        k = i - 1
        while k > 0 and IsWaardenRegel(oud[k]):
            k -= 1
        kop = oud[k].strip()
        if kop in KEUZE_IN_KOLOM and IsWaardenRegel(a):
            kolom, set_ = KeuzeVan(oud, k)
            delen = b.split()
            if kolom < len(delen) and BuitenSet(delen[kolom], set_):
                return True
    return False


def KopWeg(oud, nieuw):
    """The line mutant deleted the heading of a table whose rows follow it."""
    if len(nieuw) != len(oud) - 1:
        return False
    i = next((k for k in range(len(nieuw)) if nieuw[k] != oud[k]), len(nieuw))
    return oud[i].strip() in TABELKOPPEN and i + 1 < len(oud) and IsWaardenRegel(oud[i + 1])


def Mutant(regels, rnd):
    """The lines with one to three numbers replaced; None without numbers."""
    plaatsen = [(i, m.start(), m.end()) for i, r in enumerate(regels) for m in GETAL.finditer(r)]
    if not plaatsen:
        return None
    uit = list(regels)
    for i, a, b in sorted(rnd.sample(plaatsen, min(len(plaatsen), rnd.randint(1, 3))), reverse=True):
        oud = uit[i][a:b]
        if rnd.random() < 0.5:
            w = rnd.choice(WAARDEN)
        else:
            try:
                w = float(oud) * rnd.choice([-1.0, 10.0, 1e3, 1e6, -1e6, 1e-6])
            except ValueError:
                w = 0.0
        tekst = str(int(w)) if ("." not in oud and "E" not in oud.upper() and abs(w) < 1e15) else "%.14E" % w
        uit[i] = uit[i][:a] + tekst + uit[i][b:]
    return uit


def IsKader(regels, i):
    """Line i belongs to the frame: the first line, or a section's first line or its end."""
    return i == 0 or regels[i].strip().startswith("&")


def RegelMutant(regels, rnd, kader):
    """The lines with one line deleted, repeated or moved (a frame line when kader is
    true); None when that leaves the lines as they were."""
    plaatsen = [i for i in range(len(regels)) if regels[i].strip() and IsKader(regels, i) == kader]
    if not plaatsen:
        return None
    i = rnd.choice(plaatsen)
    uit = list(regels)
    soort = rnd.choice(["deleted", "repeated", "moved"])
    if soort == "deleted":
        del uit[i]
    elif soort == "repeated":
        uit.insert(i, uit[i])
    else:
        regel = uit.pop(i)
        uit.insert(rnd.randint(0, len(uit)), regel)
    if [r.strip() for r in uit if r.strip()] == [r.strip() for r in regels if r.strip()]:
        return None
    return uit


# Keywords the writer writes only where their value differs from a new
# problem's (the data of a way not taken, the settings older files never
# held): without them a file reads as that value, by design.
OPTIONEEL = re.compile(r"^(Kept|SeepageGradientOnWaterAndGrainPressures$|SoilLeftAndRightCorrelated$|"
                       r"ReliabilityClass$|ClassicFactorBendingDiaphragmWall$)")
# The warning after a read that names a section or part the file lacks.
ONTBREEKT = re.compile(r"check them before calculating")


def BlokMutant(regels, rnd, metWaarden):
    """The lines without one keyword line (with the value lines after it when
    metWaarden); None when the file has none. The header text's own lines are
    free text, and the keywords of OPTIONEEL may be left out: neither is taken."""
    koptekst = False
    plaatsen = []
    for i, r in enumerate(regels):
        t = r.strip()
        if t == "&HeaderText":
            koptekst = True
        elif t in ("Text_At_Each_Construction_Phase", "&End"):
            koptekst = False
        if i == 0 or koptekst or not t or IsKader(regels, i) or IsWaardenRegel(t) or OPTIONEEL.match(t):
            continue
        plaatsen.append(i)
    if not plaatsen:
        return None
    i = rnd.choice(plaatsen)
    j = i + 1
    while metWaarden and j < len(regels) and IsWaardenRegel(regels[j].strip()):
        j += 1
    return regels[:i] + regels[j:]


# The bytes that cut a number in two: the reader must refuse the number,
# never take its first piece.
SNIJBYTES = [" ", "\t", "\0", "\x01"]
TOKEN = re.compile(r"[^\x00-\x20]+")


def WaardeRegels(regels):
    """The indices of the value lines outside the header text, whose texts are free."""
    koptekst = False
    for i, r in enumerate(regels):
        t = r.strip()
        if t == "&HeaderText":
            koptekst = True
        elif t == "&End":
            koptekst = False
        elif i > 0 and not koptekst and IsWaardenRegel(t):
            yield i


def ByteMutant(regels, rnd):
    """The lines with a byte of SNIJBYTES inside one number of a value line,
    added or in place of one of its characters, and that line's index; None
    when the file has no number of two characters or more."""
    plaatsen = [(i, m.start(), m.end()) for i in WaardeRegels(regels) for m in TOKEN.finditer(regels[i])
                if m.end() - m.start() >= 2]
    if not plaatsen:
        return None
    i, a, b = rnd.choice(plaatsen)
    byte = rnd.choice(SNIJBYTES)
    uit = list(regels)
    if b - a >= 3 and rnd.random() < 0.5:
        k = rnd.randint(a + 1, b - 2)
        uit[i] = uit[i][:k] + byte + uit[i][k + 1:]
    else:
        k = rnd.randint(a + 1, b - 1)
        uit[i] = uit[i][:k] + byte + uit[i][k:]
    return uit, i


def AnderGetal(token):
    """Another value than the token's, of its kind: an on/off value switched,
    another integer, a real doubled (or 1 for 0)."""
    if re.fullmatch(r"[-+]?\d+", token):
        n = int(token)
        return "1" if n == 0 else "0" if n == 1 else str(n + 1)
    w = float(token)
    return "%.14E" % (w * 2 if w != 0 else 1.0)


def AndereWaardePlaatsen(regels):
    """The keyword lines whose values are one value on the line after them:
    (index of the keyword, the lines with that value changed)."""
    for i in WaardeRegels(regels):
        k = i - 1
        t = regels[k].strip()
        if k == 0 or not t or IsKader(regels, k) or IsWaardenRegel(t) or OPTIONEEL.match(t):
            continue
        if i + 1 < len(regels) and IsWaardenRegel(regels[i + 1].strip()):
            continue
        tokens = list(TOKEN.finditer(regels[i]))
        if len(tokens) != 1:
            continue
        m = tokens[0]
        uit = list(regels)
        uit[i] = regels[i][:m.start()] + AnderGetal(m.group()) + regels[i][m.end():]
        yield k, uit


def Afgeknipt(regels, rnd):
    """The text of the lines cut off at a random byte before the end of its
    last non-blank line, so that at least one character of data is gone."""
    tekst = "\n".join(regels).rstrip()
    return [tekst[:rnd.randint(0, len(tekst) - 1)]]


def Schrijven(map_, werk, naam, regels, codering="cp1252"):
    """Writes a mutant into a folder of its own; its path. Tarvelo's lines are
    latin-1 text that keeps every byte, line ends included."""
    werk = os.path.join(map_, werk)
    os.makedirs(werk, exist_ok=True)
    project = os.path.join(werk, naam)
    with open(project, "w", encoding=codering, newline="") as f:
        f.write("\n".join(regels))
    return project


def Draaien(calc, project, tijd, rapport_extensie=".ormrep"):
    rapport = os.path.splitext(project)[0] + rapport_extensie
    try:
        p = subprocess.run([calc, "--plain", project], capture_output=True, text=True, timeout=tijd,
                           errors="replace")
    except subprocess.TimeoutExpired:
        return "timeout", "", False
    inf = False
    if p.returncode in (0, 1, 4) and os.path.exists(rapport):
        with open(rapport, encoding="utf-8", errors="replace") as f:
            inf = any(NIET_EINDIG.search(r) for r in f)
    return p.returncode, p.stderr, inf


def TarveloBronnen(calc, map_, zaden):
    """Tarvelo's built-in example and the seed files, split at LF with each
    line keeping its CR: joined with LF they give the bytes back."""
    voorbeeld = os.path.join(map_, "voorbeeld.TarveloIN")
    subprocess.run([calc, "--example", voorbeeld], check=True, capture_output=True)
    paden = [voorbeeld]
    if zaden:
        # Copied first: the check below writes a report beside each.
        for n in sorted(os.listdir(zaden)):
            if n.endswith(".TarveloIN"):
                paden.append(shutil.copy(os.path.join(zaden, n), map_))
    bronnen = {}
    for pad in paden:
        with open(pad, encoding="latin-1", newline="") as f:
            tekst = f.read()
        # Only files the reader takes are mutated: a refusal of a mutant
        # must be the mutation's doing.
        if subprocess.run([calc, "--plain", pad], capture_output=True).returncode != 2:
            bronnen[os.path.basename(pad)] = tekst.split("\n")
    return bronnen


def TarveloRegelMutant(regels, rnd):
    """The lines with one line of data deleted (not a blank line after the end)."""
    laatste = max(i for i, r in enumerate(regels) if r.strip())
    i = rnd.randint(0, laatste)
    return regels[:i] + regels[i + 1:]


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--calc")
    a.add_argument("--file")
    a.add_argument("--tarvelo-calc", dest="tarvelo")
    a.add_argument("--seeds", help="a folder of more Tarvelo input files to mutate")
    a.add_argument("--count", type=int, default=2000)
    a.add_argument("--lines", type=int, default=0)
    a.add_argument("--cuts", type=int, default=0)
    a.add_argument("--blocks", type=int, default=0)
    a.add_argument("--bytes", type=int, default=0)
    a.add_argument("--changed-blocks", dest="changed_blocks", type=int, default=0)
    a.add_argument("--seed", type=int, default=52)
    a.add_argument("--jobs", type=int, default=4)
    a.add_argument("--timeout", type=float, default=60)
    a.add_argument("--map")
    a.add_argument("--examples", help="comma-separated names of the examples to mutate (default: all)")
    args = a.parse_args()
    tarvelo = args.tarvelo is not None
    if not tarvelo and not (args.calc and args.file):
        a.error("give --calc and --file, or --tarvelo-calc")
    map_ = args.map or tempfile.mkdtemp(prefix="ormitra-mutaties-")
    voorbeelden = os.path.join(map_, "voorbeelden")
    os.makedirs(voorbeelden, exist_ok=True)
    bronnen = {}
    if tarvelo:
        calc, codering, rapport = args.tarvelo, "latin-1", ".TarveloOUT"
        bronnen = TarveloBronnen(calc, voorbeelden, args.seeds)
    else:
        calc, codering, rapport = args.calc, "cp1252", ".ormrep"
        subprocess.run([args.file, "examples", voorbeelden], check=True, capture_output=True)
        for naam in sorted(os.listdir(voorbeelden)):
            gekozen = args.examples.split(",") if args.examples else None
            if naam.endswith(".ormjob") and (gekozen is None or naam[:-7] in gekozen):
                with open(os.path.join(voorbeelden, naam), encoding="cp1252") as f:
                    bronnen[naam] = f.read().split("\n")
    if not bronnen:
        a.error("no file to mutate")
    rnd = random.Random(args.seed)
    taken = []
    keuze = set()
    for k in range(args.count):
        naam = rnd.choice(sorted(bronnen))
        regels = Mutant(bronnen[naam], rnd)
        if regels is None:
            continue
        project = Schrijven(map_, "m%05d" % k, naam, regels, codering)
        taken.append(project)
        if not tarvelo and KeuzeBuitenSet(bronnen[naam], regels):
            keuze.add(project)
    # The line mutants come after the number mutants, and the cut ones after
    # those, so that a seed keeps the mutants it always gave.
    kader_schade, geweigerd = set(), set()
    for k in range(args.lines):
        naam = rnd.choice(sorted(bronnen))
        kader = k % 2 == 0
        regels = TarveloRegelMutant(bronnen[naam], rnd) if tarvelo else RegelMutant(bronnen[naam], rnd, kader)
        if regels is None:
            continue
        project = Schrijven(map_, "r%05d" % k, naam, regels, codering)
        taken.append(project)
        if tarvelo:
            geweigerd.add(project)
        elif kader:
            kader_schade.add(project)
        elif KopWeg(bronnen[naam], regels):
            keuze.add(project)
    for k in range(args.cuts):
        naam = rnd.choice(sorted(bronnen))
        regels = Afgeknipt(bronnen[naam], rnd)
        project = Schrijven(map_, "c%05d" % k, naam, regels, codering)
        taken.append(project)
        # A project file holds sections that may be absent: one cut right
        # after a section's end reads as a file of fewer sections.
        if tarvelo or not regels[0].rstrip().endswith("&End"):
            geweigerd.add(project)

    # The block mutants last of all, for the same reason.
    blokken = {}
    for k in range(0 if tarvelo else args.blocks):
        naam = rnd.choice(sorted(bronnen))
        regels = BlokMutant(bronnen[naam], rnd, k % 2 == 1)
        if regels is None:
            continue
        project = Schrijven(map_, "b%05d" % k, naam, regels, codering)
        taken.append(project)
        blokken[project] = os.path.join(voorbeelden, naam)

    # The byte mutants, then the changed-block mutants, for the same reason.
    bytes_regel = {}
    for k in range(0 if tarvelo else args.bytes):
        naam = rnd.choice(sorted(bronnen))
        mutant = ByteMutant(bronnen[naam], rnd)
        if mutant is None:
            continue
        regels, i = mutant
        project = Schrijven(map_, "n%05d" % k, naam, regels, codering)
        taken.append(project)
        bytes_regel[project] = i + 1
    plaatsen = [] if tarvelo else [(naam, k, uit) for naam in sorted(bronnen)
                                   for k, uit in AndereWaardePlaatsen(bronnen[naam])]
    gekozen = rnd.sample(plaatsen, min(args.changed_blocks, len(plaatsen)))

    def Gewijzigd(nummer):
        """The changed example read and written again by ormitra-file, the
        standard of its mutant; None when it does not read without a word."""
        naam, k, uit = gekozen[nummer]
        voorbeeld = Schrijven(map_, "w%05d" % nummer, naam, uit, codering)
        kopie = voorbeeld + ".kopie"
        p = subprocess.run([args.file, "copy", voorbeeld, kopie], capture_output=True, text=True, errors="replace")
        if p.returncode != 0 or p.stderr.strip():
            shutil.rmtree(os.path.dirname(voorbeeld), ignore_errors=True)
            return None
        project = Schrijven(map_, "v%05d" % nummer, naam, uit[:k] + uit[k + 2:], codering)
        return project, kopie

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for gewijzigd in pool.map(Gewijzigd, range(len(gekozen))):
            if gewijzigd is not None:
                taken.append(gewijzigd[0])
                blokken[gewijzigd[0]] = gewijzigd[1]

    def Een(project):
        return project, Draaien(calc, project, args.timeout, rapport)

    def AndereGegevens(project):
        """The mutant reads as other data than its example."""
        kopie = project + ".kopie"
        if subprocess.run([args.file, "copy", project, kopie], capture_output=True).returncode != 0:
            return True
        with open(kopie, "rb") as f, open(blokken[project], "rb") as g:
            return f.read() != g.read()

    per_status, fouten = {}, []
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for project, (status, fout, inf) in pool.map(Een, taken):
            per_status[status] = per_status.get(status, 0) + 1
            rekenfout = bool(REKENFOUT.search(fout))
            if project in kader_schade and (status != 2 or not re.search(r"cannot be read: (the section .* of )?line \d+", fout)):
                fouten.append((project, "a damaged frame was not refused with its line (exit %s)" % status))
            elif project in keuze and (status != 2 or not re.search(r"line \d+", fout, re.IGNORECASE)):
                fouten.append((project, "a value outside its set or a deleted heading was not refused with its line (exit %s)" % status))
            elif project in blokken and status != 2 and not ONTBREEKT.search(fout) and AndereGegevens(project):
                fouten.append((project, "a deleted keyword was read as other data without a word (exit %s)" % status))
            elif project in bytes_regel and not re.search(r"line %d(?!\d)" % bytes_regel[project], fout, re.IGNORECASE):
                fouten.append((project, "a byte inside a number of line %d was neither refused nor named (exit %s)"
                               % (bytes_regel[project], status)))
            elif project in geweigerd and status != 2 and status != "timeout" and not (isinstance(status, int) and status < 0):
                fouten.append((project, "a cut or shortened file was not refused (exit %s)" % status))
            elif tarvelo and isinstance(status, int) and status > 2:
                fouten.append((project, "exit status %s" % status))
            elif inf:
                fouten.append((project, "report holds INF or NAN (exit %s)" % status))
            elif status == 0 and rekenfout:
                fouten.append((project, "exit 0 after an arithmetic error"))
            elif status == "timeout" or (isinstance(status, int) and status < 0):
                fouten.append((project, "ended by %s" % status))
            else:
                shutil.rmtree(os.path.dirname(project), ignore_errors=True)
    print("mutants: %d" % len(taken))
    for status in sorted(per_status, key=str):
        print("exit %s: %d" % (status, per_status[status]))
    print("faults: %d" % len(fouten))
    for project, wat in fouten:
        print("  %s: %s" % (project, wat))
    if not args.map and not fouten:
        shutil.rmtree(map_, ignore_errors=True)
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
