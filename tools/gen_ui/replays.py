"""The replay screens: the persistent "Replays" object with the viewer's
overlay, the "Watch replay" button of the end screens and the ghost row of
the settings."""
from layout import GOLD, ICE, INK, SOFT, WHITE, button, label, node, panel, plain_text, rt

REPLAYS = "Replays"
VIEWER = "ReplayViewer"


def replay_objects():
    return [viewer(), {
        "name": REPLAYS,
        "persistent": True,
        "components": [{"type": "RideReplays", "viewer": VIEWER, "viewerStatus": f"{VIEWER}/Bar/Status",
                        "ghostLabel": "MenuControl/Settings/Ghost/Label"}],
    }]


def viewer():
    # A canvas of its own above the menus: the replayed ride shows its own
    # screens underneath.
    v = node(VIEWER, [
        {"type": "Canvas", "sortingOrder": 5},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5},
    ], [
        # At the bottom: the ride's own score and clock stay readable at the top.
        panel("Bar", rt((1880, 150), (0, 20), (0.5, 0), (0.5, 0)), color=[0.02, 0.06, 0.13, 0.72], children=[
            label("Title", "watch_replay", 44, rt((600, 60), (30, -12), (0, 1), (0, 1)), color=GOLD, upper=True,
                  align="middleLeft"),
            plain_text("Status", 36, rt((1100, 60), (-30, -12), (1, 1), (1, 1)), color=WHITE, align="middleRight"),
            label("Keys", "replay_controls", 30, rt((1820, 56), (0, 16), (0.5, 0), (0.5, 0)), color=ICE,
                  best_fit=True),
        ]),
    ], active=False)
    v["persistent"] = True
    return v


def watch_button():
    return button("WatchReplay", "watch_replay", rt((520, 100), (0, 250), (0.5, 0)), message="WatchReplay",
                  target=REPLAYS, icon="ui/icon_arrow_right", color=SOFT)


def ghost_row():
    # Above the Display and Controls buttons, under the languages.
    return button("Ghost", None, rt((540, 96), (-60, 190), (1, 0), (1, 0)), message="ToggleGhost", target=REPLAYS,
                  color=SOFT, children=[plain_text("Label", 38, rt((500, 80)), color=INK)])
