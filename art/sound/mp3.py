"""Encodes with LAME."""

import subprocess
import tempfile

import numpy as np
from scipy.io import wavfile

from dsp import RATE

FRAME = 1152


def write(path, sound, looped):
    """Writes a stereo signal that a gapless decoder gives back at exactly its length.

    An encoder smears the first and last samples of its input, which ticks in a loop. So a loop
    is encoded with a frame of its own end before it and a frame of its start after it, and the
    header tells the decoder to drop both.
    """
    if looped:
        sound = np.concatenate([sound[-FRAME:], sound, sound[:FRAME]])
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, np.round(sound * 32767).astype(np.int16))
        options = ["--quiet", "--noreplaygain", "-V", "3", "-m", "j", "--resample", "44.1"]
        subprocess.run(["lame", *options, wave.name, path], check=True)
    if looped:
        path.write_bytes(_drop_a_frame_at_each_end(path.read_bytes()))


def _drop_a_frame_at_each_end(encoded):
    data = bytearray(encoded)
    tag = data.index(b"LAME")
    gaps = slice(tag + 21, tag + 24)  # 12 bits of delay, 12 bits of padding
    delay, padding = divmod(int.from_bytes(data[gaps], "big"), 4096)
    data[gaps] = ((delay + FRAME) * 4096 + padding + FRAME).to_bytes(3, "big")
    data[tag + 34 : tag + 36] = _crc16(data[: tag + 34]).to_bytes(2, "big")
    return data


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
