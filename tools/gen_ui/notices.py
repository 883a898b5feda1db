"""The storage notices: a canvas of its own above the menus with two small
bars, one that says progress cannot be saved (while writes fail) and one that
names a damaged file moved aside at start-up (for a few seconds)."""

from layout import GOLD, PANEL, WHITE, node, plain_text, rt

NOTICE_ROOT = "StorageNotices"


def bar(name, y, text_name, color):
    # A slim strip across the lower part of the screen, hidden until needed.
    return node(name, [rt((1500, 64), (0, y), anchor=(0.5, 0.0)), {"type": "Image", "color": PANEL,
                                                                  "raycastTarget": False}],
                [plain_text(text_name, 30, rt((1460, 60)), color=color, best_fit=True)], active=False)


def storage_notice_objects():
    return [{
        "name": NOTICE_ROOT,
        "persistent": True,
        "components": [
            {"type": "Canvas", "sortingOrder": 50},
            {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5},
            {"type": "StorageNotice", "saveBar": f"{NOTICE_ROOT}/SaveProblem",
             "saveText": f"{NOTICE_ROOT}/SaveProblem/SaveProblemText", "titleBar": f"{NOTICE_ROOT}/MovedAside",
             "titleText": f"{NOTICE_ROOT}/MovedAside/MovedAsideText", "titleSeconds": 10},
        ],
        "children": [bar("SaveProblem", 24, "SaveProblemText", GOLD), bar("MovedAside", 100, "MovedAsideText", WHITE)],
    }]
