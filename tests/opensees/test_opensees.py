"""The column exported by mphi-report --opensees, checked by running
OpenSees (OpenSeesPy, pinned in requirements.txt):
- the section: the fibre section's moment-curvature (a zero-length
  section under its constant load, curvature controlled) against the
  assessment curve at first yield, serviceability, peak and damage
  control, within 3 % of the peak moment;
- the member: the fibre model's pushover against mphi's force-drift at
  the yield drift, the peak and damage control, within 10 %, in single
  and double curvature;
- the hinge: the lumped model's pushover through every point of the
  curve's hinge within 1 %, reaching My at mphi's drift at phi_y;
- the scripts: each runs as it is, the Tcl one (in tclsh, its commands
  through OpenSeesPy's engine) to the same pushover as the Python one."""

import os
import subprocess
import sys

import numpy as np
import openseespy.opensees as ops
import pytest

import columns
from columns import BRIDGE_COLUMN, NEWTONS_PER_TON, SIXTY, WORKED

NAMED = [WORKED, SIXTY, BRIDGE_COLUMN]
KN_PER_TON = NEWTONS_PER_TON / 1000


@pytest.fixture(scope="module")
def random_columns(tmp_path_factory):
    return columns.random_columns(str(tmp_path_factory.mktemp("random")))


def exported(column, folder, bending="single", language="py"):
    script = os.path.join(str(folder), "column." + language)
    return columns.analysed(column, script, bending), script


def section_agreement(column, folder):
    """Each key point's OpenSees moment less mphi's, over mphi's peak
    moment: where a curve falls steeply to small moments (a column near
    its squash load), a difference in curvature of a few parts in a
    thousand is a large share of the moment there."""
    report, path = exported(column, folder)
    points = columns.key_points(report)
    peak = max(abs(M) for _, _, M in points)
    moments = columns.section_moments(ops, columns.load_script(path),
                                      column.P0 * NEWTONS_PER_TON, points)
    differences = {}
    for name, _, M in points:
        assert moments[name] is not None, "%s: OpenSees stops short of %s" % (column.name, name)
        differences[name] = (moments[name] - M) / peak
    return differences


@pytest.mark.parametrize("column", NAMED, ids=lambda c: c.name)
def test_named_sections_as_in_opensees(column, tmp_path):
    for name, difference in section_agreement(column, tmp_path).items():
        assert abs(difference) <= 0.03, "%s, %s: OpenSees - mphi = %.2f %% of the peak" % (
            column.name, name, 100 * difference)


def test_random_sections_as_in_opensees(random_columns, tmp_path):
    worst = (0.0, "")
    for column in random_columns:
        for name, difference in section_agreement(column, tmp_path).items():
            if abs(difference) > abs(worst[0]):
                worst = (difference, "%s, %s" % (column.name, name))
    assert abs(worst[0]) <= 0.03, "%s: OpenSees - mphi = %.2f %% of the peak" % (
        worst[1], 100 * worst[0])


def mphi_forces(report):
    """mphi's force-drift at the yield drift, the peak and damage control:
    drift and lateral force (T), the force (M - P0 delta_c) / Ls."""
    hinge, drift = report["hinge"]["curve"], report["drift"]
    Ls, P0 = drift["Ls_cm"], report["section"]["P0"]
    rows = np.array([r for r in report["rows"] if r[1] is not None])
    phi_y = report["idealisation"]["phi_y_per_cm"]
    at_yield = np.interp(phi_y, rows[:, 2], rows[:, 3])
    peak = next(p for p in hinge["points"] if p["point"] == "peak")
    peak_drift = hinge["drift_y"] + peak["theta_p"]
    return {"the yield drift": (hinge["drift_y"], at_yield / Ls - P0 * hinge["drift_y"]),
            "the peak": (peak_drift, peak["M_Tcm"] / Ls - P0 * peak_drift),
            "damage control": (drift["damage_control"]["drift"], drift["damage_control"]["V_T"])}


