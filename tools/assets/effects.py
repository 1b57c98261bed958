"""The games' sound effects. Each function is named after the sound that it makes."""

import numpy as np

import instruments
from score import note
from synth import band, clock, fade, hertz, mix, noise, phase_of, reverb, samples, struck


def _in_room(seconds, events, amount=0.35):
    dry = mix(seconds + 2, events)
    return fade((dry + amount * reverb(dry, min(seconds, 1.4)))[: samples(seconds)], fall=seconds / 4)


def _run(voice, notes, gap, start=0.0, level=1.0, held=0.15):
    """Events for the named notes, `gap` seconds apart."""
    return [(start + n * gap, level * voice(hertz(note(name)), held)) for n, name in enumerate(notes.split())]


def _click(pitch, seed=0, seconds=0.04):
    """A pawl dropping on a tooth."""
    snap = 0.4 * noise(seconds, 1200, 7000, seed) * np.exp(-320 * clock(seconds))
    return fade(snap) + struck(seconds, [(pitch, 0.8, 170), (pitch * 2.37, 0.5, 240), (pitch * 0.41, 0.6, 150)])


def _clunk(pitch):
    """A heavy latch."""
    thud = 0.35 * noise(0.3, 150, 2500, seed=9) * np.exp(-60 * clock(0.3))
    return fade(thud) + struck(0.3, [(pitch, 1, 24), (pitch * 1.71, 0.7, 32), (pitch * 3.2, 0.45, 45)])


def ding():
    return _in_room(1.3, _run(instruments.bell, "G5 C6 E6", 0.075) + _run(instruments.vibes, "C5 G5", 0, 0.15, 0.4))


def blop():
    time = clock(0.3)
    drop = fade(np.sin(phase_of(150 + 420 * np.exp(-20 * time))) * np.exp(-15 * time), 0.004)
    falling = _run(instruments.marimba, "Eb4 A3", 0.17) + _run(instruments.keys, "C4 F#3", 0.17, level=0.5, held=0.25)
    return _in_room(0.9, [(0, drop), *falling])


def digital_wobble():
    """A clock's knock with a wavering synthesiser tail."""
    time = clock(0.4)
    phase = phase_of(392 * (1 + 0.025 * np.sin(2 * np.pi * 15 * time)))
    depth = 2.2 * np.exp(-9 * time) * (1 + 0.6 * np.sin(2 * np.pi * 15 * time))
    wobble = fade((np.sin(phase + depth * np.sin(2.005 * phase)) + 0.4 * np.sin(phase / 2)) * np.exp(-11 * time))
    return _in_room(0.55, [(0, 0.7 * instruments.rim()), (0, 0.7 * wobble)])


def car_accelerate():
    """An engine revving through a gear change."""
    seconds = 1.6
    time = clock(seconds)
    firing = np.interp(time, [0, 0.25, 0.62, 0.74, 1.2, 1.6], [62, 112, 168, 118, 178, 200])
    phase = phase_of(firing * (1 + 0.012 * noise(seconds, 5, 60)))
    engine = sum(
        np.sin(order * phase + order**2) / order**0.8 * (1 if order % 1 == 0 else 0.45)
        for order in np.arange(0.5, 16, 0.5)
    )
    exhaust = 0.5 * noise(seconds, 300, 2800, seed=1) * (1 + np.sin(phase)) / 2
    throttle = np.interp(time, [0, 0.6, 0.68, 0.8, 1.6], [0.7, 1, 0.4, 1, 0.9])
    return fade(band(np.tanh(0.8 * (engine + exhaust)), 80, 3200) * throttle, 0.06, 0.6)


def car_skid():
    """The blow, squealing tyres and a little debris."""
    seconds = 1.1
    time = clock(seconds)
    phase = phase_of((1150 - 330 * time) * (1 + 0.022 * noise(seconds, 8, 130)))
    squeal = np.sin(phase) + 0.6 * np.sin(1.31 * phase) + 0.35 * np.sin(2 * phase) + 0.15 * np.sin(3 * phase)
    tyres = fade(squeal * (1 + 0.3 * noise(seconds, 10, 50, 2)) + 0.5 * noise(seconds, 400, 3500, 3), 0.05, 0.7)
    crunch = fade(noise(0.5, 130, 3500, seed=4) * np.exp(-11 * clock(0.5)))
    rng = np.random.default_rng(5)
    debris = [(at, 0.3 * (1 - at) * _click(rng.uniform(2200, 5200))) for at in rng.uniform(0.1, 0.9, 14)]
    return _in_room(1.4, [(0, 1.2 * _clunk(105)), (0, 0.6 * crunch), (0.03, 0.36 * tyres), *debris])


