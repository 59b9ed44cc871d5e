#!/usr/bin/env python3
"""Draws the pictures of the first-launch introduction with the generator's kit and has the ffmpeg program
animate and encode them into the clip the game plays ("IntroVideo", video/IntroVideo.webm beside this
file): a rainy town at night, the porch of stage 1-1 with the unsigned letter on its step, the letter
itself, and the manor on its hill. About 30 seconds, silent and wordless, 360 x 742 (the ratio of the
introduction's video rectangle), VP8 in WebM. Deterministic drawing; ffmpeg is needed only to run it.

    python3 intro.py [--keep DIR]
        --keep DIR   also keep the drawn pictures there
"""

import sys

sys.dont_write_bytecode = True

import math  # noqa: E402
import os  # noqa: E402
import shutil  # noqa: E402
import subprocess  # noqa: E402
import tempfile  # noqa: E402

from kit import (INK, LAMP, MIST, MOON, NIGHT_DEEP, NIGHT_MID, PAPER, STONE, WOOD_DARK, Random, glow,  # noqa: E402
                 part, stroke, vignette)
from objects import letter  # noqa: E402
from raster import Canvas, Linear, with_alpha  # noqa: E402
from scenes import clouds, light_pool, porch, sky, title  # noqa: E402
from shapes import ellipse, line, rect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "video", "IntroVideo.webm")
# The clip's size and rate; pictures are drawn at twice the size so the slow moves stay smooth.
WIDTH, HEIGHT, FPS = 360, 742, 24
DRAW_W, DRAW_H = WIDTH * 2, HEIGHT * 2
RAIN_FRAMES = 6
# Seconds of each shot, and of the cross-fade between two shots.
SHOTS = [("town", 8.0), ("porch", 8.0), ("letter", 7.0), ("manor", 10.0)]
FADE = 1.0
# The shots out in the rain.
RAINY = ("town", "porch", "manor")


def town(c, w, h):
    """A street of tall houses at night under the rain, lamps lit, the wet road shining."""
    sky(c, w, h, h * 0.55, 7, moon=(0.78, 0.08))
    clouds(c, w, h * 0.12, 11, 80)
    rnd = Random(23)
    x = -w * 0.05
    while x < w * 1.05:
        bw = rnd.uniform(w * 0.16, w * 0.26)
        top = h * rnd.uniform(0.18, 0.34)
        colour = (rnd.uniform(22, 34), rnd.uniform(24, 36), rnd.uniform(48, 64))
        part(c, [(x, h * 0.66), (x, top + bw * 0.3), (x + bw / 2, top), (x + bw, top + bw * 0.3), (x + bw, h * 0.66)],
             colour, width=3, amount=0.15)
        for row in range(int((h * 0.62 - top - bw * 0.3) / (h * 0.07))):
            for col in range(2):
                wx, wy = x + bw * (0.18 + col * 0.42), top + bw * 0.36 + row * h * 0.07
                lit_window = rnd.random() < 0.4
                c.fill([rect(wx, wy, bw * 0.22, h * 0.035)], LAMP if lit_window else (16, 18, 34))
                if lit_window:
                    glow(c, wx + bw * 0.11, wy + h * 0.017, bw * 0.24, h * 0.04, LAMP, 0.25, rings=6)
        x += bw + rnd.uniform(2, 10)
    # Pavement, road and the reflections of the lit windows.
    c.fill([rect(0, h * 0.66, w, h * 0.05)], Linear((0, h * 0.66), (0, h * 0.71), [(60, 62, 80), (40, 42, 58)]))
    c.fill([rect(0, h * 0.71, w, h * 0.29)], Linear((0, h * 0.71), (0, h), [(26, 30, 50), (12, 14, 28)]))
    for _ in range(40):
        rx, ry = rnd.uniform(0, w), rnd.uniform(h * 0.73, h * 0.98)
        c.fill([ellipse(rx, ry, rnd.uniform(8, 30), rnd.uniform(1.5, 3))], with_alpha(LAMP, rnd.uniform(40, 110)))
    for lx in (w * 0.2, w * 0.72):
        stroke(c, [(lx, h * 0.7), (lx, h * 0.42)], w * 0.012, (30, 30, 44))
        c.fill([rect(lx - w * 0.025, h * 0.4, w * 0.05, h * 0.03)], (40, 40, 56))
        glow(c, lx, h * 0.42, w * 0.16, w * 0.16, LAMP, 0.5)
        light_pool(c, lx, h * 0.72, w * 0.18, h * 0.03, 0.3)
    c.fill([rect(0, h * 0.6, w, h * 0.1)], with_alpha(MIST, 30))
    vignette(c, w, h, 0.55)


def porch_with_letter(c, w, h):
    porch(c, w, h, "porch of the detective's house at night, the unsigned letter on the step")
    paper = Canvas(int(w * 0.22), int(w * 0.15))
    letter(paper, paper.w, paper.h, "sealed letter")
    c.composite(paper, int(w * 0.39), int(h * 0.835))