@pytest.mark.parametrize("bending", ["single", "double"])
@pytest.mark.parametrize("column", NAMED, ids=lambda c: c.name)
def test_fibre_member_as_mphi(column, bending, tmp_path):
    report, path = exported(column, tmp_path, bending)
    wanted = mphi_forces(report)
    script = columns.load_script(path)
    # Past damage control, wherever the script itself would stop.
    script.TARGET = 1.02 * max(drift for drift, _ in wanted.values())
    script.fibre_model()
    script.gravity(script.FIBRE_TOP)
    steps = [script.TARGET * script.L / 600] * 600
    rows = columns.pushover_rows("model\n" + "\n".join(
        script.pushover("fibre", script.FIBRE_TOP, script.FIBRE_TOP, 1, steps, 0)), "fibre")
    for name, (drift, V) in wanted.items():
        assert drift <= rows[-1, 0], "%s: the pushover stops short of %s" % (column.name, name)
        force = np.interp(drift, rows[:, 0], rows[:, 1]) / KN_PER_TON
        assert abs(force / V - 1) <= 0.10, "%s, %s, %s: OpenSees %.4g T, mphi %.4g T" % (
            column.name, bending, name, force, V)


def run_python(path):
    done = subprocess.run([sys.executable, path], capture_output=True, cwd=os.path.dirname(path))
    assert done.returncode == 0, done.stderr.decode()[-2000:]
    with open(path[:-3] + "-pushover.csv") as csv:
        return csv.read()


@pytest.mark.parametrize("bending", ["single", "double"])
@pytest.mark.parametrize("column", NAMED, ids=lambda c: c.name)
def test_lumped_model_through_the_hinge(column, bending, tmp_path):
    report, path = exported(column, tmp_path, bending)
    hinge = report["hinge"]["curve"]
    rows = columns.pushover_rows(run_python(path), "lumped")
    assert rows[-1, 0] >= report["capacity"]["drift"], "the pushover stops short of the capacity"
    My = hinge["My_Tcm"] * KN_PER_TON / 100  # kN.m
    # Up to B the column is elastic with its strain penetration: it
    # reaches My at mphi's drift at phi_y.
    rigid = rows[rows[:, 3] <= 1e-9]
    assert abs(rigid[-1, 2] / My - 1) <= 1e-6
    assert abs(rigid[-1, 0] / hinge["drift_y"] - 1) <= 0.01, "%s, %s: My at a drift of %.5f" % (
        column.name, bending, rigid[-1, 0])
    rotations = [p["theta_p"] for p in hinge["points"]]
    scale = max(rotations) or hinge["drift_y"]
    for p in hinge["points"]:
        M = p["M_Tcm"] * KN_PER_TON / 100
        miss = np.min(np.maximum(np.abs(rows[:, 3] - p["theta_p"]) / scale,
                                 np.abs(rows[:, 2] - M) / My))
        assert miss <= 0.01, "%s, %s: the pushover passes %s at %.3g %% of it" % (
            column.name, bending, p["point"], 100 * miss)


@pytest.mark.parametrize("bending", ["single", "double"])
@pytest.mark.parametrize("column", [WORKED, BRIDGE_COLUMN], ids=lambda c: c.name)
def test_tcl_script_as_the_python_one(column, bending, tmp_path):
    _, python = exported(column, tmp_path, bending, "py")
    _, tcl = exported(column, tmp_path, bending, "tcl")
    expected = run_python(python)
    status, printed = columns.run_tcl(ops, tcl)
    assert status == 0, printed
    with open(tcl[:-4] + "-pushover.csv") as csv:
        assert csv.read() == expected
    assert "fibre: " in printed and "lumped: " in printed


def test_python_writes_the_script_of_the_report(tmp_path):
    import mphi

    _, report = exported(WORKED, tmp_path, "double")
    curve = mphi.Section(**WORKED.section_kwargs()).curve(WORKED.P0, model="assessment",
                                                          length=2 * WORKED.L, bending="double")
    curve.opensees(tmp_path / "python.py")
    body = [open(p).read().split("# Units N, mm")[1] for p in (report, tmp_path / "python.py")]
    assert body[0] == body[1]
    with pytest.raises(ValueError, match="specified model's laws have no limit strains"):
        mphi.Section(**WORKED.section_kwargs()).curve(100, length=200).opensees(tmp_path / "s.py")
