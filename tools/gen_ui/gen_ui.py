#!/usr/bin/env python3
"""Writes the menus of Powderline: the menu controller with every menu, the
canvas and the event system in resources/scenes/startup.json (the other
objects of that scene are kept as they are), the mission-button and hint-page
templates under resources/prefabs/ui, and the few pictures of pictures.py.

Usage: tools/gen_ui/gen_ui.py [--root REPO]
Run it again after changing the layout; the output is the same every time."""

import argparse
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import pictures  # noqa: E402
from layout import GOLD, HIGHLIGHT, ICE, INK, SOFT, WHITE, image, label, node, rt, stretch  # noqa: E402
from menus import ROOT, all_menus  # noqa: E402
from player_settings import notices  # noqa: E402
from replays import REPLAYS, VIEWER, replay_objects  # noqa: E402

from notices import NOTICE_ROOT, storage_notice_objects  # noqa: E402

MENU_OBJECTS = {ROOT, "EventSystem", "FocusOverlay", "Notices", REPLAYS, VIEWER, NOTICE_ROOT}


def mission_button():
    name = "MissionButton"
    return node(name, [
        rt((160, 210)),
        {"type": "Image", "sprite": "ui/button", "imageType": "sliced", "border": [44, 44, 44, 44], "color": ICE,
         "raycastTarget": True},
        {"type": "Button", "message": "PressIt", "highlightedColor": HIGHLIGHT,
         "disabledColor": [0.5, 0.55, 0.65, 0.55]},
        # MissionUI keeps the mark on the newest unlocked mission only: the focus starts there.
        {"type": "FirstSelected"},
        {"type": "MissionUI", "button": name, "missionNumber": f"{name}/Number", "starDisplay": f"{name}/Stars",
         "starSprites": ["ui/stars_0", "ui/stars_1", "ui/stars_2", "ui/stars_3"], "padlock": f"{name}/Padlock"},
    ], [
        node("Number", [rt((140, 110), (0, 30)),
                        {"type": "Text", "text": "1", "font": "english", "fontSize": 72, "alignment": "middleCenter",
                         "color": INK, "raycastTarget": False}]),
        image("Stars", "ui/stars_0", rt((138, 46), (0, -58)), aspect=True),
        # A locked tile carries a padlock where an open one shows its stars.
        image("Padlock", "ui/padlock", rt((64, 64), (0, -58)), color=INK, aspect=True),
    ])


def page(name, title_id, body_ids, icon):
    kids = [
        image("Icon", icon, rt((150, 150), (90, -30), (0, 1), (0, 1)), color=GOLD),
        label("Title", title_id, 64, rt((1000, 100), (270, -55), (0, 1), (0, 1)), color=GOLD, align="middleLeft",
              upper=True, best_fit=True),
    ]
    y = -220
    for i, body in enumerate(body_ids):
        kids.append(label(f"Body{i + 1}", body, 44, rt((1180, 150), (0, y), (0.5, 1), (0.5, 1)), color=WHITE,
                          align="middleLeft", best_fit=True, min_size=22))
        y -= 170
    return node(name, [stretch((40, 30), (-40, -30))], kids)


# Keys of each control, as the controls table of the README gives them.
KEY_ROW_HEIGHT = 54


def hint_page(p):
    """A hint page: title, the lesson on the left, a picture of the move on
    the right, and under them the keys of the move on keyboard and pad."""
    kids = [
        label("Title", p["title"], 60, rt((1160, 90), (30, -20), (0, 1), (0, 1)), color=GOLD, align="middleLeft",
              upper=True, best_fit=True),
        label("Body", p["body"][0], 40, rt((680, 280), (30, -120), (0, 1), (0, 1)), color=WHITE, align="upperLeft",
              best_fit=True, min_size=22),
        image("Picture", p["picture"], rt((432, 288), (-20, -100), (1, 1), (1, 1)), aspect=True),
    ]
    keys = p["keys"]
    top = 16 + KEY_ROW_HEIGHT * len(keys)
    kids.append(label("KeyboardCaption", "keys_keyboard", 30, rt((560, 46), (30, top), (0, 0), (0, 0)), color=ICE,
                      align="middleLeft", best_fit=True, min_size=16))
    kids.append(label("PadCaption", "keys_pad", 30, rt((560, 46), (620, top), (0, 0), (0, 0)), color=ICE,
                      align="middleLeft", best_fit=True, min_size=16))
    for i, control in enumerate(keys):
        y = 16 + KEY_ROW_HEIGHT * (len(keys) - 1 - i)
        kids.append(label(f"Keyboard{i + 1}", f"key_{control}_kb", 32, rt((560, 48), (30, y), (0, 0), (0, 0)),
                          color=SOFT, align="middleLeft", best_fit=True, min_size=16))
        kids.append(label(f"Pad{i + 1}", f"key_{control}_pad", 32, rt((560, 48), (620, y), (0, 0), (0, 0)),
                          color=SOFT, align="middleLeft", best_fit=True, min_size=16))
    return node("HintPage_" + p["idea"], [stretch((40, 30), (-40, -30))], kids)


