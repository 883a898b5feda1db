"""Sets each mission's target and medal ladder from the ride bots' rides.

The aim, mission by mission (index i of n):
- the club bot meets the target at 40 % of the clock on the first mission,
  rising evenly to 85 % on the last (for letters missions the clock is set
  so, since the word is fixed);
- a passive ride stays under 80 % of the target, and from the fourth mission
  on blind jumping without steering does not win;
- the novice wins the first five missions and, where the club bot allows,
  falls short on the last ten;
- the expert takes gold on every ride, the club bot silver in the first half
  and bronze in the second; bronze, silver and gold at least 12 % apart.
Medals count what the mission asks for: points for score missions, pickups
for pickup missions, seconds left when the word is complete for letters.
"""
import json
import math
import os
import statistics

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GAP = 1.12           # each medal at least this much above the one below
PASSIVE_SHARE = 0.78  # a passive ride reaches at most this share of the target
MEDAL_KEYS = {
    "score": ("goldScore", "silverScore", "bronzeScore"),
    "pickups": ("goldPickups", "silverPickups", "bronzePickups"),
    "letters": ("goldTime", "silverTime", "bronzeTime"),
}


def scene_path(mission):
    return os.path.join(ROOT, "resources", "scenes", mission + ".json")


def load(mission):
    with open(scene_path(mission), encoding="utf-8") as f:
        scene = json.load(f)
    for obj in scene["objects"]:
        for comp in obj.get("components", []):
            if comp.get("type") == "MissionControl":
                return scene, comp
    raise SystemExit(f"{mission}.json: no MissionControl")


def kind_of(d):
    if d.get("pickupName") == "letters":
        return "letters"
    return "pickups" if d.get("pickups", 0) and not d.get("score", 0) else "score"


def at(series, t):
    """A per-second series read at t seconds, linearly between seconds."""
    if not series:
        return 0
    i = int(t)
    if i + 1 >= len(series):
        return series[-1]
    return series[i] + (series[i + 1] - series[i]) * (t - i)


def step_of(kind, value):
    if kind == "score":
        return 500 if value >= 5000 else 100
    return 1


def down(kind, v):
    s = step_of(kind, v)
    return int(math.floor(v / s) * s)


def up(kind, v):
    s = step_of(kind, v)
    return int(math.ceil(v / s) * s)


SLOW_RIDER_SPEED = 25  # world units a second: a slow rider still rides this fast
MIN_LETTERS_CLOCK = 45  # seconds: the shortest letters hunt


def course_of(scene):
    for obj in scene["objects"]:
        for comp in obj.get("components", []):
            if comp.get("type") == "CourseGenerator":
                return comp
    return {}


def lap_offer(course):
    """Mission pickups and letters one lap of the course offers."""
    pickups = letters = 0
    for f in course.get("features", []):
        kind = f.get("kind")
        if kind == "pickups":
            pickups += f.get("count", 5)
        elif kind == "airPickups":
            pickups += f.get("count", 4)
        elif kind == "crate":
            pickups += 1
        elif kind == "letters":
            letters += f.get("count", 1)
    return pickups, letters


def laps_in(course, clock):
    """Whole laps a slow rider rides within the clock."""
    return math.floor(clock * SLOW_RIDER_SPEED / max(1.0, float(course.get("loopLength", 600))))


def ladder(first_half, target, club, club_best, expert, expert_best, down_, up_):
    """Gold, silver and bronze from every ride the bots took: gold within
    reach of the expert's weakest ride, so it takes gold on every ride; in
    the first half silver within reach of the club bot's weakest ride (and
    gold above its best where the expert leaves room), in the second half
    silver above the club bot's best ride, so it reaches bronze only, where
    gold can still sit a gap above that; bronze a gap below silver and no
    lower than the target. expert_best is kept for the log's sake."""
    above_club = up_(club_best * 1.02)
    gold = down_(expert * 0.99)
    if first_half:
        silver = down_(min(club * 0.99, gold / GAP))
        bronze = max(target, down_(silver / GAP))
    else:
        if gold >= up_(above_club * GAP):
            silver = above_club
        else:
            silver = max(up_(target * GAP), down_(gold / GAP))
        bronze = max(target, down_(min(club * 0.97, silver / GAP)))
    silver = max(silver, up_(bronze * GAP))
    gold = max(gold, up_(silver * GAP))
    return gold, silver, bronze


