"""The columns mphi is measured on beside OpenSees and concreteproperties,
and the ways to them: the worked example, the 60 x 60 column of explicit
bars, the bridge column and 20 random sections of the test support (the
sequence of tests/support/random_section.cpp from the random sections'
seed), each exported by mphi-report --opensees and run in OpenSeesPy."""

import importlib.util
import json
import os
import re
import subprocess

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = os.environ.get("MPHI_BIN", os.path.join(ROOT, "build"))
BRIDGE = os.path.join(ROOT, "tests", "opensees", "bridge.tcl")
NEWTONS_PER_TON = 9810.0  # mphi's ton


class Column:
    """A section (mphi.Section's values), its load P0 (T), its length L
    (cm) and the options that shape it for mphi-report."""

    def __init__(self, name, values, P0, L, options=()):
        self.name, self.values, self.P0, self.L, self.options = name, values, P0, L, list(options)

    def section_kwargs(self):
        extra = {}
        for flag, key in (("--bars-face", "bars_face"), ("--bars-side", "bars_side"),
                          ("--bars", "n_bars"), ("--shape", "shape")):
            if flag in self.options:
                value = self.options[self.options.index(flag) + 1]
                extra[key] = value if key == "shape" else int(value)
        values = dict(self.values)
        if extra.get("shape") == "circular":
            values = {k: v for k, v in values.items() if k not in ("b", "h", "r")}
            values["D"] = self.values["b"]
        return dict(values, **extra)

    def input_text(self):
        """The 22 values mphi reads, the layout's left for it to work out."""
        v = self.values
        return ("%s %s\n5 10 15 20\n%s\n2 3 4 2\n%s %s %s\n%s %s %s %s\n%s\n%s %s %s\n"
                % (v["b"], v["h"], v["dcm"], v["clearb1cm"], v["dbcm"], v["sccm"], v["fc"],
                   v["fy"], v["fsy"], v["Es"], self.P0, v["b"], v["h"], v["r"]))


WORKED = Column("the worked example", dict(b=40, h=35, r=0.02, dcm=1.9, clearb1cm=5, dbcm=1.3,
                                           sccm=10, fc=0.21, fy=4.2, fsy=2.8, Es=2100), 100, 200)
SIXTY = Column("the 60 x 60 column", dict(b=60, h=60, r=0.02, dcm=2.5, clearb1cm=4, dbcm=1,
                                          sccm=10, fc=0.28, fy=4.2, fsy=2.8, Es=2040), 201.6, 300,
               ["--bars-face", "4", "--bars-side", "2"])
BRIDGE_COLUMN = Column("the bridge column", dict(b=60, h=60, r=0.02, dcm=2.5, clearb1cm=4,
                                                 dbcm=1.3, sccm=8, fc=0.35, fy=4.2, fsy=4.2,
                                                 Es=2040), 150, 300,
                       ["--shape", "circular", "--bars", "12"])


def single(x):
    """A value held as the float mphi holds it, in its shortest text."""
    return np.format_float_positional(np.float32(x), unique=True, trim="-")


def random_columns(folder, count=20, seed=20261209):
    """The test support's random sections, in its order, that the
    assessment model takes as columns of six depths with a plastic hinge
    (and so an OpenSees model); `folder` for the scripts tried."""
    state = seed

    def uniform(low, high):
        nonlocal state
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        return low + (high - low) * (state >> 11) / 9007199254740992.0

    columns = []
    while len(columns) < count:
        v = {}
        for name, low, high in (("b", 25, 120), ("h", 25, 120), ("clearb1cm", 2.5, 7.5),
                                ("dcm", 1.3, 3.2), ("dbcm", 0.95, 1.6), ("sccm", 5, 30),
                                ("fc", 0.14, 0.56), ("fy", 2.8, 5.6), ("fsy", 2.8, 4.2),
                                ("Es", 2000, 2100), ("r", 0.01, 0.06)):
            v[name] = float(single(uniform(low, high)))
        P0 = float(single(uniform(-0.1, 0.95) * v["fc"] * v["b"] * v["h"]))
        column = Column("random section %d" % (len(columns) + 1), v, P0, round(6 * v["h"]))
        if analysed(column, os.path.join(folder, "tried.py"), check=False) is not None:
            columns.append(column)
    return columns


