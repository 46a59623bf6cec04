#!/usr/bin/python3
"""The faces the web build's languages need beside the program's own, cut down to the glyphs of
the program's words: for each translation whose words the program's face cannot draw, the
first of Debian's Noto faces that can, in its regular and bold weights, subset with fonttools
to the characters of that language's words, as FOLDER/CODE-regular.otf and CODE-bold.otf.
Run: subset-faces.py TRANSLATIONS_FOLDER PROGRAM_FACE FOLDER."""

import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from fontTools.ttLib import TTCollection, TTFont

NOTO = "/usr/share/fonts/"
# (family, regular file, bold file): a collection's face is found by its family name.
CANDIDATES = [
    ("Noto Sans CJK SC", NOTO + "opentype/noto/NotoSansCJK-Regular.ttc",
     NOTO + "opentype/noto/NotoSansCJK-Bold.ttc"),
    ("Noto Sans Devanagari", NOTO + "truetype/noto/NotoSansDevanagari-Regular.ttf",
     NOTO + "truetype/noto/NotoSansDevanagari-Bold.ttf"),
]
# The made-up language of the tests is never served.
PSEUDO = "en_XA"


def words(ts_file):
    """Every character of the language's translations."""
    text = set()
    for translation in ET.parse(ts_file).getroot().iter("translation"):
        text.update(translation.text or "")
        for form in translation.iter("numerusform"):
            text.update(form.text or "")
    return {c for c in text if not c.isspace() and ord(c) >= 0x20 and c != "&"}


def face(path, family):
    """The face of that family in the file (a collection or a single face) and its number."""
    if path.endswith(".ttc"):
        for number, font in enumerate(TTCollection(path).fonts):
            if font["name"].getDebugName(1) == family:
                return font, number
        raise SystemExit("%s holds no %s" % (path, family))
    return TTFont(path), 0


def covered(font):
    return set(chr(code) for code in font.getBestCmap())


def main():
    translations, program_face, folder = sys.argv[1:4]
    drawn = covered(TTFont(program_face))
    os.makedirs(folder, exist_ok=True)
    for ts_file in sorted(glob.glob(os.path.join(translations, "quorvane_*.ts"))):
        code = os.path.basename(ts_file)[len("quorvane_"):-len(".ts")]
        text = words(ts_file)
        missing = text - drawn
        if code == PSEUDO or not missing:
            continue
        for family, regular, bold in CANDIDATES:
            font, _ = face(regular, family)
            if missing <= covered(font):
                break
        else:
            raise SystemExit("no face draws the words of %s: %s" % (code, "".join(sorted(missing))))
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as listed:
            listed.write("".join(sorted(text)))
            listed.flush()
            for weight, path in (("regular", regular), ("bold", bold)):
                _, number = face(path, family)
                output = os.path.join(folder, "%s-%s.otf" % (code, weight))
                subprocess.run(["pyftsubset", path, "--font-number=%d" % number,
                                "--text-file=" + listed.name, "--layout-features=*",
                                "--output-file=" + output], check=True)
                print("%s: %s %s, %d characters, %d bytes" %
                      (code, family, weight, len(text), os.path.getsize(output)))


if __name__ == "__main__":
    main()
