#!/usr/bin/python3
"""Writes the sound effects. They share one pentatonic scale, so that they agree when they overlap."""

import numpy as np

from synth import RATE, TAU, Mix, electric_piano, envelope, filtered_noise, frequency, harp, marimba, music_box, timeline

PEAK = -1  # dBFS: the game plays effects at a tenth to a half of full volume
QUALITY = 5


def play_run(mix, instrument, notes, step, held, start=0.0, level=1.0, growth=1.0):
    """Plays notes one after another, moving from left to right, each `growth` times as loud as the last."""
    notes = notes.split()
    for index, (note, pan) in enumerate(zip(notes, np.linspace(-0.3, 0.3, len(notes)))):
        mix.add(instrument(frequency(note), held), start + index * step, level * growth**index, pan)


def finish(mix, name, wet):
    seconds = mix.t[-1]
    if wet:
        mix.reverberate(seconds, wet)
    mix.fade_out(seconds / 2)
    mix.set_peak(PEAK)
    mix.write(name, QUALITY)


def click():
    mix = Mix(0.11)
    t = timeline(0.11)
    rising = 560 + 380 * (1 - np.exp(-t / 0.018))  # a drop of water
    mix.add(np.sin(TAU * np.cumsum(rising) / RATE) * np.exp(-t / 0.024) * envelope(t, 0.002, 0.02), 0)
    mix.add(marimba(frequency("G6"), 0.035), 0, 0.25)
    finish(mix, "click", wet=0)


def win():
    mix = Mix(3.0)
    play_run(mix, marimba, "G4 C5 E5 G5", 0.11, 0.6)
    play_run(mix, marimba, "A5 G5", 0.11, 0.5, start=0.5, level=0.9)
    play_run(mix, electric_piano, "C4 G4 E5 C6", 0.02, 1.6, start=0.76, level=0.5)
    play_run(mix, music_box, "C6 E6 G6 C7 D7 E7", 0.09, 1.0, start=0.8, level=0.45, growth=0.82)
    finish(mix, "win", wet=0.25)


def start_coloring():
    mix = Mix(1.3)
    play_run(mix, harp, "G4 C5 D5 G5", 0.065, 0.5, growth=1.1)
    mix.add(music_box(frequency("C6"), 0.8), 0.27, 1.1)
    finish(mix, "start_coloring", wet=0.25)


def back_to_menu():
    mix = Mix(0.9)
    play_run(mix, marimba, "G5 D5 C5", 0.09, 0.55, growth=0.92)
    finish(mix, "back_to_menu", wet=0.2)


def magic():
    mix = Mix(2.0)
    play_run(mix, music_box, "G5 A5 C6 D6 E6 G6 A6 C7 D7 E7 G7", 0.052, 0.5, growth=0.9)
    shimmer = filtered_noise(mix.rng, len(mix.t), 6000, 7000)
    mix.samples += 0.02 * shimmer * np.exp(-(((mix.t - 0.45) / 0.22) ** 2))
    finish(mix, "magic", wet=0.4)


def color_complete():
    for number, notes in enumerate(("C5 G5 C6", "D5 G5 D6", "G5 A5 E6"), 1):
        mix = Mix(1.1)
        play_run(mix, marimba, notes, 0.075, 0.45)
        mix.add(music_box(frequency(notes.split()[-1]), 0.8), 0.15, 0.5)
        finish(mix, f"color_complete_{number}", wet=0.22)


if __name__ == "__main__":
    for effect in (click, win, start_coloring, back_to_menu, magic, color_complete):
        effect()