def tune(missions, rides, log=print):
    n = len(missions)
    for i, m in enumerate(missions):
        scene, d = load(m)
        kind = kind_of(d)
        aim = 0.40 + 0.45 * i / max(1, n - 1)
        first_half = i < n // 2
        mine = {s: [r for r in rides if r["mission"] == m and r["skill"] == s] for s in
                ("passive", "blind", "novice", "club", "expert")}
        if not mine["club"] or not mine["expert"]:
            log(f"{m}: no club or expert rides, left as it is")
            continue
        clock = float(d.get("clock", 90))
        if kind == "letters":
            tune_letters(m, scene, d, mine, aim, first_half, i < 5, log)
        else:
            field = "score" if kind == "score" else "pickups"
            series = "scoreBySecond" if kind == "score" else "pickupsBySecond"

            def final(skill, pick=statistics.median):
                return pick([r[field] for r in mine[skill]]) if mine[skill] else 0

            target = statistics.median(at(r[series], aim * clock) for r in mine["club"])
            floor = final("passive", max) / PASSIVE_SHARE
            if i >= 3:
                floor = max(floor, final("blind", max) * 1.05)
            if i < 5 and mine["novice"]:
                target = min(target, final("novice", min) * 0.97)
            target = up(kind, max(target, floor + step_of(kind, floor)))
            if i >= n - 10 and mine["novice"]:
                # Late on the novice falls short on as many of its rides as
                # the target can pass over while the club bot still meets it
                # on each of its rides and its share of the clock stays
                # within a step or so of the aim: the curve comes first.
                room = final("club", min) * 0.97
                near = min(room, statistics.median(at(r[series], (aim + 0.05) * clock) for r in mine["club"]))
                for v in sorted((r[field] for r in mine["novice"]), reverse=True):
                    beat = up(kind, v + step_of(kind, target))
                    if beat <= near:
                        target = max(target, beat)
                        break
            # Bronze at the target and each medal a gap above the one below
            # must leave gold within the expert's weakest ride.
            target = min(target, down(kind, final("expert", min) * 0.99 / (GAP * GAP)))
            if kind == "pickups":
                # A quarter of what the laps offer may be missed and the target still met.
                lap, _ = lap_offer(course_of(scene))
                cap = math.floor(0.75 * lap * laps_in(course_of(scene), clock))
                if target > cap:
                    log(f"{m}: a passive ride takes too many pickups for a fair target ({target} over {cap})")
                    target = cap
            club, expert = final("club", min), final("expert", min)
            gold, silver, bronze = ladder(first_half, target, club, final("club", max), expert,
                                          final("expert", max), lambda v: down(kind, v), lambda v: up(kind, v))
            d[field] = target
            for key, value in zip(MEDAL_KEYS[kind], (gold, silver, bronze)):
                d[key] = value
            log(f"{m}: {kind} target {target}, medals {bronze} / {silver} / {gold}"
                f" (passive {final('passive', max)}, blind {final('blind', max)}, novice {final('novice', min)},"
                f" club {club}, expert {expert})")
        with open(scene_path(m), "w", encoding="utf-8") as f:
            f.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


def tune_letters(m, scene, d, mine, aim, first_half, novice_wins, log):
    """The word is what it is: the clock sets how soon the club bot must
    have it, and the medals count the seconds left when it is complete."""
    clock = float(d.get("clock", 90))
    done = [clock - r["wordTimeLeft"] for r in mine["club"] if r["wordTimeLeft"] >= 0]
    if len(done) * 2 <= len(mine["club"]):
        log(f"{m}: the club bot rarely completes the word, clock left at {clock:.0f}")
    else:
        clock = max(MIN_LETTERS_CLOCK, float(math.ceil(statistics.median(done) / aim)))
    if novice_wins and mine["novice"]:
        # Early on the novice must have the word in time, on every ride.
        novice = [float(d.get("clock", 90)) - r["wordTimeLeft"] for r in mine["novice"] if r["wordTimeLeft"] >= 0]
        if len(novice) == len(mine["novice"]):
            clock = max(clock, float(math.ceil(max(novice) / 0.97)))
        else:
            clock = max(clock, float(d.get("clock", 90)))
    # Time for a slow rider to ride past enough letters for the word.
    _, per_lap = lap_offer(course_of(scene))
    course = course_of(scene)
    need = math.ceil(len(d.get("missionWord", "")) / max(1, per_lap))
    clock = max(clock, 5 * math.ceil(need * float(course.get("loopLength", 600)) / SLOW_RIDER_SPEED / 5))
    # A longer clock gives a passive ride more letters too (they come a lap
    # at a time): one that took half the word keeps its clock, and otherwise
    # the clock grows only as far as the passive rate, with room to spare,
    # stays short of the word.
    old_clock = float(d.get("clock", 90))
    word = len(d.get("missionWord", ""))
    for r in mine["passive"]:
        got = r["pickups"]
        if got * 2 >= word:
            clock = min(clock, old_clock)
        elif got > 0:
            clock = min(clock, 5 * math.floor(0.8 * PASSIVE_SHARE * word * old_clock / got / 5))
        # Letters come a lap at a time, so the rate alone can miss the next
        # lap's: the clock ends a couple of seconds before the passive ride
        # would have taken too many.
        # The series starts before the countdown ends: its last second is
        # the end of the clock.
        series = r.get("pickupsBySecond", [])
        before = max(0, len(series) - 1 - int(old_clock))
        much = next((t for t, n in enumerate(series) if n >= PASSIVE_SHARE * word), None)
        if much is not None:
            clock = min(clock, float(max(MIN_LETTERS_CLOCK, much - before - 2)))
    # Seconds left at the word, on the new clock.
    def left(skill, pick):
        got = [clock - (float(d.get("clock", 90)) - r["wordTimeLeft"]) for r in mine[skill] if r["wordTimeLeft"] >= 0]
        return pick(got) if got else 0

    expert, club = left("expert", min), left("club", min)
    # Seconds are whole and every medal at least one.
    gold, silver, bronze = ladder(first_half, 1, club, left("club", max), expert, left("expert", max),
                                  lambda v: max(1, math.floor(v)), lambda v: max(1, math.ceil(v)))
    gold = max(gold, 3)
    d["clock"] = clock
    d["goldTime"], d["silverTime"], d["bronzeTime"] = gold, silver, bronze
    log(f"{m}: letters, clock {clock:.0f} s, medals {bronze} / {silver} / {gold} s left"
        f" (club {club:.0f} s left, expert {expert:.0f} s left)")
