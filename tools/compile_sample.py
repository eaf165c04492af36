#!/usr/bin/env python3
"""Compiles a sample of a build folder's translation units and prints their CPU time.

    tools/compile_sample.py [-j N] [--flags "-O1 ..."] BUILD_DIR PATTERN...

Every compile command of BUILD_DIR/compile_commands.json whose source or
object matches one of the regular expressions runs once more, N at a time
(PK_JOBS, else 4), without the compiler cache, its object written to a
temporary folder (the build folder's own objects stay as they are). --flags
appends options to each command (a later -O or -g wins over the build's own).

The figure to compare is the CPU time (user and system of every compiler),
which a machine shared with other builds inflates much less than wall time:
two ways of building the same files (batch sizes, options) compared on the
same sample, one after the other.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-j", type=int, default=int(os.environ.get("PK_JOBS", "4")))
    parser.add_argument("--flags", default="")
    parser.add_argument("--list", action="store_true", help="only list the matching units")
    parser.add_argument("build_dir")
    parser.add_argument("patterns", nargs="+")
    args = parser.parse_args()

    with open(os.path.join(args.build_dir, "compile_commands.json")) as f:
        commands = json.load(f)
    patterns = [re.compile(p) for p in args.patterns]
    def output_of(entry):
        argv = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        return entry.get("output") or (argv[argv.index("-o") + 1] if "-o" in argv else "")

    chosen = [c for c in commands if any(p.search(c["file"]) or p.search(output_of(c)) for p in patterns)]
    if not chosen:
        sys.exit("no compile command matches")
    if args.list:
        for c in chosen:
            print(c["file"])
        print(f"{len(chosen)} units")
        return

    extra = shlex.split(args.flags)
    env = dict(os.environ, CCACHE_DISABLE="1")
    failed = 0
    cpu = 0.0
    peak = 0
    slowest = []
    with tempfile.TemporaryDirectory(prefix="compile_sample_") as out_dir:
        pending = list(enumerate(chosen))
        running = {}
        started = time.monotonic()
        while pending or running:
            while pending and len(running) < args.j:
                index, entry = pending.pop(0)
                argv = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
                # The object goes to the temporary folder, the options after the build's own.
                out = os.path.join(out_dir, f"{index}.o")
                if "-o" in argv:
                    argv[argv.index("-o") + 1] = out
                argv += extra
                proc = subprocess.Popen(argv, cwd=entry["directory"], env=env)
                running[proc.pid] = (entry["file"], out)
            pid, status, usage = os.wait4(-1, 0)
            if pid not in running:
                continue
            source, out = running.pop(pid)
            own = usage.ru_utime + usage.ru_stime
            cpu += own
            peak = max(peak, usage.ru_maxrss)
            slowest.append((own, source))
            if status != 0:
                failed += 1
                print(f"failed: {source}", file=sys.stderr)
            if os.path.exists(out):
                os.remove(out)
        wall = time.monotonic() - started
    print(f"{len(chosen)} units, {args.j} jobs, flags '{args.flags}': {cpu:.1f} CPU s, {wall:.1f} s wall"
          + f", largest compiler {peak / 1024 / 1024:.2f} GB" + (f", {failed} failed" if failed else ""))
    for own, source in sorted(slowest, reverse=True)[:5]:
        print(f"  {own:7.1f} CPU s  {os.path.relpath(source, args.build_dir)}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
