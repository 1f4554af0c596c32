"""A million curves on Dask: MILLION_ROWS section-load pairs (default 10^6:
10^5 realistic rectangular sections at ten loads each) through
mphi.dask.batch on a local cluster of MILLION_WORKERS single-threaded
workers (default 2), the assessment model with the drift capacity of a
column six depths long. Prints the time, the curves a second and the peak
memory of the client and of each worker.

    PYTHONPATH=build/python /usr/bin/python3 bench/million.py
"""

import io
import os
import resource
import sys
import tempfile
import time

import numpy as np
from distributed import Client, LocalCluster

import mphi.dask

ROWS = int(os.environ.get("MILLION_ROWS", 10**6))
WORKERS = int(os.environ.get("MILLION_WORKERS", 2))
LOADS = 10


def table(rows, seed=7):
    """Sections of real columns (T, cm, T/cm2), each at LOADS loads from
    light tension to 0.6 of its squash load, as CSV text."""
    rng = np.random.default_rng(seed)
    sections = -(-rows // LOADS)
    b = rng.uniform(30, 80, sections).round(1)
    h = rng.uniform(30, 80, sections).round(1)
    r = rng.uniform(0.01, 0.03, sections).round(4)
    fc = rng.choice([0.21, 0.28, 0.35, 0.42], sections)
    fy = rng.choice([4.2, 5.0], sections)
    squash = 0.85 * fc * b * h * (1 - r) + r * b * h * fy
    out = io.StringIO()
    out.write("b,h,dcm,clearb1cm,dbcm,sccm,fc,fy,fsy,Es,P0,r,L\n")
    done = 0
    for i in range(sections):
        for share in np.linspace(-0.05, 0.6, LOADS):
            if done == rows:
                break
            out.write("%g,%g,%g,%g,%g,%g,%g,%g,%g,2040,%.2f,%g,%g\n" % (
                b[i], h[i], rng.choice([1.6, 1.9, 2.2, 2.5, 2.9]), rng.choice([4, 5, 6]),
                rng.choice([1.0, 1.3]), rng.choice([8, 10, 15, 20]), fc[i], fy[i],
                rng.choice([2.8, 4.2]), share * squash[i], r[i], 6 * h[i]))
            done += 1
    return out.getvalue()


def peak_mb():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024


def main():
    path = os.path.join(tempfile.mkdtemp(), "million.csv")
    with open(path, "w") as f:
        f.write(table(ROWS))
    cluster = LocalCluster(n_workers=WORKERS, threads_per_worker=1, dashboard_address=None)
    client = Client(cluster)
    try:
        start = time.perf_counter()
        results = mphi.dask.batch(path, client=client, model="assessment")
        seconds = time.perf_counter() - start
        workers = client.run(peak_mb)
    finally:
        client.close()
        cluster.close()
    ok = int((results["status"] == "ok").sum())
    print("%d section-load pairs on %d workers (%s): %.0f s, %.0f curves a second, %d ok" % (
        ROWS, WORKERS, os.uname().machine, seconds, ROWS / seconds, ok))
    print("peak memory: client %.0f MB; workers %s MB" % (
        peak_mb(), ", ".join("%.0f" % m for m in workers.values())))
    sys.stdout.flush()


if __name__ == "__main__":
    main()
