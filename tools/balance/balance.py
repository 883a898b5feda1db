#!/usr/bin/env python3
"""Rides every mission with the ride bots and writes the campaign table.

Each mission is ridden headless by bots of five skills (passive, blind and,
with several seeds each, novice, club and expert) through the game's own
command line (`--scene missionNN --bot SKILL --bot-seed N --report FILE`).
Writes docs/balance/table.md, docs/balance/balance.csv and
docs/balance/curve.png (the share of the clock each bot needed to meet the
target, mission by mission, against the aimed curve).

    python3 tools/balance/balance.py [--game build/release/src/powderline]
        [--seeds 3] [--missions 1-30] [--jobs N] [--out docs/balance]
"""
import argparse
import concurrent.futures as futures
import csv
import json
import os
import statistics
import subprocess
import sys
import tempfile

import economy
import plot
import tune

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKILLS = ["passive", "blind", "novice", "club", "expert"]
RANDOM_SKILLS = {"novice", "club", "expert"}
MEDALS = {0: "-", 1: "gold", 2: "silver", 3: "bronze"}


def aimed_share(index, count):
    """The share of the clock the club bot should need: 40 % on the first
    mission rising evenly to 85 % on the last."""
    return 0.40 + 0.45 * index / max(1, count - 1)


def mission_definition(name):
    with open(os.path.join(ROOT, "resources", "scenes", name + ".json"), encoding="utf-8") as f:
        scene = json.load(f)
    for obj in scene["objects"]:
        for comp in obj.get("components", []):
            if comp.get("type") == "MissionControl":
                return comp
    raise SystemExit(f"{name}.json: no MissionControl")


def ride(game, mission, skill, seed):
    with tempfile.TemporaryDirectory() as data:
        report = os.path.join(data, "report.json")
        cmd = [game, "--headless", "--data-dir", data, "--scene", mission, "--bot", skill,
               "--bot-seed", str(seed), "--report", report, "--frames", "40000"]
        run = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=600)
        if run.returncode != 0 or not os.path.exists(report):
            raise RuntimeError(f"{' '.join(cmd)} failed ({run.returncode}): {run.stderr[-400:]}")
        with open(report, encoding="utf-8") as f:
            bot = json.load(f)["bot"]
    bot["skill"], bot["seed"], bot["mission"] = skill, seed, mission
    return bot


def ride_all(args, missions):
    jobs = [(m, s, seed) for m in missions for s in SKILLS
            for seed in (range(1, args.seeds + 1) if s in RANDOM_SKILLS else [1])]
    rides = []
    with futures.ThreadPoolExecutor(args.jobs) as pool:
        todo = [pool.submit(ride, args.game, *j) for j in jobs]
        for i, f in enumerate(futures.as_completed(todo), 1):
            rides.append(f.result())
            print(f"\rrode {i}/{len(jobs)}", end="", file=sys.stderr, flush=True)
    print(file=sys.stderr)
    return rides


def parse_range(text):
    lo, _, hi = text.partition("-")
    return range(int(lo), int(hi or lo) + 1)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "release", "src", "powderline"))
    ap.add_argument("--seeds", type=int, default=3)
    ap.add_argument("--missions", default="1-30")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "balance"))
    ap.add_argument("--json", help="also write every ride's record to this file")
    ap.add_argument("--tune", action="store_true",
                    help="set the missions' targets and medals from a first round of rides, then ride again")
    args = ap.parse_args()
    if not os.access(args.game, os.X_OK):
        raise SystemExit(f"{args.game}: not built (make build)")

    missions = [f"mission{i:02d}" for i in parse_range(args.missions)]
    rides = ride_all(args, missions)
    if args.tune:
        tune.tune(missions, rides, log=lambda line: print(line, file=sys.stderr))
        rides = ride_all(args, missions)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(rides, f)

    rows = summarise(missions, rides)
    if args.tune and len(missions) == 30:
        economy.prices(rows, log=lambda line: print(line, file=sys.stderr))
    os.makedirs(args.out, exist_ok=True)
    write_csv(os.path.join(args.out, "balance.csv"), rides)
    table = write_table(os.path.join(args.out, "table.md"), rows)
    plot.curve(os.path.join(args.out, "curve.png"), rows)
    print(table)


