"""WAV files written with the standard library; Ogg Vorbis through Debian's oggenc
(vorbis-tools), needed only when generating."""

import os
import shutil
import struct
import subprocess
import tempfile


def wav(channels, rate, frames, encoding="pcm16"):
    """WAV bytes; frames is a list of per-channel sample tuples in -1..1; encoding pcm8, pcm16,
    pcm24 or float32."""
    if encoding == "float32":
        fmt, bits = 3, 32
        data = b"".join(struct.pack("<f", s) for f in frames for s in f)
    else:
        fmt, bits = 1, {"pcm8": 8, "pcm16": 16, "pcm24": 24}[encoding]
        out = bytearray()
        for f in frames:
            for s in f:
                s = max(-1.0, min(1.0, s))
                if bits == 8:
                    out.append(int(round(s * 127)) + 128)
                elif bits == 16:
                    out += struct.pack("<h", int(round(s * 32767)))
                else:
                    out += struct.pack("<i", int(round(s * 8388607)))[:3]
        data = bytes(out)
    block = channels * bits // 8
    header = struct.pack("<HHIIHH", fmt, channels, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(header)) + header
    body += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", len(body)) + body


def ogg(path, wav_bytes, quality=3):
    """Encodes WAV bytes into an Ogg Vorbis file with oggenc (fixed serial: the same every run)."""
    if not shutil.which("oggenc"):
        raise SystemExit("tools/assetgen: oggenc is missing (apt-get install vorbis-tools)")
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "in.wav")
        with open(source, "wb") as f:
            f.write(wav_bytes)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", "1", "-o", path, source],
                       check=True)