def bounce():
    """A short rubber thump: fifty a second merge into the rumble of a kerb."""
    scuff = 0.3 * noise(0.08, 250, 1500) * np.exp(-65 * clock(0.08))
    return fade(scuff + struck(0.08, [(172, 1, 55), (318, 0.5, 70)]), 0.002, 0.03)


def lever_pull():
    ratchet = [(0.3 * (n / 8) ** 0.85, (0.5 + 0.05 * n) * _click(1300 + 70 * n, n)) for n in range(8)]
    spring = struck(0.5, [(410, 0.12, 9), (423, 0.12, 9), (1180, 0.06, 13)])
    return _in_room(0.85, [*ratchet, (0.33, _clunk(135)), (0.34, spring)])


def reel_spin():
    """Every part repeats at a multiple of 25 ms, so the loop joins from its start or from 25 ms in."""
    tooth, teeth = 0.025, 72
    seconds = tooth * teeth
    time = clock(seconds)
    ticks = mix(seconds, [(n * tooth, (1, 0.2, 0.35)[n % 3] * _click(1150 + 90 * (n % 4), n, 0.02)) for n in range(teeth)])
    air = noise(seconds, 300, 1600) * np.sin(np.pi * time / tooth) ** 2
    motor = sum(np.sin(2 * np.pi * 120 * n * time) / n for n in range(1, 5))
    loop = ticks + 0.06 * air + 0.035 * motor
    return np.concatenate([loop[-samples(tooth) :], loop])


def _reel_stop(pitch, chime):
    return _in_room(0.7, [(0, _clunk(pitch)), (0, 0.8 * _click(1500)), *_run(instruments.marimba, chime, 0, 0.01, 0.5)])


def reel1_stop():
    return _reel_stop(140, "C5")


def reel2_stop():
    return _reel_stop(155, "E5")


def reel3_stop():
    return _reel_stop(172, "G5")


def win_prize():
    """A fanfare under a shower of coins."""
    rng = np.random.default_rng(6)
    coins = [
        (at, 0.25 * (1 - at / 3) * struck(0.3, [(pitch, 1, 22), (pitch * 1.52, 0.6, 28), (pitch * 2.3, 0.4, 40)]))
        for at, pitch in zip(rng.uniform(0.6, 2.5, 44), rng.uniform(3200, 4800, 44))
    ]
    chords = [(0, "E4 G4 C5", 0.1), (0.15, "E4 G4 C5", 0.1), (0.3, "F4 A4 D5", 0.1), (0.45, "G4 B4 D5", 0.1)]
    chords.append((0.62, "C3 G4 C5 E5", 1.1))
    fanfare = [event for at, names, held in chords for event in _run(instruments.brass, names, 0, at, 0.3, held)]
    bells = _run(instruments.bell, "C6 E6 G6 C7 G6 C7 E7", 0.09, 0.62, 0.28)
    return _in_room(3.2, [*fanfare, *bells, *coins, (0.62, 0.12 * instruments.cymbal()), (0.62, 0.5 * instruments.tom())])


def win_prize_draw_entry():
    sweep = _run(instruments.pluck, "C4 E4 G4 A4 C5 D5 E5 G5 A5", 0.05)
    return _in_room(2.0, sweep + _run(instruments.bell, "C6 G6", 0.14, 0.48, 0.6), 0.6)


# Loudness in decibels. The two that sound without a break sit below the rest.
LEVELS = {
    ding: -18,
    blop: -18,
    digital_wobble: -20,
    car_accelerate: -19,
    car_skid: -17,
    bounce: -31,
    lever_pull: -21,
    reel_spin: -25,
    reel1_stop: -20,
    reel2_stop: -20,
    reel3_stop: -20,
    win_prize: -16,
    win_prize_draw_entry: -18,
}
