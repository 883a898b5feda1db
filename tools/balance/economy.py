"""Prices from what the campaign pays.

A won mission pays its run's score in tokens, and a new day pays 5000. This
sets the shop's prices so that a player who wins each mission once, with
about a bronze medal, can buy something new every two or three missions:
the items, taken cheapest first across boards, outfits and grabs, cost what
two and a half missions pay at that point of the campaign, rising with the
item id within each list. Items beyond what the campaign pays for cost
4 % more each, for the rides after it. The all-gold reward items
(board and outfit 12, grab 15) stay free: they are the crown, won, not bought.
"""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REWARD = {"boardPrices": 12, "outfitPrices": 12, "grabPrices": 15}
STARTERS = {"boardPrices": {0}, "outfitPrices": {0}, "grabPrices": {0, 1, 2, 3}}
MISSIONS_PER_ITEM = 2.5
DAILY = 5000


def income_by_mission(rows):
    """Tokens paid by each mission for a first-pass win near bronze: the
    bronze threshold of a score mission, else what the club bot scored."""
    pay = []
    for r in rows:
        unit, (gold, silver, bronze) = r["medals"]
        pay.append(bronze if unit == "points" else r["club"]["score"])
    return pay


def prices(rows, path=None, log=print):
    path = path or os.path.join(ROOT, "resources", "scenes", "startup.json")
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    gc = find(scene)
    pay = income_by_mission(rows)
    # Tokens earned by the end of each mission, a new day every third one.
    earned, total = [], 0
    for i, p in enumerate(pay):
        total += p + (DAILY if i % 3 == 2 else 0)
        earned.append(total)

    def price_at(k):
        """What the k-th purchase (1-based) costs: the pay of the missions between it and the one before."""
        def tokens_at(missions):
            if missions <= 0:
                return 0
            i = min(len(earned), int(missions)) - 1
            extra = (missions - int(missions)) * (pay[min(len(pay) - 1, int(missions))] if pay else 0)
            over = max(0.0, missions - len(earned)) * (pay[-1] if pay else 0)
            return earned[i] + extra + over
        return tokens_at(k * MISSIONS_PER_ITEM) - tokens_at((k - 1) * MISSIONS_PER_ITEM)

    lists = {k: list(gc[k]) for k in REWARD}
    # The buying order: grab, board, outfit, grab, ... each list by id.
    queues = {k: [i for i in range(len(v)) if i not in STARTERS[k] and i != REWARD[k]] for k, v in lists.items()}
    order = []
    while any(queues.values()):
        for k in ("grabPrices", "boardPrices", "outfitPrices"):
            if queues[k]:
                order.append((k, queues[k].pop(0)))
    in_campaign = int(len(pay) / MISSIONS_PER_ITEM)
    for n, (k, i) in enumerate(order, 1):
        # Past what the campaign pays for, each item costs 4 % more than the last.
        want = price_at(n) if n <= in_campaign else price_at(in_campaign) * 1.04 ** (n - in_campaign)
        step = 1000 if want < 50000 else 5000
        lists[k][i] = int(max(step, round(want / step) * step))
    # Rising with the id within each list.
    for k, v in lists.items():
        last = 0
        for i, p in enumerate(v):
            if i in STARTERS[k] or i == REWARD[k]:
                v[i] = 0
                continue
            v[i] = max(p, last + 1000)
            last = v[i]
        gc[k] = v
        log(f"{k}: {v}")
    # Only the three price lists change; the rest of the file stays as its
    # generator wrote it.
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for k, v in lists.items():
        text, n = re.subn(r'("%s":\s*)\[[^\]]*\]' % k, lambda m: m.group(1) + json.dumps(v), text, count=1)
        if n != 1:
            raise SystemExit(f"{path}: no {k} list")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return lists


def find(scene):
    def walk(o):
        for c in o.get("components", []):
            if c.get("type") == "GameControl":
                return c
        for ch in o.get("children", []):
            got = walk(ch)
            if got:
                return got
        return None
    for o in scene["objects"]:
        got = walk(o)
        if got:
            return got
    raise SystemExit("startup.json: no GameControl")
