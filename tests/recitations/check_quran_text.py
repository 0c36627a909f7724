#!/usr/bin/env python3
"""The Qur'an in the lesson, letter for letter as the quran-json package has it.

dovenar/resources/recitations.txt marks each line it takes from the Qur'an: "{S:V} "
a whole verse, "{S:V~} " the end of one, "{S} " a chapter's title ("سورة" and the
chapter's name). Each is compared with the package's dist/quran.json (quran-json 3.1.2,
which scripts/setup installs): the fields "text" of verses[V-1] and "name" of chapter S.
The chapters the lesson offers must be there whole, their verses in order.
    check_quran_text.py RECITATIONS_TXT [PACKAGE_FOLDER]
The package folder defaults to $DOVENAR_NPM_DIR/node_modules/quran-json, where
DOVENAR_NPM_DIR is ~/.cache/dovenar/npm unless set. Exit 77 (skipped) when it is missing.
"""
import json
import os
import re
import sys

SKIPPED = 77
PACKAGE_VERSION = "3.1.2"
# The whole chapters the lesson shows: the opening chapter and the short ones to choose from.
WHOLE_CHAPTERS = [1, 112, 108, 103, 110, 113, 114, 106, 105]
CHAPTER_WORD = "سورة"
MARK = re.compile(r"^\{(\d+)(?::(\d+)(~)?)?\} (.*)$")


def package_folder():
    if len(sys.argv) > 2:
        return sys.argv[2]
    npm = os.environ.get("DOVENAR_NPM_DIR") or os.path.join(os.path.expanduser("~"), ".cache", "dovenar", "npm")
    return os.path.join(npm, "node_modules", "quran-json")


def main():
    folder = package_folder()
    quran_file = os.path.join(folder, "dist", "quran.json")
    if not os.path.exists(quran_file):
        print("SKIPPED: the quran-json package is not installed at %s: run scripts/setup" % folder)
        return SKIPPED
    with open(os.path.join(folder, "package.json"), encoding="utf-8") as f:
        version = json.load(f)["version"]
    if version != PACKAGE_VERSION:
        print("quran-json is %s, the lesson was checked against %s" % (version, PACKAGE_VERSION))
        return 1
    with open(quran_file, encoding="utf-8") as f:
        chapters = {c["id"]: c for c in json.load(f)}
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = f.read().split("\n")
    failures = []
    seen = {}   # chapter -> verses in the order the file has them
    block = None
    for number, line in enumerate(lines, 1):
        if line.startswith("@"):
            block = line
            continue
        match = MARK.match(line)
        if not match:
            if line.startswith("{"):
                failures.append("line %d: a mark the lesson cannot read: %r" % (number, line[:20]))
            continue
        chapter, verse, part, text = int(match.group(1)), match.group(2), match.group(3), match.group(4)
        if chapter not in chapters:
            failures.append("line %d: no chapter %d" % (number, chapter))
            continue
        if verse is None:
            expected = CHAPTER_WORD + " " + chapters[chapter]["name"]
            if text != expected:
                failures.append("line %d: title %r, the package's %r" % (number, text, expected))
            continue
        verses = chapters[chapter]["verses"]
        verse = int(verse)
        if not 1 <= verse <= len(verses):
            failures.append("line %d: chapter %d has no verse %d" % (number, chapter, verse))
            continue
        expected = verses[verse - 1]["text"]
        if part:
            if not (text and expected.endswith(text)):
                failures.append("line %d (%s): %d:%d~ is not the end of the verse" % (number, block, chapter, verse))
        elif text != expected:
            where = next((i for i, (a, b) in enumerate(zip(text, expected)) if a != b), min(len(text), len(expected)))
            failures.append("line %d (%s): %d:%d differs at letter %d: %r, the package's %r"
                            % (number, block, chapter, verse, where + 1, text[where:where + 8], expected[where:where + 8]))
        else:
            seen.setdefault((block, chapter), []).append(verse)
    for chapter in WHOLE_CHAPTERS:
        count = len(chapters[chapter]["verses"])
        whole = [b for (b, c), v in seen.items() if c == chapter and v == list(range(1, count + 1))]
        if not whole:
            failures.append("chapter %d is not shown whole, in order" % chapter)
    for failure in failures:
        print(failure)
    checked = sum(len(v) for v in seen.values())
    print("%d verses compared with quran-json %s dist/quran.json: %d failures" % (checked, version, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
