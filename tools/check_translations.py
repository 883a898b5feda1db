#!/usr/bin/env python3
"""Checks the fifteen translation files in resources/Translations.

Each file is read the way the game's text lookup reads it:
  - the text is cut into lines at every line feed;
  - a line whose text before the first "=" contains "/*" is a comment;
  - a line with exactly one "=" is an entry: id and text, both trimmed and
    stripped of double quotes; the first entry of an id wins;
  - any other line continues the current entry: its text before the first
    "=", trimmed, is appended after a line feed (a blank line, and the empty
    line after the file's final line feed, append a bare line feed).

Reported as problems (exit status 1):
  - a missing, unreadable or non-UTF-8 file, a byte order mark, carriage returns;
  - duplicate ids; text before the first entry;
  - continuation lines that carry an "=" (only their first piece would count);
  - double quotes in an entry (the game drops them);
  - ids that are not lower_snake_case;
  - ids missing from a file compared to English, or present only in that file;
  - ids the game asks for, and names of resources/data/content.json, missing
    from any file;
  - placeholders ({0}, {1}, {2}) that differ from English, or from what the
    game fills in for its fixed ids;
  - texts that end with a line break where English does not, or the reverse;
    in English only score_over may (and must) end with one;
  - grab names that could be found inside another grab name or inside a run
    of trick names written one after the other (the rider keeps the tricks of
    a jump as one text and searches it for each grab name);
  - counted sentences (ids BASE_one, BASE_few, ..., BASE_other): every base
    the game asks for, and every base English has, present in each file with
    exactly the plural forms whole counts take in that language, each with
    English's placeholders (Arabic may leave the figure out of its one and
    two forms, which name the count in the word itself);
  - a plain space before ! ? : ; in French, where the line breaker would be
    free to put the mark alone on the next line (use a no-break space).

Usage: tools/check_translations.py [--root REPO]
"""

import argparse
import itertools
import json
import re
import sys
from pathlib import Path

LANGUAGES = [
    "English", "German", "French", "Spanish", "Italian", "Portuguese", "Dutch",
    "Russian", "Turkish", "Arabic", "Hindi", "Japanese", "Korean",
    "ChineseSimplified", "ChineseTraditional",
]

# Ids the game's code asks for, with the placeholders it fills in.
FIXED_IDS = {
    "mission": set(), "hint": set(), "free_ride_brief": set(),
    "score_over": {"{0}"},
    "lose_score": {"{0}", "{1}"},
    "lose_pickup": {"{0}", "{1}", "{2}"},
    "best_score": {"{0}", "{1}"},
    "next_star": {"{0}"},
    "music_": {"{0}"}, "sound_fx_": {"{0}"},
    "on": set(), "off": set(), "score": set(), "stars": set(),
    "ouch": set(), "straighten_up": set(), "dont_land_on_head": set(),
    "release_grab": set(), "back_flip": set(), "front_flip": set(),
    "spin": set(), "jump": set(), "grind": set(),
    "score_landed": {"{0}"},
    "cost": {"{0}"}, "your_points": {"{0}"}, "choose_slot": {"{0}"},
    "in_use": set(), "use_grab": set(), "use_board": set(), "use_dude": set(),
    "buy_grab": set(), "buy_board": set(), "buy_dude": set(), "locked": set(),
    "earn_90_stars": set(), "to_unlock_this_grab": set(),
    "to_unlock_this_board": set(), "to_unlock_this_dude": set(),
    "free": set(), "pass": set(),
    # Mission bonus kinds, the letters mission and the default pickup verb.
    "board": set(), "dude": set(), "grab": set(), "letters": set(), "Collect": set(),
}

# The plural forms whole counts take in each language (the game's plural rules
# in src/localisation/PluralRules.cpp); a counted sentence has exactly these.
PLURAL_FORMS = {
    "English": ["one", "other"], "German": ["one", "other"], "Dutch": ["one", "other"],
    "Turkish": ["one", "other"], "Hindi": ["one", "other"],
    "French": ["one", "many", "other"], "Spanish": ["one", "many", "other"],
    "Italian": ["one", "many", "other"], "Portuguese": ["one", "many", "other"],
    "Russian": ["one", "few", "many", "other"],
    "Arabic": ["zero", "one", "two", "few", "many", "other"],
    "Japanese": ["other"], "Korean": ["other"], "ChineseSimplified": ["other"], "ChineseTraditional": ["other"],
}
ALL_FORMS = ("zero", "one", "two", "few", "many", "other")
# Counted sentences the game asks for: the briefing's pickup target and the
# failure line of a pickup mission, per pickup kind.
PICKUP_KINDS = ["snowflakes", "coins", "gems", "flags", "letters"]
PLURAL_BASES = {**{f"collect_{k}": {"{0}"} for k in PICKUP_KINDS},
                **{f"lose_{k}": {"{0}", "{1}"} for k in PICKUP_KINDS}}
