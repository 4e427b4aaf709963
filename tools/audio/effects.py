"""Synthesises the sound effects and loops. Each is seeded by its path, so it comes out the same every time."""

import zlib

import numpy as np
from scipy.signal import fftconvolve

from clips import RATE, fade_ends, write_clip

KBPS = 96
PASS_SECONDS = 0.72  # the atom plays one pass per electron in this time
C5, E5, G5, A5, C6, E6, G6 = 523.25, 659.26, 783.99, 880.0, 1046.5, 1318.51, 1567.98


# Building blocks. Times are in seconds, and `t` holds the time of every sample.

def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def tone(t, hertz):
    return np.sin(2 * np.pi * hertz * t)


def glide(t, start, end, seconds):
    """A sine that slides from one pitch to another, settling in about the given time."""
    hertz = end + (start - end) * np.exp(-t / seconds)
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def strike(t, attack, decay):
    """The envelope of something struck at time 0; silent before it."""
    t = np.maximum(t, 0)
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay)


def noise(t, rng, low, high):
    """Noise between two frequencies, as loud as a sine. Shaped as a spectrum, so it loops."""
    hertz = np.maximum(np.fft.rfftfreq(len(t), 1 / RATE), 1e-3)
    band = 1 / ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    samples = np.fft.irfft(np.fft.rfft(rng.standard_normal(len(t))) * band, len(t))
    return samples / (samples.std() * np.sqrt(2))


def bell(t, hertz, decay):
    partials = ((1, 1.0), (2, 0.3), (3.01, 0.1), (4.2, 0.04))
    return sum(gain * tone(t, hertz * ratio) * strike(t, 0.003, decay / ratio) for ratio, gain in partials)


def in_hall(samples, rng, decay, wet):
    t = timeline(len(samples) / RATE)
    echoes = noise(t, rng, 150, 5000) * strike(t, 0.02, decay)
    return samples + wet * fftconvolve(samples, echoes / np.linalg.norm(echoes))[:len(samples)]


def looping_tone(t, hertz):
    """The nearest tone that fits a whole number of cycles into the clip."""
    seconds = len(t) / RATE
    return tone(t, round(hertz * seconds) / seconds)


def swell(t, count=1):
    """Rises from 0 to 1 and falls back, `count` times in the clip."""
    return np.sin(np.pi * count * t * RATE / len(t)) ** 2


def drone(t, partials):
    """Looping tones, each (hertz, gain, swells per loop), that breathe at their own pace."""
    return sum(gain * looping_tone(t, hertz) * (0.4 + 0.6 * swell(t, count)) for hertz, gain, count in partials)


# The sounds.

def electron_pass(hertz):
    def sound(t, rng):
        doppler = hertz * (1 - 0.12 * np.tanh((t - PASS_SECONDS / 2) / 0.09))
        phase = 2 * np.pi * np.cumsum(doppler) / RATE
        whirr = np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.7 * noise(t, rng, 2 * hertz, 5 * hertz)
        return whirr * swell(t) ** 1.5
    return sound


def geiger_click(t, rng):
    return (noise(t, rng, 1500, 7000) + tone(t, 2600)) * strike(t - 0.002, 0.0002, 0.003)


def impact_electron(t, rng):
    return bell(t, 1760, 0.05) + 0.3 * noise(t, rng, 3000, 8000) * strike(t, 0.001, 0.012)


def impact_hadron(t, rng):
    return glide(t, 340, 170, 0.02) * strike(t, 0.001, 0.05) + 0.4 * noise(t, rng, 400, 1600) * strike(t, 0.001, 0.014)


def impact_fuse(t, rng):
    thump = glide(t, 240, 85, 0.04) * strike(t, 0.002, 0.12)
    ring = bell(t - 0.02, G5 / 2, 0.25) + 0.6 * bell(t - 0.05, G5 * 0.75, 0.25)
    return in_hall(thump + 0.45 * ring, rng, 0.2, 0.25)


def electron_zap(t, rng):
    buzz = glide(t, 3200, 650, 0.045) * (0.65 + 0.35 * tone(t, 95))
    return (buzz + 0.3 * noise(t, rng, 3000, 9000)) * strike(t, 0.002, 0.055)


def explosion_close(t, rng):
    crack = 0.5 * noise(t, rng, 800, 5000) * strike(t, 0.002, 0.07)
    body = 0.7 * noise(t, rng, 90, 700) * strike(t, 0.006, 0.33)
    return in_hall(crack + body + glide(t, 150, 45, 0.1) * strike(t, 0.004, 0.35), rng, 0.4, 0.3)


def explosion_distant(t, rng):
    rumble = noise(t, rng, 45, 260) * (strike(t, 0.09, 0.6) + 0.4 * strike(t - 0.55, 0.15, 0.6))
    return rumble + 0.4 * glide(t, 80, 42, 0.3) * strike(t, 0.05, 0.7)


def pull(t, rng):
    beam = drone(t, ((165, 1.0, 12), (220, 0.6, 8), (331, 0.4, 12), (660, 0.12, 16)))
    return beam + 0.15 * noise(t, rng, 700, 2200) * swell(t, 4)


