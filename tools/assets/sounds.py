"""Makes the app's sounds as mono Ogg Vorbis: a loop for each score in assets/sounds, and the effects."""

import pathlib
import subprocess

import numpy as np

import effects
import score
import synth

SCORES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds"

# The driving game turns its song down; the slot machine plays its own at full volume.
_SONG_LEVEL = -16
_QUIETER_SONGS = {"song_slot_machine_ambience": -23}


def _encode(signal: np.ndarray, path: pathlib.Path, quality: int) -> None:
    raw = ["--raw", "--raw-chan=1", f"--raw-rate={synth.RATE}"]
    # A fixed stream serial keeps the file the same from one run to the next.
    command = ["oggenc", "--quiet", *raw, "--serial=1", f"--quality={quality}", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)


def build(out_dir: pathlib.Path) -> None:
    """Writes <sound name>.ogg for every sound."""
    out_dir.mkdir(parents=True, exist_ok=True)
    for path in sorted(SCORES.glob("*.toml")):
        loop = synth.levelled(score.play(path), _QUIETER_SONGS.get(path.stem, _SONG_LEVEL))
        # The codec treats the two ends apart; meeting at silence for a millisecond hides the join.
        _encode(synth.fade(loop, 0.001, 0.002), out_dir / f"{path.stem}.ogg", quality=0)
    for effect, level in effects.LEVELS.items():
        _encode(synth.levelled(effect(), level), out_dir / f"{effect.__name__}.ogg", quality=3)
