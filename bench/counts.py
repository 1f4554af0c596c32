"""Instruction counts of the key paths, by valgrind's callgrind: each
path run once by mphi_count, only its own work counted. Counts, unlike
times, do not move with what else the machine does; each is printed
beside the count kept in bench/instruction-counts.json (the commit it is
compared with), with the change in per cent.

    python3 bench/counts.py MPHI_COUNT [--keep]

--keep writes today's counts as the new baseline."""

import json
import os
import re
import subprocess
import sys
import tempfile

PATHS = ["worked-specified", "assessment-capacity", "assessment-json", "circular-capacity",
         "sweep-21-loads", "batch-100-rows"]
BASELINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "instruction-counts.json")


def count(program, path):
    with tempfile.TemporaryDirectory() as work:
        done = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.path.join(work, "out"),
             "--toggle-collect=*countedRun*", program, path],
            capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("%s %s failed:\n%s" % (program, path, done.stderr))
    found = re.search(r"Collected : (\d+)", done.stderr)
    if not found:
        sys.exit("callgrind gave no count for " + path)
    return int(found.group(1))


def main():
    program, keep = sys.argv[1], "--keep" in sys.argv[2:]
    baseline = json.load(open(BASELINE)) if os.path.exists(BASELINE) else {}
    counts = {}
    print("%-22s %14s %14s %8s" % ("path", "instructions", "baseline", "change"))
    for path in PATHS:
        counts[path] = count(program, path)
        kept = baseline.get(path)
        change = "%+.1f %%" % (100 * (counts[path] / kept - 1)) if kept else "none kept"
        print("%-22s %14d %14s %8s" % (path, counts[path], kept or "", change))
    if keep:
        with open(BASELINE, "w") as f:
            json.dump(counts, f, indent=2)
            f.write("\n")
        print("kept as the baseline: " + BASELINE)


if __name__ == "__main__":
    main()