def ambience(t, rng):
    chord = drone(t, ((65.4, 0.7, 1), (98, 0.6, 2), (130.8, 0.6, 3), (196, 0.4, 1), (293.7, 0.22, 2), (392, 0.1, 5)))
    return chord + 0.3 * noise(t, rng, 120, 600) * (0.3 + 0.7 * swell(t, 3))


def pick_up(t, rng):
    return glide(t, 380, 900, 0.05) * strike(t, 0.006, 0.04)


def drop(hertz):
    def sound(t, rng):
        return glide(t, hertz * 1.7, hertz, 0.018) * strike(t, 0.003, 0.06) + 0.2 * bell(t, hertz * 2, 0.05)
    return sound


def click(t, rng):
    return (tone(t, 1250) + 0.35 * noise(t, rng, 2000, 6000)) * strike(t - 0.002, 0.0006, 0.008)


def click2(t, rng):
    return tone(t, A5) * strike(t, 0.001, 0.014) + tone(t, E6) * strike(t - 0.05, 0.001, 0.02)


def reject(t, rng):
    def buzz(t, hertz):
        return (tone(t, hertz) + 0.6 * tone(t, hertz * 1.06) + 0.35 * tone(t, hertz * 3)) * strike(t, 0.005, 0.06)
    return buzz(t, 233) + buzz(t - 0.14, 175)


def discovery(t, rng):
    return in_hall(sum(bell(t - 0.075 * i, note, 0.28) for i, note in enumerate((G5, C6, E6, G6))), rng, 0.35, 0.4)


def congratulations(t, rng):
    tune = ((0, G5 / 2), (0.13, C5), (0.26, E5), (0.39, G5), (0.65, E5))
    chord = tuple((0.8, note) for note in (C5 / 2, C5, G5, C6))
    notes = sum(bell(t - at, note, 0.2) for at, note in tune) + sum(0.7 * bell(t - at, note, 0.5) for at, note in chord)
    return in_hall(notes, rng, 0.45, 0.4)


def map_unfold(t, rng):
    chord = sum(tone(t, note) * strike(t - 0.3 * i, 0.5, 3) for i, note in enumerate((C5 / 4, G5 / 4, C5 / 2, G5 / 2, E5)))
    return in_hall(chord + 0.2 * noise(t, rng, 900, 3500), rng, 0.3, 0.3) * swell(t)


def map_hum(t, rng):
    return drone(t, ((130.8, 1.0, 1), (196, 0.4, 2), (261.6, 0.3, 3), (784, 0.03, 4)))


# Path: (sound, seconds, peak). The peaks set the balance, and keep every effect below the narration.
ONE_SHOTS = {
    "Audio/Game/geiger_click": (geiger_click, 0.04, 0.3),
    "Audio/Game/impact_electron": (impact_electron, 0.3, 0.25),
    "Audio/Game/impact_hadron": (impact_hadron, 0.3, 0.35),
    "Audio/Game/impact_fuse": (impact_fuse, 1.1, 0.35),
    "Audio/Game/electron_zap": (electron_zap, 0.3, 0.2),
    "Audio/Game/explosion_close": (explosion_close, 1.9, 0.35),
    "Audio/Game/explosion_distant": (explosion_distant, 3.2, 0.35),
    "Audio/UI/pick_up": (pick_up, 0.2, 0.2),
    "Audio/UI/drop_proton": (drop(440), 0.3, 0.25),
    "Audio/UI/drop_neutron": (drop(262), 0.3, 0.28),
    "Audio/UI/drop_electron": (drop(988), 0.3, 0.2),
    "Audio/UI/click": (click, 0.07, 0.22),
    "Audio/UI/click2": (click2, 0.17, 0.2),
    "Audio/UI/reject": (reject, 0.45, 0.28),
    "Audio/UI/discovery": (discovery, 1.6, 0.25),
    "Audio/UI/congratulations": (congratulations, 2.8, 0.28),
    "Audio/Facility/map_unfold": (map_unfold, 3.0, 0.14),
}
LOOPS = {
    # The passes are loud because the atom plays them at a fiftieth of full volume.
    "Audio/Game/electron_pass_1": (electron_pass(330), PASS_SECONDS, 0.8),
    "Audio/Game/electron_pass_2": (electron_pass(392), PASS_SECONDS, 0.8),
    "Audio/Game/electron_pass_3": (electron_pass(494), PASS_SECONDS, 0.8),
    "Audio/Game/electron_pass_4": (electron_pass(587), PASS_SECONDS, 0.8),
    "Audio/Game/pull": (pull, 2.0, 0.12),
    "Audio/Game/ambience": (ambience, 24.0, 0.08),
    "Audio/Facility/map_hum": (map_hum, 6.0, 0.04),
}


def synthesise(path, sound, seconds, peak):
    samples = sound(timeline(seconds), np.random.default_rng(zlib.crc32(path.encode())))
    return samples * peak / np.abs(samples).max()


def remake():
    for path, (sound, seconds, peak) in ONE_SHOTS.items():
        write_clip(path, fade_ends(synthesise(path, sound, seconds, peak), 0.001, seconds / 4), KBPS)
    for path, recipe in LOOPS.items():
        write_clip(path, synthesise(path, *recipe), KBPS)
    print(f"Synthesised {len(ONE_SHOTS) + len(LOOPS)} effects.")
