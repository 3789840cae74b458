#!/usr/bin/env python3
"""The program's window font: a face of FreeSans (GNU FreeFont, Debian
fonts-freefont-ttf) under a family name of its own, "Tumbolin Sans", with
the lines of MS Sans Serif at 8.25 points, the font the windows were made
for: at 11 pixels an ascent of 11, a descent of 2, a height and a line
spacing of 13, and no leading.

FreeSans puts its ascent at 0.8 em and the dots of Ä, Ö and Ü at 0.93 em,
above it; its lines are 1.1 em apart. Qt takes the ascent for the top of a
line (a selection is drawn clipped to its line, a label's text starts at
its top), so the dots were cut off. Here the ascent is one em, which holds
them (11 pixels at 11), and the descent 2/11 em (2 pixels at 11), with no
gap between the lines: Qt's layouts then put the lines of a text box and
the rows of a list 13 pixels apart, as in MS Sans Serif.

The glyphs, their widths and their hinting stay as they are. The build
runs this for each face the windows use (regular and bold):

    fensterschrift.py SOURCE.ttf TARGET.ttf
"""

import os
import sys

from fontTools.ttLib import TTFont

FAMILIE = "Tumbolin Sans"
QUELLFAMILIE = "FreeSans"

# The pixel size of 8.25 points on a screen of 96 dots per inch, and the
# lines of MS Sans Serif there.
PIXEL = 11
OBERLAENGE = 11
UNTERLAENGE = 2

# fsSelection: the typographic metrics are the font's lines.
USE_TYPO_METRICS = 1 << 7

# The names that carry the family: family, unique id, full name,
# PostScript name, and the typographic family and its style.
FAMILIENNAMEN = (1, 3, 4, 6, 16, 17, 18, 21, 22)


def englischer_name(font, name_id):
    name = font["name"].getName(name_id, 3, 1, 0x409) or font["name"].getName(name_id, 1, 0, 0)
    return name.toUnicode() if name else None


def ableiten(quelle, ziel):
    # The original's dates stay, so that every build writes the same file.
    font = TTFont(quelle, recalcTimestamp=False)
    familie = englischer_name(font, 1)
    if familie != QUELLFAMILIE:
        raise SystemExit(f"{quelle}: family {familie!r}, not {QUELLFAMILIE}")
    stil = englischer_name(font, 2) or "Regular"
    version = englischer_name(font, 5) or ""

    em = font["head"].unitsPerEm
    oben = em * OBERLAENGE // PIXEL
    unten = round(em * UNTERLAENGE / PIXEL)

    hhea = font["hhea"]
    hhea.ascent, hhea.descent, hhea.lineGap = oben, -unten, 0
    os2 = font["OS/2"]
    if os2.version < 4:
        raise SystemExit(f"{quelle}: OS/2 table of version {os2.version}, needs 4 or later")
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = oben, -unten, 0
    os2.usWinAscent, os2.usWinDescent = oben, unten
    os2.fsSelection |= USE_TYPO_METRICS

    namen = font["name"]
    namen.names = [n for n in namen.names if n.nameID not in FAMILIENNAMEN]
    voll = FAMILIE if stil == "Regular" else f"{FAMILIE} {stil}"
    postscript = FAMILIE.replace(" ", "") + "-" + stil.replace(" ", "")
    for name_id, text in (
        (1, FAMILIE),
        (3, f"{postscript}: {QUELLFAMILIE} {version.strip()}"),
        (4, voll),
        (6, postscript),
        (10, f"{QUELLFAMILIE} (GNU FreeFont) with the vertical metrics of MS Sans Serif "
             f"at 8.25 points, for Tumbolin-Designer's windows"),
    ):
        namen.setName(text, name_id, 3, 1, 0x409)
        namen.setName(text, name_id, 1, 0, 0)

    # Written beside the target and then put in its place, so that a failed
    # run leaves no half font behind.
    teil = ziel + ".teil"
    font.save(teil)
    os.replace(teil, ziel)


def main(argv):
    if len(argv) != 3:
        print("usage: fensterschrift.py SOURCE.ttf TARGET.ttf", file=sys.stderr)
        return 2
    ableiten(argv[1], argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