# Forms that may say the count in the word alone.
IMPLIED_COUNT_FORMS = {("Arabic", "one"), ("Arabic", "two")}

# content.json arrays whose entries are string ids.
CONTENT_ID_LISTS = [
    "outfitNames", "grabNames", "pickupNames", "pickupActions", "bonusTypes",
    "missionTitles", "hintIds", "instructIds", "menuLabelIds",
]

# The one text that ends with a line break (it is the file's last entry).
TRAILING_BREAK_IDS = {"score_over"}

ID_PATTERN = re.compile(r"^[a-z0-9]+(_[a-z0-9]+)*_?$")
ID_EXCEPTIONS = {"Collect"}
PLACEHOLDER = re.compile(r"\{\d+\}")
# The rider's trick list also holds these words for full spins and flips.
TRICK_WORDS = ["Rotate", "Flip"]


class Table:
    def __init__(self, name):
        self.name = name
        self.texts = {}      # id -> text
        self.order = []      # ids in file order
        self.problems = []

    def problem(self, line_no, message):
        where = f"{self.name}:{line_no}" if line_no else self.name
        self.problems.append(f"{where}: {message}")


def parse(path):
    table = Table(path.name)
    raw = path.read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        table.problem(1, "starts with a byte order mark")
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as err:
        table.problem(0, f"not UTF-8 ({err})")
        return table
    if "\r" in text:
        table.problem(0, "contains carriage returns; use line feeds only")
    current = ""
    lines = text.split("\n")
    for number, line in enumerate(lines, start=1):
        pieces = line.split("=")
        if "/*" in pieces[0]:
            continue
        if len(pieces) == 2:
            if '"' in line:
                table.problem(number, "double quotes are dropped by the game")
            ident = pieces[0].strip().replace('"', "")
            value = pieces[1].strip().replace('"', "")
            if not ident:
                table.problem(number, "entry without an id")
            if ident in table.texts:
                table.problem(number, f"duplicate id {ident}")
            else:
                table.texts[ident] = value
                table.order.append(ident)
            current = ident
            continue
        # A continuation line.
        if len(pieces) > 2:
            table.problem(number, "more than one '=': only the text before the first counts")
        piece = pieces[0].strip().replace('"', "")
        if current == "" or current not in table.texts:
            if line.strip():
                table.problem(number, "text before the first entry")
            continue
        table.texts[current] += "\n" + piece
    return table


def placeholders(text):
    return set(PLACEHOLDER.findall(text))


def check_grab_names(grabs, problems):
    """No grab name may turn up in a trick list except as one of its own entries."""
    tokens = list(dict.fromkeys(grabs + TRICK_WORDS))
    for a, b in itertools.permutations(grabs, 2):
        if a in b:
            problems.append(f"content.json: grab name {a} lies inside {b}")
    for length in (2, 3):
        for run in itertools.product(tokens, repeat=length):
            joined = "".join(run)
            starts = set()
            pos = 0
            for tok in run:
                starts.add((pos, tok))
                pos += len(tok)
            for g in grabs:
                i = joined.find(g)
                while i != -1:
                    if (i, g) not in starts:
                        problems.append(
                            f"content.json: grab name {g} shows up inside the trick list "
                            f"{'+'.join(run)}")
                        break
                    i = joined.find(g, i + 1)


def plural_base(ident):
    """BASE for an id BASE_FORM, else None."""
    base, _, form = ident.rpartition("_")
    return base if base and form in ALL_FORMS else None


def check_plurals(tables, problems):
    """Counted sentences: the forms each language needs, English's placeholders."""
    english = tables.get("English")
    bases = dict(PLURAL_BASES)
    if english is not None:
        for ident in english.texts:
            base = plural_base(ident)
            if base and ident.endswith("_other"):
                bases.setdefault(base, placeholders(english.texts[ident]))
    for lang, table in tables.items():
        need = PLURAL_FORMS[lang]
        for base, expected in sorted(bases.items()):
            for form in need:
                ident = f"{base}_{form}"
                if ident not in table.texts:
                    problems.append(f"{lang}: missing id {ident} ({lang} counts take the forms {', '.join(need)})")
                    continue
                got = placeholders(table.texts[ident])
                allowed = {frozenset(expected)}
                if (lang, form) in IMPLIED_COUNT_FORMS:
                    allowed.add(frozenset(expected - {"{0}"}))
                if frozenset(got) not in allowed:
                    problems.append(f"{lang}: {ident} has placeholders {sorted(got)}, English has {sorted(expected)}")
        for ident in table.texts:
            base = plural_base(ident)
            if base in bases and ident.rpartition("_")[2] not in need:
                problems.append(f"{lang}: {ident} is a plural form {lang} never uses")
    return set(bases)


