#!/usr/bin/env python3
"""Checks the program's CLDR names (dumped by cldr_names_test, one tab-separated row per
language) against the CLDR XML read here on its own: each value from the language's file
at its plain path, else from root's, with no alias handling (none is needed on these
paths for our languages, so a value the table got wrongly through an alias shows).

    check_cldr_names.py FILE          the table's rows (cldr_names_test)
    check_cldr_names.py --grid FILE   a calendar grid per row: code, "own" or "western",
                                      the seven column heads and the day numbers from 1
                                      (calendar_languages_test)"""
import sys
import xml.etree.ElementTree as ET

MAIN = "/usr/share/unicode/cldr/common/main/"
DIGITS = {"ar": "٠١٢٣٤٥٦٧٨٩", "ur": "۰۱۲۳۴۵۶۷۸۹", "fa": "۰۱۲۳۴۵۶۷۸۹"}   # arab, arabext
DAYS = ["sun", "mon", "tue", "wed", "thu", "fri", "sat"]


def value(trees, path):
    for root in trees:
        found = [e for e in root.findall(path) if e.get("alt") is None]
        if found:
            return found[0].text
    raise SystemExit("no %s" % path)


def weekday_letters(trees):
    """The stand-alone narrow weekday names, Sunday first: a calendar's column heads."""
    return [value(trees, "dates/calendars/calendar[@type='gregorian']/days/dayContext[@type='stand-alone']/"
                  "dayWidth[@type='narrow']/day[@type='%s']" % d) for d in DAYS]


def expected_row(code):
    trees = [ET.parse(MAIN + code + ".xml").getroot(), ET.parse(MAIN + "root.xml").getroot()]
    cal = "dates/calendars/calendar[@type='%s']/"
    row = [code]
    for kind in ("gregorian", "islamic"):
        for m in range(1, 13):
            row.append(value(trees, cal % kind + "months/monthContext[@type='format']/"
                             "monthWidth[@type='wide']/month[@type='%d']" % m))
    for width in ("wide", "abbreviated"):
        for d in DAYS:
            row.append(value(trees, cal % "gregorian" + "days/dayContext[@type='format']/"
                             "dayWidth[@type='%s']/day[@type='%s']" % (width, d)))
    row += weekday_letters(trees)
    row += list(DIGITS.get(code, "0123456789"))
    for length in ("full", "long", "medium"):
        row.append(value(trees, cal % "gregorian" + "dateFormats/dateFormatLength[@type='%s']/"
                         "dateFormat/pattern" % length))
    row.append("rtl" if value(trees, "layout/orientation/characterOrder") == "right-to-left" else "ltr")
    # The own name as a menu item: capitalised where the language's menus capitalise.
    own = value(trees, "localeDisplayNames/languages/language[@type='%s']" % code)
    menu = trees[0].findall("contextTransforms/contextTransformUsage[@type='languages']/"
                            "contextTransform[@type='uiListOrMenu']")
    if menu and menu[0].text == "titlecase-firstword":
        own = own[0].upper() + own[1:]
    row.append(own)
    return row


def check_grids(path):
    bad = 0
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    if not rows:
        print("no grids")
        bad += 1
    for row in rows:
        code, digits_kind, heads, days = row[0], row[1], row[2:9], row[9:]
        trees = [ET.parse(MAIN + code + ".xml").getroot(), ET.parse(MAIN + "root.xml").getroot()]
        want_heads = weekday_letters(trees)
        if heads != want_heads:
            print("%s heads %s, CLDR %s" % (code, heads, want_heads))
            bad += 1
        digits = "0123456789" if digits_kind == "western" else DIGITS.get(code, "0123456789")
        want_days = ["".join(digits[int(c)] for c in str(d)) for d in range(1, len(days) + 1)]
        if days != want_days:
            print("%s (%s digits) days %s, want %s" % (code, digits_kind, days, want_days))
            bad += 1
    sys.exit(1 if bad else 0)


def main():
    if sys.argv[1] == "--grid":
        check_grids(sys.argv[2])
    with open(sys.argv[1], encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    codes = [r[0] for r in rows]
    want = ["en", "ar", "ur", "fa", "tr", "id", "ms", "bn", "bs", "fr", "de"]
    bad = 0
    if sorted(codes) != sorted(want):
        print("languages %s, want %s" % (codes, want))
        bad += 1
    for row in rows:
        expected = expected_row(row[0])
        for i, (got, want_text) in enumerate(zip(row, expected)):
            if got != want_text:
                print("%s field %d: %r, CLDR %r" % (row[0], i, got, want_text))
                bad += 1
        if len(row) != len(expected):
            print("%s: %d fields, want %d" % (row[0], len(row), len(expected)))
            bad += 1
    sys.exit(1 if bad else 0)


main()
