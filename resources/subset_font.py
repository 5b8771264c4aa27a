#!/usr/bin/python3
"""Build a font of the program: a Simplified Chinese face of Noto Sans CJK (the
bold one for the application font, the regular one for the HiFi page), cut
down to Latin, digits, punctuation and every CJK character that appears in
the program's sources, under a name of its own."""
import argparse
import io
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FACE_NAME = "Noto Sans CJK SC Bold"
# The subset is a modified font: it gets a name of its own (as the font licence
# asks), which also keeps the system's full collection of the same family from
# being chosen in its place.
RENAMES = (("Noto Sans CJK SC", "ZQ Sans CJK"), ("NotoSansCJKsc", "ZQSansCJK"))
SOURCE_SUFFIXES = {".cpp", ".h", ".ui", ".json"}


def is_cjk(ch):
    code = ord(ch)
    return (
        0x2E80 <= code <= 0x9FFF  # radicals, CJK symbols and punctuation, kana, unified ideographs
        or 0xF900 <= code <= 0xFAFF  # compatibility ideographs
        or 0xFE30 <= code <= 0xFE4F  # vertical forms
        or 0xFF00 <= code <= 0xFFEF  # full-width forms
        or 0x20000 <= code <= 0x2FA1F  # extension planes
    )


def collect_characters(roots):
    chars = set(chr(c) for c in range(0x20, 0x7F))  # printable ASCII
    chars.update(chr(c) for c in range(0xA0, 0x180))  # Latin-1 and Latin Extended-A
    chars.update("–—‘’“”…•·°±×÷µΩ←↑→↓√∞≤≥")
    for root in roots:
        for path in pathlib.Path(root).rglob("*"):
            if path.suffix in SOURCE_SUFFIXES and path.is_file() and "build" not in path.parts:
                text = path.read_text(encoding="utf-8", errors="ignore")
                chars.update(ch for ch in text if is_cjk(ch))
    return chars


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--collection", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--face", default=FACE_NAME, help="full name of the face to take")
    parser.add_argument("--rename", action="append", default=[], metavar="OLD=NEW",
                        help="name replacement (the default renames the application font)")
    parser.add_argument("roots", nargs="+")
    args = parser.parse_args()
    renames = tuple(tuple(item.split("=", 1)) for item in args.rename) or RENAMES

    collection = TTCollection(args.collection)
    face = next((f for f in collection.fonts if f["name"].getDebugName(4) == args.face), None)
    if face is None:
        sys.exit(f"subset_font: no face '{args.face}' in {args.collection}")

    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in collect_characters(args.roots)])
    subsetter.subset(face)
    for record in face["name"].names:
        text = record.toUnicode()
        for old, new in renames:
            text = text.replace(old, new)
        record.string = text
    # Rewrite the file only when the subset changed, so that editing a source
    # without new characters does not rebuild the bundle and relink every program.
    face.recalcTimestamp = False
    data = io.BytesIO()
    face.save(data)
    output = pathlib.Path(args.output)
    if not output.exists() or output.read_bytes() != data.getvalue():
        output.write_bytes(data.getvalue())


if __name__ == "__main__":
    main()
