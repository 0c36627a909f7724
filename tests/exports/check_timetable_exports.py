#!/usr/bin/python3
"""The timetable and its exports, read back by standard tools.

For a table of places and months: the CSV, JSON and iCalendar of `dovenar-cli timetable`
parse with Python's csv and json modules and the icalendar module, and give back the
times of the same month's `dovenar-cli report`; the HTML is valid for tidy; printed by
headless Chromium, a month is one page and a year is one page a month and one for its
chart. A picture of the first printed page goes to the build directory.

Usage: check_timetable_exports.py DOVENAR_CLI OUTPUT_DIRECTORY
"""
import csv
import datetime
import io
import json
import re
import os
import shutil
import subprocess
import sys
import tempfile

import icalendar

CLI, OUT = sys.argv[1], sys.argv[2]
KEYS = ["fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"]
failures = []

# (name, latitude, longitude, hours east, year, month)
CASES = [
    ("London", 51.51, -0.13, 0, 2024, 3),
    ("New York", 40.71, -74.01, -5, 2024, 7),
    ("Reykjavik", 64.15, -21.94, 0, 2024, 6),      # nights past midnight
    ("Cape Town", -33.92, 18.42, 2, 2025, 2),
    ("Kathmandu", 27.70, 85.32, 5.75, 2024, 12),    # a zone of 45 minutes
    ("London", 51.51, -0.13, "Europe/London", 2024, 3),     # the clocks go forward on the 31st
    ("Zagreb", 45.81, 15.98, "Europe/Zagreb", 2024, 10),     # and back on the 27th
    ("London", 51.51, -0.13, "Europe/London", 2024, 6, ["--method", "mwl", "--asr", "hanafi"]),  # a convention
]


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL", what)