def summarise(missions, rides):
    rows = []
    for i, m in enumerate(missions):
        d = mission_definition(m)
        pickups = len(d.get("missionWord", "")) if d.get("pickupName") == "letters" else d.get("pickups", 0)
        row = {"mission": m, "clock": d.get("clock", 0), "score": d.get("score", 0), "pickups": pickups,
               "kind": tune.kind_of(d),
               "medals": medal_ladder(d), "aim": aimed_share(i, len(missions))}
        for s in SKILLS:
            mine = [r for r in rides if r["mission"] == m and r["skill"] == s]
            clock = max(1.0, float(mine[0]["clock"])) if mine else 1.0
            shares = [r["targetMetAt"] / clock if r["targetMetAt"] >= 0 else None for r in mine]
            row[s] = {
                "wins": sum(1 for r in mine if r["won"]),
                "rides": len(mine),
                "score": statistics.median(r["score"] for r in mine) if mine else 0,
                "pickups": statistics.median(r["pickups"] for r in mine) if mine else 0,
                "medals": [r["medal"] for r in mine],
                "share": statistics.median([x for x in shares if x is not None]) if any(x is not None for x in shares) else None,
            }
        rows.append(row)
    return rows


def medal_ladder(d):
    for unit, keys in (("s left", ("goldTime", "silverTime", "bronzeTime")),
                       ("pickups", ("goldPickups", "silverPickups", "bronzePickups"))):
        if any(d.get(k) for k in keys):
            return (unit, [d.get(k, 0) for k in keys])
    return ("points", [d.get("goldScore", 10000), d.get("silverScore", 5000), d.get("bronzeScore", 2000)])


def medal_text(medals):
    best = min((m for m in medals if m), default=0)
    return MEDALS[best] + (f" ({sum(1 for m in medals if m)}/{len(medals)})" if len(medals) > 1 else "")


def write_csv(path, rides):
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f)
        w.writerow(["mission", "skill", "seed", "won", "score", "pickups", "medal", "targetMetAt", "wordTimeLeft",
                    "jumps", "grinds", "tricks", "wipeouts"])
        for r in sorted(rides, key=lambda r: (r["mission"], SKILLS.index(r["skill"]), r["seed"])):
            w.writerow([r["mission"], r["skill"], r["seed"], int(r["won"]), r["score"], r["pickups"], r["medal"],
                        round(r["targetMetAt"], 1), round(r["wordTimeLeft"], 1), r["jumps"], r["grinds"], r["tricks"],
                        r["wipeouts"]])


def write_table(path, rows):
    def pct(x):
        return "-" if x is None else f"{100 * x:.0f} %"

    lines = ["# The campaign as the ride bots ride it", "",
             "Made by `python3 tools/balance/balance.py`. Target: the mission's score or pickup target. "
             "Passive and blind: % of the target reached. Novice, club, expert: wins of rides, medal "
             "(best, with how many rides took one) and the median share of the clock needed to meet the target. "
             "Aim: the share the club bot should need.", "",
             "| mission | kind | clock | target | bronze / silver / gold | passive | blind | novice | club | expert | aim |",
             "|---|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        target = r["score"] if r["kind"] == "score" else r["pickups"]
        unit, (g, s, b) = r["medals"]

        def reach(skill):
            got = r[skill]["score"] if r["kind"] == "score" else r[skill]["pickups"]
            return f"{100 * got / target:.0f} %" if target else "-"

        def bot(skill):
            x = r[skill]
            return f"{x['wins']}/{x['rides']} {medal_text(x['medals'])} {pct(x['share'])}"

        lines.append(f"| {r['mission']} | {r['kind']} | {r['clock']:.0f} | {target} | {b} / {s} / {g} {unit} | "
                     f"{reach('passive')} | {reach('blind')} {medal_text(r['blind']['medals'])} | {bot('novice')} | "
                     f"{bot('club')} | {bot('expert')} | {pct(r['aim'])} |")
    text = "\n".join(lines) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return text


if __name__ == "__main__":
    main()
