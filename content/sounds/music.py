"""The three loops: the start screen, the map and the level.

A tune is a list of bars, each a chord and its melody. A melody is written in equal steps: a note starts one,
"-" holds it and "." rests.
"""

from dataclasses import dataclass
from functools import cache

import numpy as np

from kit.synth import RATE, bass, bell, flute, hertz, levelled, looped, marimba, mix, pad, pluck, puff, room

PEAK = 0.26
MP3_FRAME = 1152
CHORDS = {
    "C": "C3 G3 C4 E4 G4",
    "Dm": "D3 A3 D4 F4 A4",
    "Em": "E3 B3 E4 G4 B4",
    "F": "F2 A3 C4 F4 A4",
    "G": "G2 G3 B3 D4 G4",
    "Am": "A2 A3 C4 E4 A4",
}


@dataclass
class Tune:
    step: float  # seconds
    lead: object
    arpeggio: str  # which note of the chord the harp plays on each step
    bass_line: str  # 1 for the root and 5 for the fifth
    shaker: str
    bars: list


START = Tune(0.3, bell, "1 2 3 4 3 2", "1 - - - - -", ". . . . . .", [
    ("C", "E5 - G5 C6 - -"), ("Em", "B5 - G5 E5 - -"), ("F", "A5 - C6 F6 - E6"), ("G", "D6 - - - . ."),
    ("Am", "E6 - D6 C6 - A5"), ("F", "C6 - A5 F5 - A5"), ("Dm", "A5 - F5 D5 - E5"), ("G", "G5 - - - . ."),
    ("C", "E5 - G5 C6 - -"), ("Em", "B5 - C6 E6 - -"), ("F", "F6 - E6 C6 - A5"), ("Am", "E6 - - - . ."),
    ("Dm", "D6 - F6 A5 - D6"), ("C", "C6 - E6 G5 - C6"), ("F", "A5 - C6 F5 - A5"), ("G", "B5 - G5 D6 - B5"),
    ("C", "C6 - - - - -"), ("G", ". . . G5 F5 D5"),
])

MAP = Tune(0.29, flute, "1 3 2 3 4 3 2 3", "1 - - . 5 - 1 .", ". . x . . . x x", [
    ("C", "G4 - C5 D5 E5 - G5 -"), ("G", "D5 - - B4 G4 - - ."), ("Am", "A4 - C5 D5 E5 - A5 -"), ("Em", "G5 - - E5 B4 - - ."),
    ("F", "A5 - G5 F5 C5 - F5 -"), ("C", "G5 - E5 D5 C5 - E5 -"), ("Dm", "F5 - E5 D5 A4 - C5 -"), ("G", "D5 - - - - - . ."),
    ("F", "C5 - F5 G5 A5 - - C6"), ("G", "B5 - A5 G5 D5 - - ."), ("Em", "E5 - G5 A5 B5 - G5 -"), ("Am", "A5 - - E5 C5 - - ."),
    ("Dm", "D5 - F5 - A5 - G5 F5"), ("C", "E5 - G5 - C5 - D5 E5"), ("G", "D5 - - G4 B4 - D5 -"), ("C", "C5 - - - - - . ."),
])

# Sparse, and below the match notes, which play over it.
LEVEL = Tune(0.32, marimba, "1 . 3 2 . 4 . 2", "1 - - 1 - - 5 -", ". x . x . x . x", [
    ("Am", "E4 . A4 . C5 . B4 A4"), ("F", "C5 - . A4 . . . ."), ("C", "E4 . G4 . C5 . D5 C5"), ("G", "B4 - . G4 . . . ."),
    ("Am", "E4 . A4 . C5 . D5 E5"), ("F", "C5 - . A4 . . F4 ."), ("Dm", "A4 . F4 . D4 . E4 F4"), ("Em", "G4 - . E4 . . . ."),
    ("F", ". . A4 C5 . A4 G4 ."), ("C", "E4 - . G4 . . . ."), ("Dm", ". . F4 A4 . D5 C5 ."), ("Am", "A4 - . E4 . . . ."),
    ("F", ". . A4 C5 . E5 D5 C5"), ("C", "G4 - . C5 . . E4 ."), ("G", "D4 . G4 . B4 . A4 G4"), ("G", "D5 - . . . . . ."),
    ("Am", ". . . . . . . ."), ("F", ". . . . C5 . A4 ."), ("C", "G4 - . . . . . ."), ("Em", ". . . . B4 . G4 ."),
])


def notes_of(line):
    """Yields each note of a line as (first step, symbol, steps held)."""
    symbols = line.split()
    for start, symbol in enumerate(symbols):
        if symbol not in "-.":
            held = next((i for i, later in enumerate(symbols[start + 1 :]) if later != "-"), len(symbols) - start - 1)
            yield start, symbol, held + 1


@cache
def sound_of(instrument, frequency, length):
    return instrument(frequency, length)


def bar_parts(tune, chord, melody):
    """Yields each sound of one bar as (step, loudness, pan from 0 to 1, sound)."""
    root, *upper = CHORDS[chord].split()
    ring = 0.08 if tune.lead is flute else 0.7
    for step, note, held in notes_of(melody):
        yield step, 0.8, 0.45, sound_of(tune.lead, hertz(note), held * tune.step + ring)
    for step, index, _ in notes_of(tune.arpeggio):
        yield step, 0.3, 0.25 + 0.12 * int(index), sound_of(pluck, hertz(upper[int(index) - 1]), 1.1)
    for step, degree, held in notes_of(tune.bass_line):
        yield step, 0.5, 0.5, sound_of(bass, hertz(root, 0 if degree == "1" else -5), held * tune.step + 0.1)
    for step, _, _ in notes_of(tune.shaker):
        yield step, 0.07, 0.7, puff(0.08, 6500, seed=step)
    for pan, note in zip((0.2, 0.8, 0.5), upper):
        yield 0, 0.14, pan, sound_of(pad, hertz(note), len(melody.split()) * tune.step * 1.3)


def render(tune):
    bar_length = len(tune.arpeggio.split()) * tune.step
    parts = [
        (number * bar_length + step * tune.step, gain, pan, sound)
        for number, bar in enumerate(tune.bars)
        for step, gain, pan, sound in bar_parts(tune, *bar)
    ]
    length = round(len(tune.bars) * bar_length * RATE / MP3_FRAME) * MP3_FRAME / RATE
    channels = []
    for side in (0, 1):
        dry = mix(*((time, sound * gain * np.sqrt(pan if side else 1 - pan)) for time, gain, pan, sound in parts))
        channels.append(looped(room(dry, tail=1.8, wet=0.3, seed=side), length))
    return levelled(np.stack(channels, axis=1), PEAK)


def build(out):
    for name, tune in {"balls_splash_screen": START, "menu_background": MAP, "game_background": LEVEL}.items():
        out.sound(f"Sounds/{name}.mp3", render(tune))
