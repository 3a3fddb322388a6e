#!/usr/bin/env python3
"""Writes the "Language" table of Cellburst (assets/GameJson/Language.json) from tools/language/texts.tsv.

Standard library only. The TSV has one row per text id and one column per language; translators edit it
(see docs/texts.md). Before writing, every row is checked: ids run 1, 2, ... in order, no text is empty,
and every language keeps the English text's "{0}" slots, <color=#RRGGBB> tags, line breaks, numbers and
edge spaces.

    python3 tools/gen_language.py            # checks the texts and writes the table
    python3 tools/gen_language.py --check    # exits 1 when a check fails or the committed table differs
    python3 tools/gen_language.py --tsv FILE --out FILE    # another source or target (drafts, tests)
"""
import json
import os
import re
import sys
from collections import Counter

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TSV = os.path.join(ROOT, "tools", "language", "texts.tsv")
OUT = os.path.join(ROOT, "assets", "GameJson", "Language.json")

LANGUAGES = ["En", "Cn", "Portuguese", "Spanish", "Korean", "Traditional", "RU", "DE"]
HEADER = ["ID", "Field", "Note"] + LANGUAGES

SLOT = re.compile(r"\{\d+\}")
TAG = re.compile(r"<[^<>]*>")
KNOWN_TAG = re.compile(r"^(<color=#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?>|</color>|<b>|</b>|<i>|</i>)$")
NUMBER = re.compile(r"\d+")


def unescape(cell):
    # A cell is one line of the TSV: "\n" stands for a line break, "\t" for a tab, "\\" for a backslash.
    out = []
    i = 0
    while i < len(cell):
        c = cell[i]
        if c == "\\" and i + 1 < len(cell):
            nxt = cell[i + 1]
            if nxt in "nt\\":
                out.append({"n": "\n", "t": "\t", "\\": "\\"}[nxt])
                i += 2
                continue
        out.append(c)
        i += 1
    return "".join(out)


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as fh:
        lines = fh.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise ValueError("%s: empty file" % path)
    header = lines[0].rstrip("\r").split("\t")
    if header != HEADER:
        raise ValueError("%s: header must be %s" % (path, "\\t".join(HEADER)))
    rows = []
    for n, line in enumerate(lines[1:], 2):
        line = line.rstrip("\r")
        cells = line.split("\t")
        if len(cells) != len(HEADER):
            raise ValueError("%s line %d: %d columns, expected %d" % (path, n, len(cells), len(HEADER)))
        rows.append((n, cells))
    return rows


def features(text):
    """What every translation must keep from the English text."""
    slots = Counter(SLOT.findall(text))
    tags = Counter(TAG.findall(text))
    bare = TAG.sub(" ", SLOT.sub(" ", text))
    return {
        "placeholders": slots,
        "tags": tags,
        "line breaks": text.count("\n"),
        "numbers": Counter(NUMBER.findall(bare)),
        "leading spaces": len(text) - len(text.lstrip(" ")),
        "trailing spaces": len(text) - len(text.rstrip(" ")),
    }


def describe(value):
    if isinstance(value, Counter):
        return "{" + ", ".join("%s x%d" % (k, v) for k, v in sorted(value.items())) + "}"
    return str(value)


def check(rows):
    """Returns (table rows, list of problems)."""
    problems = []
    table = []
    for index, (line, cells) in enumerate(rows):
        where = "line %d" % line
        try:
            text_id = int(cells[0])
        except ValueError:
            problems.append("%s: ID %r is not a number" % (where, cells[0]))
            continue
        where = "line %d (id %d)" % (line, text_id)
        if text_id != index + 1:
            problems.append("%s: ids must run 1, 2, ... in row order; expected %d" % (where, index + 1))
        texts = {lang: unescape(cells[3 + i]) for i, lang in enumerate(LANGUAGES)}
        for lang, text in texts.items():
            if not text.strip():
                problems.append("%s: %s is empty" % (where, lang))
            for tag in TAG.findall(text):
                if not KNOWN_TAG.match(tag):
                    problems.append("%s: %s has an unknown tag %s" % (where, lang, tag))
        reference = features(texts["En"])
        for lang in LANGUAGES[1:]:
            got = features(texts[lang])
            for key, want in reference.items():
                if got[key] != want:
                    problems.append("%s: %s %s %s, En has %s" % (where, lang, key, describe(got[key]), describe(want)))
        row = {"ID": text_id}
        row.update(texts)
        table.append(row)
    return table, problems


def render(rows):
    # Same layout as the balance tables: one row object per line.
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows) + "\n]\n"


def option(argv, name, default):
    if name in argv:
        i = argv.index(name)
        if i + 1 < len(argv):
            return argv[i + 1]
    return default


def main(argv):
    check_only = "--check" in argv
    tsv = option(argv, "--tsv", TSV)
    out = option(argv, "--out", OUT)
    try:
        table, problems = check(read_rows(tsv))
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 1
    if problems:
        for p in problems:
            print("texts.tsv " + p, file=sys.stderr)
        print("%d problem(s); Language.json not written" % len(problems), file=sys.stderr)
        return 1
    text = render(table)
    if check_only:
        try:
            with open(out, encoding="utf-8") as fh:
                if fh.read() == text:
                    return 0
        except OSError:
            pass
        print("Language.json differs from tools/language/texts.tsv; run python3 tools/gen_language.py")
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="utf-8") as fh:
        fh.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
