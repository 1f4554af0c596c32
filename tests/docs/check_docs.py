"""The documentation stays true: every relative link of README.md,
CONTRIBUTING.md, CHANGELOG.md and docs/ reaches its file and heading, and
every example that can run here does what the page says it does.

A ```console block's lines that begin with "$ " are commands, run in a
scratch folder that sees build/, examples/, tests/ and validation/; the
lines after one are what it prints, each (but "...") found in its output
in order. A command exits 0, or the status its trailing "# exits N" names.
A ```python block runs with the package of build/python; a print(...) with
a trailing comment prints that comment's text.

/usr/bin/python3 tests/docs/check_docs.py [ROOT]"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", ".."))
SHARED = ("build", "examples", "tests", "validation")
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
BLOCK = re.compile(r"^```(\w*)\n(.*?)^```", re.S | re.M)


def pages():
    names = ["README.md", "CONTRIBUTING.md", "CHANGELOG.md"]
    names += sorted(glob.glob("docs/**/*.md", root_dir=ROOT, recursive=True))
    return [n for n in names if os.path.exists(os.path.join(ROOT, n))]


def slug(heading):
    """A heading's anchor, as the forge renders it."""
    words = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return words.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as f:
        text = BLOCK.sub("", f.read())
    return {slug(m.group(1)) for m in re.finditer(r"^#+ (.+)$", text, re.M)}


def check_links(name, text):
    faults = []
    for target in LINK.findall(BLOCK.sub("", text)):
        if re.match(r"[a-z]+:", target):
            continue
        path, _, anchor = target.partition("#")
        full = os.path.normpath(os.path.join(ROOT, os.path.dirname(name), path)) if path \
            else os.path.join(ROOT, name)
        if not os.path.exists(full):
            faults.append("%s: %s: no such file" % (name, target))
        elif anchor and full.endswith(".md") and anchor not in anchors(full):
            faults.append("%s: %s: no such heading" % (name, target))
    return faults


def scratch():
    work = tempfile.mkdtemp(prefix="mphi-docs-")
    for name in SHARED:
        os.symlink(os.path.join(ROOT, name), os.path.join(work, name))
    return work


def found_in_order(expected, output):
    """The first expected line not found after the one before it, or None."""
    lines = [line.rstrip() for line in output.splitlines()]
    at = 0
    for want in expected:
        want = want.rstrip()
        if not want or want == "...":
            continue
        while at < len(lines) and lines[at] != want:
            at += 1
        if at == len(lines):
            return want
        at += 1
    return None


def check_console(name, block):
    work = scratch()
    try:
        return run_console(name, block, work)
    finally:
        shutil.rmtree(work)


def run_console(name, block, work):
    faults, commands = [], []
    for line in block.splitlines():
        if line.startswith("$ "):
            commands.append((line[2:], []))
        elif commands:
            commands[-1][1].append(line)
    for command, expected in commands:
        status = 0
        exits = re.search(r"\s+# exits (\d+)$", command)
        if exits:
            status, command = int(exits.group(1)), command[:exits.start()]
        done = subprocess.run(["bash", "-c", command], cwd=work, capture_output=True)
        output = (done.stdout + done.stderr).decode("utf-8", "replace")
        if done.returncode != status:
            faults.append("%s: `%s` exits %d, not %d:\n%s" % (name, command, done.returncode,
                                                             status, output[-2000:]))
            continue
        missing = found_in_order(expected, output)
        if missing is not None:
            faults.append("%s: `%s` does not print, in its place:\n  %s" % (name, command,
                                                                          missing))
    return faults


def check_python(name, block):
    work = scratch()
    try:
        return run_python(name, block, work)
    finally:
        shutil.rmtree(work)


def run_python(name, block, work):
    with open(os.path.join(work, "example.py"), "w", encoding="utf-8") as f:
        f.write(block)
    env = dict(os.environ, PYTHONPATH=os.path.join(ROOT, "build", "python"), MPLBACKEND="Agg")
    done = subprocess.run(["/usr/bin/python3", "example.py"], cwd=work, env=env,
                          capture_output=True)
    output = done.stdout.decode("utf-8", "replace")
    if done.returncode != 0:
        return ["%s: a Python example fails:\n%s" % (name, done.stderr.decode()[-2000:])]
    said = [m.group(1) for m in re.finditer(r"^print\(.*\)\s+# (.+)$", block, re.M)]
    missing = found_in_order(said, output)
    return [] if missing is None else ["%s: a Python example does not print %s" % (name,
                                                                                 missing)]


def main():
    faults = []
    for name in pages():
        with open(os.path.join(ROOT, name), encoding="utf-8") as f:
            text = f.read()
        faults += check_links(name, text)
        for language, block in BLOCK.findall(text):
            if language == "console":
                faults += check_console(name, block)
            elif language == "python":
                faults += check_python(name, block)
    for fault in faults:
        print(fault)
    print("docs: %d pages, %d faults" % (len(pages()), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
