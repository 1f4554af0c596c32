"""Sections in the engineer's units and bar names: the three examples
written by name give, through mphi-report, mphi-sweep, mphi-batch and
Python, the figures of their 22-value equivalents; Vp is the printed Mu
over the shear span in every unit; no picture writes an exponent where a
plain number fits. MPHI_BIN names the folder of the release programs."""

import csv
import io
import json
import os
import re
import subprocess

import numpy as np
import pytest

import mphi
from mphi import _mphi

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = os.environ.get("MPHI_BIN", os.path.join(ROOT, "build"))
# The standards' nominal diameters, mm, of the bars the examples name.
BARS = {"D25": 25.4, "D10": 9.53, "#9": 28.7, "#4": 12.7}
REQUEST = ("shape", "bars", "bars_face", "bars_side", "transverse")
OPTIONS = {"shape": "--shape", "bars": "--bars", "bars_face": "--bars-face",
           "bars_side": "--bars-side", "transverse": "--transverse"}
# name, the column length (cm) its report takes
EXAMPLES = [("school-column", 300), ("bridge-pier", 900), ("us-column", 360)]


def named(example):
    """The example's lines as {name: (value, unit)}."""
    values = {}
    for line in open(os.path.join(ROOT, "examples", example + ".txt")):
        line = re.sub(r"#(?!\d).*", "", line).strip()
        if line:
            name, rest = (part.strip() for part in line.split("=", 1))
            value, _, unit = rest.partition(" ")
            values[name] = (value, unit.strip())
    return values


def in_mphi_units(name, value, unit):
    """The float the admission stores: a bar's diameter, a number in
    mphi's unit read straight, or one in another converted from double."""
    if value in BARS:
        return np.float32(BARS[value] / 10)
    if not unit or _mphi.value_unit(name + "_" + unit.replace("/", ""))[1] == 1:
        return np.float32(value)
    return np.float32(float(value) * _mphi.value_unit(name + "_" + unit.replace("/", ""))[1])


def twenty_two(example, tmp_path):
    """The example as mphi's 22 values, each to its last bit, and the
    options that give its bars and shape."""
    given = named(example)
    v = {n: in_mphi_units(n, *given[n]) for n in given if n not in REQUEST}
    if "D" in v:
        v["b"] = v["h"] = v["D"]
    v.setdefault("r", np.float32(0))
    path = tmp_path / (example + ".in")
    path.write_text(" ".join(repr(float(v[n])) for n in ("b", "h")) + " 0 0 0 0 " +
                    repr(float(v["dcm"])) + " 0 0 0 0 " +
                    " ".join(repr(float(v[n])) for n in ("clearb1cm", "dbcm", "sccm", "fc", "fy",
                                                         "fsy", "Es", "P0", "b", "h", "r")) + "\n")
    options = [a for n in REQUEST if n in given for a in (OPTIONS[n], given[n][0])]
    return path, options


def run(tool, *args):
    done = subprocess.run([os.path.join(BIN, tool), *map(str, args)], capture_output=True)
    assert done.returncode == 0, done.stderr.decode()
    return done.stdout.decode()


def figures(report):
    """A report's JSON without what says how the values were typed."""
    d = json.loads(report)
    for key in ("bar_names", "warnings"):
        d.pop(key, None)
    return d


