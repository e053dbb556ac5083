"""A small synthesiser: soft instruments, a mixing desk and a room.

A sound is a NumPy array of samples at RATE; times are seconds and pitches are note names such as "F#4".
"""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note, transpose=0):
    step = SEMITONES[note[0]] + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((step + transpose - 9) / 12 + int(note[-1]) - 4)


def seconds(length):
    return np.arange(round(length * RATE)) / RATE


def shaped(samples, attack=0.004, release=0.03):
    """Rounds both ends off, so that nothing clicks."""
    t = np.arange(len(samples)) / RATE
    return samples * np.sin(np.minimum(1, np.minimum(t / attack, t[::-1] / release)) * np.pi / 2) ** 2


def struck(frequency, length, partials, attack=0.003):
    """Decaying sines. A partial is (ratio to the frequency, loudness, speed of decay)."""
    t = seconds(length)
    audible = [partial for partial in partials if partial[0] * frequency < 12000]
    tones = (gain * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-5 * speed * t / length) for ratio, gain, speed in audible)
    return shaped(sum(tones), attack)


def bell(frequency, length=1.0):
    return struck(frequency, length, [(1, 1, 1), (2, 0.35, 1.5), (2.76, 0.18, 2.4), (5.4, 0.07, 4), (8.93, 0.03, 6)])


def marimba(frequency, length=0.5):
    return struck(frequency, length, [(1, 1, 1), (4, 0.28, 4), (9.9, 0.07, 9)])


def pluck(frequency, length=0.9):
    return struck(frequency, length, [(n, 0.9 * n**-1.7, 0.6 + 0.45 * n) for n in range(1, 8)])


def bass(frequency, length=0.7):
    return struck(frequency, length, [(1, 1, 0.55), (2, 0.4, 0.9), (3, 0.13, 1.6)], attack=0.012)


def knock(frequency, length=0.09):
    return struck(frequency, length, [(1, 1, 1), (1.59, 0.5, 1.5), (2.3, 0.25, 2.2)], attack=0.001)


def flute(frequency, length=0.6):
    t = seconds(length)
    vibrato = 0.005 * np.minimum(1, t / 0.4) * np.sin(2 * np.pi * 5.2 * t)
    phase = 2 * np.pi * np.cumsum(frequency * (1 + vibrato)) / RATE
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.07 * np.sin(3 * phase)
    return shaped(0.6 * tone * np.exp(-0.5 * t), attack=0.05, release=min(0.18, length / 2))


def pad(frequency, length=2.0):
    t = seconds(length)
    voices = (np.sin(2 * np.pi * frequency * n * detune * t + n) / n**2 for detune in (0.997, 1.003) for n in (1, 2, 3))
    return shaped(0.4 * sum(voices), attack=length * 0.3, release=length * 0.4)


def glide(start, end, length, wobble=0.0, wobble_rate=18, decay=3.5):
    """A tone that slides from one frequency to another: drops, pops, thumps and boings."""
    t = seconds(length)
    frequency = start * (end / start) ** (t / length) * (1 + wobble * np.sin(2 * np.pi * wobble_rate * t))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return shaped((np.sin(phase) + 0.12 * np.sin(2 * phase)) * np.exp(-decay * t / length), release=length / 4)


def noise(length, centre, octaves=0.8, seed=1):
    """Noise in a band about a frequency, at about the loudness of a sine."""
    count = round(length * RATE)
    distance = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre) / octaves
    band = np.fft.irfft(np.fft.rfft(np.random.default_rng(seed).standard_normal(count)) * np.exp(-(distance**2)), count)
    return 0.35 * band / band.std()


def puff(length, centre, seed=1):
    """A burst of air that dies away."""
    return shaped(noise(length, centre, seed=seed) * np.exp(-5 * seconds(length) / length), attack=0.002, release=length / 4)


def whoosh(length, start, end):
    """Air that swells and fades while its pitch moves."""
    progress = seconds(length) / length
    stops = np.linspace(0, 1, 5)
    bands = (noise(length, start * (end / start) ** stop, 0.5, seed) * np.maximum(0, 1 - 4 * abs(progress - stop)) for seed, stop in enumerate(stops))
    return sum(bands) * np.sin(np.pi * progress**0.7) ** 2


def tremolo(samples, rate, depth=0.8):
    return samples * (1 - depth * np.sin(np.pi * rate * np.arange(len(samples)) / RATE) ** 2)


def mix(*parts):
    """Lays sounds over each other. A part is (time, sound)."""
    placed = [(round(time * RATE), sound) for time, sound in parts]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start : start + len(sound)] += sound
    return result


def run(instrument, notes, gap, length):
    """The notes, given as "C5 E5 G5", one after another."""
    return mix(*((i * gap, instrument(hertz(note), length)) for i, note in enumerate(notes.split())))


def room(samples, tail, wet, seed=7):
    """Adds a reverberation that rings on for `tail` seconds after the sound."""
    t = seconds(tail)
    echo = noise(tail, 1400, 2.2, seed) * np.exp(-6.5 * t / tail) * np.minimum(1, t / 0.02)
    count = len(samples) + len(echo)
    size = 1 << count.bit_length()
    result = wet * np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(echo / np.linalg.norm(echo), size))[:count]
    result[: len(samples)] += samples
    return result


def levelled(samples, peak):
    return samples * peak / np.abs(samples).max()


def looped(samples, length):
    """Folds what rings on past the end back onto the start, so that the loop has no seam."""
    count = round(length * RATE)
    return np.pad(samples, (0, -len(samples) % count)).reshape(-1, count).sum(axis=0)
