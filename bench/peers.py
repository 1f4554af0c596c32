"""make peers: the same sections through mphi's assessment model (in
process, mphi.Section.curve), OpenSees (the fibre section mphi-report
--opensees exports, its moment-curvature in a zero-length section) and
concreteproperties (its moment-curvature analysis, the laws given as
mphi's point by point: the confined core to ecu, the cover's parabola
spalling at 0.004, the bars elastic-plastic with hardening). For each
section and engine: the moment at mphi's first-yield curvature, the peak
and the last point, each over mphi's, and the time per curve, the median
of REPEATS timed one engine after another in one process; then the median
time of each peer over mphi's.

The peers are PyPI packages, pinned in tests/opensees/requirements.txt,
in the virtual environment make deps makes: nothing mphi installs
imports them."""

import os
from importlib import metadata
import platform

import statistics
import sys
import tempfile
import time
import warnings

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tests", "opensees"))
import columns  # noqa: E402
import mphi  # noqa: E402
import openseespy.opensees as ops  # noqa: E402
from concreteproperties.concrete_section import ConcreteSection  # noqa: E402
from concreteproperties.material import Concrete, Steel, SteelBar  # noqa: E402
from concreteproperties.pre import add_bar, add_bar_circular_array  # noqa: E402
from concreteproperties.stress_strain_profile import (  # noqa: E402
    ConcreteServiceProfile, RectangularStressBlock, SteelProfile)
from sectionproperties.pre.library import circular_section, rectangular_section  # noqa: E402

REPEATS = int(os.environ.get("PEERS_REPEATS", 3))
NMM_PER_TCM = columns.NEWTONS_PER_TON * 10


def mphi_curve(column):
    """mphi's curve: curvatures (1/mm), moments (N.mm), first-yield curvature."""
    curve = mphi.Section(**column.section_kwargs()).curve(column.P0, model="assessment")
    rows = curve.rows
    first = curve.key_points["first_yield"]
    return (np.asarray(rows["phi"]) / 10, np.asarray(rows["M"]) * NMM_PER_TCM,
            None if first is None else first["phi_per_cm"] / 10)


def opensees_curve(script, column, phi_end, steps=2000):
    """The exported fibre section in OpenSees to mphi's last curvature, in
    as many steps as every section here needs: in fewer, a section near
    its squash load or in tension now and then takes another path."""
    points = [("step %d" % i, phi_end * i / steps) for i in range(1, steps + 1)]
    moments = columns.section_moments(ops, script, column.P0 * columns.NEWTONS_PER_TON, points,
                                      steps)
    phis = [0.0] + [phi for name, phi in points if moments[name] is not None]
    return np.array(phis), np.array([0.0] + [m for m in moments.values() if m is not None])


def profile_points(law, end, count):
    strains = list(np.linspace(0, end, count))
    return strains, [law(e) for e in strains]


def concrete(name, profile, block):
    return Concrete(name=name, density=2.4e-6, stress_strain_profile=profile,
                    ultimate_stress_strain_profile=block, flexural_tensile_strength=0,
                    colour="grey")


def cp_section(column, report):
    """The section in concreteproperties, its laws mphi's (N, mm, MPa)."""
    k = report["constants"]
    fc1 = column.values["fc"] / 0.0102
    fcc, ecc, Ec, r, ecu = k["fcc"], k["ecc"], k["Ec"], k["rcc"], k["ecu"]
    core_strains, core_stresses = profile_points(
        lambda e: fcc * (e / ecc) * r / (r - 1 + (e / ecc) ** r), ecu, 50)
    cover_strains, cover_stresses = profile_points(
        lambda e: fc1 * (2 * e / 0.002 - (e / 0.002) ** 2) if e < 0.004 else 0.0, 0.004, 21)
    block = RectangularStressBlock(compressive_strength=fcc, alpha=0.85, gamma=0.85,
                                   ultimate_strain=ecu)
    # Held past ecu, where the analysis stops, so that its search for the
    # axial strain finds the load between its bounds.
    core = concrete("core", ConcreteServiceProfile(
        [-1.0] + core_strains + [1.0], [0.0] + core_stresses + core_stresses[-1:],
        ultimate_strain=ecu), block)
    # The cover spalls and carries nothing on: the core's strain, or a
    # bar's, ends the curve.
    cover = concrete("cover", ConcreteServiceProfile(
        [-1.0] + cover_strains + [1.0], [0.0] + cover_stresses + [0.0], ultimate_strain=1.0), block)
    fy, Es = column.values["fy"] / 0.0102, column.values["Es"] / 0.0102
    ey = fy / Es
    fu, esu = 1.25 * fy, 40 * ey
    law = SteelProfile([-esu, -10 * ey, -ey, 0, ey, 10 * ey, esu], [-fu, -fy, -fy, 0, fy, fy, fu],
                       yield_strength=fy, elastic_modulus=Es, fracture_strain=esu)
    steel = SteelBar(name="bars", density=7.85e-6, colour="black", stress_strain_profile=law)
    plate = Steel(name="spread bars", density=7.85e-6, colour="black", stress_strain_profile=law)
    cover_mm = column.values["clearb1cm"] * 10
    layers = report["layout"]["layers"]
    if column.section_kwargs().get("shape") == "circular":
        D = column.values["b"] * 10
        outer = circular_section(d=D, n=64, material=cover)
        inner = circular_section(d=D - 2 * cover_mm, n=64, material=core)
        geometry = (outer - inner) + inner
        bars = sum(layer["bars"] for layer in layers)
        area = sum(layer["area_cm2"] for layer in layers) * 100 / bars
        geometry = add_bar_circular_array(geometry, area, steel, bars,
                                          D / 2 - report["bar_inset_cm"] * 10,
                                          theta_0=np.pi / 2)
    else:
        b, h = column.values["b"] * 10, column.values["h"] * 10
        outer = rectangular_section(d=h, b=b, material=cover)
        inner = rectangular_section(d=h - 2 * cover_mm, b=b - 2 * cover_mm,
                                    material=core).shift_section(cover_mm, cover_mm)
        geometry = (outer - inner) + inner
        inset = report["bar_inset_cm"] * 10
        spread = {}  # spread steel by its depth (layers may meet at mid-depth)
        for layer in layers:
            if layer["bars"]:
                for x in np.linspace(inset, b - inset, layer["bars"]):
                    geometry = add_bar(geometry, layer["area_cm2"] * 100 / layer["bars"], steel,
                                       x, h - layer["depth_cm"] * 10)
            elif layer["area_cm2"] > 0:
                depth = round(layer["depth_cm"] * 10, 6)
                spread[depth] = spread.get(depth, 0) + layer["area_cm2"] * 100
        # Spread steel as the model spreads it, a thin strip across the
        # width at its depth: round bars of its area would not fit apart.
        for depth, area in spread.items():
            width = b - 2 * inset
            strip = rectangular_section(d=area / width, b=width, material=plate).shift_section(
                inset, h - depth - area / width / 2)
            geometry = (geometry - strip) + strip
    return ConcreteSection(geometry)


