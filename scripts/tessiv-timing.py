#!/usr/bin/env python3
"""Times whole Tessiv runs of two builds side by side on the same generated inputs.

Usage: scripts/tessiv-timing.py [--codes=1,5] BENCH_DIR WORK_DIR RUNS TESSIV_A [TESSIV_B]
BENCH_DIR holds the bench programs (they write the inputs), WORK_DIR is made
anew. Runs are interleaved between the builds; the median wall and processor
time of each case, its ratio between sizes, the speed-up of B over A and the
peak memory of each build are printed. With two builds, the written files and
the console text (less the elapsed times) must be byte-identical, or the
script fails. --codes keeps the conversions of those codes only.
"""
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import time

# Conversion code, bench program, sizes (small, large), input extension.
CASES = [
    ("1", "nbdm_bench", (100, 400)),
    ("3", "trnsys_bench", (100, 400)),
    ("5", "zolt_bench", (200, 800)),
    ("8", "nfmt_bench", (150, 600)),
]


def main():
    global CASES
    args = sys.argv[1:]
    if args and args[0].startswith("--codes="):
        codes = args.pop(0)[len("--codes="):].split(",")
        CASES = [case for case in CASES if case[0] in codes]
        if not CASES:
            sys.exit("no conversion of codes " + ",".join(codes))
    if len(args) not in (4, 5):
        sys.exit(__doc__)
    bench_dir, work, runs = args[0], args[1], int(args[2])
    builds = args[3:]
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    inputs = os.path.join(work, "inputs")
    folders = {}  # (case, size, build) -> folder
    for code, bench, sizes in CASES:
        out = subprocess.run([os.path.join(bench_dir, bench), "--write_inputs=" + inputs] +
                             [str(s) for s in sizes], check=True, capture_output=True, text=True)
        for size, path in zip(sizes, out.stdout.split()):
            for b in range(len(builds)):
                folder = os.path.join(work, "%s_%d_%s" % (bench, size, "AB"[b]))
                os.makedirs(folder)
                for data in ("default.txt", "W4-lib.dat"):
                    shutil.copy(os.path.join(top, "data", data), folder)
                name = os.path.basename(path)
                shutil.copy(path, os.path.join(folder, name))
                with open(os.path.join(folder, "command.txt"), "wb") as f:
                    f.write(("%s\r\n%s\r\n%s\r\n\r\n" % (code, os.path.join(folder, name),
                                                         os.path.join(folder, "out.dvx"))).encode())
                folders[(code, size, b)] = folder

    def run(code, size, b):
        folder = folders[(code, size, b)]
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        out = subprocess.run([os.path.abspath(builds[b]), os.path.join(folder, "command.txt")], cwd=folder,
                             stdin=subprocess.DEVNULL, capture_output=True, check=True)
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        return wall, cpu, out.stdout

    times = {key: [] for key in folders}
    cpus = {key: [] for key in folders}
    consoles = {}
    for _ in range(runs):
        for code, _, sizes in CASES:
            for size in sizes:
                for b in range(len(builds)):
                    seconds, cpu, console = run(code, size, b)
                    times[(code, size, b)].append(seconds)
                    cpus[(code, size, b)].append(cpu)
                    console = console.replace(folders[(code, size, b)].encode(), b"<folder>")
                    consoles[(code, size, b)] = re.sub(rb" : [0-9.]+ s\r?\n", b"\n", console)

    rss = {}
    for code, _, sizes in CASES:
        for b in range(len(builds)):
            folder = folders[(code, sizes[1], b)]
            out = subprocess.run(["/usr/bin/time", "-v", os.path.abspath(builds[b]),
                                  os.path.join(folder, "command.txt")], cwd=folder,
                                 stdin=subprocess.DEVNULL, capture_output=True, check=True)
            rss[(code, b)] = int(re.search(rb"Maximum resident set size \(kbytes\): (\d+)", out.stderr).group(1))

    same = True
    if len(builds) == 2:
        for code, bench, sizes in CASES:
            for size in sizes:
                a, b = folders[(code, size, 0)], folders[(code, size, 1)]
                names = sorted(n for n in os.listdir(a) if n != "command.txt")
                if names != sorted(n for n in os.listdir(b) if n != "command.txt"):
                    print("%s %d: different files written" % (bench, size))
                    same = False
                for n in names:
                    with open(os.path.join(a, n), "rb") as fa, open(os.path.join(b, n), "rb") as fb:
                        if fa.read() != fb.read():
                            print("%s %d: %s differs" % (bench, size, n))
                            same = False
                if consoles[(code, size, 0)] != consoles[(code, size, 1)]:
                    print("%s %d: console text differs" % (bench, size))
                    same = False

    for title, measured in (("wall time", times), ("processor time (user + system)", cpus)):
        print("%s, median of %d runs, seconds" % (title, runs))
        for code, bench, sizes in CASES:
            for b in range(len(builds)):
                small = statistics.median(measured[(code, sizes[0], b)])
                large = statistics.median(measured[(code, sizes[1], b)])
                line = "code %s %-12s %s: %5d %8.3f  %5d %8.3f  ratio %5.2f  peak %7d kB" % (
                    code, bench, "AB"[b], sizes[0], small, sizes[1], large, large / small, rss[(code, b)])
                if b == 1:
                    line += "  speed-up %5.2f" % (statistics.median(measured[(code, sizes[1], 0)]) / large)
                print(line)
    if len(builds) == 2:
        print("outputs byte-identical" if same else "OUTPUTS DIFFER")
    sys.exit(0 if same else 1)


if __name__ == "__main__":
    main()
