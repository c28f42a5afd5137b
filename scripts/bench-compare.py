#!/usr/bin/env python3
"""Sets the figures of `make bench` beside the committed baseline.

Reads every Google Benchmark JSON file in RESULTS_DIR and prints, for each
benchmark, its CPU time now, in the baseline, and the ratio of the two; for each
pair of bench/baseline.json ("pairs": [ours, raw twin]) it prints our time over
the raw library's, now and in the baseline. Timings on this machine drift by half
between runs, so nothing here fails on a slower figure: the ratio to the raw twin,
measured in the same run, is the one to read. --update writes the figures of this
run into the baseline (the pairs are kept).
"""
import argparse
import json
import pathlib
import sys

TO_NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def read_results(folder):
    """CPU time (or its own manual time) in nanoseconds by benchmark name: the median of repetitions
    when there are any, else the single run."""
    times = {}
    medians = {}
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        try:
            document = json.loads(path.read_text())
        except (OSError, json.JSONDecodeError) as error:
            sys.exit(f"bench-compare: {path}: {error}")
        for entry in document.get("benchmarks", []):
            if entry.get("error_occurred"):
                continue
            scale = TO_NANOSECONDS.get(entry.get("time_unit", "ns"), 1.0)
            # A benchmark that times itself (manual time) reports it as real time.
            measured = entry["real_time"] if "manual_time" in entry["name"] else entry["cpu_time"]
            time = measured * scale
            if entry.get("run_type") == "aggregate":
                if entry.get("aggregate_name") == "median":
                    medians[entry["run_name"]] = time
            else:
                times.setdefault(entry.get("run_name", entry["name"]), time)
    times.update(medians)
    return times


def text(nanoseconds):
    if nanoseconds is None:
        return "-"
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if nanoseconds >= scale:
            return f"{nanoseconds / scale:.3g} {unit}"
    return f"{nanoseconds:.3g} ns"


def ratio(a, b):
    return f"{a / b:.2f}x" if a is not None and b else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("results", help="folder of benchmark JSON files")
    parser.add_argument("--baseline", default="bench/baseline.json")
    parser.add_argument("--update", action="store_true", help="write this run's figures into the baseline")
    arguments = parser.parse_args()

    now = read_results(arguments.results)
    if not now:
        sys.exit(f"bench-compare: no benchmark results in {arguments.results}")
    baseline_path = pathlib.Path(arguments.baseline)
    baseline = json.loads(baseline_path.read_text()) if baseline_path.exists() else {}
    before = baseline.get("benchmarks", {})
    pairs = baseline.get("pairs", [])

    width = max(len(name) for name in now)
    print(f"{'benchmark':<{width}}  {'now':>10}  {'baseline':>10}  {'now/base':>8}")
    for name in sorted(now):
        print(f"{name:<{width}}  {text(now[name]):>10}  {text(before.get(name)):>10}  {ratio(now[name], before.get(name)):>8}")

    if pairs:
        print()
        print(f"{'ours / raw twin':<{width}}  {'now':>10}  {'baseline':>10}")
        for ours, raw in pairs:
            print(f"{ours:<{width}}  {ratio(now.get(ours), now.get(raw)):>10}  "
                  f"{ratio(before.get(ours), before.get(raw)):>10}   (raw: {raw})")

    if arguments.update:
        baseline["benchmarks"] = {name: round(now[name], 1) for name in sorted(now)}
        baseline.setdefault("pairs", pairs)
        baseline_path.write_text(json.dumps(baseline, indent=2) + "\n")
        print(f"\nbench-compare: {baseline_path} updated with {len(now)} figures")


if __name__ == "__main__":
    main()
