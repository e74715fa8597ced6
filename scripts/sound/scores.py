"""The three pieces.

A section is one line per bar: a chord's name, then the melody as NOTE:BEATS. A note without a length lasts one
beat, and "-" is a rest. A chord is its bass note followed by four voices, low to high.
"""

from dataclasses import dataclass
from typing import Callable

from synth import electric_piano, flute, harp, music_box


@dataclass
class Section:
    bars: str
    lead: Callable
    pad_level: float
    echo: Callable | None = None  # doubles the melody's long notes an octave higher


@dataclass
class Piece:
    name: str
    tempo: float  # beats per minute
    beats_per_bar: int
    chords: dict[str, str]
    accompanist: Callable
    figures: list[list[tuple[float, int]]]  # (beat, voice) pairs; the bars take the figures in turn
    sections: list[Section]
    surf_level: float = 0


MEADOW_OPENING = """
    D     F#5:1.5 E5:.5 F#5 A5
    A/C#  E5:3 A4:.5 C#5:.5
    Bm    D5:1.5 C#5:.5 D5 F#5
    F#m   C#5:2 A4 -
"""
MEADOW = Piece(
    "music_meadow", tempo=76, beats_per_bar=4, accompanist=electric_piano,
    chords={"D": "D2 D3 A3 E4 F#4", "A/C#": "C#2 E3 A3 B3 E4", "Bm": "B1 F#3 A3 D4 F#4", "F#m": "F#2 F#3 A3 C#4 E4",
            "G": "G2 D3 B3 D4 F#4", "D/F#": "F#2 D3 A3 D4 F#4", "Em": "E2 E3 B3 D4 G4", "Asus": "A2 E3 A3 D4 E4",
            "A": "A2 E3 A3 C#4 E4"},
    figures=[[(0, 0), (0.5, 1), (1, 2), (1.5, 3), (2.5, 2), (3, 1), (3.5, 2)],
             [(0, 0), (0.5, 1), (1, 2), (1.5, 3), (2.5, 1), (3, 2)]],
    sections=[
        Section("D -:4 \n Asus -:4", electric_piano, 0.6),
        Section(MEADOW_OPENING + """
            G     B4 D5:.5 E5:.5 F#5 G5
            D/F#  F#5:1.5 E5:.5 D5:2
            Em    B4 D5 G5 F#5
            A     E5:3 -
        """, electric_piano, 0.6),
        Section("""
            G     -:.5 D5:.5 G5:.5 A5:.5 B5:2
            A     A5:1.5 F#5:.5 E5:2
            F#m   -:.5 C#5:.5 E5:.5 F#5:.5 A5:2
            Bm    F#5:1.5 E5:.5 D5:2
            Em    -:.5 B4:.5 D5:.5 E5:.5 G5:1.5 F#5:.5
            D/F#  F#5 A5 D5:2
            G     B4 D5 F#5 D5
            Asus  E5:3 -
        """, flute, 1.0),
        Section(MEADOW_OPENING + """
            G     B4 D5:.5 G5:.5 B5:2
            D/F#  A5:1.5 F#5:.5 D5:2
            Em    G5:1.5 F#5:.5 E5 B4
            A     C#5:2 E5:2
        """, electric_piano, 1.0, echo=music_box),
        Section("G D5:2 B4 A4 \n D D5:4", electric_piano, 0.8, echo=music_box),
    ])

