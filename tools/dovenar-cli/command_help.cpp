// What "dovenar-cli COMMAND --help" says under the usage line. The manual page is made
// from this text too (scripts/make-man), so it is plain prose in paragraphs.
#include "tools/dovenar-cli/commands.h"

#include <cstring>

// The notes under the commands in "--help".
const char kHelpNotes[] =
    "\n--town NAME, in place of --lat and --lon: a town of the town list built into the tool.\n"
    "Case does not matter and a beginning of the name that only one town has is enough; a\n"
    "name that is not one town lists the towns it might mean. A listed town carries its\n"
    "time zone, which is the clock when neither --tz nor --zone is given.\n"
    "\n"
    "--tz H: a fixed offset east of Greenwich (\"1\", \"5.5\", \"5:30\", \"-3:30\").\n"
    "--zone ZONE: a zone of the tz database (\"Asia/Kolkata\"), its daylight saving day by day.\n"
    "\n"
    "CONVENTION, for day, report, timetable, chart, today and next: [--method NAME] [--asr standard|hanafi]\n"
    "[--high-lat reference|middle|seventh|angle|seasonal|nearest-latitude|nearest-day]\n"
    "[--high-lat-latitude DEG] [--adjust fajr=M,sunrise=M,dhuhr=M,asr=M,maghrib=M,isha=M]\n"
    "[--elevation METRES] [--fajr-angle DEG] [--isha-angle DEG | --isha-interval MIN]\n"
    "[--rounding nearest|up|down] [--shafaq general|ahmer|abyad].\n"
    "NAME: classic, mwl, isna, egypt, makkah, karachi, tehran, jafari, dubai, kuwait, qatar,\n"
    "singapore, turkey, france, russia, moonsighting, morocco, gulf, jakim, kemenag, tunisia,\n"
    "algeria, jordan, portugal (prayer-times.html gives their angles, minutes and sources).\n"
    "Each method adds its authority's own minutes and rounds to the minute as it does (a\n"
    "prayer up and sunrise down where it says nothing); --rounding rounds all six one way.\n"
    "Without them the times are the classic ones of the monthly report.\n"
    "\n"
    "FURTHER, with --extra (day, timetable): [--imsak MINUTES] before Fajr (10),\n"
    "[--ishraq DEGREES] of the sun after sunrise (4.5), [--zawal MINUTES] before Dhuhr (10),\n"
    "[--yellowing DEGREES] of the sun before sunset (4.5). The night runs from sunset to\n"
    "the next sunrise, to the next Fajr by the tehran and jafari methods.\n"
    "\n"
    "CONGREGATION (day, timetable): [--iqamah PRAYER=RULE,...] [--round-iqamah MINUTES]\n"
    "[--jumuah HH:MM,...]. PRAYER: fajr, dhuhr, asr, maghrib, isha. RULE: +N, N minutes after\n"
    "the time as shown (rounded up to --round-iqamah minutes, 1 to 60); HH:MM, a fixed time,\n"
    "left out on a day it comes before the time begins; HH:MM/N, a fixed time never before\n"
    "N minutes after the time (moved there, and rounded); HH:MM@M-M,HH:MM@M-M,..., a fixed\n"
    "time per month of the year (dhuhr=13:30@1-3,13:00@4-9,13:30@10-12; @M a single month;\n"
    "a month not listed has none). A fixed Isha more than 12 hours before the time is after\n"
    "midnight. --jumuah: up to three Friday prayers.\n"
    "\n"
    "MOSQUE (timetable, HTML): [--mosque-name TEXT] [--mosque-address TEXT] [--notes TEXT],\n"
    "the mosque's lines at the top of each printed page.\n"
    "\n"
    "Exit status: 0 done; 1 the answer lies outside the tables or a file could not be\n"
    "written; 2 the arguments were refused, with the reason on stderr.\n"
    "\n"
    "dovenar-cli COMMAND --help says what a command does.\n";

