#!/usr/bin/env python3
# Writes the picture readers' seed inputs into corpus/image: '0' and a PNG file's bytes, or '1' and
# the bytes of a picture in memory (PNG or JPEG). All are a few pixels, some deliberately broken.
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "image")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, colour_type, depth, rows, interlace=0, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(b"".join(b"\x00" + row for row in rows))) + chunk(b"IEND", b""))


def jpeg(width, height, blocks=None):
    # Baseline grey, one 8x8 block per 8x8 pixels: each block codes DC difference 0 and end-of-block,
    # both as the one-bit code 0 of single-symbol tables; the stream pads with ones.
    def segment(marker, data):
        return bytes([0xFF, marker]) + struct.pack(">H", len(data) + 2) + data
    if blocks is None:
        blocks = ((width + 7) // 8) * ((height + 7) // 8)
    bits = "00" * blocks
    bits += "1" * (-len(bits) % 8)
    scan = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
    one_code = bytes([1] + [0] * 15)
    return (b"\xff\xd8" + segment(0xDB, b"\x00" + b"\x01" * 64) +
            segment(0xC0, struct.pack(">BHHB", 8, height, width, 1) + b"\x01\x11\x00") +
            segment(0xC4, b"\x00" + one_code + b"\x00") + segment(0xC4, b"\x10" + one_code + b"\x00") +
            segment(0xDA, b"\x01\x01\x00\x00\x3f\x00") + scan + b"\xff\xd9")


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


rgba = png(4, 3, 6, 8, [bytes([255, 0, 0, 255, 0, 255, 0, 128] * 2)] * 3)
palette = png(2, 2, 3, 8, [b"\x00\x01"] * 2, extra=chunk(b"PLTE", b"\xff\x00\x00\x00\x00\xff") +
              chunk(b"tRNS", b"\x80"))
grey16 = png(3, 3, 0, 16, [b"\x12\x34" * 3] * 3, interlace=1)
huge = png(60000, 60000, 6, 8, [b"\x00" * 4])
for prefix in (b"0", b"1"):
    reader = prefix.decode()
    write(f"{reader}-png-rgba", prefix + rgba)
    write(f"{reader}-png-palette", prefix + palette)
    write(f"{reader}-png-grey16-interlaced", prefix + grey16)
    write(f"{reader}-png-truncated", prefix + rgba[:45])
    write(f"{reader}-png-sides-too-large", prefix + huge)
write("0-png-bad-checksum", b"0" + rgba[:29] + b"\x00\x00\x00\x00" + rgba[33:])
write("1-jpeg-grey", b"1" + jpeg(16, 8))
write("1-jpeg-sides-too-large", b"1" + jpeg(60000, 60000, blocks=4))  # the scan ends early
write("1-neither-png-nor-jpeg", b"1GIF89a\x01\x00\x01\x00")
