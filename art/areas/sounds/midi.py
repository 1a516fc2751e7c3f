"""Writes notes as a standard MIDI file."""

import struct
from collections import namedtuple

TICKS_PER_BEAT = 480
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
PAN = 10
SET_TEMPO, END_OF_TRACK = b"\xff\x51\x03", b"\xff\x2f\x00"
DRUM_CHANNEL = 9

Instrument = namedtuple("Instrument", "channel program pan")  # General MIDI; pan from 0 (left) to 127
Note = namedtuple("Note", "instrument beat beats key velocity")


def midi_file(notes, beats_per_minute):
    events = [(0, SET_TEMPO + round(60e6 / beats_per_minute).to_bytes(3, "big"))]
    for channel, program, pan in sorted({note.instrument for note in notes}):
        events += [(0, bytes((PROGRAM | channel, program))), (0, bytes((CONTROL | channel, PAN, pan)))]
    for instrument, beat, beats, key, velocity in notes:
        events += [(beat, bytes((NOTE_ON | instrument.channel, key, velocity))),
                   (beat + beats, bytes((NOTE_OFF | instrument.channel, key, 0)))]
    events.sort(key=lambda event: event[0])
    ticks = [round(beat * TICKS_PER_BEAT) for beat, _ in events]
    track = b"".join(_delay(tick - last) + message
                     for last, tick, (_, message) in zip([0] + ticks, ticks, events))
    track += _delay(0) + END_OF_TRACK
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _delay(ticks):
    """Seven bits to a byte, the top bit set on all but the last."""
    groups = [ticks & 0x7F]
    while ticks := ticks >> 7:
        groups.insert(0, ticks & 0x7F | 0x80)
    return bytes(groups)