static const struct {
    const char* command;
    const char* text;
} kCommandHelp[] = {
    {"day",
     "Prints one day's prayer times with the monthly report's settings: nine lines \"NAME VALUE\"\n"
     "(fajr, shorooq, dhuhr, asr, maghrib, isha, fajrVariant, ishaVariant,\n"
     "morningAltitudeTime), each value in hours on the place's clock, printed with\n"
     "17 significant digits. Without --date the day is today on the place's clock.\n"
     "The convention options compute the day by another method, Asr school, high-latitude\n"
     "rule, minute adjustments or elevation. --format json prints one object instead: the\n"
     "date, the place, the zone (its name, or the offset), the method, the Asr school, the\n"
     "high-latitude rule and the six times (fajr, sunrise, dhuhr, asr, maghrib, isha) as\n"
     "local date-times with their offset, the seconds cut as the report cuts its minutes,\n"
     "or null where a time does not exist; the JSON of report and timetable holds the same\n"
     "object for each day.\n"
     "--extra adds the further times of the day: Imsak, midnight (the middle of the night),\n"
     "lastThird (the last third of the night begins), Ishraq, and the three windows in which\n"
     "no voluntary prayer is made, each as a start and an end: from sunrise to Ishraq, the\n"
     "zawal before Dhuhr, and from the sun's yellowing to sunset. In text they are ten more\n"
     "lines (imsak, midnight, lastThird, ishraq, forbiddenSunriseStart, forbiddenSunriseEnd,\n"
     "forbiddenZawalStart, forbiddenZawalEnd, forbiddenSunsetStart, forbiddenSunsetEnd), in\n"
     "JSON further members of the times, the windows as {\"start\", \"end\"} objects.\n"
     "The congregation options add the times the mosque prays: in text a line \"PRAYERIqamah\n"
     "HOURS\" for each prayer with a rule (nan where a fixed time comes before the time\n"
     "begins) and \"jumuah HOURS\" on Fridays; in JSON an \"iqamah\" object with the six keys\n"
     "of the times (null where none) and, on Fridays, \"jumuah\", a list.\n"},
    {"hijri",
     "Prints the Hijri date of a Gregorian day (today on the computer's clock without one)\n"
     "from the Umm al-Qura month-length table, as \"YEAR MONTH DAY WEEKDAY\" (weekday 0 is\n"
     "Sunday). --format iso prints \"1445-09-10\", --format label \"10 RamaDHaan 1445 AH\".\n"
     "--hijri-adjust N (-2..2) shifts the Hijri date as the program's setting does. A day\n"
     "outside the table exits with status 1, a date that does not exist with status 2.\n"},
    {"gregorian",
     "Prints the Gregorian date of a Hijri date of the table as \"HY HM HD GY GM GD\n"
     "WEEKDAY\". A day or month past the end of its month or year is read as the date it\n"
     "runs into, and stderr says how it was read (\"1448-13-01 read as 1449-01-01\").\n"
     "--format iso prints \"2027-06-06\", --format label \"Sunday 6 June 2027\";\n"
     "--hijri-adjust N takes the Hijri date as the adjusted calendar shows it. A year\n"
     "outside the table exits with status 1.\n"},
    {"report",
     "Prints the monthly report (the bytes of VivadezAvizu.txt as the program writes it),\n"
     "or writes it into FILE, replacing the file as a whole. Without a place it reports\n"
     "this month for the place saved in varkel.cfg in the current directory, else for the\n"
     "built-in place. The convention options make it by another method; the layout stays.\n"},
    {"steps",
     "Plays the prayer of list row ROW (0..11) as the animation page does and prints the\n"
     "state after every step: one line of numbers \"STEP PHASE LEFT MAN WOMAN WAIT RAKATS\n"
     "FIRSTTEXT TEXTCOUNT\", or with --text the postures and recitations by name.\n"},
    {"timetable",
     "Writes the month's timetable (or, without --month, the year's, one month a printed\n"
     "page) as a self-contained HTML page to print, or the month as CSV, JSON or\n"
     "iCalendar. The title is --title, else the name of the --town as listed.\n"
     "--extra, with --month, adds the further times of each day as day --extra gives them\n"
     "(--format any): seven more columns on the printed page (each forbidden window from its\n"
     "start to its end), ten more CSV columns, \"HH:MM\" on the clock then, an iCalendar event\n"
     "at each (a forbidden window from its start to its end), or further members of\n"
     "each day's times in JSON. The congregation options add each day's (to the year's pages too)\n"
     "congregation times as day gives them: on the printed page a Jama'ah\n"
     "column beside each prayer that has them and a Jumu'ah line under each Friday; the CSV\n"
     "columns fajr_iqamah, dhuhr_iqamah, asr_iqamah, maghrib_iqamah, isha_iqamah and jumuah\n"
     "(the Friday prayers, \"13:15 14:00\"); each day's \"iqamah\" and \"jumuah\" in JSON; and\n"
     "an iCalendar event for each (\"Fajr congregation\", \"Jumu'ah\").\n"
     "\n"
     "--ramadan YEAR writes the timetable of the month of Ramadan of that Hijri year (with\n"
     "--gregorian-year: of the Ramadan that begins in that Gregorian year, the first when two\n"
     "do), by the Umm al-Qura calendar moved by --hijri-adjust: each day's Hijri day,\n"
     "Gregorian date and weekday, Imsak (Suhoor ends; --imsak MINUTES before Fajr, 10),\n"
     "the six times with Maghrib as Iftar, the odd nights of the last ten marked, and Eid\n"
     "al-Fitr after it. HTML prints on one page; CSV has a note column (\"odd night\", \"Eid\n"
     "al-Fitr\"); JSON is one object with the days and the date of Eid; iCalendar has\n"
     "Suhoor's end and Iftar each day and Eid al-Fitr as a day's event. The congregation\n"
     "options add the congregation times as on the month's timetable (to iCalendar as events).\n"
     "\n"
     "--mosque-name TEXT, --mosque-address TEXT and --notes TEXT (HTML only) head each\n"
     "printed page with the mosque's name, its address and a line of notes, each kept to one\n"
     "printed line.\n"},
    {"today",
     "Prints today's date in both calendars and the day's six times in hours and minutes on\n"
     "the place's clock, headed by the town's name when the place has one. --at takes that\n"
     "moment on the place's clock instead of now. Without a place: the place saved in\n"
     "varkel.cfg in the current directory, else the built-in place; a saved place the\n"
     "options page would refuse exits with status 1, naming the field, as report does.\n"},
    {"next",
     "Prints the next prayer after now (or --at), its time and the time left until it, as\n"
     "\"Dhuhr 12:31 in 0:32\" (hours:minutes left). A place without any prayer time in the\n"
     "next day exits with status 1.\n"},
    {"qiblah",
     "Prints the Qiblah of the place: the direction of the Kaaba in Mecca along the great\n"
     "circle in degrees east of north (negative toward the west) on the first line, and the\n"
     "distance there in kilometres on the second. The companion tool gives the same direction.\n"},
    {"zone",
     "Prints the offset of ZONE in force at 12:00 local time of the day, and whether it is\n"
     "standard or daylight (summer) time: \"+01:00 standard\".\n"},
    {"zones",
     "Lists the names of the zones of the tz database that --zone takes, one a line.\n"},
    {"chart",
     "Writes the year's six times plotted over the twelve months as an SVG picture. The\n"
     "title is --title, else the name of the --town as listed.\n"},
    {"fit",
     "Finds the convention that gives the times of a timetable: FILE.csv holds one row a\n"
     "day, YYYY-MM-DD,fajr,sunrise,dhuhr,asr,maghrib,isha with HH:MM times on the place's\n"
     "clock (a blank where the timetable gives none), at least 7 days. Every method is tried\n"
     "with either Asr school, as published and with whole minutes added under each rounding,\n"
     "then Fajr and Isha by angles of 10 to 20 degrees or Isha by minutes after Maghrib. It\n"
     "prints the method found, the difference on every day (computed minus given), and as\n"
     "its last line the convention options that give these times to the other commands.\n"},
};

const char* CommandHelp(const char* command)
{
    for (const auto& help : kCommandHelp)
        if (std::strcmp(help.command, command) == 0) return help.text;
    return "";
}
