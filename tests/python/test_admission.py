"""One way into the models: the same section and request, typed into
mphi-report, mphi-batch, the page's engine and Python, is admitted by all
four or refused by all four for the same value with the same reason.
MPHI_BIN names the folder of the release programs (default build/),
MPHI_ENGINE the page's engine built for Node (make web)."""

import csv
import io
import json
import os
import subprocess

import numpy as np
import pytest

import mphi

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = os.environ.get("MPHI_BIN", os.path.join(ROOT, "build"))
ENGINE = os.environ.get("MPHI_ENGINE", os.path.join(ROOT, "build", "wasm", "mphi_engine_node.js"))
WORKED = dict(b=40, h=35, dcm=1.9, clearb1cm=5, dbcm=1.3, sccm=10, fc=0.21, fy=4.2, fsy=2.8,
              Es=2100, P0=100, r=0.02)
CIRCLE = dict(WORKED, b=None, h=None, r=None, D=60, dcm=2.5, clearb1cm=4, sccm=8, fc=0.35,
              fsy=4.2, Es=2040, P0=150)
ASSESSED = dict(model="assessment")
SPIRAL = dict(model="assessment", shape="circular", n_bars=12)
ASK = """
const Module = require(process.argv[1]);
Module.onRuntimeInitialized = () => process.stdout.write(
  Module.ccall("mphi_compute", "string", ["string"], [process.argv[2]]));
"""

# name, the values (T, cm, T/cm2; None: left out), the request, the field
# refused and the words of its reason; field None: admitted. The lengths
# sit at the range's bounds: a column exactly 1 or 30 times its depth is
# a column.
CASES = [
    ("worked", WORKED, dict(L=200), None, None),
    ("one depth long", WORKED, dict(L=35), None, None),
    ("thirty depths long", WORKED, dict(L=1050), None, None),
    ("shorter than its depth", WORKED, dict(L=34.99), "L",
     "L = 34.99 cm is 1 times the section depth h = 35 cm (a column is 1 to 30 times as long)"),
    ("over thirty depths", WORKED, dict(L=1050.1), "L", "is 30 times the section depth h = 35 cm"),
    ("ratio in per cent", dict(WORKED, r=2), {}, "r",
     "main steel area exceeds the tie-confined core; r is a ratio (0.02, not 2)"),
    ("fc in MPa", dict(WORKED, fc=28), {}, "fc", "fc is in T/cm2 (0.28, not 28)"),
    ("a load beyond the section", dict(WORKED, P0=1e9), {}, "P0",
     "axial load far beyond the section"),
    ("one tie leg", WORKED, dict(legs_b=1), "legs_b",
     "a tie has at least 2 legs in each direction"),
    ("bars for the specified model", WORKED, dict(model="spec", bars_face=3), "bars_face",
     "bar counts are for the assessment model"),
    ("half a bar", WORKED, dict(ASSESSED, bars_face=2.5, bars_side=1), "bars_face",
     "the number of bars must be a whole number"),
    ("the bridge column", CIRCLE, dict(SPIRAL, L=300), None, None),
    ("a circle for the specified model", CIRCLE, dict(SPIRAL, model="spec"), "shape",
     "the specified model is of rectangular sections"),
    ("three bars round a circle", CIRCLE, dict(SPIRAL, n_bars=3), "n_bars",
     "a circular section needs at least 4 bars"),
    ("a circle's two diameters", dict(CIRCLE, b=50), SPIRAL, "b",
     "is not D = 60: a circular section has one diameter"),
    ("D without a circle", dict(WORKED, D=60), ASSESSED, "D",
     "D is a circle's diameter: give shape circular, or b and h"),
]


