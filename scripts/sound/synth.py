"""Instruments, a mixing desk and OGG output. An instrument turns a frequency and a held time into mono samples."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
TAU = 2 * np.pi
OUTPUT = Path(__file__).resolve().parents[2] / "assets/audio"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """The pitch in hertz of a name such as "A4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + {"": 0, "#": 1, "b": -1}[note[1:-1]] + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def decibels(level):
    return 10 ** (level / 20)


def timeline(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(t, attack, release):
    """Rises from silence and returns to it along half cosines, so that nothing clicks."""
    return (np.sin(np.pi / 2 * np.minimum(t / attack, 1)) * np.sin(np.pi / 2 * np.minimum((t[-1] - t) / release, 1))) ** 2


def struck(pitch, seconds, partials, attack):
    """Decaying sines, each given as (ratio to the pitch, level, decay time)."""
    t = timeline(seconds)
    tone = sum(level * np.sin(TAU * pitch * ratio * t) * np.exp(-t / decay)
               for ratio, level, decay in partials if pitch * ratio < 12000)
    return tone * envelope(t, attack, seconds / 3)


def electric_piano(pitch, held):
    t = timeline(held + 0.5)
    brightness = (0.35 + 1.0 * np.exp(-t / 0.45)) * min(1, (440 / pitch) ** 0.5)
    body = np.sin(TAU * pitch * t + brightness * np.sin(TAU * pitch * t))
    twin = 0.2 * np.sin(TAU * pitch * 1.002 * t)
    tine = 0.035 * np.sin(TAU * pitch * 7 * t) * np.exp(-t / 0.07)
    decay = 0.35 * np.exp(-t / 0.3) + 0.65 * np.exp(-t / (1.9 * (330 / pitch) ** 0.4))
    return (body + twin + tine) * decay * envelope(t, 0.007, 0.5)


def music_box(pitch, held):
    # The overtones of a steel tooth are not harmonics, and die long before its note does.
    ring = 0.9 * (700 / pitch) ** 0.5
    partials = ((1, 1, ring), (1.002, 0.15, ring), (2, 0.13, ring / 2), (3, 0.04, 0.2), (6.27, 0.06, 0.06))
    return struck(pitch, max(held, 3 * ring), partials, 0.003)


def harp(pitch, held):
    ring = 1.2 * (220 / pitch) ** 0.4
    partials = [(n, 1 / n**1.9, ring / n**0.8) for n in range(1, 9)]
    return struck(pitch, held + 0.6, partials, 0.008)


def marimba(pitch, held):
    return struck(pitch, held, ((1, 1, held / 4), (2, 0.1, held / 8), (4, 0.22, held / 16)), 0.002)


def flute(pitch, held):
    t = timeline(held + 0.22)
    vibrato = 1 + 0.003 * np.sin(TAU * 4.7 * t) * np.clip(t - 0.3, 0, 1)
    phase = TAU * pitch * np.cumsum(vibrato) / RATE
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase) + 0.07 * np.sin(3 * phase) + 0.015 * np.sin(4 * phase)
    return tone * np.exp(-t / 3) * envelope(t, 0.09, 0.32)


def pad(pitch, held):
    t = timeline(held + 1.0)
    tone = sum(level * np.sin(TAU * pitch * n * detune * t + n * n * phase) / n**2
               for detune, level, phase in ((0.9972, 0.3, 1), (1, 0.6, 2), (1.0033, 0.3, 4)) for n in range(1, 6))
    return tone * envelope(t, 0.9, 1.3)


def bass(pitch, held):
    return struck(pitch, held + 0.25, ((1, 1, 2.2), (2, 0.35, 1.2), (3, 0.1, 0.6)), 0.025)


def filtered_noise(rng, count, low, high):
    """Stereo noise of unit deviation, mostly between two frequencies."""
    hertz = np.fft.rfftfreq(count, 1 / RATE)
    gain = hertz**2 / (hertz**2 + low**2) / (1 + (hertz / high) ** 2)
    samples = np.fft.irfft(np.fft.rfft(rng.standard_normal((2, count))) * gain, count)
    return samples / samples.std()


class Mix:
    """A stereo recording of fixed length that notes are added to."""

    def __init__(self, seconds, seed=1):
        self.t = timeline(seconds)
        self.samples = np.zeros((2, len(self.t)))
        self.rng = np.random.default_rng(seed)

    def add(self, sound, start, level=1.0, pan=0.0):
        first = int(start * RATE)
        sound = sound[: len(self.t) - first]
        angle = (pan + 1) * np.pi / 4
        self.samples[:, first : first + len(sound)] += level * np.outer((np.cos(angle), np.sin(angle)), sound)

    def reverberate(self, seconds, wet):
        """Adds a room whose lows fall by 60 dB in `seconds` and whose highs fall sooner."""
        t = timeline(seconds)
        room = filtered_noise(self.rng, len(t), 220, 1600) * decibels(-60 * t / seconds)
        room += 0.5 * filtered_noise(self.rng, len(t), 1600, 5000) * decibels(-130 * t / seconds)
        room *= np.clip((t - 0.015) / 0.03, 0, 1)
        size = 1 << (len(self.t) + len(t)).bit_length()
        response = np.fft.rfft(room, size)
        middle = np.fft.rfftfreq(size, 1 / RATE)
        response /= np.sqrt(np.mean(abs(response[:, (middle > 300) & (middle < 1200)]) ** 2))
        self.samples += wet * np.fft.irfft(np.fft.rfft(self.samples, size) * response)[:, : len(self.t)]

    def fade_out(self, seconds):
        self.samples *= envelope(self.t, 1 / RATE, seconds)

    def set_rms(self, level):
        self.samples *= decibels(level) / np.sqrt(np.mean(self.samples**2))

    def set_peak(self, level):
        self.samples *= decibels(level) / abs(self.samples).max()

    def write(self, name, quality):
        if abs(self.samples).max() >= 1:
            raise ValueError(f"{name} would clip")
        OUTPUT.mkdir(parents=True, exist_ok=True)
        # A fixed stream serial number keeps the file the same from run to run.
        subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1",
                        f"--output={OUTPUT / name}.ogg", "-"],
                       input=np.round(self.samples.T * 32767).astype("<i2").tobytes(), check=True)
