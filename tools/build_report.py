#!/usr/bin/env python3
"""Reads a build folder's Ninja log and prints where the build's time went.

    tools/build_report.py [BUILD_DIR]           the last build in that folder
    tools/build_report.py --clean [BUILD_DIR]   cleans it, builds it again (timed), then reports

The report covers the last build that ran a step; after --clean that is the
whole build. CPU seconds are the sum of each step's own time, so with N jobs
the wall time is roughly CPU / N when the steps keep every core busy.
"""
import os
import resource
import subprocess
import sys
import time


def read_log(path):
    """The steps of the last build that ran any (Ninja's times restart at 0 with each build)."""
    runs = [{}]
    last_end = 0
    with open(path) as f:
        header = f.readline()
        if not header.startswith("# ninja log"):
            sys.exit(f"{path}: not a Ninja log")
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 5:
                continue
            start, end, _, output = int(parts[0]), int(parts[1]), parts[2], parts[3]
            # Steps are logged as they finish, so a finish earlier than the one
            # before is the next build's.
            if end < last_end:
                runs.append({})
            last_end = end
            runs[-1][output] = (start, end)
    return runs[-1]


def kind_of(output):
    if output.endswith(".o"):
        return "test compile" if "_test.cpp.o" in output or "_tests.dir" in output else "compile"
    if output.endswith((".a", ".so")):
        return "archive"
    if "/" in output and not os.path.splitext(output)[1]:
        return "link"
    return "other"


def report(build_dir, wall=None, cpu=None):
    steps = read_log(os.path.join(build_dir, ".ninja_log"))
    if not steps:
        sys.exit("no steps in the log")
    first = min(s for s, _ in steps.values())
    last = max(e for _, e in steps.values())
    totals = {}
    for output, (s, e) in steps.items():
        k = kind_of(output)
        n, t = totals.get(k, (0, 0))
        totals[k] = (n + 1, t + (e - s))
    print(f"build folder: {build_dir}")
    if wall is not None:
        print(f"clean build wall time: {wall:.1f} s")
    if cpu is not None:
        # The processes' own CPU time (user and system), which a machine shared
        # with other builds does not inflate as it does each step's span.
        print(f"clean build CPU time: {cpu:.1f} s (user and system, every compiler and linker)")
    print(f"span of the logged steps: {(last - first) / 1000:.1f} s, {len(steps)} steps")
    for k in ("compile", "test compile", "link", "archive", "other"):
        if k in totals:
            n, t = totals[k]
            print(f"  {k:13s} {n:5d} steps {t / 1000:9.1f} CPU s")
    ordered = sorted(steps.items(), key=lambda kv: kv[1][0] - kv[1][1])
    for title, kinds in (("slowest translation units", ("compile", "test compile")), ("slowest links", ("link",))):
        print(f"{title}:")
        shown = 0
        for output, (s, e) in ordered:
            if kind_of(output) in kinds:
                print(f"  {(e - s) / 1000:7.1f} s  {output}")
                shown += 1
                if shown == 20:
                    break


def main():
    args = sys.argv[1:]
    clean = "--clean" in args
    args = [a for a in args if a != "--clean"]
    build_dir = args[0] if args else "build/test"
    wall = None
    cpu = None
    if clean:
        jobs = os.environ.get("PK_JOBS", str(os.cpu_count()))
        subprocess.run(["cmake", "--build", build_dir, "--target", "clean"], check=True, stdout=subprocess.DEVNULL)
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        begin = time.monotonic()
        subprocess.run(["cmake", "--build", build_dir, "--parallel", jobs], check=True, stdout=subprocess.DEVNULL)
        wall = time.monotonic() - begin
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    report(build_dir, wall, cpu)


if __name__ == "__main__":
    main()
