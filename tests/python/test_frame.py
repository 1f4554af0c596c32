"""The column in its frame across the tools: a column in double curvature
gives, in mphi-report, mphi-sweep, mphi-batch, the page's engine and
Python, the figures of a cantilever half as long with displacements twice;
the hinge CSV of mphi-report reads into Python as Curve.hinge, its points
on the curve where they should be; ASCE 41-17's parameters of the worked
example by a calculation of their own."""

import csv
import io
import json
import math
import os
import subprocess

import numpy as np
import pandas as pd
import pytest

import mphi

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = os.environ.get("MPHI_BIN", os.path.join(ROOT, "build"))
ENGINE = os.environ.get("MPHI_ENGINE", os.path.join(ROOT, "build", "wasm", "mphi_engine_node.js"))
WORKED_INPUT = os.path.join(ROOT, "examples", "worked-example.in")
WORKED = dict(b=40, h=35, r=0.02, dcm=1.9, clearb1cm=5, dbcm=1.3, sccm=10, fc=0.21, fy=4.2,
              fsy=2.8, Es=2100)
ASK = """
const Module = require(process.argv[1]);
Module.onRuntimeInitialized = () => process.stdout.write(
  Module.ccall("mphi_compute", "string", ["string"], [process.argv[2]]));
"""
# The columns of a sweep or batch that are drifts, forces, classes or
# rotations: the same for the column and the cantilever of half its length.
SAME = ["drift_cap", "mode", "drift_flexure", "drift_buckling", "drift_shear", "Vn0_T", "Vp_Vn0",
        "shear_class", "drift_stability", "theta_y", "theta_y_asce41", "asce41_a", "asce41_b",
        "asce41_c", "asce41_IO", "asce41_LS", "asce41_CP", "drift_axial", "drift_u", "mu_delta_u",
        "V_u_T"]


def run(name, *args):
    done = subprocess.run([os.path.join(BIN, name), *args], capture_output=True, check=True)
    return done.stdout.decode()


def table(text):
    rows = list(csv.reader(io.StringIO(text)))
    return {n: [r[i] for r in rows[1:]] for i, n in enumerate(rows[0])}


def page(**request):
    values = {k: str(v) for k, v in dict(WORKED, P0=100).items()}
    ask = dict(values=values, **{k: str(v) for k, v in request.items()})
    return json.loads(subprocess.run(["node", "-e", ASK, ENGINE, json.dumps(ask)],
                                     capture_output=True, check=True).stdout)


def displacements_doubled(cantilever, column, path=""):
    """Every number of a report equal to the cantilever's, but the length
    and the displacements, twice."""
    if isinstance(cantilever, dict):
        for key in cantilever:
            twice = key in ("L", "L_cm") or key.startswith("delta")
            if twice and isinstance(cantilever[key], float):
                assert column[key] == 2 * cantilever[key], path + "/" + key
            elif key != "bending":
                displacements_doubled(cantilever[key], column[key], path + "/" + key)
    elif isinstance(cantilever, list):
        for i, (a, b) in enumerate(zip(cantilever, column)):
            displacements_doubled(a, b, "%s/%d" % (path, i))
    else:
        assert cantilever == column, path


@pytest.mark.parametrize("model", ["spec", "assessment"])
def test_double_curvature_in_every_tool(model):
    if not os.path.exists(ENGINE):
        pytest.skip("the page's engine is not built (make web): " + ENGINE)
    single = ["--model", model, "--length", "200"]
    double = ["--model", model, "--length", "400", "--bending", "double"]
    report = [json.loads(run("mphi-report", "--input", WORKED_INPUT, "--json", *a))
              for a in (single, double)]
    section = mphi.Section(**WORKED)
    ours = [section.curve(100, model=model, length=200).to_dict(),
            section.curve(100, model=model, length=400, bending="double").to_dict()]
    theirs = [json.loads(page(model=model, L=200)["models"][0]["report"]),
              json.loads(page(model=model, L=400, bending="double")["models"][0]["report"])]
    for cantilever, column in (report, ours, theirs):
        assert column["drift"]["bending"] == "double"
        displacements_doubled(cantilever, column)
    assert report == ours == theirs if model == "spec" else report == ours
    swept = [table(run("mphi-sweep", WORKED_INPUT, "--count", "5", *a)) for a in (single, double)]
    sheet = os.path.join(ROOT, "examples", "columns.csv")
    batched = [table(run("mphi-batch", sheet, *a)) for a in (single, double)]
    for cantilever, column in (swept, batched):
        assert column["bending"][0] == "double" and cantilever["bending"][0] == "single"
        for name in SAME:
            if name in cantilever:
                assert cantilever[name] == column[name], name