def cli(values, request, tmp_path):
    """mphi-report on the 22 values, a circle's D as its b and h; None
    where the 22 values cannot say it (D beside a rectangle's b and h)."""
    if "D" in values and (request.get("shape") != "circular" or values["b"] or values["h"]):
        return None
    v = dict(values)
    if "D" in v:
        v["b"] = v["b"] or v["D"]
        v["h"] = v["h"] or v["D"]
        v["r"] = v["r"] or 0
    given = tmp_path / "section.in"
    given.write_text(" ".join(str(v[n]) for n in ("b", "h")) + " 0 0 0 0 " + str(v["dcm"]) +
                     " 0 0 0 0 " + " ".join(str(v[n]) for n in (
                         "clearb1cm", "dbcm", "sccm", "fc", "fy", "fsy", "Es", "P0", "b", "h",
                         "r")) + "\n")
    options = {"model": "--model", "L": "--length", "legs_b": "--legs-b",
               "bars_face": "--bars-face", "bars_side": "--bars-side", "shape": "--shape",
               "n_bars": "--bars"}
    args = [a for k, x in request.items() for a in (options[k], str(x))]
    done = subprocess.run([os.path.join(BIN, "mphi-report"), "--input", str(given), "--json",
                           *args], capture_output=True)
    if done.returncode == 0:
        return json.loads(done.stdout)["peak" if request.get("model", "spec") == "spec" else
                                       "key_points"]
    return done.stderr.decode()


def batch(values, request, tmp_path):
    cells = {**{k: "" if x is None else str(x) for k, x in values.items()},
             **{k: str(x) for k, x in request.items()}}
    table = tmp_path / "one.csv"
    table.write_text(",".join(cells) + "\n" + ",".join(cells.values()) + "\n")
    done = subprocess.run([os.path.join(BIN, "mphi-batch"), str(table)], capture_output=True)
    row = list(csv.DictReader(io.StringIO(done.stdout.decode())))[0]
    return row["Mu_Tcm"] if row["status"] == "ok" else row["status"]


def page(values, request):
    ask = {"values": {k: "" if x is None else str(x) for k, x in values.items() if k != "D"},
           "model": request.get("model", "spec"),
           **{k: str(x) for k, x in request.items() if k != "model"}}
    if "D" in values:
        ask["D"] = str(values["D"])
    answer = json.loads(subprocess.run(["node", "-e", ASK, ENGINE, json.dumps(ask)],
                                       capture_output=True, check=True).stdout)
    if not answer["ok"]:
        return answer["field"], answer["message"]
    return json.loads(answer["models"][0]["report"])


def python(values, request):
    given = {k: x for k, x in values.items() if x is not None and k != "P0"}
    parts = {k: request[k] for k in ("legs_b", "bars_face", "bars_side", "shape", "n_bars")
             if k in request}
    try:
        curve = mphi.Section(**given, **parts).curve(values["P0"],
                                                     model=request.get("model", "spec"),
                                                     length=request.get("L"))
    except mphi.InvalidSection as e:
        return e.field, str(e)
    except ValueError as e:
        return "L", str(e)
    return curve.to_dict()


@pytest.mark.parametrize("name,values,request_,field,words", CASES, ids=[c[0] for c in CASES])
def test_the_same_answer_in_every_front_end(tmp_path, name, values, request_, field, words):
    if not os.path.exists(ENGINE):
        pytest.skip("the page's engine is not built (make web): " + ENGINE)
    ours, theirs = python(values, request_), page(values, request_)
    by_tool, by_batch = cli(values, request_, tmp_path), batch(values, request_, tmp_path)
    if field is None:
        spec = request_.get("model", "spec") == "spec"
        peak = (lambda d: d["peak"]["Mu"]) if spec else (lambda d: d["key_points"]["peak"]["M_Tcm"])
        assert isinstance(ours, dict) and isinstance(theirs, dict), (ours, theirs)
        # The specified model's moments are SECTION's floats.
        same = (lambda a, b: np.float32(a) == np.float32(b)) if spec else (lambda a, b: a == b)
        assert peak(ours) == peak(theirs) and same(peak(ours), float(by_batch))
        assert by_tool is None or (by_tool["Mu"] if spec else by_tool["peak"]["M_Tcm"]) == peak(ours)
        return
    assert ours[0] == field and words in ours[1], ours
    assert theirs[0] == field and words in theirs[1], theirs
    assert words in by_batch, by_batch
    assert by_tool is None or words in by_tool, by_tool
