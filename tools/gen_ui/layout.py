"""Building blocks of the menu scene data: rect transforms, labels through
string ids, buttons, panels and icons, in the 1920 x 1080 design space of the
canvas (y up, anchors as fractions of the parent)."""

# Wintry palette.
NAVY = "#0B1F3A"
PANEL = [0.05, 0.13, 0.25, 0.88]
DIM = [0.02, 0.06, 0.13, 0.55]
ICE = "#8FD8FF"
ICE_DEEP = "#4FB3EE"
GOLD = "#FFD75E"
WHITE = "#FFFFFF"
INK = "#0B2545"
SOFT = "#CFE8FF"
# Focus is marked by the gold frame of FocusMark alone, the same on every
# button: the focused button keeps its own colour.
HIGHLIGHT = [1.0, 1.0, 1.0, 1.0]

FONT = "international"


def rt(size=(100, 100), pos=(0, 0), anchor=(0.5, 0.5), pivot=None, anchor_max=None):
    c = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    c["pivot"] = list(pivot) if pivot else list(anchor) if anchor_max is None else [0.5, 0.5]
    return c


def stretch(offset_min=(0, 0), offset_max=(0, 0)):
    return {"type": "RectTransform", "stretch": True, "offsetMin": list(offset_min), "offsetMax": list(offset_max)}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def label(name, string_id, size, transform, color=WHITE, align="middleCenter", upper=False, best_fit=False,
          min_size=None, retain_font=False, font=FONT, extra=None, wrap=True):
    text = {"type": "Text", "text": "", "font": font, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}
    if not wrap:
        text["wrap"] = False
    if best_fit:
        text.update({"bestFit": True, "minSize": min_size or max(12, size // 2), "maxSize": size})
    comps = [transform, text]
    if string_id:
        t = {"type": "TranslateUI", "stringID": string_id}
        if upper:
            t["toUpper"] = True
        if retain_font:
            t["retainFont"] = True
        comps.append(t)
    if extra:
        comps.extend(extra)
    return node(name, comps)


def plain_text(name, size, transform, color=WHITE, align="middleCenter", extra=None, best_fit=False, text=""):
    t = {"type": "Text", "text": text, "font": FONT, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if best_fit:
        t.update({"bestFit": True, "minSize": max(12, size // 2), "maxSize": size})
    return node(name, [transform, t] + (extra or []))


def image(name, sprite, transform, color=WHITE, raycast=False, extra=None, children=None, active=True,
          aspect=False):
    img = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        img["sprite"] = sprite
    if aspect:
        img["preserveAspect"] = True
    return node(name, [transform, img] + (extra or []), children, active)


def panel(name, transform, children=None, color=None, extra=None):
    img = {"type": "Image", "sprite": "ui/panel", "imageType": "sliced", "border": [48, 48, 48, 48],
           "color": color or PANEL, "raycastTarget": False}
    return node(name, [transform, img] + (extra or []), children)


def dim(color=None, name="Dim"):
    return image(name, None, stretch(), color=color or DIM)


def button(name, caption_id, transform, action=None, message=None, target=None, argument=None, first=False,
           icon=None, size=46, color=ICE, text_color=INK, extra=None, caption_upper=True, retain_font=False,
           children=None, caption_name="Label"):
    b = {"type": "Button", "highlightedColor": HIGHLIGHT, "pressedColor": [0.72, 0.86, 0.95, 1],
         "disabledColor": [0.55, 0.6, 0.68, 0.55]}
    if action:
        b["action"] = action
    if message:
        b["message"] = message
    if target:
        b["target"] = target
    if argument is not None:
        b["argument"] = argument
    comps = [transform, {"type": "Image", "sprite": "ui/button", "imageType": "sliced", "border": [44, 44, 44, 44],
                         "color": color, "raycastTarget": True}, b]
    if first:
        comps.append({"type": "FirstSelected"})
    comps.extend(extra or [])
    kids = []
    pad_left = 24
    if icon:
        # The white line icons take the caption's ink; coloured pictures keep their own colours.
        kids.append(image("Icon", icon, rt((64, 64), (24, 0), (0, 0.5)), color=INK if icon.startswith("ui/icon_") else WHITE))
        pad_left = 96
    if caption_id is not None:
        # One line: a caption that does not fit shrinks rather than breaks in two.
        kids.append(label(caption_name, caption_id, size, stretch((pad_left, 6), (-24, -6)), color=text_color,
                          upper=caption_upper, best_fit=True, min_size=14, retain_font=retain_font, wrap=False))
    kids.extend(children or [])
    return node(name, comps, kids)


def header(string_id, y=-70, size=76):
    return label("Header", string_id, size, rt((1600, 110), (0, y), (0.5, 1), (0.5, 0.5)), color=WHITE, upper=True,
                 best_fit=True)


def back_button(action=None, message=None, target=None, caption="back", name="Back"):
    return button(name, caption, rt((340, 110), (60, 50), (0, 0), (0, 0)), action=action, message=message,
                  target=target, icon="ui/icon_back", color=SOFT)


def vstack(name, transform, children, spacing=18):
    return node(name, [transform, {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "upperCenter"}],
                children)


def grid(name, transform, cell, spacing, columns, children, align="upperCenter"):
    return node(name, [transform, {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
                                   "constraintCount": columns, "childAlignment": align}], children)


def pop(duration=0.35, start=1.25, ease="outBack"):
    return {"type": "TweenAnimation", "animationType": "scale", "from": [start, start, 1], "to": [1, 1, 1],
            "duration": duration, "ease": ease}
