"""The band. A pitched instrument takes a frequency and a held length in seconds; a drum takes nothing."""

import numpy as np

from synth import clock, fade, noise, phase_of, struck


def _saw(frequency, time, cutoff, detunes=(0.0,), vibrato=0.0):
    """Detuned sawtooth voices under a low-pass filter whose cutoff may move."""
    wobble = 1 + vibrato * np.sin(2 * np.pi * 5.3 * time) * np.minimum(time / 0.35, 1)
    phase = phase_of(frequency * wobble)
    total = np.zeros_like(time)
    for n in range(1, int(min(40, 11000 / frequency, 3 * np.max(cutoff) / frequency + 1)) + 1):
        voices = sum(np.sin(n * (phase * (1 + detune) + 2.4 * index)) for index, detune in enumerate(detunes))
        total += voices / (n * np.sqrt(1 + (n * frequency / cutoff) ** 4))
    return total / np.sqrt(len(detunes))


def bass(frequency, held):
    time = clock(held + 0.02)
    tone = _saw(frequency, time, 380 + 1500 * np.exp(-16 * time))
    return fade(np.tanh(1.4 * tone) * np.exp(-1.5 * time), 0.004, 0.04)


def upright(frequency, held):
    modes = [(frequency * n, 1 / n**1.2, 2 + 1.8 * n) for n in range(1, 9)]
    return fade(struck(held + 0.05, modes), 0.006, 0.08)


def strings(frequency, held):
    time = clock(held + 0.45)
    return fade(_saw(frequency, time, 2200, (-0.005, 0, 0.0042), 0.002), 0.22, 0.55)


def stab(frequency, held):
    time = clock(held + 0.1)
    tone = _saw(frequency, time, 900 + 5000 * np.exp(-13 * time), (-0.006, 0, 0.005))
    return fade(tone * np.exp(-4 * time), 0.004, 0.12)


def lead(frequency, held):
    time = clock(held + 0.08)
    tone = _saw(frequency, time, 2300 + 2200 * np.exp(-6 * time), (-0.003, 0.0035), 0.005)
    return fade(tone * (0.7 + 0.3 * np.exp(-7 * time)), 0.01, 0.12)


def brass(frequency, held):
    time = clock(held + 0.08)
    cutoff = 500 + 2600 * (1 - np.exp(-22 * time)) * (0.6 + 0.4 * np.exp(-4 * time))
    return fade(_saw(frequency, time, cutoff, (-0.0015, 0.002), 0.003), 0.025, 0.12)


def guitar(frequency, held):
    """An overdriven power chord."""
    time = clock(held + 0.03)
    chord = sum(_saw(frequency * ratio, time, 700 + 900 * np.exp(-9 * time)) for ratio in (1, 1.4983, 2.003))
    return fade(np.tanh(2.5 * chord * np.exp(-3 * time)), 0.003, 0.05)


def pluck(frequency, held):
    modes = [(frequency * n, np.sin(0.6 * n) / n, 3.5 + 1.6 * n) for n in range(1, 15)]
    return fade(struck(held + 0.3, modes), 0.002, 0.25)


def keys(frequency, held):
    """An electric piano."""
    time = clock(held + 0.15)
    phase = 2 * np.pi * frequency * time
    tone = np.sin(phase + (0.5 + 1.6 * np.exp(-4 * time)) * np.sin(phase))
    tine = 0.12 * np.sin(7 * phase) * np.exp(-22 * time)
    return fade((tone + tine) * np.exp(-1.6 * time), 0.003, 0.18)


def vibes(frequency, held):
    tone = struck(held + 0.7, [(frequency, 1, 2), (frequency * 4, 0.3, 7), (frequency * 10, 0.06, 24)])
    return fade(tone * (1 + 0.2 * np.sin(2 * np.pi * 4.5 * clock(held + 0.7))), 0.002, 0.6)


def marimba(frequency, held):
    return struck(held + 0.6, [(frequency, 1, 8), (frequency * 3.93, 0.5, 22), (frequency * 9.2, 0.18, 55)])


def bell(frequency, held):
    modes = [(1, 1, 4), (1.003, 0.4, 4), (2, 0.35, 6), (2.76, 0.3, 9), (5.4, 0.14, 15), (8.93, 0.05, 25)]
    return fade(struck(held + 0.9, [(frequency * ratio, level, rate) for ratio, level, rate in modes]), fall=0.4)


def kick():
    time = clock(0.3)
    body = np.sin(phase_of(50 + 130 * np.exp(-32 * time))) * np.exp(-12 * time)
    return fade(np.tanh(2 * body) + 0.15 * noise(0.3, 1200, 5000) * np.exp(-180 * time))


def snare():
    wires = 0.45 * noise(0.3, 900, 9000, seed=1) * np.exp(-19 * clock(0.3))
    return fade(wires + struck(0.3, [(190, 0.8, 26), (335, 0.4, 32)]))


def clap():
    time = clock(0.3)
    hands = sum((time >= at) * np.exp(-rate * np.abs(time - at)) for at, rate in ((0, 200), (0.011, 200), (0.023, 22)))
    return fade(noise(0.3, 850, 4500, seed=2) * hands)


def rim():
    return struck(0.1, [(480, 0.8, 70), (1650, 0.7, 90), (2900, 0.3, 140)])


def hat():
    return fade(noise(0.09, 7000, 13000, seed=3) * np.exp(-55 * clock(0.09)))


def open_hat():
    return fade(noise(0.25, 6000, 12000, seed=4) * np.exp(-15 * clock(0.25)))


def shaker():
    return fade(noise(0.11, 4500, 9000, seed=5) * np.exp(-38 * clock(0.11)), rise=0.018)


def tom():
    time = clock(0.6)
    phase = phase_of(88 + 65 * np.exp(-16 * time))
    skin = (np.sin(phase) + 0.5 * np.sin(1.6 * phase) + 0.25 * np.sin(2.3 * phase)) * np.exp(-8 * time)
    return fade(skin + 0.25 * noise(0.6, 200, 2200, seed=6) * np.exp(-35 * time))


def cymbal():
    return fade(noise(1.6, 3800, 11000, seed=8) * np.exp(-3 * clock(1.6)), fall=0.3)


PITCHED = {
    voice.__name__: voice
    for voice in (bass, upright, strings, stab, lead, brass, guitar, pluck, keys, vibes, marimba, bell)
}
DRUMS = {drum.__name__: drum for drum in (kick, snare, clap, rim, hat, open_hat, shaker, tom, cymbal)}
