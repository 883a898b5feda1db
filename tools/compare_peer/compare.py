#!/usr/bin/env python3
"""Powderline beside Extreme Tux Racer, on this machine's renderer.

Runs both games one after the other in one private Xvfb screen (1280x720),
several rounds in alternating order so the same machine load hits both, and
prints the medians and their ratios:

  ride fps uncapped (all CPUs, and 2 CPUs with LP_NUM_THREADS=2),
  99th-percentile frame time, CPU time per frame,
  CPU at a 60 fps cap and the rate reached,
  peak memory in a ride, launch to first visible frame.

Frame times come from Mesa's own frame-time record (GALLIUM_HUD dump, hidden)
for both games; CPU time and peak memory from /proc. Neither game waits for
vsync (vblank_mode=0; Powderline --vsync off; the peer's frame-rate limit is
set in its options file, which is put back afterwards).

With --shots DIR it also saves, for five courses of different themes, our
view and the peer's (960x540 PNG).

Needs root for the one-time install of the peer and the X tools
(apt-get install extremetuxracer xdotool x11-apps imagemagick pngquant xvfb).
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import pwd
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

PEER = "/usr/games/etr"
W, H = 1280, 720
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Our scenes and the peer's practice courses with a matching light, by theme.
THEMES = [
    # (name, our scene, peer course steps down the list, peer light: 0 sunny, 1 cloudy, 2 evening, 3 night)
    ("alpine", "mission01", 0, 0),
    ("forest", "mission02", 2, 0),
    ("dusk", "mission03", 4, 2),
    ("night", "graveyard", 6, 3),
    ("holiday", "freesanta", 8, 1),
]

# The peer's menus, in screen pixels at 1280x720.
PEER_RACE_BUTTON = (776, 632)
PEER_COURSE_DOWN = (876, 298)
PEER_LIGHT_BUTTON = (548, 340)  # each click: sunny, cloudy, evening, night


def ensure_tools():
    need = [p for p in (PEER, "/usr/bin/xdotool", "/usr/bin/xwd", "/usr/bin/convert", "/usr/bin/pngquant", "/usr/bin/Xvfb")
            if not os.path.exists(p)]
    if not need:
        return
    if os.geteuid() != 0:
        sys.exit("missing %s: run as root once so the comparison can install them" % ", ".join(need))
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update", "-q"], check=True, env=env, stdout=subprocess.DEVNULL)
    subprocess.run(["apt-get", "install", "-y", "-q", "extremetuxracer", "xdotool", "x11-apps", "imagemagick", "pngquant",
                    "xvfb"],
                   check=True, env=env, stdout=subprocess.DEVNULL)


class Screen:
    """A private Xvfb with a black root, and a fast look at its pixels."""

    def __init__(self):
        for n in range(90, 140):
            if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
                self.display = ":%d" % n
                break
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "%dx%dx24" % (W, H), "-br", "-nolisten",
                                      "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.c_void_p
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11 = x11
        for _ in range(100):
            self.dpy = x11.XOpenDisplay(self.display.encode())
            if self.dpy:
                break
            time.sleep(0.05)
        if not self.dpy:
            sys.exit("Xvfb did not start")
        self.root = x11.XDefaultRootWindow(self.dpy)

    def visible(self):
        """Whether anything but black is on the screen (a grid of samples)."""
        img = self.x11.XGetImage(self.dpy, self.root, 0, 0, W, H, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            return False

        class XImage(ctypes.Structure):
            _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                        ("bits_per_pixel", ctypes.c_int)]
        im = XImage.from_address(img)
        buf = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        # XDestroyImage is a macro: free the pixels, then the record.
        self.x11.XFree(ctypes.c_void_p(im.data))
        self.x11.XFree(ctypes.c_void_p(img))
        for y in range(8, im.height, 16):
            row = buf[y * im.bytes_per_line:(y + 1) * im.bytes_per_line]
            for x in range(0, len(row) - 4, 64):
                if row[x] > 8 or row[x + 1] > 8 or row[x + 2] > 8:
                    return True
        return False

    def shot(self, path):
        """The screen at 960x540, quantised to stay near 200 KB."""
        xwd = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True, check=True)
        full = path + ".full.png"
        subprocess.run(["convert", "xwd:-", "-resize", "960x540", "-strip", full], input=xwd.stdout, check=True)
        for quality in ("70-95", "40-70"):
            subprocess.run(["pngquant", "--quality", quality, "--speed", "3", "-f", "-o", path, full], check=False)
            if os.path.exists(path) and os.path.getsize(path) <= 250 * 1024:
                break
        os.remove(full)

    def keys(self, *keys, pause=0.6):
        for k in keys:
            subprocess.run(["xdotool", "key", k], env=dict(os.environ, DISPLAY=self.display))
            time.sleep(pause)

    def click(self, x, y, pause=0.8):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=dict(os.environ, DISPLAY=self.display))
        time.sleep(pause)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_mib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def frame_times(hud_dir):
    path = os.path.join(hud_dir, "frametime_(ms)")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [float(x) for x in f.read().split() if x]


def pick_window(ms, start_s, length_s):
    """Frames that ended between start_s and start_s + length_s after the first swap."""
    out, t = [], 0.0
    for m in ms:
        t += m / 1000.0
        if start_s < t <= start_s + length_s:
            out.append(m)
    return out


class Run:
    def __init__(self, screen, cpus, cap):
        self.screen, self.cpus, self.cap = screen, cpus, cap
        self.hud = tempfile.mkdtemp(prefix="hud-")

    def env(self):
        e = dict(os.environ, DISPLAY=self.screen.display, vblank_mode="0", ALSOFT_DRIVERS="null",
                 GALLIUM_HUD="frametime", GALLIUM_HUD_VISIBLE="false", GALLIUM_HUD_PERIOD="0",
                 GALLIUM_HUD_DUMP_DIR=self.hud)
        if self.cpus:
            e["LP_NUM_THREADS"] = str(len(self.cpus.split(",")))
        return e

    def prefix(self):
        return ["taskset", "-c", self.cpus] if self.cpus else []

    def measure(self, proc, t0, ride_start_s, seconds, shot=None):
        """Waits until the ride has run `ride_start_s` seconds after launch, measures `seconds`."""
        while time.monotonic() - t0 < ride_start_s:
            time.sleep(0.05)
        c0, w0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(seconds)
        c1, w1 = cpu_seconds(proc.pid), time.monotonic()
        peak = peak_mib(proc.pid)
        if shot:
            self.screen.shot(shot)
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        ms = frame_times(self.hud)
        # The frame record starts at the first swap; its total matches the
        # time since then, so the window is found by its end.
        total = sum(ms) / 1000.0
        since_launch = w1 - t0
        lead = since_launch - total  # launch to first swap
        window = pick_window(ms, (w0 - t0) - lead, w1 - w0)
        shutil.rmtree(self.hud, ignore_errors=True)
        if not window:
            return None
        window_s = sum(window) / 1000.0
        return {
            "fps": len(window) / window_s,
            "p99": sorted(window)[min(len(window) - 1, len(window) * 99 // 100)],
            "cpu_pct": 100.0 * (c1 - c0) / (w1 - w0),
            "cpu_ms_per_frame": 1000.0 * (c1 - c0) / len(window),
            "peak_mib": peak,
        }


def run_ours(screen, game, scene, cpus, cap, seconds, shot=None):
    r = Run(screen, cpus, cap)
    data = tempfile.mkdtemp(prefix="powderline-")
    cmd = r.prefix() + [game, "--data-dir", data, "--benchmark", scene, "--frames", "1000000", "--vsync", "off",
                        "--fps-cap", str(cap)]
    t0 = time.monotonic()
    proc = subprocess.Popen(cmd, env=r.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    out = r.measure(proc, t0, 5.0, seconds, shot)
    shutil.rmtree(data, ignore_errors=True)
    return out


class PeerOptions:
    """The peer keeps its settings in ~/.etr/options.txt of the account's home."""

    def __init__(self):
        self.dir = os.path.join(pwd.getpwuid(os.getuid()).pw_dir, ".etr")
        self.path = os.path.join(self.dir, "options.txt")
        self.saved = open(self.path).read() if os.path.exists(self.path) else None

    def write(self, framerate):
        os.makedirs(self.dir, exist_ok=True)
        base = self.saved or ""
        lines, seen = [], set()
        for line in base.splitlines():
            key = line.strip().split("]")[0] + "]" if line.strip().startswith("[") else None
            if key == "[fullscreen]":
                line, _ = "  [fullscreen] 1", seen.add(key)
            elif key == "[framerate]":
                line, _ = "  [framerate] %d" % framerate, seen.add(key)
            elif key == "[res_type]":
                line, _ = "  [res_type] 0", seen.add(key)
            lines.append(line)
        for key, value in (("[fullscreen]", 1), ("[framerate]", framerate), ("[res_type]", 0)):
            if key not in seen:
                lines.append("  %s %d" % (key, value))
        with open(self.path, "w") as f:
            f.write("\n".join(lines) + "\n")

    def restore(self):
        if self.saved is None:
            if os.path.exists(self.path):
                os.remove(self.path)
        else:
            with open(self.path, "w") as f:
                f.write(self.saved)