def check_french_spacing(table, problems):
    for ident, text in table.texts.items():
        for i, ch in enumerate(text):
            if ch in "!?:;" and i > 0 and text[i - 1] == " ":
                problems.append(f"French: {ident} has a plain space before '{ch}' (use U+00A0 or U+202F)")
                break


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="repository root (default: the folder above tools/)")
    args = parser.parse_args()
    folder = args.root / "resources" / "Translations"
    content_path = args.root / "resources" / "data" / "content.json"

    problems = []
    tables = {}
    for lang in LANGUAGES:
        path = folder / lang
        if not path.is_file():
            problems.append(f"{lang}: file missing in {folder}")
            continue
        table = parse(path)
        problems.extend(table.problems)
        tables[lang] = table

    required = dict(FIXED_IDS)
    try:
        content = json.loads(content_path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as err:
        problems.append(f"content.json: cannot read ({err})")
        content = {}
    for key in CONTENT_ID_LISTS:
        ids = content.get(key)
        if not isinstance(ids, list):
            problems.append(f"content.json: {key} missing or not a list")
            continue
        for ident in ids:
            required.setdefault(ident, None)
    if isinstance(content.get("grabNames"), list):
        check_grab_names(content["grabNames"], problems)

    english = tables.get("English")
    counted = check_plurals(tables, problems)
    if "French" in tables:
        check_french_spacing(tables["French"], problems)
    for lang, table in tables.items():
        for ident in table.texts:
            if ident not in ID_EXCEPTIONS and not ID_PATTERN.match(ident):
                problems.append(f"{lang}: id {ident} is not lower_snake_case")
        for ident, expected in required.items():
            if ident not in table.texts:
                problems.append(f"{lang}: missing id {ident}")
            elif expected is not None and placeholders(table.texts[ident]) != expected:
                problems.append(
                    f"{lang}: {ident} has placeholders {sorted(placeholders(table.texts[ident]))}, "
                    f"the game fills {sorted(expected)}")
        for ident, text in table.texts.items():
            if not text.strip():
                problems.append(f"{lang}: {ident} has an empty text")
        if english is None or table is english:
            continue
        for ident in english.texts:
            if ident not in table.texts and ident not in required and plural_base(ident) not in counted:
                problems.append(f"{lang}: missing id {ident} (present in English)")
        for ident in table.texts:
            if ident not in english.texts and plural_base(ident) not in counted:
                problems.append(f"{lang}: id {ident} is not in English")
        for ident, text in table.texts.items():
            if ident not in english.texts or plural_base(ident) in counted:
                continue
            en = english.texts[ident]
            if placeholders(text) != placeholders(en):
                problems.append(
                    f"{lang}: {ident} has placeholders {sorted(placeholders(text))}, "
                    f"English has {sorted(placeholders(en))}")
            if text.count("\n") != en.count("\n"):
                problems.append(
                    f"{lang}: {ident} has {text.count(chr(10)) + 1} lines, English has "
                    f"{en.count(chr(10)) + 1}")
            if text.endswith("\n") != en.endswith("\n"):
                problems.append(f"{lang}: {ident} ends with a line break where English does not, "
                                f"or the reverse")

    if english is not None:
        for ident, text in english.texts.items():
            ends = text.endswith("\n") and not text.endswith("\n\n")
            if ident in TRAILING_BREAK_IDS and not ends:
                problems.append(f"English: {ident} must end with exactly one line break "
                                f"(keep it the last entry of the file)")
            if ident not in TRAILING_BREAK_IDS and text.endswith("\n"):
                problems.append(f"English: {ident} ends with a line break "
                                f"(a blank line after it, or it is the last entry)")

    for line in problems:
        print(line)
    counts = ", ".join(f"{lang} {len(t.texts)}" for lang, t in tables.items())
    print(f"ids per file: {counts}")
    if problems:
        print(f"{len(problems)} problem(s)")
        return 1
    print("translations OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
