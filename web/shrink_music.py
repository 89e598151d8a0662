#!/usr/bin/env python3
"""Rewrites the music loops for the page at 22050 Hz mono: a quarter of the download, plenty for phone speakers."""
import audioop
import sys
import wave

RATE = 22050


def shrink(path):
    with wave.open(path, 'rb') as src:
        channels, width, rate = src.getnchannels(), src.getsampwidth(), src.getframerate()
        frames = src.readframes(src.getnframes())
    if channels == 2:
        frames = audioop.tomono(frames, width, 0.5, 0.5)
    if rate != RATE:
        frames, _ = audioop.ratecv(frames, width, 1, rate, RATE, None)
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(width)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == '__main__':
    for name in sys.argv[1:]:
        shrink(name)