def analysed(column, script, bending="single", check=True):
    """mphi-report's JSON of the column by the assessment model with its
    OpenSees script written to `script`; None where it is refused."""
    source = os.path.join(os.path.dirname(script), "column.in")
    with open(source, "w") as out:
        out.write(column.input_text())
    L = column.L * (2 if bending == "double" else 1)
    args = [os.path.join(BIN, "mphi-report"), "--input", source, "--model", "assessment",
            "--length", str(L), "--bending", bending, "--json", "--opensees", script,
            *column.options]
    done = subprocess.run(args, capture_output=True)
    os.remove(source)
    if done.returncode != 0:
        assert not check, done.stderr.decode()
        return None
    return json.loads(done.stdout)


def load_script(path):
    """An exported Python script as a module, its functions to call."""
    spec = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
    script = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(script)
    return script


def section_moments(ops, script, P, points, steps=2000):
    """The script's fibre section under the constant axial load P (N) in a
    zero-length section, pushed by curvature through `points` (name,
    curvature 1/mm, ... in any order), `steps` steps in all: the moment
    (N.mm) at each point a thousandth short of its curvature, as a law
    may stop there (the bars fracture at the curve's last point, which
    may be its peak, and OpenSees' axial strain differs by a little); None
    where OpenSees finds no equilibrium before it."""
    ops.wipe()
    ops.model("basic", "-ndm", 2, "-ndf", 3)
    script.materials()
    script.fibre_section()
    ops.node(1, 0.0, 0.0)
    ops.node(2, 0.0, 0.0)
    ops.fix(1, 1, 1, 1)
    ops.fix(2, 0, 1, 0)
    ops.element("zeroLengthSection", 1, 1, 2, 1)
    ops.timeSeries("Constant", 1)
    ops.pattern("Plain", 1, 1)
    ops.load(2, -P, 0.0, 0.0)
    script.setup_analysis("LoadControl", 1.0)
    # The section's displacements are a strain and a curvature: a test
    # as fine as they are.
    ops.test("NormDispIncr", 1e-12, 100)
    assert ops.analyze(1) == 0, "the section does not carry its load"
    ops.loadConst("-time", 0.0)
    ops.timeSeries("Linear", 2)
    ops.pattern("Plain", 2, 2)
    ops.load(2, 0.0, 0.0, 1.0)
    ordered = sorted(points, key=lambda p: p[1])
    moments, at = {}, 0.0
    for point in ordered:
        target = point[1] * (1 - 1e-3)
        count = max(1, round(steps * (target - at) / ordered[-1][1]))
        if not all(script.step(2, 3, (target - at) / count) for _ in range(count)):
            break
        at = ops.nodeDisp(2, 3)
        moments[point[0]] = ops.getLoadFactor(2)
    return {p[0]: moments.get(p[0]) for p in points}


def key_points(report):
    """mphi's checked points: name, curvature (1/mm), moment (N.mm)."""
    points = []
    for name in ("first_yield", "serviceability", "peak", "damage_control"):
        k = report["key_points"][name]
        if k is not None and k.get("phi_per_cm") is not None:
            points.append((name, k["phi_per_cm"] / 10, k["M_Tcm"] * NEWTONS_PER_TON * 10))
    return points


def _value(word):
    if re.fullmatch(r"[-+]?\d+", word):
        return int(word)
    try:
        return float(word)
    except ValueError:
        return word


def run_tcl(ops, script):
    """The Tcl script run by tclsh, its OpenSees commands by OpenSeesPy's
    engine (tests/opensees/bridge.tcl); its exit status and what it printed."""
    tcl = subprocess.Popen(["tclsh", BRIDGE, script], stdin=subprocess.PIPE,
                           stdout=subprocess.PIPE, text=True)
    printed = []
    for line in tcl.stdout:
        if not line.startswith("\x01"):
            printed.append(line)
            continue
        words = line[1:].split()
        result = getattr(ops, words[0])(*[_value(w) for w in words[1:]])
        if isinstance(result, (list, tuple)):
            reply = " ".join(repr(float(x)) for x in result)
        else:
            reply = "" if result is None else repr(result)
        tcl.stdin.write(reply + "\n")
        tcl.stdin.flush()
    return tcl.wait(), "".join(printed)


def pushover_rows(text, model):
    """The rows of a pushover CSV for one model: drift, V (kN), M (kN.m),
    the hinge's plastic rotation (NaN for the fibre model)."""
    rows = []
    for line in text.splitlines()[1:]:
        name, drift, V, M, theta = line.split(",")
        if name == model:
            rows.append((float(drift), float(V), float(M), float(theta) if theta else np.nan))
    return np.array(rows)