def run(*args):
    done = subprocess.run([CLI, *map(str, args)], capture_output=True)
    if done.returncode != 0:
        raise SystemExit(f"{' '.join(map(str, args))}: exit {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def place_args(case):
    name, lat, lon, tz, year, month = case[:6]
    clock = ["--zone", tz] if isinstance(tz, str) else ["--tz", tz]
    return ["--lat", lat, "--lon", lon, *clock, "--year", year, "--month", month, *(case[6] if len(case) > 6 else [])]


def report_times(case):
    """Day -> the six "HH:MM" fields of the report, wrapped into the day."""
    text = run("report", *place_args(case)).decode("ascii")
    days = {}
    for line in text.split("\r\n")[5:]:
        if not line.strip():
            continue
        fields = line.split()
        times = []
        for field in fields[2:8]:
            if field == "--:--":
                times.append(None)
                continue
            negative = field.startswith("-")
            hours, minutes = field.lstrip("-").split(":")
            total = int(hours) * 60 + int(minutes)
            total = -total if negative else total
            # "-0:02" is cut toward zero: two minutes before midnight
            times.append("%02d:%02d" % divmod(total % 1440, 60))
        days[int(fields[0])] = times
    return days


def check_month(case):
    name, lat, lon, tz, year, month = case[:6]
    expected = report_times(case)
    base = place_args(case) + ["--title", name]

    rows = list(csv.DictReader(io.StringIO(run("timetable", *base, "--format", "csv").decode("utf-8"), newline="")))
    check(run("report", *place_args(case), "--format", "csv") == run("timetable", *place_args(case), "--format", "csv"),
          f"{name}: report --format csv differs from timetable --format csv")
    check(len(rows) == len(expected), f"{name}: {len(rows)} CSV rows")
    for row in rows:
        day = int(row["date"][8:])
        got = [row[k] or None for k in KEYS]
        check(got == expected[day], f"{name} {row['date']}: CSV {got} against the report {expected[day]}")

    days = json.loads(run("timetable", *base, "--format", "json"))
    check(len(days) == len(expected), f"{name}: {len(days)} JSON days")
    for item in days:
        day = int(item["date"][8:])
        for key, want in zip(KEYS, expected[day]):
            value = item["times"][key]
            if want is None:
                check(value is None, f"{name} {item['date']} {key}: {value} where the report has none")
                continue
            moment = datetime.datetime.fromisoformat(value)
            if not isinstance(tz, str):
                check(moment.utcoffset() == datetime.timedelta(hours=tz), f"{name} {key}: offset of {value}")
            check(moment.strftime("%H:%M") == want, f"{name} {item['date']} {key}: JSON {value}, report {want}")

    calendar = icalendar.Calendar.from_ical(run("timetable", *base, "--format", "ics"))
    events = [e for e in calendar.walk("VEVENT")]
    uids = {str(e["UID"]) for e in events}
    wanted = sum(1 for times in expected.values() for t in times if t is not None)
    check(len(events) == wanted and len(uids) == wanted, f"{name}: {len(events)} events, {len(uids)} UIDs")
    offsets = {}   # the offset of each local time the JSON gave, for a zone's clock
    for item in days:
        for key in KEYS:
            if item["times"][key]:
                moment = datetime.datetime.fromisoformat(item["times"][key])
                offsets[(int(item["date"][8:]), key)] = moment.utcoffset()
    for event in events:
        start = event.decoded("DTSTART")
        uid = str(event["UID"])
        key_of = {"Fajr": "fajr", "Sunrise": "sunrise", "Dhuhr": "dhuhr", "Asr": "asr", "Maghrib": "maghrib", "Isha": "isha"}
        offset = offsets[(int(uid[6:8]), key_of[str(event["SUMMARY"])])] if isinstance(tz, str) else datetime.timedelta(hours=tz)
        local = start.astimezone(datetime.timezone(offset))
        key = KEYS[[k.capitalize() if k != "sunrise" else "Sunrise" for k in KEYS].index(str(event["SUMMARY"]))]
        uid = str(event["UID"])
        day = int(uid[6:8])
        want = expected[day][KEYS.index(key)]
        check(local.strftime("%H:%M") == want, f"{name} {uid}: iCalendar {local}, report {want}")
    # A second export of the same month names the same events.
    again = icalendar.Calendar.from_ical(run("timetable", *base, "--format", "ics"))
    check({str(e["UID"]) for e in again.walk("VEVENT")} == uids, f"{name}: UIDs change between exports")


FURTHER = ["imsak", "midnight", "lastThird", "ishraq"]
WINDOWS = ["forbiddenSunrise", "forbiddenZawal", "forbiddenSunset"]


def check_further(case):
    """timetable --extra: its CSV columns and JSON members give back day --extra's times."""
    name, lat, lon, tz, year, month = case[:6]
    clock = ["--zone", tz] if isinstance(tz, str) else ["--tz", tz]
    convention = case[6] if len(case) > 6 else []
    plain = list(csv.DictReader(io.StringIO(run("timetable", *place_args(case), "--format", "csv").decode())))
    rows = list(csv.DictReader(io.StringIO(run("timetable", *place_args(case), "--format", "csv", "--extra").decode())))
    days = json.loads(run("timetable", *place_args(case), "--format", "json", "--extra"))
    check(len(rows) == len(plain) == len(days), f"{name}: --extra gives {len(rows)} rows, {len(days)} days")
    for row, before, item in zip(rows, plain, days):
        check(all(row[k] == v for k, v in before.items()), f"{name} {row['date']}: --extra changes the plain columns")
        day = json.loads(run("day", "--lat", lat, "--lon", lon, *clock, *convention, "--date", row["date"],
                             "--extra", "--format", "json"))
        want, got = day["times"], item["times"]
        pairs = [(k, k, None) for k in FURTHER] + [(w + part.capitalize(), w, part)
                                                   for w in WINDOWS for part in ("start", "end")]
        for column, key, part in pairs:
            value = got[key][part] if part else got[key]
            wanted = want[key][part] if part else want[key]
            # day prints a time to the nearest second, the timetable to the second it is in
            apart = (datetime.datetime.fromisoformat(value) - datetime.datetime.fromisoformat(wanted)
                     if value and wanted else None)
            check((value is None and wanted is None) or (apart is not None and abs(apart.total_seconds()) <= 1),
                  f"{name} {row['date']} {column}: timetable JSON {value}, day {wanted}")
            shown = datetime.datetime.fromisoformat(value).strftime("%H:%M") if value else ""
            check(row[column] == shown, f"{name} {row['date']} {column}: CSV {row[column]!r}, JSON {value}")
    # iCalendar: an event at each further time and one over each forbidden window, at the
    # JSON's instants (cut to the second as the JSON shows them).
    by_date = {item["date"]: item["times"] for item in days}
    calendar = icalendar.Calendar.from_ical(run("timetable", *place_args(case), "--format", "ics", "--extra"))
    got, wanted = [], []
    for event in calendar.walk("VEVENT"):
        uid = str(event["UID"])
        key = uid[9:uid.index("-", 9)] if uid[8] == "-" else ""
        if key not in FURTHER and not key.endswith("Start"):
            continue
        date = f"{uid[:4]}-{uid[4:6]}-{uid[6:8]}"
        start = event.decoded("DTSTART").replace(microsecond=0)
        end = event.decoded("DTEND") if "DTEND" in event else None
        got.append((date, key, start, end))
    for date, times in by_date.items():
        for k in FURTHER:
            if times[k]:
                wanted.append((date, k, datetime.datetime.fromisoformat(times[k]), None))
        for w in WINDOWS:
            if times[w]["start"] and times[w]["end"]:
                wanted.append((date, w + "Start", datetime.datetime.fromisoformat(times[w]["start"]),
                               datetime.datetime.fromisoformat(times[w]["end"])))
    key_of = lambda e: (e[0], e[1])
    got, wanted = sorted(got, key=key_of), sorted(wanted, key=key_of)
    check(len(got) == len(wanted) and all(g[:2] == w[:2] and abs((g[2] - w[2]).total_seconds()) < 1 and
                                          (g[3] is None) == (w[3] is None) and
                                          (g[3] is None or abs((g[3] - w[3]).total_seconds()) < 1)
                                          for g, w in zip(got, wanted)),
          f"{name}: iCalendar further events {len(got)} against JSON {len(wanted)}")
    # The printed page's further columns: the CSV's times, a dash where none, each window
    # from its start to its end.
    page = run("timetable", *place_args(case), "--extra").decode()
    cells = [re.findall(r"<td>([^<]*)</td>", line)[-(len(FURTHER) + len(WINDOWS)):]
             for line in page.split("\n") if line.startswith("<tr") and "<td class=\"date\">" in line]
    check(len(cells) == len(rows), f"{name}: the page has {len(cells)} rows with further times")
    for row, shown in zip(rows, cells):
        wanted = [row[k] or "&ndash;" for k in FURTHER] + [
            (row[w + "Start"] or "&ndash;") + "&ndash;" + (row[w + "End"] or "&ndash;") for w in WINDOWS]
        check(shown == wanted, f"{name} {row['date']}: page {shown}, CSV {wanted}")


IQAMAH = ["--iqamah", "fajr=+20,dhuhr=13:30,asr=+10,maghrib=+5,isha=20:00/10", "--round-iqamah", 5,
          "--jumuah", "13:15,14:00"]


def check_iqamah(case):
    """Congregation times in the timetable's CSV and JSON give back day --iqamah's."""
    name, lat, lon, tz, year, month = case[:6]
    clock = ["--zone", tz] if isinstance(tz, str) else ["--tz", tz]
    rows = list(csv.DictReader(io.StringIO(run("timetable", *place_args(case), "--format", "csv", *IQAMAH).decode())))
    days = json.loads(run("timetable", *place_args(case), "--format", "json", *IQAMAH))
    check(len(rows) == len(days) > 27, f"{name}: congregation rows {len(rows)}, days {len(days)}")
    for row, item in zip(rows, days):
        want = json.loads(run("day", "--lat", lat, "--lon", lon, *clock, *(case[6] if len(case) > 6 else []),
                              "--date", row["date"], "--format", "json", *IQAMAH))
        check(item["iqamah"] == want["iqamah"] and item.get("jumuah") == want.get("jumuah"),
              f"{name} {row['date']}: timetable {item['iqamah']} {item.get('jumuah')}, day {want['iqamah']}")
        check(list(item["iqamah"]) == KEYS, f"{name}: iqamah keys {list(item['iqamah'])}")
        for key in KEYS:
            value = want["iqamah"][key]
            shown = datetime.datetime.fromisoformat(value).strftime("%H:%M") if value else ""
            check(key == "sunrise" or row[key + "_iqamah"] == shown,
                  f"{name} {row['date']} {key}: CSV {row.get(key + '_iqamah')!r}, day {value}")
        friday = datetime.date.fromisoformat(row["date"]).weekday() == 4
        jumuah = " ".join(datetime.datetime.fromisoformat(v).strftime("%H:%M") for v in want.get("jumuah", []))
        check(row["jumuah"] == jumuah and (jumuah == "13:15 14:00") == friday, f"{name} {row['date']}: jumuah {row['jumuah']!r}")
    # iCalendar: an event at each congregation time and Friday prayer the JSON has.
    calendar = icalendar.Calendar.from_ical(run("timetable", *place_args(case), "--format", "ics", *IQAMAH))
    got = sorted((str(e["SUMMARY"]), e.decoded("DTSTART")) for e in calendar.walk("VEVENT")
                 if "congregation" in str(e["SUMMARY"]) or str(e["SUMMARY"]) == "Jumu'ah")
    wanted = sorted([(k.capitalize() + " congregation", datetime.datetime.fromisoformat(v))
                     for item in days for k, v in item["iqamah"].items() if v] +
                    [("Jumu'ah", datetime.datetime.fromisoformat(v)) for item in days for v in item.get("jumuah", [])])
    check(got == wanted, f"{name}: iCalendar congregation events {len(got)} against JSON {len(wanted)}")


def check_ramadan(name, place, hijri_year):
    """The Ramadan timetable's CSV, JSON and iCalendar give back the monthly timetable's times."""
    base = ["timetable", *place, "--ramadan", hijri_year]
    rows = list(csv.DictReader(io.StringIO(run(*base, "--format", "csv").decode())))
    monthly = {}
    for year, month in sorted({(int(r["date"][:4]), int(r["date"][5:7])) for r in rows}):
        for row in csv.DictReader(io.StringIO(run("timetable", *place, "--year", year, "--month", month,
                                                  "--format", "csv").decode())):
            monthly[row["date"]] = row
    check(rows[-1]["note"] == "Eid al-Fitr" and rows[-1]["hijri_date"].endswith("-10-01"), f"{name}: no Eid row")
    for row in rows:
        want = monthly[row["date"]]
        check(all(row[k] == want[k] for k in KEYS + ["weekday"]), f"{name} {row['date']}: Ramadan {row}, month {want}")
    ramadan = json.loads(run(*base, "--format", "json"))
    check(ramadan["hijriYear"] == hijri_year and len(ramadan["days"]) == len(rows) - 1, f"{name}: JSON days")
    check(ramadan["eidAlFitr"] == rows[-1]["date"], f"{name}: JSON Eid {ramadan['eidAlFitr']}")
    by_date = {}
    for item, row in zip(ramadan["days"], rows):
        for key in KEYS + ["imsak"]:
            shown = datetime.datetime.fromisoformat(item["times"][key]).strftime("%H:%M")
            check(shown == row[key], f"{name} {item['date']} {key}: JSON {item['times'][key]}, CSV {row[key]}")
        by_date[item["date"]] = item
        odd = int(item["hijriDate"][8:]) in (21, 23, 25, 27, 29)
        check(item["oddNight"] == odd and (row["note"] == "odd night") == odd, f"{name} {item['date']}: odd night")
    # With congregation times: the monthly timetable's for the same days.
    congregation = list(csv.DictReader(io.StringIO(run(*base, "--format", "csv", *IQAMAH).decode())))
    monthly = {}
    for year, month in sorted({(int(r["date"][:4]), int(r["date"][5:7])) for r in rows}):
        for row in csv.DictReader(io.StringIO(run("timetable", *place, "--year", year, "--month", month,
                                                  "--format", "csv", *IQAMAH).decode())):
            monthly[row["date"]] = row
    columns = [k + "_iqamah" for k in KEYS if k != "sunrise"] + ["jumuah"]
    for row in congregation:
        check(all(row[c] == monthly[row["date"]][c] for c in columns), f"{name} {row['date']}: Ramadan congregation")
    days = json.loads(run(*base, "--format", "json", *IQAMAH))["days"]
    check(all(d["iqamah"]["fajr"] and ("jumuah" in d) == (d["weekday"] == "Friday") for d in days),
          f"{name}: JSON congregation times")
    # In iCalendar, an event at each congregation time and Friday prayer of the fast's days.
    fast = [d for d in days if d["hijriDate"][5:7] == "09"]
    wanted = sorted([(k.capitalize() + " congregation", datetime.datetime.fromisoformat(v))
                     for d in fast for k, v in d["iqamah"].items() if v] +
                    [("Jumu'ah", datetime.datetime.fromisoformat(v)) for d in fast for v in d.get("jumuah", [])])
    got = sorted((str(e["SUMMARY"]), e.decoded("DTSTART"))
                 for e in icalendar.Calendar.from_ical(run(*base, "--format", "ics", *IQAMAH)).walk("VEVENT")
                 if "congregation" in str(e["SUMMARY"]) or str(e["SUMMARY"]) == "Jumu'ah")
    check(len(wanted) > 4 * len(fast) and got == wanted,
          f"{name}: Ramadan iCalendar congregation events {len(got)} against JSON {len(wanted)}")
    calendar = icalendar.Calendar.from_ical(run(*base, "--format", "ics"))
    events = list(calendar.walk("VEVENT"))
    check(len(events) == 2 * (len(rows) - 1) + 1, f"{name}: {len(events)} events")
    for event in events:
        start = event.decoded("DTSTART")
        if str(event["SUMMARY"]) == "Eid al-Fitr":
            check(start == datetime.date.fromisoformat(ramadan["eidAlFitr"]), f"{name}: Eid on {start}")
            continue
        date = str(event["UID"])[:8]
        item = by_date[f"{date[:4]}-{date[4:6]}-{date[6:]}"]
        key = "imsak" if str(event["SUMMARY"]).startswith("Suhoor") else "maghrib"
        check(start == datetime.datetime.fromisoformat(item["times"][key]),
              f"{name} {event['UID']}: iCalendar {start}, JSON {item['times'][key]}")


def one_page_on_letter_and_a4(html, name, work):
    """The page is valid HTML and prints on one page of Letter (Chromium's own) and of A4."""
    for paper, suffix in ((b"", ""), (b"size:A4;", "-a4")):
        page = os.path.join(work, name + suffix + ".html")
        with open(page, "wb") as f:
            f.write(html.replace(b"@page{margin:12mm}", b"@page{" + paper + b"margin:12mm}"))
        check(tidy_ok(page), f"the {name + suffix} timetable's HTML is not valid")
        pdf = os.path.join(work, name + suffix + ".pdf")
        check(pdf_pages(page, pdf, os.path.join(work, "p-" + name + suffix)) == 1,
              f"the {name + suffix} timetable is not one page")


def tidy_ok(path):
    done = subprocess.run(["tidy", "-errors", "-quiet", path], capture_output=True)
    if done.returncode != 0:
        print(done.stderr.decode())
    return done.returncode == 0


def pdf_pages(html, pdf, profile):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-pdf-header-footer", f"--user-data-dir={profile}",
             f"--print-to-pdf={pdf}"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")   # Chromium refuses to start as root without it
    subprocess.run(["chromium", *flags, "file://" + html], capture_output=True, timeout=120)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


for case in CASES:
    check_month(case)
for case in (CASES[5], CASES[6], CASES[4]):
    check_iqamah(case)
check_ramadan("London 1445", ["--lat", 51.51, "--lon", -0.13, "--zone", "Europe/London"], 1445)
check_ramadan("Mecca 1447", ["--lat", 21.42, "--lon", 39.83, "--tz", 3, "--method", "makkah"], 1447)
for case in (CASES[5], CASES[2], CASES[7], ("Tehran", 35.69, 51.39, "Asia/Tehran", 2024, 3, ["--method", "tehran"])):
    check_further(case)

with tempfile.TemporaryDirectory() as work:
    month_html = os.path.join(work, "month.html")
    year_html = os.path.join(work, "year.html")
    with open(month_html, "wb") as f:
        f.write(run("timetable", *place_args(CASES[0]), "--title", "London, United Kingdom"))
    with open(year_html, "wb") as f:
        f.write(run("timetable", "--town", "London", "--tz", 0, "--year", 2024))
    check(tidy_ok(month_html), "the month's HTML is not valid")
    check(tidy_ok(year_html), "the year's HTML is not valid")
    svg = run("chart", "--lat", 51.51, "--lon", -0.13, "--tz", 0, "--year", 2024)
    check(svg.startswith(b"<?xml") and svg.count(b"<path") == 6, "the chart has not six lines")
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "timetable-chart.svg"), "wb") as f:
        f.write(svg)
    month_pdf = os.path.join(work, "month.pdf")
    check(pdf_pages(month_html, month_pdf, os.path.join(work, "p1")) == 1, "the month does not print on one page")
    check(pdf_pages(year_html, os.path.join(work, "year.pdf"), os.path.join(work, "p2")) == 13,
          "the year does not print a page a month and one for the chart")
    shutil.copy(month_pdf, os.path.join(OUT, "timetable-month.pdf"))
    # A month with five Fridays, a Jama'ah column beside each prayer, a Jumu'ah line under
    # each Friday and the mosque's name, address and a long line of notes above: still one
    # page on Letter and on A4.
    notes = "Sisters' entrance on Park Road; the Eid prayer is announced on the night before; " * 3
    congregation = run("timetable", *place_args(CASES[0]), "--title", "London Central Mosque",
                       "--iqamah", "fajr=+20,dhuhr=13:30,asr=+10,maghrib=+5,isha=+10", "--round-iqamah", 5,
                       "--jumuah", "13:15,14:00,14:45", "--mosque-name", "London Central Mosque & Islamic Cultural Centre",
                       "--mosque-address", "146 Park Road, London NW8 7RG", "--notes", notes)
    check(b"<p class=\"name\">London Central Mosque &amp; Islamic Cultural Centre</p>" in congregation
          and b"<p class=\"address\">146 Park Road, London NW8 7RG</p>" in congregation
          and notes.encode() in congregation, "the mosque's lines are not on the page")
    check(congregation.count(b"<tr class=\"jumuah\">") == 5, "the month has not five Jumu'ah lines")
    check(congregation.count(b"<th>Jama'ah</th>") == 5, "the month has not five Jama'ah columns")
    one_page_on_letter_and_a4(congregation, "congregation", work)
    subprocess.run(["pdftoppm", "-png", "-r", "80", "-singlefile", os.path.join(work, "congregation.pdf"),
                    os.path.join(OUT, "timetable-congregation")])
    # The further times' seven columns with the mosque's lines: one page on Letter and A4.
    further = run("timetable", *place_args(CASES[0]), "--extra", "--mosque-name", "East London Mosque",
                  "--notes", notes)
    one_page_on_letter_and_a4(further, "further", work)
    subprocess.run(["pdftoppm", "-png", "-r", "80", "-singlefile", os.path.join(work, "further.pdf"),
                    os.path.join(OUT, "timetable-further")])
    # The year with its congregation columns and the mosque's lines: still a page a month
    # and one for the chart, March's page the month's own.
    year = run("timetable", "--lat", 51.51, "--lon", -0.13, "--tz", 0, "--title", "London Central Mosque", "--year", 2024,
               "--iqamah", "fajr=+20,dhuhr=13:30,asr=+10,maghrib=+5,isha=+10", "--round-iqamah", 5,
               "--jumuah", "13:15,14:00,14:45", "--mosque-name", "London Central Mosque & Islamic Cultural Centre",
               "--mosque-address", "146 Park Road, London NW8 7RG", "--notes", notes)
    check(year.count(b"<th>Jama'ah</th>") == 12 * 5 and year.count(b"<p class=\"name\">") == 12,
          "the year has not the Jama'ah columns and the mosque's name on every month")
    march = congregation[congregation.index(b"<tbody>"):congregation.index(b"</tbody>")]
    check(march in year, "the year's March is not the month's own")
    year_page = os.path.join(work, "congregation-year.html")
    with open(year_page, "wb") as f:
        f.write(year)
    check(tidy_ok(year_page), "the congregation year's HTML is not valid")
    check(pdf_pages(year_page, os.path.join(work, "congregation-year.pdf"), os.path.join(work, "p-year")) == 13,
          "the congregation year does not print a page a month and one for the chart")
    # The Ramadan timetable: one page on Letter (Chromium's own paper) and on A4.
    ramadan = run("timetable", "--town", "London", "--ramadan", 1445, "--mosque-name", "East London Mosque",
                  "--mosque-address", "82-92 Whitechapel Road, London E1 1JQ", "--notes", notes)
    ramadan_html = os.path.join(work, "ramadan.html")
    with open(ramadan_html, "wb") as f:
        f.write(ramadan)
    check(tidy_ok(ramadan_html), "the Ramadan timetable's HTML is not valid")
    ramadan_pdf = os.path.join(work, "ramadan.pdf")
    check(pdf_pages(ramadan_html, ramadan_pdf, os.path.join(work, "p3")) == 1, "Ramadan does not print on one Letter page")
    a4_html = os.path.join(work, "ramadan-a4.html")
    with open(a4_html, "wb") as f:
        f.write(ramadan.replace(b"@page{margin:12mm}", b"@page{size:A4;margin:12mm}"))
    check(pdf_pages(a4_html, os.path.join(work, "ramadan-a4.pdf"), os.path.join(work, "p4")) == 1,
          "Ramadan does not print on one A4 page")
    shutil.copy(ramadan_pdf, os.path.join(OUT, "timetable-ramadan.pdf"))
    ramadan = run("timetable", "--town", "London", "--ramadan", 1445, *IQAMAH)
    for paper, name in ((b"", "ramadan-congregation"), (b"size:A4;", "ramadan-congregation-a4")):
        page = os.path.join(work, name + ".html")
        with open(page, "wb") as f:
            f.write(ramadan.replace(b"@page{margin:12mm}", b"@page{" + paper + b"margin:12mm}"))
        check(tidy_ok(page), f"the {name} timetable's HTML is not valid")
        check(pdf_pages(page, os.path.join(work, name + ".pdf"), os.path.join(work, "p-" + name)) == 1,
              f"the {name} timetable is not one page")
    subprocess.run(["pdftoppm", "-png", "-r", "80", "-singlefile", os.path.join(work, "ramadan-congregation.pdf"),
                    os.path.join(OUT, "timetable-ramadan-congregation")])
    subprocess.run(["pdftoppm", "-png", "-r", "80", "-singlefile", ramadan_pdf, os.path.join(OUT, "timetable-ramadan")])
    subprocess.run(["pdftoppm", "-png", "-r", "80", "-singlefile", month_pdf, os.path.join(OUT, "timetable-month")])

print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
