"""Signal building blocks. A signal is a mono numpy array at RATE samples a second."""

import numpy as np

RATE = 44100


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def clock(seconds: float) -> np.ndarray:
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def hertz(midi_note: float) -> float:
    return 440.0 * 2 ** ((midi_note - 69) / 12)


def phase_of(frequency: np.ndarray) -> np.ndarray:
    """The phase of an oscillator whose frequency changes from sample to sample."""
    return 2 * np.pi * np.cumsum(frequency) / RATE


def band(signal: np.ndarray, low: float, high: float) -> np.ndarray:
    """A band-pass filter. It wraps around, so a loop stays seamless."""
    frequency = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(seconds: float, low: float, high: float, seed: int = 0) -> np.ndarray:
    """Band-limited noise of unit power, the same for the same seed."""
    signal = band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return signal / signal.std()


def fade(signal: np.ndarray, rise: float = 0.001, fall: float = 0.01) -> np.ndarray:
    time = np.arange(len(signal)) / RATE
    return signal * np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1) ** 2


def struck(seconds: float, modes: list[tuple[float, float, float]]) -> np.ndarray:
    """A struck body, given as (frequency, level, decay rate) for each of its modes."""
    time = clock(seconds)
    audible = (mode for mode in modes if mode[0] < 16000)
    return fade(sum(level * np.sin(2 * np.pi * f * time) * np.exp(-rate * time) for f, level, rate in audible))


def mix(seconds: float, events) -> np.ndarray:
    """Adds up (start time, signal) pairs. What runs past the end comes round to the start."""
    total = np.zeros(samples(seconds))
    for start, signal in events:
        total[(samples(start) + np.arange(len(signal))) % len(total)] += signal
    return total


def echo(signal: np.ndarray, delay: float) -> np.ndarray:
    """Three darker repeats, wrapping around; without the signal itself."""
    return band(sum(0.45**n * np.roll(signal, samples(delay * (n + 1))) for n in range(3)), 300, 3500)


def reverb(signal: np.ndarray, seconds: float) -> np.ndarray:
    """A room that dies away in `seconds`, wrapping around; without the signal itself."""
    time = clock(seconds)
    response = fade(noise(seconds, 250, 5000, seed=7) * np.exp(-6.9 * time / seconds), rise=0.02)
    response /= np.sqrt(np.sum(response**2))
    return 0.5 * np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, len(signal)), len(signal))


def loudness(signal: np.ndarray) -> float:
    """The level in decibels of the loudest 0.3 s, leaving out the bass that a phone cannot play."""
    window = samples(0.3)
    energy = np.cumsum(np.pad(band(signal, 120, 20000) ** 2, window))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def levelled(signal: np.ndarray, decibels: float) -> np.ndarray:
    """The signal at a given loudness, its peaks rounded off below full scale."""
    ceiling = 0.8
    return ceiling * np.tanh(signal * 10 ** ((decibels - loudness(signal)) / 20) / ceiling)