def the_letter(c, w, h):
    """The sealed letter on the doormat, close up, in the light from the door."""
    c.fill([rect(0, 0, w, h)], Linear((0, 0), (0, h), [(52, 40, 36), (34, 26, 26)]))
    rnd = Random(41)
    for row in range(0, h, 14):
        stroke(c, [(0, row), (w, row + rnd.uniform(-3, 3))], 3, with_alpha((80, 60, 44), 90))
    part(c, rect(w * 0.06, h * 0.22, w * 0.88, h * 0.56), (96, 70, 50), width=6, amount=0.2)
    for k in range(9):
        y = h * (0.26 + k * 0.055)
        stroke(c, [(w * 0.1, y), (w * 0.9, y)], 3, with_alpha(INK, 70))
    light_pool(c, w * 0.5, h * 0.42, w * 0.6, h * 0.3, 0.35)
    paper = Canvas(int(w * 0.7), int(w * 0.48))
    letter(paper, paper.w, paper.h, "sealed letter on the doormat")
    c.composite(paper, int(w * 0.15), int(h * 0.36))
    c.fill([rect(0, 0, w, h)], with_alpha(NIGHT_DEEP, 40))
    vignette(c, w, h, 0.6)


def manor(c, w, h):
    title(c, w, h, "the manor on its hill under the rain, a storm coming")


def rain(w, h, index):
    """One frame of the falling rain, transparent between the streaks."""
    c = Canvas(w, h)
    rnd = Random(101 + index)
    for _ in range(int(w * h / 2400)):
        x, y = rnd.uniform(-20, w), rnd.uniform(-40, h)
        length = rnd.uniform(18, 46)
        c.fill(line([(x, y), (x + length * 0.18, y + length)], rnd.uniform(1.0, 1.8)),
               with_alpha((180, 190, 220), rnd.uniform(50, 120)))
    return c


def shot_filter(index, name, seconds, rain_input):
    """The filter of one shot: a slow move over its picture, rain over the outdoor ones."""
    frames = int(seconds * FPS)
    # Zoom from 1.0 towards `zoom`, drifting by (dx, dy) of the spare room.
    zoom, dx, dy = {"town": (1.12, 0.9, 0.2), "porch": (1.3, 0.5, 0.95), "letter": (1.18, 0.5, 0.5),
                    "manor": (1.22, 0.5, 0.35)}[name]
    progress = f"(n/{frames})"
    scale = f"(1+({zoom}-1)*{progress})"
    crop = (f"crop=w='iw/{scale}':h='ih/{scale}':x='(iw-iw/{scale})*{dx}':y='(ih-ih/{scale})*{dy}',"
            f"scale={WIDTH}:{HEIGHT}:flags=bicubic,setsar=1")
    chain = f"[{index}:v]loop=loop={frames - 1}:size=1:start=0,setpts=N/{FPS}/TB,{crop},format=yuv420p"
    if name in RAINY:
        return (f"{chain}[bg{index}];[{rain_input}:v]scale={WIDTH}:{HEIGHT},trim=end_frame={frames},"
                f"setpts=N/{FPS}/TB[rain{index}];[bg{index}][rain{index}]overlay=format=auto,"
                f"format=yuv420p[shot{index}]")
    return f"{chain}[shot{index}]"


def encode(folder):
    inputs = []
    for name, _ in SHOTS:
        inputs += ["-i", os.path.join(folder, f"{name}.png")]
    rain_inputs = []
    for name, _ in SHOTS:
        if name in RAINY:
            rain_inputs.append(len(SHOTS) + len(rain_inputs))
            inputs += ["-stream_loop", "-1", "-framerate", "12", "-i", os.path.join(folder, "rain%d.png")]
    filters = []
    rain_index = iter(rain_inputs)
    for index, (name, seconds) in enumerate(SHOTS):
        source = next(rain_index) if name in RAINY else None
        filters.append(shot_filter(index, name, seconds, source))
    offset = 0.0
    last = "shot0"
    for index in range(1, len(SHOTS)):
        offset += SHOTS[index - 1][1] - FADE
        filters.append(f"[{last}][shot{index}]xfade=transition=fade:duration={FADE}:offset={offset}[mix{index}]")
        last = f"mix{index}"
    total = sum(s for _, s in SHOTS) - FADE * (len(SHOTS) - 1)
    filters.append(f"[{last}]fade=t=in:st=0:d=1,fade=t=out:st={total - 1.5}:d=1.5,fps={FPS}[out]")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    command = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", *inputs, "-filter_complex", ";".join(filters),
               "-map", "[out]", "-t", f"{total}", "-an", "-c:v", "libvpx", "-b:v", "420k", "-maxrate", "600k",
               "-bufsize", "1200k", "-g", "48", "-auto-alt-ref", "0", "-deadline", "good", "-cpu-used", "1",
               "-threads", "1", "-fflags", "+bitexact", "-flags", "+bitexact", "-metadata", "title=", OUT]
    subprocess.run(command, check=True)


def main(argv):
    keep = argv[argv.index("--keep") + 1] if "--keep" in argv else None
    if shutil.which("ffmpeg") is None:
        print("intro: the ffmpeg program is needed to encode the clip", file=sys.stderr)
        return 1
    folder = tempfile.mkdtemp(prefix="intro-")
    try:
        for name, drawer in (("town", town), ("porch", porch_with_letter), ("letter", the_letter), ("manor", manor)):
            c = Canvas(DRAW_W, DRAW_H)
            drawer(c, DRAW_W, DRAW_H)
            with open(os.path.join(folder, f"{name}.png"), "wb") as f:
                f.write(c.png())
        for index in range(RAIN_FRAMES):
            with open(os.path.join(folder, f"rain{index}.png"), "wb") as f:
                f.write(rain(WIDTH, HEIGHT, index).png())
        encode(folder)
        if keep:
            os.makedirs(keep, exist_ok=True)
            for entry in os.listdir(folder):
                shutil.copy(os.path.join(folder, entry), keep)
    finally:
        shutil.rmtree(folder)
    print(f"intro: {os.path.relpath(OUT, HERE)} ({os.path.getsize(OUT) // 1024} KiB)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
