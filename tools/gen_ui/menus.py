"""Every menu under the menu controller, in the order the controller collects
them. Buttons send menu actions, or by-name messages to the screen
components on their menu ("MenuControl/Outfits")."""

import replays
from layout import (DIM, GOLD, ICE, ICE_DEEP, INK, NAVY, PANEL, SOFT, WHITE, back_button, button, dim, grid, header,
                    image, label, node, panel, plain_text, pop, rt, stretch, vstack)

import player_settings

ROOT = "MenuControl"
LANGUAGES = ["English", "German", "French", "Spanish", "Italian", "Portuguese", "Dutch", "Russian", "Turkish",
             "Arabic", "Hindi", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"]
LANGUAGE_IDS = ["language_english", "language_german", "language_french", "language_spanish", "language_italian",
                "language_portuguese", "language_dutch", "language_russian", "language_turkish", "language_arabic",
                "language_hindi", "language_japanese", "language_korean", "language_chinese_simplified",
                "language_chinese_traditional"]


def menu(name, children, components=None):
    return node(name, [stretch()] + (components or []), children, active=name == "Splash")


def data_label(name, key, size, transform, color=WHITE, align="middleCenter"):
    return plain_text(name, size, transform, color=color, align=align, extra=[{"type": "GetData", "id": key}],
                      best_fit=True)


def splash():
    return menu("Splash", [
        image("Backdrop", None, stretch(), color=NAVY),
        image("Glow", "ui/panel", rt((1500, 620), (0, 40)), color=[0.3, 0.55, 0.85, 0.18]),
        image("Logo", "ui/logo", rt((1200, 300), (0, 90)), aspect=True, extra=[pop(0.8, 0.8, "outElastic")]),
        label("Tagline", "game_tagline", 54, rt((1400, 80), (0, -120)), color=SOFT),
        label("Loading", "loading", 36, rt((800, 60), (0, 80), (0.5, 0)), color=ICE),
    ])


def main():
    buttons = [
        ("Missions", "missions", "Missions", "ui/icon_flip"),
        ("FreeRides", "free_rides", "FreeRides", "ui/icon_spin"),
        ("Bonus", "bonus", "Bonus", "ui/token"),
        ("HowToPlay", "instructions", "Instructions", "ui/icon_grab"),
        ("Leaderboards", "leaderboards", "Leaderboards", "ui/star_full"),
        ("Settings", "settings", "Settings", "ui/icon_music"),
        ("Credits", "credits", "Credits", "ui/icon_sound"),
    ]
    stack = [button(n, cap, rt((600, 96)), action=act, icon=icon, first=(i == 0)) for i, (n, cap, act, icon) in
             enumerate(buttons)]
    return menu("Main", [
        image("Shade", None, rt((760, 0), (0, 0), (0, 0), (0, 0), (0, 1)), color=[0.02, 0.07, 0.15, 0.6]),
        image("Logo", "ui/logo", rt((660, 165), (50, -30), (0, 1)), aspect=True),
        data_label("Summary", "scoreSummary", 32, rt((660, 50), (50, -205), (0, 1)), color=GOLD),
        plain_text("Greeting", 44, rt((900, 70), (-50, -40), (1, 1)), color=WHITE, align="middleRight",
                   best_fit=True, extra=[{"type": "Greeting"}]),
        vstack("Buttons", rt((600, 780), (80, -270), (0, 1)), stack, spacing=16),
        data_label("Version", "version", 24, rt((400, 40), (-30, 20), (1, 0)), color=SOFT, align="lowerRight"),
    ])


def missions():
    return menu("Missions", [
        dim(),
        header("select_mission"),
        node("Grid", [rt((1760, 700), (0, -10)),
                      {"type": "GridLayoutGroup", "cellSize": [160, 210], "spacing": [16, 26], "constraintCount": 10,
                       "childAlignment": "upperCenter"},
                      {"type": "MissionUIParent", "buttonPrefab": "ui/mission_button"}]),
        data_label("Summary", "scoreSummary", 36, rt((1000, 60), (0, 70), (0.5, 0)), color=GOLD),
        back_button("Main"),
    ])


def free_rides():
    rides = [("freeroam", "free_ride_freeroam", "free_ride_freeroam_desc"),
             ("freesanta", "free_ride_freesanta", "free_ride_freesanta_desc"),
             ("graveyard", "free_ride_graveyard", "free_ride_graveyard_desc"),
             ("grind", "free_ride_grind", "free_ride_grind_desc")]
    cards = []
    for i, (scene, title, desc) in enumerate(rides):
        cards.append(button("Ride_" + scene, None, rt((780, 230)), action=scene, first=(i == 0), children=[
            label("Title", title, 52, stretch((30, 110), (-30, -20)), color=INK, upper=True, best_fit=True),
            label("Desc", desc, 34, stretch((30, 24), (-30, -120)), color=INK, best_fit=True),
        ]))
    return menu("FreeRides", [
        dim(),
        header("free_rides"),
        label("NoClock", "no_clock", 38, rt((1000, 60), (0, -150), (0.5, 1), (0.5, 0.5)), color=SOFT),
        grid("Cards", rt((1620, 520), (0, -40)), (780, 230), (40, 40), 2, cards),
        back_button("Main"),
    ])


def bonus():
    cards = [("Outfits", "outfits", "Outfits", "ui/icon_grab"), ("Boards", "boards", "Boards", "ui/icon_spin"),
             ("Grabs", "grab_slots", "Grabs", "ui/icon_flip")]
    stack = [button(n, cap, rt((560, 120)), action=act, icon=icon, first=(i == 0)) for i, (n, cap, act, icon) in
             enumerate(cards)]
    return menu("Bonus", [
        image("Shade", None, rt((700, 0), (0, 0), (0, 0), (0, 0), (0, 1)), color=[0.02, 0.07, 0.15, 0.6]),
        label("Header", "bonus", 80, rt((640, 110), (60, -40), (0, 1)), upper=True, best_fit=True),
        node("Tokens", [rt((640, 80), (60, -160), (0, 1))], [
            image("Icon", "ui/token", rt((70, 70), (0, 0), (0, 0.5))),
            plain_text("Amount", 40, stretch((90, 0), (0, 0)), color=GOLD, align="middleLeft",
                       extra=[{"type": "TokenLabel"}], best_fit=True),
        ]),
        vstack("Buttons", rt((560, 420), (90, -300), (0, 1)), stack, spacing=24),
        label("Hint", "instruct_grabs_body_2", 30, rt((600, 120), (80, 180), (0, 0)), color=SOFT, align="middleLeft",
              best_fit=True),
        back_button("Main"),
    ])


def chooser(name, kind, title, back_target):
    path = f"{ROOT}/{name}"
    comp = {"type": "ChooseUI", "menuType": kind,
            "pointsText": f"{path}/Info/Points", "costText": f"{path}/Info/Cost", "nameText": f"{path}/ItemName",
            "dotsText": f"{path}/Dots", "buttonText": f"{path}/Info/Use/Label", "useButton": f"{path}/Info/Use",
            "matte": f"{path}/Matte", "padlock": f"{path}/Padlock", "upsell": f"{path}/Info/Token"}
    return menu(name, [
        image("Matte", None, rt((760, 760), (0, 40)), color=[0.03, 0.08, 0.16, 0.45]),
        header(title, y=-60, size=64),
        plain_text("ItemName", 68, rt((1200, 100), (0, -160), (0.5, 1), (0.5, 0.5)), color=GOLD, best_fit=True),
        # Beside the item on show, clear of the rider and of its name.
        image("Padlock", "ui/padlock", rt((150, 150), (-250, 150))),
        button("Prev", None, rt((150, 150), (-560, 40)), message="IncrementID", target=path, argument=-1,
               icon=None, color=SOFT, children=[image("Arrow", "ui/icon_arrow_left", rt((96, 96)), color=INK)]),
        button("Next", None, rt((150, 150), (560, 40)), message="IncrementID", target=path, argument=1,
               icon=None, color=SOFT, children=[image("Arrow", "ui/icon_arrow_right", rt((96, 96)), color=INK)]),
        panel("Info", rt((1100, 250), (0, 170), (0.5, 0), (0.5, 0.5)), children=[
            image("Token", "ui/token", rt((64, 64), (40, -20), (0, 1))),
            plain_text("Points", 34, rt((640, 56), (120, -24), (0, 1)), color=SOFT, align="middleLeft", best_fit=True),
            plain_text("Cost", 40, rt((640, 60), (120, -86), (0, 1)), color=GOLD, align="middleLeft", best_fit=True),
            button("Use", "", rt((380, 120), (-36, 0), (1, 0.5)), message="Choose", target=path, first=True,
                   color=ICE_DEEP),
        ]),
        # A mid-blue strip, so the white dots and the black one of the item shown both read; under the
        # name, above the rider, so it never covers the item on show.
        image("DotsStrip", None, rt((1000, 64), (0, -215), (0.5, 1)), color=[0.31, 0.6, 0.85, 0.85]),
        plain_text("Dots", 44, rt((980, 60), (0, -217), (0.5, 1)), color=WHITE, best_fit=True),
        back_button(message="GoBack", target=path),
    ], components=[comp])


def grabs():
    path = f"{ROOT}/Grabs"
    slots = [("SlotLeft", 0, (-230, 0), "slot_left"), ("SlotTop", 1, (0, 170), "slot_top"),
             ("SlotBottom", 2, (0, -170), "slot_bottom"), ("SlotRight", 3, (230, 0), "slot_right")]
    kids = []
    for name, slot, pos, side in slots:
        kids.append(button(name, None, rt((380, 130), pos), message="DoGrab", target=path, argument=slot,
                           first=(slot == 1), color=ICE, children=[
                               plain_text("Grab", 40, stretch((16, 40), (-16, -8)), color=INK, best_fit=True),
                               label("Side", side, 26, stretch((16, 8), (-16, -86)), color=[0.1, 0.2, 0.35, 0.8],
                                     upper=True, best_fit=True)]))
    comp = {"type": "GrabUI", "buttons": [f"{path}/Slots/{n}/Grab" for n, _, _, _ in slots],
            "change": f"{path}/Change", "assign": f"{path}/Assign"}
    return menu("Grabs", [
        image("Shade", None, rt((1000, 0), (0, 0), (0, 0), (0, 0), (0, 1)), color=[0.02, 0.07, 0.15, 0.6]),
        label("Header", "grab_slots", 72, rt((900, 110), (50, -40), (0, 1)), upper=True, best_fit=True),
        node("Slots", [rt((860, 480), (70, 20), (0, 0.5))], kids),
        node("Change", [rt((880, 90), (60, -170), (0, 1)),
                        {"type": "TweenAnimation", "animationType": "alpha", "from": [1, 1, 1, 0.4],
                         "to": [1, 1, 1, 1], "duration": 0.8, "loops": -1, "loopType": "yoyo"}], [
            label("Text", "change_grab", 36, stretch(), color=SOFT, best_fit=True)]),
        # Cancel belongs to the waiting grab: shown and hidden with its prompt.
        node("Assign", [rt((880, 90), (60, -170), (0, 1)), pop(0.4, 1.2)], [
            plain_text("Text", 40, stretch(), color=GOLD, best_fit=True),
            button("Cancel", "cancel", rt((300, 96), (0, -640), (0.5, 0)), message="GrabAssignCancel", target=path,
                   color=SOFT),
        ], active=False),
        button("NewGrab", "assign_grab", rt((420, 110), (-60, 50), (1, 0)), message="GrabAssign", target=path,
               color=ICE_DEEP, icon="ui/icon_grab"),
        back_button(message="GoBack", target=path),
    ], components=[comp])


def credits():
    return menu("Credits", [
        dim([0.02, 0.06, 0.13, 0.78]),
        header("credits"),
        panel("Team", rt((760, 700), (-420, -30)), children=[
            label("Design", "credits_design", 36, rt((680, 50), (0, -50), (0.5, 1)), color=GOLD, upper=True),
            label("DesignName", "credits_team", 32, rt((680, 50), (0, -105), (0.5, 1))),
            label("Code", "credits_code", 36, rt((680, 50), (0, -175), (0.5, 1)), color=GOLD, upper=True),
            label("CodeName", "credits_team", 32, rt((680, 50), (0, -230), (0.5, 1))),
            label("Art", "credits_art", 36, rt((680, 50), (0, -300), (0.5, 1)), color=GOLD, upper=True),
            label("ArtName", "credits_generated", 30, rt((680, 90), (0, -370), (0.5, 1)), best_fit=True),
            label("Music", "credits_music", 36, rt((680, 50), (0, -450), (0.5, 1)), color=GOLD, upper=True),
            label("MusicName", "credits_generated", 30, rt((680, 90), (0, -520), (0.5, 1)), best_fit=True),
            label("Players", "credits_players", 32, rt((680, 60), (0, 40), (0.5, 0)), color=ICE, best_fit=True),
        ]),
        panel("Libraries", rt((900, 700), (440, -30)), children=[
            label("Title", "credits_libraries", 36, rt((820, 50), (0, -30), (0.5, 1)), color=GOLD, upper=True),
            label("List", "credits_library_list", 24, stretch((40, 30), (-40, -90)), align="upperLeft",
                  best_fit=True, min_size=14, retain_font=True, font="english"),
        ]),
        back_button("Main"),
    ])


def instructions():
    return menu("Instructions", [
        dim([0.02, 0.06, 0.13, 0.7]),
        header("instructions"),
        panel("Page", rt((1400, 640), (0, 10)), extra=[{"type": "HintUI", "hintType": "instruction"}]),
        button("PageBack", "page_back", rt((420, 110), (-250, 60), (0.5, 0)), action="InstructionsBack",
               icon="ui/icon_arrow_left", color=SOFT),
        button("PageNext", "page_next", rt((420, 110), (250, 60), (0.5, 0)), action="InstructionsNext",
               icon="ui/icon_arrow_right", first=True),
        back_button("Main", caption="close"),
    ])


def game_mode():
    return menu("GameMode", [
        dim([0.02, 0.06, 0.13, 0.7]),
        header("game_mode"),
        panel("Mode", rt((1200, 520), (0, 40)), children=[
            node("SteerOnly", [stretch((40, 40), (-40, -40))], [
                label("Title", "game_mode_steer_only", 54, rt((1100, 80), (0, -60), (0.5, 1)), color=GOLD, upper=True),
                label("Desc", "game_mode_steer_only_desc", 40, rt((1100, 200), (0, -220), (0.5, 1)), best_fit=True),
            ]),
            node("Full", [stretch((40, 40), (-40, -40))], [
                label("Title", "game_mode_full", 54, rt((1100, 80), (0, -60), (0.5, 1)), color=GOLD, upper=True),
                label("Desc", "game_mode_full_desc", 40, rt((1100, 200), (0, -220), (0.5, 1)), best_fit=True),
            ]),
        ], extra=[]),
        node("Toggle", [rt((10, 10)), {"type": "ToggleActive", "data": "steer_only",
                                        "activeObjects": [f"{ROOT}/GameMode/Mode/SteerOnly"]}]),
        node("ToggleFull", [rt((10, 10)), {"type": "ToggleActive", "data": "steer_only", "invert": True,
                                            "activeObjects": [f"{ROOT}/GameMode/Mode/Full"]}]),
        button("Again", "instructions", rt((460, 110), (-280, 70), (0.5, 0)), action="Instructions", color=SOFT),
        button("Play", "missions", rt((460, 110), (280, 70), (0.5, 0)), action="Missions", first=True),
        back_button("Main"),
    ])


def briefing():
    return menu("Briefing", [
        dim(),
        panel("Card", rt((1200, 640), (0, 20)), children=[
            label("Title", "briefing", 64, rt((1100, 90), (0, -40), (0.5, 1)), color=GOLD, upper=True),
            data_label("Brief", "missionBrief", 52, stretch((60, 270), (-60, -140))),
            plain_text("Medals", 36, rt((1100, 60), (0, 195), (0.5, 0)), color=GOLD, best_fit=True,
                       extra=[{"type": "MedalScores"}]),
            button("Start", "start", rt((460, 120), (170, 60), (0.5, 0)), action="Hint", first=True,
                   icon="ui/icon_arrow_right"),
            button("Exit", "exit", rt((320, 120), (-250, 60), (0.5, 0)), action="ExitToMission", color=SOFT),
        ]),
    ])


def hint():
    return menu("Hint", [
        dim(),
        panel("Page", rt((1300, 620), (0, 40)), extra=[{"type": "HintUI", "hintType": "hint"}]),
        button("Continue", "continue", rt((460, 120), (0, 60), (0.5, 0)), action="HintDone", first=True,
               icon="ui/icon_arrow_right"),
    ])


def countdown():
    return menu("Countdown", [
        image("Number", "ui/countdown3", rt((420, 420), (0, 60)), aspect=True, extra=[pop(0.45, 1.6, "outBack")]),
    ], components=[{"type": "CountdownUI",
                    "numberSprites": ["ui/countdown3", "ui/countdown2", "ui/countdown1", "ui/countdown_go"],
                    "sounds": ["countdown3", "countdown2", "countdown1", "countdown_go"]}])


def hud_box(name, transform, icon, text_comp, size=56, caption=None):
    """A HUD panel: icon, value and, where the icon alone would not say what
    the number is, a small caption above the value."""
    kids = [image("Icon", icon, rt((70, 70), (24, 0), (0, 0.5)))]
    if caption:
        kids.append(label("Caption", caption, 24, stretch((108, 66), (-20, -6)), color=SOFT, align="middleLeft",
                          upper=True, best_fit=True, min_size=14))
        kids.append(plain_text("Value", size, stretch((108, 4), (-20, -38)), align="middleLeft", extra=[text_comp],
                               best_fit=True))
    else:
        kids.append(plain_text("Value", size, stretch((108, 4), (-20, -4)), align="middleLeft", extra=[text_comp],
                               best_fit=True))
    return panel(name, transform, color=[0.04, 0.1, 0.2, 0.65], children=kids)


def touch_pad():
    def ctl(name, sprite, size, pos, anchor, caption=None):
        kids = [plain_text("Caption", 34, stretch(), color=[1, 1, 1, 0.8], text=caption)] if caption else None
        return image(name, sprite, rt(size, pos, anchor), color=[1, 1, 1, 0.55], raycast=True, children=kids)
    return node("TouchPad", [stretch()], [
        ctl("steering", "ui/touch_stick", (560, 260), (330, 180), (0, 0)),
        ctl("leftPadUp", "ui/touch_button", (130, 130), (110, 470), (0, 0), "▲"),
        ctl("leftPadDown", "ui/touch_button", (130, 130), (250, 470), (0, 0), "▼"),
        ctl("rightPadDown", "ui/touch_button", (150, 150), (-240, 110), (1, 0), "A"),
        ctl("rightPadLeft", "ui/touch_button", (150, 150), (-390, 250), (1, 0), "Y"),
        ctl("rightPadUp", "ui/touch_button", (150, 150), (-240, 390), (1, 0), "X"),
        ctl("rightPadRight", "ui/touch_button", (150, 150), (-90, 250), (1, 0), "B"),
        ctl("L1", "ui/touch_button", (170, 110), (110, -190), (0, 1), "L1"),
        ctl("R1", "ui/touch_button", (170, 110), (-110, -190), (1, 1), "R1"),
    ], active=False)


def game():
    grab_sprites = ["ui/face_left", "ui/face_top", "ui/face_bottom", "ui/face_right", "ui/icon_grab", "ui/icon_grab"]
    rotate_sprites = ["ui/flip_front", "ui/flip_back", "ui/spin_right", "ui/spin_left", "ui/icon_spin", "ui/icon_spin"]
    badges = ["ui/badge_x2", "ui/badge_x3", "ui/badge_x4", "ui/badge_x5", "ui/badge_x6"]
    return menu("Game", [
        hud_box("ScoreBox", rt((360, 100), (30, -24), (0, 1)), "ui/star_full", {"type": "Score"}, caption="score"),
        hud_box("ClockBox", rt((300, 100), (-60, -24), (0.5, 1), (0.5, 1)), "ui/icon_clock", {"type": "RideClock"}),
        hud_box("PickupBox", rt((330, 100), (-170, -24), (1, 1)), "ui/icon_pickup",
                {"type": "PickupGUI", "box": f"{ROOT}/Game/PickupBox"}, 46),
        # Best, this run and the target, each line named by its caption on the left.
        panel("Targets", rt((460, 170), (-100, -140), (1, 1)), color=[0.04, 0.1, 0.2, 0.5], children=[
            # One size for both columns, so the rows line up.
            plain_text("Captions", 30, stretch((16, 10), (-234, -10)), color=SOFT, align="middleLeft"),
            plain_text("Lines", 30, stretch((234, 10), (-16, -10)), color=WHITE, align="middleRight")],
              extra=[{"type": "HudScoreLines", "medalClip": "medal", "scoreText": f"{ROOT}/Game/Targets/Lines",
                      "captionText": f"{ROOT}/Game/Targets/Captions"}]),
        image("Message", "ui/panel", rt((760, 150), (0, -200), (0.5, 1), (0.5, 1)), color=[0.04, 0.1, 0.2, 0.7],
              extra=[{"type": "JumpMessage"}],
              children=[plain_text("Text", 50, stretch((30, 10), (-30, -10)), color=GOLD, best_fit=True)]),
        image("Badge", "ui/badge_x2", rt((180, 180), (-600, -185), (0.5, 1), (0.5, 1)),
              extra=[pop(0.4, 1.6, "outElastic"), {"type": "JumpBonus", "soundBonus": "bonus",
                                                    "bonusSprites": badges}]),
        image("GrabIcon", "ui/icon_grab", rt((150, 150), (-130, 560), (1, 0)), color=[1, 1, 1, 0.85],
              extra=[{"type": "GrabControl", "sprites": grab_sprites}]),
        image("RotateIcon", "ui/icon_spin", rt((150, 150), (130, 560), (0, 0)), color=[1, 1, 1, 0.85],
              extra=[{"type": "RotateControl", "sprites": rotate_sprites}]),
        button("PauseButton", None, rt((110, 110), (-30, -24), (1, 1)), action="Pause", color=SOFT,
               children=[image("Icon", "ui/icon_pause", rt((70, 70)), color=INK)]),
        touch_pad(),
    ], components=[{"type": "TouchControls", "controls": f"{ROOT}/Game/TouchPad"}])


def pause():
    return menu("Pause", [
        dim([0.02, 0.06, 0.13, 0.72]),
        header("paused", y=-120),
        vstack("Buttons", rt((620, 600), (0, -230), (0.5, 1), (0.5, 1)), [
            button("Resume", "resume", rt((620, 110)), action="Unpause", first=True, icon="ui/icon_arrow_right"),
            button("Music", None, rt((620, 100)), action="Music", color=SOFT, children=[
                data_label("Label", "music", 40, stretch((24, 6), (-24, -6)), color=INK)]),
            button("Sound", None, rt((620, 100)), action="SoundFX", color=SOFT, children=[
                data_label("Label", "soundfx", 40, stretch((24, 6), (-24, -6)), color=INK)]),
            button("ExitMissions", "exit_to_missions", rt((620, 100)), action="ExitToMission", color=SOFT),
            button("ExitMain", "exit_to_main", rt((620, 100)), action="ExitToMain", color=SOFT),
        ], spacing=20),
        plain_text("Medals", 40, rt((1600, 70), (0, 130), (0.5, 0)), color=GOLD, best_fit=True,
                   extra=[{"type": "MedalScores"}]),
    ], components=[{"type": "StartButtonAction", "action": "Unpause"}])


def end_buttons(items):
    row = []
    for name, caption, action, first, color in items:
        extra = [] if not first else []
        row.append(button(name, caption, rt((400, 120)), action=action, first=first, color=color, extra=extra))
    return row


def win():
    path = f"{ROOT}/Win"
    return menu("Win", [
        dim(),
        header("mission_complete", y=-80),
        image("Medal", "ui/medal_gold", rt((300, 300), (0, 150)), extra=[pop(0.6, 0.2, "outElastic")]),
        image("Stars", "ui/stars_0", rt((270, 90), (0, 350)), aspect=True),
        image("NewBest", "ui/badge", rt((190, 190), (-420, 170)), extra=[pop(0.5, 0.3, "outBack")], children=[
            label("Caption", "new_best", 34, stretch((20, 20), (-20, -20)), upper=True, best_fit=True,
                  extra=[{"type": "ShowWithImage", "image": f"{path}/NewBest"}])]),
        image("Unlocked", "ui/badge", rt((190, 190), (420, 170)), color=[0.75, 0.95, 1, 1],
              extra=[pop(0.5, 0.3, "outBack")], children=[
                  image("Open", "ui/icon_arrow_right", rt((56, 56), (0, 32)), extra=[
                      {"type": "ShowWithImage", "image": f"{path}/Unlocked"}]),
                  label("Caption", "unlocked", 30, rt((124, 44), (0, -22)), upper=True, best_fit=True, min_size=14,
                        extra=[{"type": "ShowWithImage", "image": f"{path}/Unlocked"}])]),
        data_label("Message", "endMessage", 44, rt((1300, 70), (0, -40)), color=WHITE),
        plain_text("Tip", 38, rt((1300, 60), (0, -110)), color=GOLD, best_fit=True),
        node("Row", [rt((1300, 120), (0, 90), (0.5, 0), (0.5, 0.5)),
                     {"type": "GridLayoutGroup", "cellSize": [400, 120], "spacing": [30, 0], "constraintCount": 3,
                      "childAlignment": "middleCenter"}],
             end_buttons([("Next", "next_mission", "NextMission", True, ICE_DEEP),
                          ("Retry", "retry", "Retry", True, ICE),
                          ("ToMissions", "missions", "ExitToMission", False, SOFT)])),
        replays.watch_button(),
    ], components=[
        {"type": "EndMissionUI", "stars": ["ui/medal_gold", "ui/medal_silver", "ui/medal_bronze"],
         "soundMedal": "medal", "starImage": f"{path}/Medal", "endHighest": f"{path}/NewBest",
         "endUnlocked": f"{path}/Unlocked", "endTip": f"{path}/Tip", "starRow": f"{path}/Stars",
         "starRowSprites": ["ui/stars_0", "ui/stars_1", "ui/stars_2", "ui/stars_3"]},
        {"type": "WinAfterUI", "nextMission": f"{path}/Row/Next", "tryAgain": f"{path}/Row/Retry"}])


def lose():
    return menu("Lose", [
        dim(),
        header("mission_failed", y=-120),
        label("TimeUp", "time_up", 56, rt((1200, 80), (0, 160)), color=GOLD, upper=True),
        data_label("Message", "endMessage", 46, rt((1400, 140), (0, 30))),
        node("Row", [rt((1300, 120), (0, 110), (0.5, 0), (0.5, 0.5)),
                     {"type": "GridLayoutGroup", "cellSize": [400, 120], "spacing": [30, 0], "constraintCount": 3,
                      "childAlignment": "middleCenter"}],
             end_buttons([("Retry", "retry", "Retry", True, ICE_DEEP),
                          ("ToMissions", "missions", "ExitToMission", False, SOFT),
                          ("ToMain", "main_menu", "ExitToMain", False, SOFT)])),
        replays.watch_button(),
    ])


def notice(name, title, message, icon, action, caption, new_message=None):
    return menu(name, [
        dim(),
        panel("Card", rt((1100, 620), (0, 0)), children=[
            image("Icon", icon, rt((180, 180), (0, -30), (0.5, 1), (0.5, 1)), extra=[pop(0.6, 0.3, "outElastic")]),
            label("Title", title, 64, rt((1000, 90), (0, -225), (0.5, 1), (0.5, 1)), color=GOLD, upper=True,
                  best_fit=True),
            # With `new_message`, a player who has not finished a mission yet is greeted as new.
            plain_text("Text", 40, rt((960, 120), (0, 185), (0.5, 0)), best_fit=True,
                       extra=[{"type": "Greeting", "newId": new_message, "backId": message}]) if new_message else
            label("Text", message, 40, rt((960, 120), (0, 185), (0.5, 0)), best_fit=True),
            button("Ok", caption, rt((420, 120), (0, 60), (0.5, 0)), message="ShowPreviousMenu", target=ROOT,
                   first=True),
        ]),
    ])


def extra_time():
    return menu("ExtraTime", [
        dim(),
        panel("Card", rt((1100, 620), (0, 0)), children=[
            image("Icon", "ui/icon_clock", rt((180, 180), (0, -30), (0.5, 1), (0.5, 1)),
                  extra=[{"type": "UIPulse", "duration": 1, "loopDelay": 2}]),
            label("Title", "extra_time", 64, rt((1000, 80), (0, -225), (0.5, 1), (0.5, 1)), color=GOLD, upper=True,
                  best_fit=True),
            label("Text", "extra_time_offer", 42, rt((960, 120), (0, 190), (0.5, 0)), best_fit=True),
            button("Watch", "watch_video", rt((440, 120), (-240, 60), (0.5, 0)), action="LoseExtraTime", first=True,
                   color=ICE_DEEP),
            button("NoThanks", "no_thanks", rt((400, 120), (240, 60), (0.5, 0)), action="Lose", color=SOFT),
        ]),
    ])


def leaderboards():
    path = f"{ROOT}/Leaderboards"
    boards = ["1", "tokens", "free_original", "free_holidays", "free_graveyard", "free_grind"]
    titles = ["leaderboard_missions", "leaderboard_tokens", "leaderboard_free_original",
              "leaderboard_free_holidays", "leaderboard_free_graveyard", "leaderboard_free_grind"]
    cells = [panel(f"Board{i}", rt((540, 330)), children=[
        plain_text("Text", 30, stretch((30, 20), (-30, -20)), align="upperLeft", best_fit=True)])
        for i in range(len(boards))]
    return menu("Leaderboards", [
        dim([0.02, 0.06, 0.13, 0.75]),
        header("leaderboards"),
        grid("Boards", rt((1700, 700), (0, -20)), (540, 330), (30, 30), 3, cells),
        back_button("Main"),
    ], components=[{"type": "LeaderboardUI", "boards": boards, "titles": titles, "rows": 5,
                    "columns": [f"{path}/Boards/Board{i}/Text" for i in range(len(boards))]}])


def settings():
    path = f"{ROOT}/Settings"
    langs = [button("Lang_" + name, lid, rt((300, 84)), action=name, size=34, color=SOFT, caption_upper=False,
                    retain_font=True) for name, lid in zip(LANGUAGES, LANGUAGE_IDS)]
    slots = []
    for i in range(3):
        slots.append(button(f"Slot{i + 1}", f"save_slot_{i + 1}", rt((250, 96)), message="LoadSlot", target=path,
                            argument=i, color=SOFT, children=[
                                image("Mark", None, rt((110, 8), (0, 12), (0.5, 0)), color=INK)]))
    return menu("Settings", [
        dim([0.02, 0.06, 0.13, 0.78]),
        header("settings", y=-60),
        panel("Audio", rt((620, 360), (60, -150), (0, 1)), children=[
            label("Title", "sound", 40, rt((560, 60), (0, -40), (0.5, 1), (0.5, 0.5)), color=GOLD, upper=True),
            button("Music", None, rt((540, 100), (0, -130), (0.5, 1), (0.5, 0.5)), action="Music", first=True,
                   icon="ui/icon_music", children=[data_label("Label", "music", 40, stretch((96, 6), (-24, -6)),
                                                              color=INK)]),
            button("Sound", None, rt((540, 100), (0, -250), (0.5, 1), (0.5, 0.5)), action="SoundFX",
                   icon="ui/icon_sound", children=[data_label("Label", "soundfx", 40, stretch((96, 6), (-24, -6)),
                                                              color=INK)]),
        ]),
        panel("Slots", rt((620, 340), (60, -540), (0, 1)), children=[
            label("Title", "save_slot", 40, rt((560, 60), (0, -40), (0.5, 1), (0.5, 0.5)), color=GOLD, upper=True),
            grid("Row", rt((560, 100), (0, -130), (0.5, 1), (0.5, 0.5)), (170, 96), (15, 0), 3, slots,
                 align="middleCenter"),
            button("Reset", "reset_progress", rt((540, 96), (0, 30), (0.5, 0), (0.5, 0)), action="ResetConfirm",
                   color=[1.0, 0.7, 0.6, 1]),
        ]),
        panel("Languages", rt((1060, 620), (-60, -150), (1, 1)), children=[
            label("Title", "language", 40, rt((1000, 60), (0, -40), (0.5, 1), (0.5, 0.5)), color=GOLD, upper=True),
            grid("Grid", stretch((30, 30), (-30, -90)), (310, 84), (14, 18), 3, langs),
        ]),
        replays.ghost_row(),
        back_button("Main"),
    ] + player_settings.settings_links(), components=[{"type": "SettingsUI", "slotMarks": [f"{path}/Slots/Row/Slot{i + 1}/Mark" for i in range(3)]}])


def reset_confirm():
    return menu("ResetConfirm", [
        dim([0.02, 0.06, 0.13, 0.8]),
        panel("Card", rt((1100, 560), (0, 0)), children=[
            label("Title", "reset_progress", 60, rt((1000, 90), (0, -60), (0.5, 1), (0.5, 1)), color=GOLD,
                  upper=True),
            label("Text", "reset_progress_confirm", 42, rt((960, 110), (0, -160), (0.5, 1), (0.5, 1)),
                  best_fit=True),
            label("Sure", "are_you_sure", 42, rt((960, 70), (0, 200), (0.5, 0)), color=SOFT),
            button("No", "no", rt((360, 120), (-220, 60), (0.5, 0)), action="Settings", first=True),
            button("Yes", "yes", rt((360, 120), (220, 60), (0.5, 0)), message="ResetSlot",
                   target=f"{ROOT}/Settings", color=[1.0, 0.62, 0.52, 1]),
        ]),
    ])


def all_menus():
    return [
        splash(), main(), missions(), free_rides(), bonus(),
        chooser("Outfits", "outfit", "outfits", "Bonus"), chooser("Boards", "board", "boards", "Bonus"),
        grabs(), chooser("GrabAssign", "grab", "grabs", "Grabs"),
        credits(), instructions(), game_mode(), briefing(), hint(), countdown(), game(), pause(), win(), lose(),
        extra_time(),
        notice("DailyTokens", "daily_tokens", "daily_tokens_message", "ui/token", "Main", "collect_reward",
               "daily_tokens_message_new"),
        notice("AllGold", "all_gold", "all_gold_message", "ui/medal_gold", "Main", "collect_reward"),
        leaderboards(), settings(), reset_confirm(),
        player_settings.display(), player_settings.controls(),
    ]
