#!/usr/bin/env python3
"""Writes the demo's sound clips as small mono 8-bit WAV files beside this script.

Run it again after changing a clip; the files it writes are the ones the content build packs."""

import math
import os
import struct

RATE = 11025


def envelope(t, length, attack=0.005, release=0.05):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone(freq, t, shape="sine"):
    phase = (freq * t) % 1.0
    if shape == "square":
        return 1.0 if phase < 0.5 else -1.0
    if shape == "triangle":
        return 4.0 * abs(phase - 0.5) - 1.0
    return math.sin(2.0 * math.pi * phase)


def click(t, length):
    return tone(2000.0, t) * math.exp(-t * 80.0)


def finded_item(t, length):
    freq = 880.0 if t < 0.12 else 1320.0
    return tone(freq, t, "triangle") * math.exp(-(t % 0.12) * 12.0) * 0.8


def click_false(t, length):
    freq = 220.0 - 80.0 * (t / length)
    return tone(freq, t, "square") * 0.35 * envelope(t, length)


def gold_coin(t, length):
    freq = 1568.0 if t < 0.06 else 2093.0
    return tone(freq, t) * math.exp(-t * 10.0) * 0.8


def melody(notes, beat):
    def voice(t, length):
        index = int(t / beat) % len(notes)
        local = t - int(t / beat) * beat
        return tone(notes[index], t, "triangle") * envelope(local, beat, 0.01, beat * 0.6) * 0.4

    return voice


# A, C#, E, A / F#, A, C#, F#: two bars that loop.
bgm_now = melody([440.0, 554.4, 659.3, 880.0, 370.0, 440.0, 554.4, 740.0], 0.5)
# D, F, A, F / C, E, G, E at a slower pace.
bgm_standby = melody([293.7, 349.2, 440.0, 349.2, 261.6, 329.6, 392.0, 329.6], 0.5)