LANTERN_OPENING = """
    F     A5 C6:1.5 G5:.5
    Am    E5:2 C5
    Bb    D5 F5:1.5 A5:.5
    C     G5:3
"""
LANTERN_CLOSE = """
    Dm    A5 D6:1.5 C6:.5
    Bb    A5 F5 D5
    C     G5:1.5 F5:.5 E5
    F     F5:3
"""
LANTERN = Piece(
    "music_lantern", tempo=84, beats_per_bar=3, accompanist=harp,
    chords={"F": "F2 F3 C4 F4 A4", "Am": "A2 E3 C4 E4 A4", "Bb": "Bb2 F3 Bb3 D4 F4", "C": "C3 G3 C4 E4 G4",
            "Dm": "D3 A3 D4 F4 A4", "Gm": "G2 G3 Bb3 D4 F4", "Csus": "C3 G3 C4 F4 G4", "Bbm": "Bb2 F3 Db4 F4 G4"},
    figures=[[(0, 0), (1, 1), (1.03, 2), (2, 1), (2.03, 3)], [(0, 0), (0.5, 1), (1, 2), (1.5, 3), (2, 2)]],
    sections=[
        Section("F -:3 \n Csus -:2 G5", music_box, 0.4),
        Section(LANTERN_OPENING + """
            Dm    F5 A5:1.5 E5:.5
            Bb    D5:2 F5
            Gm    Bb5 A5:.5 G5:.5 D5
            C     E5:2 G5
        """ + LANTERN_OPENING + LANTERN_CLOSE, music_box, 0.5),
        Section("""
            Dm    - D5:.5 E5:.5 F5:.5 G5:.5
            Am    A5:2 E5
            Bb    F5:1.5 D5:.5 Bb4
            F     C5:3
            Gm    - Bb4:.5 C5:.5 D5:.5 F5:.5
            Dm    A5:2 F5
            Csus  G5:2 F5
            C     E5:2 G5
        """, electric_piano, 1.0),
        Section(LANTERN_OPENING + LANTERN_CLOSE, electric_piano, 0.9, echo=music_box),
        Section("Bb D6 Bb5 F5 \n Bbm Db6 Bb5 G5 \n F A5:3", music_box, 0.8),
    ])

TIDE_OPENING = """
    Cm    G4:2 C5 Eb5:2 D5
    Ab    C5:5 -
    Eb    G4:2 Bb4 Eb5:2 G5
    Bb    F5:5 -
"""
TIDE = Piece(
    "music_tide", tempo=126, beats_per_bar=6, accompanist=harp, surf_level=0.012,
    chords={"Cm": "C2 C3 G3 Bb3 Eb4", "Ab": "Ab2 Eb3 Ab3 C4 G4", "Eb": "Eb2 Eb3 Bb3 F4 G4", "Bb": "Bb1 F3 Bb3 D4 F4",
            "Fm": "F2 F3 Ab3 C4 Eb4", "Gm": "G2 D3 Bb3 D4 F4", "Bbsus": "Bb1 F3 Bb3 Eb4 F4"},
    figures=[[(0, 0), (1, 1), (2, 2), (3, 3), (4, 2), (5, 1)], [(0, 0), (1, 1), (2, 2), (2.5, 3), (4, 1), (5, 2)]],
    sections=[
        Section("Ab -:6 \n Bbsus -:6", flute, 1.2),
        Section(TIDE_OPENING + """
            Fm    Ab5:2 G5 F5:2 C5
            Cm    Eb5:3 G4:3
            Ab    Ab4:2 C5 Eb5:2 C5
            Bbsus Bb4:5 -
        """, flute, 1.1),
        Section("""
            Ab    - C5 Eb5 G5:3
            Bb    F5:2 D5 Bb4:3
            Gm    - D5 F5 Bb5:3
            Cm    G5:2 Eb5 C5:3
            Fm    - C5 F5 Ab5:2 G5
            Gm    F5:3 D5:3
            Ab    Eb5:2 C5 Eb5:2 G5
            Bb    F5:3 D5:2 -
        """, electric_piano, 1.4, echo=music_box),
        Section(TIDE_OPENING + """
            Fm    Ab5:2 G5 F5:2 Ab5
            Gm    Bb5:3 G5:2 F5
            Ab    Eb5:3 C5:2 Eb5
            Bb    F5:3 D5:3
        """, flute, 1.3, echo=music_box),
        Section("Ab Eb5:5 - \n Bbsus F5:3 Bb4:3 \n Eb Eb5:6", electric_piano, 1.2),
    ])

PIECES = (MEADOW, LANTERN, TIDE)