def run_peer(screen, options, cpus, cap, seconds, theme=None, shot=None):
    options.write(cap)
    r = Run(screen, cpus, cap)
    t0 = time.monotonic()
    proc = subprocess.Popen(r.prefix() + [PEER], env=r.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while not screen.visible() and time.monotonic() - t0 < 30:
        time.sleep(0.05)
    time.sleep(1.5)
    screen.keys("Return")          # the player
    screen.keys("Down", "Return")  # Practice
    time.sleep(0.5)
    if theme:
        for _ in range(theme[2]):
            screen.click(*PEER_COURSE_DOWN, pause=0.3)
        for _ in range(theme[3]):
            screen.click(*PEER_LIGHT_BUTTON, pause=0.3)
    screen.click(*PEER_RACE_BUTTON)
    ride_from = time.monotonic() - t0 + 3.0  # the course loads, the start animation plays
    return r.measure(proc, t0, ride_from, seconds, shot)


def first_frame(screen, cmd, env):
    t0 = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ms = None
    while time.monotonic() - t0 < 20:
        if screen.visible():
            ms = 1000.0 * (time.monotonic() - t0)
            break
        time.sleep(0.002)
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    time.sleep(0.3)
    return ms


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(ROOT, "build/release/src/powderline"))
    ap.add_argument("--scene", default="mission01")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--seconds", type=float, default=12.0, help="length of each measured ride")
    ap.add_argument("--two-cpus", default="0,1", help="CPUs of the 2-CPU case")
    ap.add_argument("--shots", help="also save our view and the peer's for five themes into this folder")
    ap.add_argument("--json", help="write the figures to this file")
    ap.add_argument("--only-shots", action="store_true", help="take the pictures of --shots, measure nothing")
    args = ap.parse_args()
    ensure_tools()
    screen = Screen()
    options = PeerOptions()
    results = {}
    try:
        def both(key, ours, peer):
            for i in range(args.rounds):
                order = [("ours", ours), ("peer", peer)] if i % 2 == 0 else [("peer", peer), ("ours", ours)]
                for who, fn in order:
                    results.setdefault(key, {}).setdefault(who, []).append(fn())
                    time.sleep(0.5)

        game = os.path.abspath(args.game)
        for key, cpus, cap in () if args.only_shots else (("all", None, 0), ("two", args.two_cpus, 0), ("cap60", None, 60)):
            both(key, lambda: run_ours(screen, game, args.scene, cpus, cap, args.seconds),
                 lambda: run_peer(screen, options, cpus, cap, args.seconds))
        data = tempfile.mkdtemp(prefix="powderline-")
        env = dict(os.environ, DISPLAY=screen.display, vblank_mode="0", ALSOFT_DRIVERS="null")
        options.write(60)
        if not args.only_shots:
            both("first", lambda: first_frame(screen, [game, "--data-dir", data], env),
                 lambda: first_frame(screen, [PEER], env))
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
            for theme in THEMES:
                run_ours(screen, game, theme[1], None, 60, 2.0, os.path.join(args.shots, "%s-powderline.png" % theme[0]))
                run_peer(screen, options, None, 60, 2.0, theme, os.path.join(args.shots, "%s-peer.png" % theme[0]))
    finally:
        options.restore()
        screen.close()
    if args.only_shots:
        return

    def fig(key, who, name):
        return median([r[name] if isinstance(r, dict) else None for r in results[key][who]])

    rows = []

    def row(label, ours, peer, ratio, bar):
        rows.append((label, ours, peer, ratio, bar))

    for key, label in (("all", "ride fps uncapped, all CPUs"), ("two", "ride fps uncapped, 2 CPUs")):
        o, p = fig(key, "ours", "fps"), fig(key, "peer", "fps")
        row(label, o, p, o / p, ">= 1.5")
        o, p = fig(key, "ours", "p99"), fig(key, "peer", "p99")
        row("  99th-percentile frame ms", o, p, o / p, "<= 1.0")
        o, p = fig(key, "ours", "cpu_ms_per_frame"), fig(key, "peer", "cpu_ms_per_frame")
        row("  CPU ms per frame", o, p, o / p, "")
    o, p = fig("cap60", "ours", "fps"), fig("cap60", "peer", "fps")
    row("fps at the 60 cap", o, p, o / p, "ours 60")
    o, p = fig("cap60", "ours", "cpu_pct"), fig("cap60", "peer", "cpu_pct")
    row("  CPU % at the 60 cap", o, p, o / p, "<= 0.5")
    o = median([fig(k, "ours", "peak_mib") for k in ("all", "two", "cap60")])
    p = median([fig(k, "peer", "peak_mib") for k in ("all", "two", "cap60")])
    row("peak memory in a ride, MiB", o, p, o / p, "<= 0.75")
    o, p = median(results["first"]["ours"]), median(results["first"]["peer"])
    row("launch to first visible frame, ms", o, p, o / p, "<= 0.5")

    print("%-36s %10s %10s %7s  %s" % ("figure (medians of %d rounds)" % args.rounds, "Powderline", "peer", "ratio",
                                        "bar"))
    for label, o, p, ratio, bar in rows:
        print("%-36s %10.1f %10.1f %7.2f  %s" % (label, o, p, ratio, bar))
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"rows": rows, "runs": results}, f, indent=1)


if __name__ == "__main__":
    main()