def write_hint_pages(prefabs, res, content):
    """The hint templates, one per idea, and the collection that gives each
    mission its page (entry 0, mission 1, also serves the free rides)."""
    folder = prefabs / "hints" / "hints"
    for old in folder.glob("*.json"):
        old.unlink()
    pages = {p["idea"]: p for p in content["hintPages"]}
    for p in content["hintPages"]:
        write_json(folder / f"{p['idea']}.json", hint_page(p))

    def entry(p, folder_name):
        e = {"template": f"ui/hints/{folder_name}", "title": p["title"], "body": p["body"]}
        if p.get("picture"):
            e["picture"] = p["picture"]
        return e

    hints = [entry(pages[idea], f"hints/{idea}") for idea in content["hintMissions"]]
    instructs = []
    for i, p in enumerate(content["instructPages"]):
        topic = p["title"].replace("instruct_", "").replace("_title", "")
        instructs.append(entry(p, f"instructs/{i + 1:02d}_{topic}"))
    path = res / "data" / "ui" / "hints.json"
    path.write_text(json.dumps({"hints": hints, "instructs": instructs}, indent=2, ensure_ascii=False) + "\n",
                    encoding="utf-8")


def dumps(value, indent=0):
    """JSON with two-space indents and arrays of plain values on one line, the
    way the scene files are written by hand."""
    pad, inner = "  " * indent, "  " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {dumps(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in value) + "]"
        return "[\n" + ",\n".join(inner + dumps(v, indent + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(data) + "\n", encoding="utf-8")


def menu_objects():
    return [{
        "name": ROOT,
        "persistent": True,
        "components": [
            {"type": "Canvas", "sortingOrder": 0},
            {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "screenMatchMode": "expand"},
            {"type": "MenuControl", "startMenu": "Splash", "stampLose": "lose", "stampWin": "win",
             "buttonPress": "button", "webSite": "https://powderline.example"},
        ],
        "children": all_menus(),
    }, {"name": "EventSystem", "persistent": True,
        # KeyFocus after the event system: a focus it restores is not moved again in the same frame.
        "components": [{"type": "EventSystem"}, {"type": "KeyFocus"}]}, {
        # Above the menus and the promo screens: the frame around the focused button.
        "name": "FocusOverlay", "persistent": True,
        "components": [{"type": "Canvas", "sortingOrder": 110}],
        "children": [node("FocusFrame", [rt((10, 10)),
                                          {"type": "Image", "sprite": "ui/focus_frame", "imageType": "sliced",
                                           "border": [48, 48, 48, 48], "color": GOLD, "raycastTarget": False},
                                          {"type": "FocusMark"}])]}, notices()] + replay_objects() + storage_notice_objects()


def splice_scene(text):
    """The start-up scene with the menu objects written anew. The other
    objects (the controller, the fader, the promo screens) are kept exactly as
    their owners wrote them; the controller only gains its hint collection."""
    marker = text.index('"objects"')
    pos = text.index("[", marker) + 1
    decoder = json.JSONDecoder()
    kept = []
    while True:
        while text[pos] in " \t\r\n,":
            pos += 1
        if text[pos] == "]":
            break
        obj, end = decoder.raw_decode(text, pos)
        if obj.get("name") not in MENU_OBJECTS:
            piece = text[pos:end]
            if obj.get("name") == "GameControl" and '"hintCollection"' not in piece:
                piece = piece.replace('"type": "GameControl",', '"type": "GameControl",\n          "hintCollection": "ui/hints",', 1)
            kept.append(piece)
        pos = end
    mine = [dumps(o, 2) for o in menu_objects()]
    return '{\n  "objects": [\n    ' + ",\n    ".join(kept + mine) + "\n  ]\n}\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=str(Path(__file__).resolve().parents[2]))
    args = ap.parse_args()
    root = Path(args.root)
    res = root / "resources"
    content = json.loads((res / "data" / "content.json").read_text(encoding="utf-8"))

    pictures.make_all(res)

    prefabs = res / "prefabs" / "ui"
    write_json(prefabs / "mission_button.json", mission_button())
    write_hint_pages(prefabs, res, content)
    instruct_icons = ["ui/icon_arrow_left", "ui/icon_arrow_right", "ui/icon_grab", "ui/icon_spin", "ui/icon_flip",
                      "ui/icon_pickup"]
    for i, p in enumerate(content["instructPages"]):
        topic = p["title"].replace("instruct_", "").replace("_title", "")
        write_json(prefabs / "hints" / "instructs" / f"{i + 1:02d}_{topic}.json",
                   page(f"Instruction_{topic}", p["title"], p["body"], instruct_icons[i % len(instruct_icons)]))

    scene_path = res / "scenes" / "startup.json"
    scene_path.write_text(splice_scene(scene_path.read_text(encoding="utf-8")), encoding="utf-8")
    print("wrote", scene_path.relative_to(root), "and", prefabs.relative_to(root))


if __name__ == "__main__":
    main()
