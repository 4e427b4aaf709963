"""Where the game's clips live, and how samples become one: Ogg Opus, mono, 48 kHz."""

import subprocess
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RATE = 48000


def clip_file(path):
    """The file behind a path as the game writes it, such as "Audio/UI/click"."""
    return ASSETS / f"{path}.opus"


def fade_ends(samples, fade_in, fade_out):
    """Eases both ends to silence, over the given seconds, so that the clip cannot click."""
    faded = samples.copy()
    for seconds, from_end in ((fade_in, faded), (fade_out, faded[::-1])):
        count = round(seconds * RATE)
        from_end[:count] *= np.sin(np.linspace(0, np.pi / 2, count)) ** 2
    return faded


def write_clip(path, samples, kbps):
    """Encodes samples in [-1, 1]. A failed run leaves the old clip in place."""
    encoded = subprocess.run(
        # The fixed serial number makes the same samples give the same bytes.
        ["opusenc", "--quiet", "--raw", "--raw-chan", "1", "--raw-rate", str(RATE),
         "--bitrate", str(kbps), "--serial", "1", "--padding", "0", "-", "-"],
        input=np.round(samples * 32767).astype("<i2").tobytes(),
        stdout=subprocess.PIPE, check=True).stdout
    target = clip_file(path)
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(encoded)