def phrased(phrases, bass, beat, lead_level, lead_release, low_release, fade, octave_bass=False):
    """A tune of eight-beat phrases, one bass note under each (an octave up on every other beat when
    `octave_bass`), looping over its phrases and fading out over the last `fade` seconds."""

    def voice(t, length):
        index = int(t / beat)
        local = t - index * beat
        phrase = (index // 8) % len(phrases)
        lead = tone(phrases[phrase][index % 8], t, "triangle") * envelope(local, beat, 0.005, beat * lead_release)
        root = bass[phrase] * (2.0 if octave_bass and index % 2 else 1.0)
        low = tone(root, t, "square") * envelope(local, beat, 0.005, beat * low_release) * 0.12
        return (lead * lead_level + low) * envelope(t, length, 0.02, fade)

    return voice


# A bouncy tune in C for the draw-line jump: four phrases over a walking bass, ending on the tonic at the end
# of the minute.
bgm_jump = phrased([
    [523.3, 659.3, 784.0, 659.3, 698.5, 880.0, 784.0, 659.3],
    [587.3, 698.5, 880.0, 698.5, 659.3, 784.0, 1046.5, 784.0],
    [523.3, 587.3, 659.3, 784.0, 880.0, 784.0, 659.3, 587.3],
    [698.5, 659.3, 587.3, 523.3, 587.3, 659.3, 523.3, 523.3],
], [130.8, 164.8, 174.6, 196.0], 0.25, 0.3, 0.7, 0.5, 1.0, octave_bass=True)
# A driving tune in A minor for the wall-run: a climbing arpeggio over a pulsing bass, a step lower at each
# phrase.
bgm_run = phrased([
    [440.0, 523.3, 659.3, 880.0, 659.3, 523.3, 659.3, 784.0],
    [392.0, 493.9, 587.3, 784.0, 587.3, 493.9, 587.3, 698.5],
    [349.2, 440.0, 523.3, 698.5, 523.3, 440.0, 523.3, 659.3],
    [329.6, 415.3, 493.9, 659.3, 493.9, 587.3, 659.3, 830.6],
], [110.0, 98.0, 87.3, 82.4], 0.18, 0.28, 0.6, 0.4, 0.5)


def tick(t, length):
    return tone(1800.0, t, "square") * math.exp(-t * 120.0) * 0.5


def chime(t, length):
    strike = t % 0.5
    freq = [659.3, 523.3, 587.3, 392.0][int(t / 0.5) % 4]
    return (tone(freq, t) + 0.4 * tone(freq * 2.0, t)) * math.exp(-strike * 4.0) * 0.5 * envelope(t, length)


def candle(t, length):
    noise = math.sin(t * 91733.0) * math.sin(t * 7919.0)
    return noise * math.exp(-t * 14.0) * 0.5


def unlock(t, length):
    first = tone(1200.0, t, "square") * math.exp(-t * 90.0)
    late = t - 0.12
    second = tone(900.0, late, "square") * math.exp(-late * 90.0) if late > 0 else 0.0
    return (first + second) * 0.4


def door_burst(t, length):
    noise = math.sin(t * 65537.0) * math.sin(t * 3301.0)
    return (noise * 0.6 + tone(70.0, t) * 0.5) * math.exp(-t * 5.0) * envelope(t, length)


def knock(t, length):
    # A dull thud on wood: a low tone with a short noise burst at its start.
    noise = math.sin(t * 48271.0) * math.sin(t * 2711.0) * math.exp(-t * 60.0)
    return (tone(110.0, t) * 0.8 + noise * 0.5) * math.exp(-t * 22.0)


def door_creak(t, length):
    # A slowly rising, rough squeak of hinges.
    freq = 300.0 + 260.0 * (t / length)
    grit = 0.6 + 0.4 * math.sin(t * 2.0 * math.pi * 31.0)
    return tone(freq, t, "triangle") * grit * 0.35 * envelope(t, length, 0.05, 0.2)


def drawer_open(t, length):
    # The lock's click, then the drawer sliding out on wood.
    click_part = tone(1500.0, t, "square") * math.exp(-t * 80.0)
    slide = math.sin(t * 35317.0) * math.sin(t * 977.0) * 0.35 * envelope(t - 0.08, length - 0.08, 0.03, 0.15) \
        if t > 0.08 else 0.0
    return click_part * 0.5 + slide


def winch(t, length):
    # The winch's ratchet: quick clicks over a low rumble of the turning drum.
    ratchet = tone(900.0, t % 0.09, "square") * math.exp(-(t % 0.09) * 70.0)
    return (ratchet * 0.35 + tone(60.0, t) * 0.3) * envelope(t, length, 0.05, 0.3)


CLIPS = {
    "UISystemClick": (click, 0.06),
    "FindedItem": (finded_item, 0.35),
    "ClickFalse": (click_false, 0.3),
    "BGM_GoldCoin": (gold_coin, 0.3),
    "BGM_Now": (bgm_now, 4.0),
    "BGM_Standby": (bgm_standby, 4.0),
    "BGM_Jump": (bgm_jump, 60.0),
    "BGM_Run": (bgm_run, 23.04),
    "Hall_Tick": (tick, 0.08),
    "Hall_Chime": (chime, 2.0),
    "Hall_Candle": (candle, 0.3),
    "Hall_Unlock": (unlock, 0.25),
    "Hall_DoorBurst": (door_burst, 0.8),
    "Porch_Knock": (knock, 0.25),
    "Porch_DoorOpen": (door_creak, 0.7),
    "Study_DrawerOpen": (drawer_open, 0.5),
    "Garden_Winch": (winch, 1.6),
}


def write_wav(path, samples):
    data = bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    header += b"data" + struct.pack("<I", len(data))
    with open(path, "wb") as out:
        out.write(header + data)


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, (voice, length) in CLIPS.items():
        count = int(RATE * length)
        write_wav(os.path.join(folder, name + ".wav"), [voice(i / RATE, length) for i in range(count)])


if __name__ == "__main__":
    main()
