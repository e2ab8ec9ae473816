"""What SDL2_mixer, opened as the game opens it, really makes of a file."""

import ctypes
import os
import threading

import numpy as np

from dsp import RATE

AUDIO_S16 = 0x8010
FOR_EVER = -1
POST_MIX = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int)


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


class Mixer:
    def __init__(self):
        # The disk driver mixes far faster than real time.
        os.environ.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.devnull, SDL_DISKAUDIODELAY="1")
        self.sdl = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.sdl.Mix_LoadWAV.restype = ctypes.POINTER(Chunk)
        self.sdl.Mix_LoadMUS.restype = ctypes.POINTER(ctypes.c_char)
        if self.sdl.Mix_OpenAudio(RATE, AUDIO_S16, 2, 4096) != 0:
            raise OSError("the mixer does not open")

    def decode(self, path):
        chunk = self.sdl.Mix_LoadWAV(bytes(path))
        if not chunk:
            raise OSError(f"{path} does not decode")
        sound = _signal(ctypes.string_at(chunk.contents.data, chunk.contents.size))
        self.sdl.Mix_FreeChunk(chunk)
        return sound

    def stream(self, path, count):
        """The first `count` samples of a tune played on repeat."""
        buffers, enough = [], threading.Event()

        @POST_MIX
        def listen(_, data, size):
            buffer = ctypes.string_at(data, size)
            if not enough.is_set() and (buffers or any(buffer)):
                buffers.append(buffer)
            if len(buffers) * size >= 4 * count:
                enough.set()

        music = self.sdl.Mix_LoadMUS(bytes(path))
        self.sdl.Mix_SetPostMix(listen, None)
        self.sdl.Mix_PlayMusic(music, FOR_EVER)
        finished = enough.wait(60)
        self.sdl.Mix_SetPostMix(None, None)
        self.sdl.Mix_FreeMusic(music)
        if not finished:
            raise OSError(f"{path} does not stream")
        return _signal(b"".join(buffers))[:count]

    def close(self):
        self.sdl.Mix_CloseAudio()


def _signal(data):
    return np.frombuffer(data, "<i2").reshape(-1, 2) / 32768
