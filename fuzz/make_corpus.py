#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/.

Every seed is made here, field by field: small skin.ini and language texts, bitmaps of each
layout the acceptance check knows, and skin folders in the record form fuzz_skincheck reads.
The output is deterministic; run it again after changing it and commit what it writes.
"""

import gzip
import io
import os
import struct
import tarfile
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def crlf(*lines):
    return b"".join(line + b"\r\n" for line in lines)


# --- skin.ini -----------------------------------------------------------------------------

COLOUR_KEYS = [
    b"DesktopBG", b"TitleA_Bright", b"TitleA_Dark", b"TitleA_BG", b"TitleA_Text",
    b"TitleA_TextShadow", b"TitleD_Bright", b"TitleD_Dark", b"TitleD_BG", b"TitleD_Text",
    b"ScrollBar", b"FrameBright", b"FrameDark", b"ClientBG", b"ClientText", b"FileSelectBG",
    b"FileSelectText", b"FileSelectCursor", b"FileSelectPlay", b"TextViewBG", b"TextViewText",
    b"ProgressEnd", b"ProgressLast",
]
MENU_KEYS = [
    b"MWC_MenuSelectBG", b"MWC_MenuSelectText", b"MWC_MenuText", b"MWC_MenuLetfBG",
    b"MWC_MenuSubSelectBG", b"MWC_MenuSubSelectText", b"MWC_MenuSubText", b"MWC_MenuSubFlag",
]
MENU_LINE = b";menu background file name:submenu.bmp,size:170*170"


def skin_ini():
    lines = [b"", b"[SkinInfo]", b"", b"Title=Marine", b"Author=Ana\xefs", b"LastUpdate=3/4/2011",
             b"", b"[ColorCoordination]", b""]
    for i, key in enumerate(COLOUR_KEYS):
        lines.append(key + b"=" + b"%06X" % ((i * 0x1F2E3D) & 0xFFFFFF))
    for i, key in enumerate(MENU_KEYS):
        lines.append(b";" + key)
        lines.append(b";" + key if i == 2 else key + b"=" + b"%06X" % (i * 0x102030))
    lines += [MENU_LINE, b"; --------------------", b"[OverrideWindowRect_About]", b"x=-1"]
    return crlf(*lines)


def skinini_seeds():
    write("fuzz_skinini", "layout.ini", skin_ini())
    odd = (b"Title=a=b=c\nAuthor\r\nTitleA_Text=ABCDEFGH\rMWC_MenuText=;MWC_MenuText\r\n"
           b";MWC_MenuSubFlag\r\n" + MENU_LINE + b"\n" + b"DesktopBG=" + b"7" * 140 + b"\r\n"
           b"LastUpdate=\x80\x81\x8d\x8f\x90\x9d\xff\r\n Title=spaced\r\ntitle=lower\r\n"
           b"ClientBG==\r\n\r\n\r")
    write("fuzz_skinini", "odd-lines.ini", odd)
    write("fuzz_skinini", "fields.bin", bytes(range(256)) + b"Title=x\r\n" * 3)


# --- language files and Options.ini -------------------------------------------------------

def textfile_seeds():
    write("fuzz_textfiles", "english.ini",
          crlf(b"Ligne00001*Select your language:", b"Ligne00002*Open*old note",
               b"no star here", b"*empty key", b"Ligne00003*", b"Ligne00004*Caf\xe9 \x80 \x85"))
    write("fuzz_textfiles", "utf8-bom.ini",
          b"\xef\xbb\xbf" + "Ligne00001*Sélectionnez votre langue :\r\n".encode("utf-8")
          + "Ligne00002*Ouvrir ✓ 😀\n".encode("utf-8"))
    write("fuzz_textfiles", "options.ini",
          b"Language=Fran\xe7ais\r\nlanguage=no\r\nLanguage=a=b\r\nLanguage\r\nLanguage=\r\n")
    write("fuzz_textfiles", "line-ends.txt", b"\x10a\rb\r\nc\nd\n\re\r\r\nf")
    write("fuzz_textfiles", "broken-utf8.ini",
          b"\x0fLigne00001*\xc3\xa9t\xc3\r\nLigne00002*\xed\xa0\x80\xf4\x90\x80\x80\r\n")


# --- colour notations ----------------------------------------------------------------------

def colour_seeds():
    # fuzz_colours takes its channel numbers from the end of the input and its text from the
    # start: a text, then the three channels and the "wide" switch.
    for name, text, tail in [
        ("skin-text", b"FF8000", b"\x10\x80\xff\x00"),
        ("hash", b"#12ab9F", b"\x00\x00\x00\x00"),
        ("toolkit", b"&H0080FF", b"\xff\xff\xff\x00"),
        ("above-white", b"&H1000000", b"\x7f\x80\x81\x01"),
        ("leading-zeros", b"&H00000000000000FFFFFF", b"\x01\x02\x03\x01"),
        ("short", b"#F8", b"\x00\x01\x02\x00"),
        ("utf8", "ＦＦ８０００".encode("utf-8"), b"\xfe\xfd\xfc\x01"),
    ]:
        write("fuzz_colours", name, text + tail)


# --- bitmaps -------------------------------------------------------------------------------

def bmp(width, height, bits, pixels, compression=0, header=40, colours=None, planes=1,
        masks=b"", offset=None, used=0):
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height & 0xFFFF, planes, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, planes, bits, compression,
                           len(pixels), 2835, 2835, used, 0)
        info += b"\0" * (header - len(info))
    table = b""
    if colours is not None:
        entry = 3 if header == 12 else 4
        table = b"".join(bytes([(i * 40) & 0xFF, (i * 90) & 0xFF, (i * 160) & 0xFF, 0][:entry])
                         for i in range(colours))
    start = 14 + len(info) + len(masks) + len(table)
    if offset is None:
        offset = start
    size = start + len(pixels)
    return b"BM" + struct.pack("<IHHI", size, 0, 0, offset) + info + masks + table + pixels


def rows(width, height, bytes_per_pixel, seed):
    stride = (width * bytes_per_pixel + 3) // 4 * 4
    out = bytearray()
    for y in range(height):
        row = bytes(((x * 37 + y * 11 + seed) & 0xFF) for x in range(width * bytes_per_pixel))
        out += row + b"\0" * (stride - len(row))
    return bytes(out)


def bitmap_seeds():
    write("fuzz_bitmap", "rgb24.bmp", bmp(5, 3, 24, rows(5, 3, 3, 1)))
    write("fuzz_bitmap", "rgb24-top-down.bmp", bmp(2, -2, 24, rows(2, 2, 3, 2)))
    write("fuzz_bitmap", "rgb24-cut-short.bmp", bmp(5, 3, 24, rows(5, 3, 3, 3)[:-20]))
    write("fuzz_bitmap", "rgb24-offset-past-end.bmp", bmp(2, 2, 24, rows(2, 2, 3, 4), offset=4000))
    write("fuzz_bitmap", "rgb24-core-header.bmp", bmp(3, 2, 24, rows(3, 2, 3, 5), header=12))
    write("fuzz_bitmap", "pal8.bmp", bmp(4, 2, 8, bytes([0, 1, 2, 3, 3, 2, 1, 0]), colours=4,
                                         used=4))
    write("fuzz_bitmap", "pal1.bmp", bmp(9, 2, 1, b"\xaa\x80\0\0\x55\x00\0\0", colours=2))
    # RLE8: a run, a literal run, a jump, end of row, end of picture.
    rle8 = bytes([3, 1, 0, 3, 2, 3, 1, 0, 0, 2, 1, 1, 0, 0, 4, 2, 0, 1])
    write("fuzz_bitmap", "rle8.bmp", bmp(6, 3, 8, rle8, compression=1, colours=4, used=4))
    rle4 = bytes([3, 0x12, 0, 3, 0x34, 0x50, 0, 0, 6, 0x77, 0, 1])
    write("fuzz_bitmap", "rle4.bmp", bmp(6, 2, 4, rle4, compression=2, colours=16))
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    write("fuzz_bitmap", "bitfields16.bmp", bmp(3, 2, 16, rows(3, 2, 2, 6), compression=3,
                                                 masks=masks))
    write("fuzz_bitmap", "v5-rgb32.bmp", bmp(2, 2, 32, rows(2, 2, 4, 7), header=124))
    write("fuzz_bitmap", "two-planes.bmp", bmp(1, 1, 24, rows(1, 1, 3, 8), planes=2))


# --- skin folders for fuzz_skincheck -------------------------------------------------------

LAYOUT = (["logo.bmp", "scmenu.bmp", "c_file.bmp", "desktop.bmp", "client.bmp", "c_text.bmp",
           "submenu.bmp"]
          + ["add.bmp", "del.bmp", "load.bmp", "ok.bmp", "save.bmp", "wait.bmp", "sdspeed.bmp",
             "titlea.bmp", "titled.bmp", "copy.bmp", "change.bmp", "default.bmp",
             "setpatch.bmp", "mulitsv.bmp", "prgbard.bmp", "prgbara.bmp", "miniBtn.bmp",
             "noclose.bmp", "closebtn.bmp", "uncheck.bmp", "check.bmp", "sb_part.bmp",
             "sb_body.bmp", "sb_bg.bmp"]
          + ["ico/%s.bmp" % b for b in ["bmp", "dpg", "gba", "nds", "pth", "rph", "sav", "txt",
                                        "unk", "wav"]]
          + ["skin.ini", "startup.mp3", "shutdown.mp3", "readme.txt", "ico/extra.bmp"])

CAPITALS = 0x40
FOLDER = 0x80


def record(name, data, flags=0):
    return bytes([LAYOUT.index(name) | flags]) + struct.pack("<H", len(data)) + data


def png_header(width, height):
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + ihdr
            + struct.pack(">I", zlib.crc32(b"IHDR" + ihdr)))


def skincheck_seeds():
    good = (record("sb_part.bmp", bmp(8, 8, 24, rows(8, 8, 3, 1)))
            + record("check.bmp", bmp(12, 12, 8, rows(12, 12, 1, 2), colours=256))
            + record("ico/nds.bmp", bmp(32, 32, 24, rows(32, 32, 3, 3)))
            + record("prgbara.bmp", bmp(16, 16, 24, rows(16, 16, 3, 4)))
            + record("skin.ini", skin_ini())
            + record("startup.mp3", b"\xff\xfb\x90\x64" + b"\0" * 60))
    write("fuzz_skincheck", "good-files", good)
    bad = (record("add.bmp", png_header(24, 15))
           + record("del.bmp", b"\xff\xd8\xff\xe0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"
                    b"\xff\xc0\x00\x11\x08\x00\x0f\x00\x18\x03\x01\x22\x00")
           + record("ok.bmp", b"GIF89a\x19\x00\x0f\x00\x80\x00\x00")
           + record("sb_body.bmp", bmp(8, -8, 24, rows(8, 8, 3, 5)))
           + record("sb_bg.bmp", bmp(8, 8, 24, rows(8, 8, 3, 6))[:-40])
           + record("uncheck.bmp", bmp(12, 12, 16, rows(12, 12, 2, 7), compression=3,
                                       masks=struct.pack("<III", 0xF800, 0x07E0, 0x1F)))
           + record("miniBtn.bmp", bmp(14, 14, 8, bytes([14, 1, 0, 0] * 14 + [0, 1]),
                                       compression=1, colours=2))
           + record("noclose.bmp", bmp(13, 14, 24, rows(13, 14, 3, 8)))
           + record("closebtn.bmp", b"")
           + record("skin.ini", b"Title=" + b"x" * 130 + b"\r\nAuthor=lf\nLastUpdate=none"))
    write("fuzz_skincheck", "bad-files", bad)
    odd = (record("ico/bmp.bmp", bmp(32, 32, 24, rows(32, 32, 3, 9)), CAPITALS)
           + record("ico/dpg.bmp", b"", FOLDER)
           + record("skin.ini", b"", FOLDER | CAPITALS)
           + record("submenu.bmp", bmp(170, 1, 24, rows(170, 1, 3, 10)))
           + record("readme.txt", b"not part of the skin\r\n")
           + record("ico/extra.bmp", b"BM"))
    write("fuzz_skincheck", "case-and-folders", odd)


# --- archives --------------------------------------------------------------------------------

# The name tokens and record kinds of fuzz_archive.cpp, in its order.
TOKENS = ["/", "\\", ".", "..", "skin.ini", "SKIN.INI", "Nuit", "ico", "a", "b.bmp", "C:",
          "Skin.Ini", "//", "./", "../", "x"]
KINDS = ["file", "folder", "symlink", "hardlink", "fifo", "device"]
MODES = ["raw", "zip", "zip-stored", "7z", "tar", "tar.gz", "tar.bz2", "tar.xz"]


def entry(kind, tokens, data=b""):
    return (bytes([KINDS.index(kind), len(tokens)]) + bytes(TOKENS.index(t) for t in tokens)
            + struct.pack("<H", len(data)) + data)


def raw_zip(files):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in files:
            z.writestr(zipfile.ZipInfo(name, (2011, 3, 4, 0, 0, 0)), data, zipfile.ZIP_DEFLATED)
    return out.getvalue()


def raw_tar(members):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=tarfile.PAX_FORMAT) as t:
        for name, kind, data in members:
            info = tarfile.TarInfo(name)
            info.mtime = 1300000000
            info.type = kind
            if kind in (tarfile.SYMTYPE, tarfile.LNKTYPE):
                info.linkname = data.decode()
                data = b""
            info.size = len(data)
            t.addfile(info, io.BytesIO(data) if data else None)
    return out.getvalue()


def archive_seeds():
    ini = b"[SkinInfo]\r\nTitle=Nuit\r\n"
    skin = [("Nuit/skin.ini", ini), ("Nuit/logo.bmp", b"BM" + b"\0" * 60),
            ("Nuit/ico/nds.bmp", b"BM" + b"\1" * 40)]
    good_zip = raw_zip(skin)
    write("fuzz_archive", "raw-zip", b"\0" + good_zip)
    write("fuzz_archive", "raw-zip-cut", b"\0" + good_zip[: len(good_zip) * 2 // 3])
    hostile = raw_tar([("Nuit/skin.ini", tarfile.REGTYPE, ini),
                       ("../escaped", tarfile.REGTYPE, b"x"),
                       ("/absolute", tarfile.REGTYPE, b"x"),
                       ("Nuit/link", tarfile.SYMTYPE, b"/etc/passwd"),
                       ("Nuit/hard", tarfile.LNKTYPE, b"Nuit/skin.ini"),
                       ("Nuit/fifo", tarfile.FIFOTYPE, b"")])
    write("fuzz_archive", "raw-tar-hostile", b"\0" + hostile)
    write("fuzz_archive", "raw-tar-gz", b"\0" + gzip.compress(hostile, mtime=0))

    built = (entry("folder", ["Nuit"])
             + entry("file", ["Nuit", "/", "skin.ini"], ini)
             + entry("file", ["Nuit", "/", "ico", "/", "b.bmp"], b"BM" + b"\2" * 30)
             + entry("file", ["../", "x"], b"climbs")
             + entry("file", ["/", "a"], b"absolute")
             + entry("file", ["C:", "/", "x"], b"drive")
             + entry("file", ["Nuit", "\\", "..", "\\", "..", "\\", "x"], b"backslashes")
             + entry("symlink", ["Nuit", "/", "a"], b"outside")
             + entry("hardlink", ["Nuit", "/", "x"], b"")
             + entry("fifo", ["Nuit", "/", "b.bmp"])
             + entry("device", ["ico"])
             + entry("file", ["a"], b"a file")
             + entry("file", ["a", "/", "x"], b"below a file")
             + entry("file", ["SKIN.INI"], b"Title=top\r\n"))
    for mode in MODES[1:]:
        write("fuzz_archive", "built-" + mode, bytes([MODES.index(mode)]) + built)
    # Past the small limits: many entries, and more bytes than it keeps.
    many = b"".join(entry("file", ["x"] * (i % 7 + 1), b"") for i in range(40))
    write("fuzz_archive", "built-many", bytes([MODES.index("tar")]) + many)
    big = entry("file", ["skin.ini"], ini) + entry("file", ["a"], b"\0" * 17000)
    write("fuzz_archive", "built-big", bytes([MODES.index("zip")]) + big)


if __name__ == "__main__":
    skinini_seeds()
    textfile_seeds()
    colour_seeds()
    bitmap_seeds()
    skincheck_seeds()
    archive_seeds()