@pytest.mark.parametrize("example,length", EXAMPLES, ids=[e[0] for e in EXAMPLES])
def test_written_by_name_as_the_22_values(tmp_path, example, length):
    text = os.path.join(ROOT, "examples", example + ".txt")
    values, options = twenty_two(example, tmp_path)
    common = ["--model", "assessment", "--length", length, "--json"]
    by_name = figures(run("mphi-report", "--input", text, *common))
    assert by_name == figures(run("mphi-report", "--input", values, *common, *options))
    assert by_name["capacity"]["drift"] is not None
    sweep = ["--model", "assessment", "--count", 5]
    assert run("mphi-sweep", text, *sweep) == run("mphi-sweep", values, *sweep, *options)

    # The batch, its columns named with the same units.
    given = named(example)
    header = ",".join(n if not u else "%s (%s)" % (n if n != "bars" else "n_bars", u)
                      for n, (v, u) in given.items()).replace("bars,", "n_bars,")
    table = tmp_path / "one.csv"
    table.write_text(header + "\n" + ",".join(v for v, u in given.values()) + "\n")
    row = next(csv.DictReader(io.StringIO(run("mphi-batch", table, "--model", "assessment",
                                              "--length", length))))
    assert row["status"] == "ok"
    assert float(row["Mu_Tcm"]) == pytest.approx(by_name["key_points"]["peak"]["M_Tcm"],
                                                 rel=1e-12)
    assert float(row["drift_cap"]) == pytest.approx(by_name["capacity"]["drift"], rel=1e-12)

    # Python, the load in kN (it takes T or kN) and the rest as typed.
    kwargs = {}
    for name, (value, unit) in given.items():
        if name in REQUEST:
            kwargs["n_bars" if name == "bars" else name] = (
                int(value) if value.isdigit() else value)
        elif name != "P0":
            kwargs[name + ("_" + unit.replace("/", "") if unit and value not in BARS else "")] = (
                value if value in BARS else float(value))
    P0_kN = by_name["section"]["P0"] * 9.81
    curve = mphi.Section(**kwargs, units="si").curve(P0_kN, model="assessment",
                                                     length=length / 100)
    assert curve.capacity["drift"] == pytest.approx(by_name["capacity"]["drift"], rel=1e-5)
    # And the file itself, read by Python.
    section, P0 = mphi.read_section(text)
    assert section.curve(P0, model="assessment", length=length).capacity["drift"] == \
        pytest.approx(by_name["capacity"]["drift"], rel=1e-12)


def test_read_section_names_the_line(tmp_path):
    bad = tmp_path / "bad.txt"
    bad.write_text("b = 50\nfcc = 0.21\n")
    with pytest.raises(ValueError, match=r"bad.txt, line 2: fcc is not a value of a section "
                                         r"\(did you mean fc\?\)"):
        mphi.read_section(bad)


@pytest.mark.parametrize("units,force,length", [("t-cm", 1, 1), ("si", 9.81, 0.01),
                                                ("t-m", 1, 0.01)])
def test_vp_is_the_printed_mu_over_the_shear_span(units, force, length):
    for bending, span in (("single", 300), ("double", 150)):
        d = json.loads(run("mphi-report", "--input", os.path.join(ROOT, "examples",
                                                                 "school-column.txt"),
                           "--model", "assessment", "--length", 300 * length, "--units", units,
                           "--bending", bending, "--json"))
        Mu = d["key_points"]["peak"]["M_" + {"t-cm": "Tcm", "si": "kNm", "t-m": "Tm"}[units]]
        assert d["shear"]["Vp"] == pytest.approx(Mu / (span * length), rel=1e-12)
        assert d["shear"]["ratio"] == pytest.approx(d["shear"]["Vp"] / d["shear"]["Vn0"],
                                                    rel=1e-12)


def test_pictures_write_numbers_out(tmp_path):
    pier = os.path.join(ROOT, "examples", "bridge-pier.txt")
    run("mphi-sweep", pier, "--model", "assessment", "--units", "si", "--count", 5,
        "--svg", tmp_path / "pm.svg", "--curves-svg", tmp_path / "curves.svg")
    for model in ("assessment", "spec"):
        run("mphi-report", "--input", os.path.join(ROOT, "examples", "worked-example.in"),
            "--model", model, "--length", 200, "--svg", tmp_path / (model + ".svg"))
    run("mphi-report", "--input", pier, "--model", "assessment", "--length", 9, "--units",
        "si", "--svg", tmp_path / "pier.svg")
    exponent = re.compile(r"(?<![\w.])(\d+(?:\.\d+)?)e([+-]\d+)(?![\w])")
    for picture in tmp_path.glob("*.svg"):
        for text in re.findall(r"<text[^>]*>([^<]*)</text>", picture.read_text()):
            for mantissa, power in exponent.findall(text):
                plain = np.format_float_positional(float(mantissa + "e" + power), trim="-")
                assert len(plain) > 7, "%s: %s" % (picture.name, text)
    assert "62030 kN" in (tmp_path / "pm.svg").read_text()
