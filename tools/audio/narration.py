"""Speaks the narration with Festival, and keeps the record of what each clip says."""

import json
import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from scipy.io import wavfile
from scipy.ndimage import minimum_filter1d, uniform_filter1d
from scipy.signal import butter, resample_poly, sosfilt

from clips import ASSETS, RATE, clip_file, fade_ends, write_clip
from lines import narration_lines

RECORD = ASSETS / "Audio/narration.json"
LEXICON = Path(__file__).with_name("lexicon.txt")
KBPS = 28
LOUDNESS = 0.12  # root mean square of the speech, pauses left out
CEILING = 0.7  # leaves room for the codec's overshoot
SILENCE = 0.02  # as a fraction of the clip's peak
MARGIN_SECONDS = 0.12  # kept before the first sound and after the last

# What the voice misreads and no lexicon entry can mend, with how to write it out instead.
RESPELLINGS = (
    (r"\b([Ll])ead\b", r"\1ed"),  # always the metal, in our texts
    (r"\bB12\b", "B twelve"),
)


def syllable(phones):
    """One syllable of the lexicon, as Festival writes it: "z ao1 r" is ((z ao r) 1)."""
    return f"(({re.sub('[01]', '', phones)}) {int('1' in phones)})"


def voice_setup():
    """The Scheme program that selects the voice and teaches it the lexicon."""
    program = ["(voice_cmu_us_slt_arctic_hts)"]
    for line in LEXICON.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            word, phones = line.split(maxsplit=1)
            syllables = " ".join(map(syllable, phones.split(" . ")))
            program.append(f"""(lex.add.entry '("{word}" nil ({syllables})))""")
    return "\n".join(program)


def respell(text):
    for pattern, replacement in RESPELLINGS:
        text = re.sub(pattern, replacement, text)
    return text


def speak(text):
    with tempfile.TemporaryDirectory() as folder:
        setup, wave = Path(folder, "voice.scm"), Path(folder, "speech.wav")
        setup.write_text(voice_setup(), encoding="utf-8")
        subprocess.run(["text2wave", "-eval", setup, "-o", wave], input=respell(text), text=True, check=True)
        rate, samples = wavfile.read(wave)
    return resample_poly(samples / 32768, RATE, rate)


def limit(samples):
    """Turns the volume down smoothly around each peak that would pass the ceiling."""
    window = RATE // 100 + 1
    allowed = CEILING / np.maximum(np.abs(samples), CEILING)
    return samples * uniform_filter1d(minimum_filter1d(allowed, window), window)


def master(samples):
    """Trims the silence at both ends and brings the speech to the common loudness."""
    samples = sosfilt(butter(2, 70, "highpass", fs=RATE, output="sos"), samples)
    sounding = np.flatnonzero(np.abs(samples) > SILENCE * np.abs(samples).max())
    samples = samples * LOUDNESS / samples[sounding].std()
    margin = round(MARGIN_SECONDS * RATE)
    return fade_ends(limit(samples[max(sounding[0] - margin, 0):sounding[-1] + margin]), 0.02, 0.05)


def remake(everything, jobs):
    """Speaks the clips that are missing or whose text has changed, and removes those no longer wanted."""
    lines = narration_lines()
    spoken = json.loads(RECORD.read_text(encoding="utf-8")) if RECORD.exists() else {}
    for path in spoken.keys() - lines.keys():
        clip_file(path).unlink(missing_ok=True)
        del spoken[path]

    def record(path):
        write_clip(path, master(speak(lines[path])), KBPS)
        spoken[path] = lines[path]

    stale = [path for path in lines if everything or spoken.get(path) != lines[path] or not clip_file(path).exists()]
    try:
        with ThreadPoolExecutor(jobs) as pool:
            list(pool.map(record, stale))
    finally:  # an interrupted run keeps what it has finished
        RECORD.write_text(json.dumps(spoken, indent=2, sort_keys=True) + "\n", encoding="utf-8")
    print(f"Spoke {len(stale)} of {len(lines)} clips.")