def cp_curve(section, column):
    """None where its analysis fails (as it does when the first point
    already fails a law)."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        try:
            result = section.moment_curvature_analysis(
                n=column.P0 * columns.NEWTONS_PER_TON, progress_bar=False)
        except (IndexError, ValueError, ArithmeticError):
            return None
    return np.array(result.kappa), np.abs(np.array(result.m_x))


def timed(work):
    start = time.perf_counter()
    value = work()
    return time.perf_counter() - start, value


def figures(phi, M, phi_yield):
    first = np.interp(phi_yield, phi, M) if phi_yield is not None else np.nan
    return first, M.max(), M[-1]


def main():
    folder = tempfile.mkdtemp()
    sections = [columns.WORKED, columns.SIXTY, columns.BRIDGE_COLUMN]
    sections += columns.random_columns(folder)
    print("mphi beside OpenSees %s and concreteproperties %s on %s (%s), %d repeats"
          % (metadata.version("openseespy"), metadata.version("concreteproperties"), platform.node(),
             platform.processor() or platform.machine(), REPEATS))
    print("%-20s %-8s %10s %10s %10s %7s %7s %7s %10s"
          % ("section", "engine", "M_y kNm", "M_peak", "M_last", "y/mphi", "pk/mphi",
             "last/mp", "ms/curve"))
    ratios = {"OpenSees": [], "concreteproperties": []}
    for column in sections:
        path = os.path.join(folder, "column.py")
        report = columns.analysed(column, path)
        script = columns.load_script(path)
        try:
            section = cp_section(column, report)
        except Exception:  # its geometry library refuses the section; said in the table
            section = None
        times = {"mphi": [], "OpenSees": [], "concreteproperties": []}
        for _ in range(REPEATS):
            seconds, ours = timed(lambda: mphi_curve(column))
            times["mphi"].append(seconds)
            seconds, theirs = timed(lambda: opensees_curve(script, column, ours[0][-1]))
            times["OpenSees"].append(seconds)
            seconds, cp = timed(lambda: section and cp_curve(section, column))
            times["concreteproperties"].append(seconds)
        base = figures(ours[0], ours[1], ours[2])
        for engine, curve in (("mphi", ours[:2]), ("OpenSees", theirs),
                              ("concreteproperties", cp)):
            median = statistics.median(times[engine])
            if curve is None:
                print("%-20s %-8s no curve: %s" % (
                    column.name.replace("the ", "")[:20], engine[:8],
                    "its analysis fails" if section else "its geometry fails"))
                continue
            got = figures(curve[0], curve[1], ours[2])
            agreement = [g / m for g, m in zip(got, base)]
            print("%-20s %-8s %10.1f %10.1f %10.1f %7.3f %7.3f %7.3f %10.2f"
                  % (column.name.replace("the ", "")[:20], engine[:8], got[0] / 1e6,
                     got[1] / 1e6, got[2] / 1e6, *agreement, 1000 * median))
            if engine != "mphi":
                ratios[engine].append(median / statistics.median(times["mphi"]))
    for engine, values in ratios.items():
        print("median time of %s over mphi's: %.0f" % (engine, statistics.median(values)))


if __name__ == "__main__":
    main()
