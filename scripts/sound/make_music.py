#!/usr/bin/python3
"""Performs the scores and writes the background music."""

import numpy as np

from scores import PIECES
from synth import TAU, Mix, bass, electric_piano, envelope, filtered_noise, flute, frequency, music_box, pad

LOUDNESS = -22  # dBFS RMS: the game plays music at full volume, so the files themselves are quiet
QUALITY = 3
LEAD_IN = 0.15
TAIL = 4.0
SLOWING_BARS = 3
LEAD_LEVELS = {electric_piano: 0.8, music_box: 0.7, flute: 0.5}


def parse_bar(piece, line):
    """Returns the chord's pitches and the melody as (beat, length, pitch)."""
    chord, *tokens = line.split()
    melody, beat = [], 0.0
    for token in tokens:
        note, _, length = token.partition(":")
        length = float(length or 1)
        if note != "-":
            melody.append((beat, length, frequency(note)))
        beat += length
    if beat != piece.beats_per_bar:
        raise ValueError(f"{piece.name}: {beat} beats in the bar '{line.strip()}'")
    return [frequency(note) for note in piece.chords[chord].split()], melody


class Performance:
    """Plays one piece into a mix, a little unevenly, as hands would, and slowing towards the end."""

    def __init__(self, piece):
        self.piece = piece
        self.bars = [(section, *parse_bar(piece, line))
                     for section in piece.sections for line in section.bars.splitlines() if line.strip()]
        self.mix = Mix(self.time_at(len(self.bars), 0) + TAIL)

    def time_at(self, bar, beat):
        position = bar + beat / self.piece.beats_per_bar
        slowing = max(0, position - (len(self.bars) - SLOWING_BARS))
        return LEAD_IN + (position + 0.05 * slowing**2) * self.piece.beats_per_bar * 60 / self.piece.tempo

    def play(self, instrument, pitch, bar, beat, length, level, pan=0.0):
        start = self.time_at(bar, beat)
        sound = instrument(pitch, self.time_at(bar, beat + length) - start)
        phrasing = 0.88 + 0.16 * np.sin(np.pi * (beat / self.piece.beats_per_bar))
        self.mix.add(sound, start + self.mix.rng.normal(0, 0.005), level * phrasing * self.mix.rng.uniform(0.9, 1.05), pan)

    def play_bar(self, bar):
        section, (root, *voices), melody = self.bars[bar]
        beats = self.piece.beats_per_bar
        figure = self.piece.figures[bar % len(self.piece.figures)]
        if bar == len(self.bars) - 1:
            # The last chord is rolled and left to ring.
            figure = [(voice * beats / 16, voice) for voice in range(len(voices))]
            beats *= 1.5

        self.play(bass, root, bar, 0, beats, 0.36)
        for index, pitch in enumerate(voices):
            self.play(pad, pitch, bar, 0, beats, 0.085 * section.pad_level, pan=(-0.6, 0.6)[index % 2])
        for beat, voice in figure:
            self.play(self.piece.accompanist, voices[voice], bar, beat, beats - beat, 0.27, pan=0.2 * voice - 0.45)
        for beat, length, pitch in melody:
            self.play(section.lead, pitch, bar, beat, length, LEAD_LEVELS[section.lead], pan=0.1)
            if section.echo and length >= 1.5:
                self.play(section.echo, 2 * pitch, bar, beat, length, 0.16, pan=0.5)

    def add_surf(self):
        t = self.mix.t
        period = self.time_at(4, 0) - self.time_at(0, 0)
        swell = np.array([(0.55 - 0.45 * np.cos(TAU * (t - lag) / period)) ** 2 for lag in (0, 0.9)])
        water = filtered_noise(self.mix.rng, len(t), 250, 1300)
        self.mix.samples += self.piece.surf_level * water * swell * envelope(t, 2, 2)

    def record(self):
        for bar in range(len(self.bars)):
            self.play_bar(bar)
        if self.piece.surf_level:
            self.add_surf()
        self.mix.reverberate(3.0, wet=0.42)
        self.mix.fade_out(TAIL)
        self.mix.set_rms(LOUDNESS)
        self.mix.write(self.piece.name, QUALITY)


if __name__ == "__main__":
    for score in PIECES:
        Performance(score).record()
