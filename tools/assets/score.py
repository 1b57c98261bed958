"""Plays a score of assets/sounds into a seamless loop. The notation is described in that folder's README."""

import functools
import pathlib
import re
import tomllib

import numpy as np

import instruments
import synth

_PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_CHORDS = {
    "": (0, 4, 7, 12),
    "m": (0, 3, 7, 12),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
}
_ACCENTS = {"x": 1.0, "o": 0.45}


def _split(name: str) -> tuple[int, str]:
    """'F#m7' gives (6, 'm7')."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return _PITCH_CLASSES[letter] + {"#": 1, "b": -1, "": 0}[accidental], rest


def note(name: str) -> int:
    """'C4' gives the MIDI note 60."""
    pitch_class, octave = _split(name)
    return pitch_class + 12 * (int(octave) + 1)


def _pitches(token: str, chord: str, lowest: int) -> list[int]:
    if token != "*" and not token.isdigit():
        return [note(token)]
    root, kind = _split(chord)
    if token == "*":
        return sorted({lowest + (root + interval - lowest) % 12 for interval in _CHORDS[kind]})
    interval = 12 if token == "8" else _CHORDS[kind][int(token) - 1]
    return [lowest + (root - lowest) % 12 + interval]


@functools.cache
def _voice(instrument: str, pitch: int, held: float) -> np.ndarray:
    return instruments.PITCHED[instrument](synth.hertz(pitch), held)


def _strokes(track: dict, bar_count: int):
    """Yields (bar, start in bars, length in bars, token), repeating the pattern over the track's bars."""
    pattern = [bar.split() for bar in track["pattern"].split("|")]
    first, last = track.get("bars", (1, bar_count))
    for bar in range(first - 1, last):
        tokens = pattern[(bar - first + 1) % len(pattern)]
        for index, token in enumerate(tokens):
            if token not in ".-":
                holds = next(n for n, later in enumerate([*tokens[index + 1 :], "."]) if later != "-")
                yield bar, bar + index / len(tokens), (1 + holds) / len(tokens), token


def _events(track: dict, chords: list[str], bar_seconds: float):
    instrument = track["instrument"]
    touch = np.random.default_rng(len(track["pattern"]))
    drum = instruments.DRUMS[instrument]() if instrument in instruments.DRUMS else None
    for bar, start, length, token in _strokes(track, len(chords)):
        force = touch.uniform(0.85, 1.0)
        if drum is not None:
            yield start * bar_seconds, force * _ACCENTS[token] * drum
            continue
        for pitch in _pitches(token, chords[bar], note(track.get("from", "C4"))):
            yield start * bar_seconds, force * _voice(instrument, pitch, 0.92 * length * bar_seconds)


def play(path: pathlib.Path) -> np.ndarray:
    score = tomllib.loads(path.read_text())
    chords = score["chords"].split()
    # Whole blocks keep the filters' transforms fast, and move the tempo by a fraction of a percent.
    block = 4096 / synth.RATE
    seconds = block * round(4 * len(chords) * 60 / score["tempo"] / block)
    beat = seconds / (4 * len(chords))
    dry = np.zeros(synth.samples(seconds))
    room = np.zeros_like(dry)
    for track in score["track"]:
        part = synth.mix(seconds, _events(track, chords, 4 * beat))
        part *= 10 ** ((track["level"] - synth.loudness(part)) / 20)
        if "echo" in track:
            part += track["echo"] * synth.echo(part, 0.75 * beat)
        dry += part
        room += track.get("room", 0) * part
    return synth.band(dry + synth.reverb(room, 1.8), 45, 15000)
