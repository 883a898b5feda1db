"""The settings pages a desktop player expects: Display (fullscreen, vertical
sync, frame-rate cap, render scale, window size) and Controls (every action
with its key and game-pad button, rebinding, reset), the two buttons on the
Settings screen that open them, and the screenshot notice over everything."""

from layout import GOLD, ICE, INK, SOFT, WHITE, back_button, button, dim, header, label, node, panel, plain_text, rt, \
    stretch

ROOT = "MenuControl"
CONTROL_COUNT = 12  # the actions of ControlBindings, in its order


def settings_links():
    """Display and Controls, bottom right of the Settings screen."""
    return [
        button("Display", "display", rt((400, 110), (-500, 50), (1, 0), (1, 0)), action="Display", color=SOFT),
        button("Controls", "controls", rt((400, 110), (-60, 50), (1, 0), (1, 0)), action="Controls", color=SOFT),
    ]


def value_button(name, message, y, target, first=False):
    return button(name, None, rt((820, 100), (0, y), (0.5, 1), (0.5, 0.5)), message=message, target=target,
                  first=first, children=[plain_text("Value", 40, stretch((30, 6), (-30, -6)), color=INK,
                                                    best_fit=True)])


def display():
    path = f"{ROOT}/Display"
    card = f"{path}/Card"
    rows = [("Fullscreen", "ToggleFullscreen"), ("Vsync", "ToggleVsync"), ("FrameRate", "NextFrameRateCap"),
            ("RenderScale", "NextRenderScale")]
    buttons = [value_button(n, m, -90 - 120 * i, path, first=(i == 0)) for i, (n, m) in enumerate(rows)]
    return node("Display", [stretch(), {"type": "DisplayUI", "fullscreenText": f"{card}/Fullscreen/Value",
                                        "vsyncText": f"{card}/Vsync/Value",
                                        "frameRateText": f"{card}/FrameRate/Value",
                                        "renderScaleText": f"{card}/RenderScale/Value",
                                        "windowText": f"{card}/Window"}], [
        dim([0.02, 0.06, 0.13, 0.78]),
        header("display", y=-60),
        panel("Card", rt((940, 640), (0, -20)), children=buttons + [
            plain_text("Window", 36, rt((820, 70), (0, 60), (0.5, 0), (0.5, 0.5)), color=SOFT),
        ]),
        back_button("Settings"),
    ], active=False)


def controls():
    path = f"{ROOT}/Controls"
    card = f"{path}/Card"
    rows = []
    half = CONTROL_COUNT // 2
    for i in range(CONTROL_COUNT):
        col, row = divmod(i, half)
        x, y = 40 + col * 820, -80 - row * 100
        rows.append(node(f"Row{i}", [rt((780, 88), (x, y), (0, 1), (0, 1))], [
            plain_text("Name", 34, rt((330, 80), (0, 0), (0, 0.5), (0, 0.5)), color=WHITE, align="middleLeft",
                       best_fit=True),
            button("Key", None, rt((240, 80), (340, 0), (0, 0.5), (0, 0.5)), message="Rebind", target=path,
                   argument=i, first=(i == 0), children=[plain_text("Value", 32, stretch((12, 4), (-12, -4)),
                                                                    color=INK, best_fit=True)]),
            plain_text("Pad", 30, rt((190, 80), (590, 0), (0, 0.5), (0, 0.5)), color=SOFT, best_fit=True),
        ]))
    return node("Controls", [stretch(), {
        "type": "ControlsUI",
        "nameTexts": [f"{card}/Row{i}/Name" for i in range(CONTROL_COUNT)],
        "keyTexts": [f"{card}/Row{i}/Key/Value" for i in range(CONTROL_COUNT)],
        "padTexts": [f"{card}/Row{i}/Pad" for i in range(CONTROL_COUNT)],
        "promptText": f"{path}/Prompt"}], [
        dim([0.02, 0.06, 0.13, 0.78]),
        header("controls", y=-60),
        panel("Card", rt((1700, 720), (0, -10)), children=[
            label("KeyHead", "key_column", 30, rt((240, 50), (380, -20), (0, 1), (0, 1)), color=GOLD, upper=True),
            label("PadHead", "pad_column", 30, rt((190, 50), (630, -20), (0, 1), (0, 1)), color=GOLD, upper=True),
            label("KeyHead2", "key_column", 30, rt((240, 50), (1200, -20), (0, 1), (0, 1)), color=GOLD, upper=True),
            label("PadHead2", "pad_column", 30, rt((190, 50), (1450, -20), (0, 1), (0, 1)), color=GOLD, upper=True),
        ] + rows),
        plain_text("Prompt", 38, rt((900, 70), (0, 105), (0.5, 0)), color=GOLD, best_fit=True),
        button("Reset", "reset_controls", rt((480, 110), (-60, 50), (1, 0), (1, 0)), message="ResetControls",
               target=path, color=[1.0, 0.7, 0.6, 1]),
        back_button("Settings"),
    ], active=False)


def notices():
    """A canvas of its own above the menus, for the screenshot notice."""
    return {"name": "Notices", "persistent": True, "components": [
        {"type": "Canvas", "sortingOrder": 50},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5},
        {"type": "ScreenshotNotice", "label": "Notices/Notice/Text", "panel": "Notices/Notice"},
    ], "children": [
        node("Notice", [rt((1100, 80), (0, -40), (0.5, 1), (0.5, 1)),
                        {"type": "Image", "sprite": "ui/panel", "imageType": "sliced", "border": [48, 48, 48, 48],
                         "color": [0.05, 0.13, 0.25, 0.9], "raycastTarget": False}], [
            plain_text("Text", 32, stretch((30, 6), (-30, -6)), color=ICE, best_fit=True),
        ], active=False),
    ]}