def test_hinge_csv_into_python(tmp_path):
    """mphi-report --hinge reads back as Curve.hinge; the curve's points lie
    on the curve: each limit state at its key point's moment, C at the
    curvature whose drift is the capacity."""
    hinge = tmp_path / "hinge.csv"
    run("mphi-report", "--input", WORKED_INPUT, "--model", "assessment", "--length", "200",
        "--hinge", str(hinge))
    c = mphi.Section(**WORKED).curve(100, model="assessment", length=200)
    ours, theirs = c.hinge, pd.read_csv(hinge, float_precision="round_trip")
    assert list(ours.columns) == list(theirs.columns)
    pd.testing.assert_frame_equal(ours, theirs, check_exact=True)
    d = c.to_dict()
    curve = ours[ours.source == "curve"].set_index("point")
    for name in ("peak", "serviceability"):
        assert curve.loc[name, "M_Tcm"] == d["key_points"][name]["M_Tcm"]
    # Back from C's drift to its curvature by the drift formula, then the
    # curve's moment there.
    drift, phi_y = d["drift"], d["idealisation"]["phi_y_per_cm"]
    L, Ls, Lsp, Lp = drift["L_cm"], drift["Ls_cm"], drift["Lsp_cm"], drift["Lp_cm"]
    delta = d["capacity"]["drift"] * L
    phi = phi_y + (delta - phi_y * (Ls + Lsp) ** 2 / 3) / (Lp * Ls)
    M = np.interp(phi, c.rows["phi"], c.rows["M"])
    assert curve.loc["C", "M_Tcm"] == pytest.approx(M, rel=1e-9)
    assert curve.loc["C", "theta_p_rad"] == pytest.approx(
        d["capacity"]["drift"] - d["asce41"]["theta_y_curve"], rel=1e-12)


def test_asce41_by_a_calculation_of_its_own():
    """Table 10-8 and Table 10-5 for the worked example, from the section's
    values as entered (T, cm, T/cm2), each converted as the analysis
    converts them."""
    c = mphi.Section(**WORKED).curve(100, model="assessment", length=200)
    got = c.asce41
    single = lambda x: float(np.float32(x))  # the section's values are floats
    fc, fyt = single(0.21) / single(0.0102), single(2.8) / single(0.0102)
    av = 2 * math.pi * (single(1.3) * 10.0) ** 2 / 4
    nu = 100 * 9810.0 / (400 * 350 * fc)
    rho = av / (400 * 100)
    ratio = c.shear["ratio"]
    a = 0.042 - 0.043 * nu + 0.63 * rho - 0.023 * ratio
    b = 0.5 / (5 + nu / 0.8 / rho * fc / fyt) - 0.01
    stiffness = 0.3 + (nu - 0.1)
    my = c.idealisation["Mn_Tcm"] / single(1.02e-5)
    theta_y = my * 2000 / (3 * stiffness * 4700 * math.sqrt(fc) * 400 * 350 ** 3 / 12)
    want = dict(nu=nu, rho_t=rho, a=a, b=b, c=0.24 - 0.4 * nu, IO=0.15 * a, LS=0.5 * b,
                CP=0.7 * b, EIeff_EcIg=stiffness, theta_y=theta_y)
    for key, value in want.items():
        assert got[key] == pytest.approx(value, rel=1e-10), key
    t = math.tan(math.radians(65))
    axial = 0.04 * (1 + t * t) / (t + 100 * 9810.0 * 100 / (av * fyt * 250 * t))
    assert c.capacity["axial_failure"] == pytest.approx(axial, rel=1e-10)
