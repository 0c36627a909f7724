#include "dovenar/report/timetable_html.h"

#include "dovenar/report/exports.h"
#include "dovenar/report/further_day_times.h"
#include "dovenar/report/iqamah_exports.h"
#include "dovenar/report/text_buffer.h"
#include "common/calendar_names.h"
#include "common/messages.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"

#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>

const char kTimetableProgram[] = "Dovenar 1.10";

static const int kFriday = 5;

// Print CSS: a month's 31 rows, its title and footer fit one portrait page of A4
// (297 mm) or Letter (279 mm) with 12 mm margins; each month begins a page.
static const char kStyle[] =
    "@page{margin:12mm}"
    "body{font-family:'DejaVu Sans',Arial,sans-serif;font-size:9pt;color:#000;margin:0 auto;max-width:186mm}"
    "h1{font-size:13pt;margin:0 0 1.5mm}"
    "p.about{margin:0 0 2.5mm;font-size:8.5pt;line-height:1.35}"
    "table{border-collapse:collapse;width:100%}"
    "th,td{border:0.4pt solid #8a8a8a;padding:0.55mm 1.2mm;text-align:center;font-size:8.5pt;"
    "font-variant-numeric:tabular-nums}"
    "th{background:#dcebdc}"
    "td.date,td.hijri{text-align:left}"
    "tr.friday td{background:#edf6ed;font-weight:bold}"
    "tr.today td{background:#ffe08a}"
    "tr.change td.date::after{content:' \\2020'}"
    "p.foot{margin:2mm 0 0;font-size:7pt;color:#333;line-height:1.3}"
    "section{break-after:page;page-break-after:always}"
    "section:last-of-type{break-after:auto;page-break-after:auto}"
    "div.mosque{margin:0 0 1.5mm;line-height:1.3}"
    "div.mosque p{margin:0;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;font-size:8.5pt}"
    "div.mosque p.name{font-size:12pt;font-weight:bold}"
    "svg{width:100%;height:auto}"
    "svg text{font-family:'DejaVu Sans',Arial,sans-serif;font-size:11px}"
    "@media screen{section{margin-bottom:10mm}}";

// A number in the language's digits.
static std::string LocalNumber(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return InLocalDigits(text);
}

// With congregation columns: narrower cells, so that a month with its Jumu'ah lines still
// fits one page.
static const char kJamaahStyle[] =
    "tr.jumuah td{text-align:left;font-weight:bold;background:#edf6ed}"
    "table.jamaah td,table.jamaah th{padding:0.3mm 0.6mm;font-size:7.5pt}table.jamaah td{white-space:nowrap}"
    "table.jamaah tr.jumuah td{padding:0.1mm 1.2mm;font-size:7pt}"
    "table.further td,table.further th{padding:0.3mm 0.25mm;font-size:6.2pt}";

void AppendTimetableHead(std::string* out, const std::string& title, const char* moreStyle)
{
    const char* code = std::strcmp(LanguageCode(), "qps") == 0 ? "en" : LanguageCode();
    AppendFormat(out, "<!DOCTYPE html>\n<html lang=\"%s\"%s>\n", code, LanguageNames()->rightToLeft ? " dir=\"rtl\"" : "");
    out->append("<head>\n<meta charset=\"utf-8\">\n<title>");
    AppendEscapedMarkup(out, title.c_str());
    out->append("</title>\n<style>");
    out->append(kStyle);
    out->append(moreStyle);
    out->append("</style>\n</head>\n<body>\n");
}

void AppendMosqueHeading(const MosqueHeading* mosque, std::string* out)
{
    if (mosque == nullptr) return;
    static const char* const kClasses[] = {"name", "address", "notes"};
    const char* const lines[] = {mosque->name, mosque->address, mosque->notes};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (lines[i] == nullptr || lines[i][0] == '\0') continue;
        if (!any) out->append("<div class=\"mosque\">\n");
        any = true;
        AppendFormat(out, "<p class=\"%s\">", kClasses[i]);
        AppendEscapedMarkup(out, TextAsUtf8(lines[i]).c_str());
        out->append("</p>\n");
    }
    if (any) out->append("</div>\n");
}

std::string TimetableCoordinates(const TimetableLabels& labels)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.2f\xC2\xB0 %c, %.2f\xC2\xB0 %c", std::fabs(labels.latitude),
                  labels.latitude < 0 ? 'S' : 'N', std::fabs(labels.longitude), labels.longitude < 0 ? 'W' : 'E');
    return text;
}

const char* TimetableAsrTitle(const char* asr)
{
    return std::string(asr) == "hanafi" ? Tr("Hanafi (shadow twice the object's length)")
                                        : Tr("standard (shadow once the object's length)");
}

std::string TimetableZoneText(const MonthTimes& month, const TimetableLabels& labels)
{
    char offset[12];
    FormatUtcOffset(month.days[0].noonOffsetMinutes, offset);
    char line[96];
    std::snprintf(line, sizeof line, labels.zone[0] ? Tr("(UTC%s on the 1st)") : Tr("UTC%s, all month"), offset);
    std::string text = labels.zone[0] ? std::string(labels.zone) + " " + InLocalDigits(line) : InLocalDigits(line);
    for (int d = 0; d < month.dayCount; ++d) {
        const DayTimes& day = month.days[d];
        if (!day.clockChanges) continue;
        // The clocks change in the night or the morning: by noon the new offset holds.
        char to[12];
        FormatUtcOffset(day.noonOffsetMinutes, to);
        char change[256];
        // "; † the clocks change on ..."
        std::snprintf(change, sizeof change, "; \xE2\x80\xA0 %s", Tr("the clocks change on %s %d %s (to UTC%s)"));
        std::string format = change;
        std::snprintf(change, sizeof change, format.c_str(),
                      CldrWeekday(LanguageNames(), day.weekday), day.day,
                      CldrGregorianMonth(LanguageNames(), day.month), to);
        text += InLocalDigits(change);
    }
    return text;
}

// The further times' columns: the four times, then each forbidden window from its start
// to its end.
static const char* const kWindowTitles[kFurtherWindows] = {"Not at sunrise", "Not at zawal", "Not before sunset"};

static void AppendFurtherClock(const DayTimes& day, const FurtherDayTimes& further, int slot, std::string* out)
{
    std::int64_t instant;
    if (!FurtherTimeInstant(day, further, slot, &instant)) {
        out->append("&ndash;");
        return;
    }
    char local[32];
    FormatLocalDateTime(instant, further.offsetMinutes[slot], local);
    out->append(local + 11, 5);   // "HH:MM" of "YYYY-MM-DDTHH:MM:SS"
}

static void AppendFurtherCells(const DayTimes& day, const FurtherDayTimes& further, std::string* out)
{
    for (int i = 0; i < kFurtherSingleTimes; ++i) {
        out->append("<td>");
        AppendFurtherClock(day, further, i, out);
        out->append("</td>");
    }
    for (int w = 0; w < kFurtherWindows; ++w) {
        out->append("<td>");
        AppendFurtherClock(day, further, kFurtherSingleTimes + 2 * w, out);
        out->append("&ndash;");
        AppendFurtherClock(day, further, kFurtherSingleTimes + 2 * w + 1, out);
        out->append("</td>");
    }
}

static void AppendMonthSection(const MonthTimes& month, const TimetableLabels& labels,
                               const TimetableToday& today, std::string* out,
                               const IqamahDay* iqamah = nullptr, const MosqueHeading* mosque = nullptr,
                               const FurtherDayTimes* further = nullptr)
{
    std::string town = TextAsUtf8(labels.town);
    out->append("<section>\n");
    AppendMosqueHeading(mosque, out);
    AppendFormat(out, "<h1>%s ", Tr("Prayer times for"));
    AppendEscapedMarkup(out, town.c_str());
    AppendFormat(out, " \xE2\x80\x94 %s %s</h1>\n<p class=\"about\">", CldrGregorianMonth(LanguageNames(), month.month),
                 LocalNumber(month.year).c_str());
    AppendEscapedMarkup(out, TimetableCoordinates(labels).c_str());
    AppendFormat(out, " &middot; %s ", Tr("Time zone:"));
    AppendEscapedMarkup(out, TimetableZoneText(month, labels).c_str());
    AppendFormat(out, "<br>%s ", Tr("Method:"));
    AppendEscapedMarkup(out, labels.methodTitle);
    AppendFormat(out, " &middot; %s ", Tr("Asr:"));
    AppendEscapedMarkup(out, TimetableAsrTitle(labels.asr));
    out->append(further != nullptr  ? "</p>\n<table class=\"jamaah further\">\n"
                : iqamah != nullptr ? "</p>\n<table class=\"jamaah\">\n"
                                    : "</p>\n<table>\n");
    AppendFormat(out, "<thead><tr><th>%s</th><th>%s</th><th>%s</th>", Tr("Date"), Tr("Day"), Tr("Hijri date"));
    bool jamaah[kTimesPerDay] = {};
    int columns = 3 + kTimesPerDay;   // date, day, Hijri date, the times
    for (int i = 0; i < kTimesPerDay; ++i) {
        jamaah[i] = iqamah != nullptr && HasIqamahColumn(iqamah, month.dayCount, i);
        columns += jamaah[i];
        char begins[128];
        std::snprintf(begins, sizeof begins, Tr("%s begins"), Tr(kTimeTitles[i]));
        if (jamaah[i])
            AppendFormat(out, "<th>%s</th><th>%s</th>", begins, Tr("Jama'ah"));
        else
            AppendFormat(out, "<th>%s</th>", Tr(kTimeTitles[i]));
    }
    if (further != nullptr) {
        for (int i = 0; i < kFurtherSingleTimes; ++i) AppendFormat(out, "<th>%s</th>", kFurtherTimeTitles[i]);
        for (int w = 0; w < kFurtherWindows; ++w) AppendFormat(out, "<th>%s</th>", kWindowTitles[w]);
        columns += kFurtherSingleTimes + kFurtherWindows;
    }
    out->append("</tr></thead>\n<tbody>\n");
    for (int d = 0; d < month.dayCount; ++d) {
        const DayTimes& day = month.days[d];
        std::string classes;
        if (day.weekday == kFriday) classes += " friday";
        if (day.year == today.year && day.month == today.month && day.day == today.day) classes += " today";
        if (day.clockChanges) classes += " change";
        out->append("<tr");
        if (!classes.empty()) AppendFormat(out, " class=\"%s\"", classes.c_str() + 1);
        const CldrNames* names = LanguageNames();
        if (UsingEnglish())   // "3 Mar"
            AppendFormat(out, "><td class=\"date\">%d %.3s</td>", day.day, GregorianMonthNames[day.month]);
        else
            AppendFormat(out, "><td class=\"date\">%s %s</td>", LocalNumber(day.day).c_str(),
                         CldrGregorianMonth(names, day.month));
        AppendFormat(out, "<td>%s</td><td class=\"hijri\">", CldrWeekdayAbbreviation(names, day.weekday));
        if (day.hijriYear != 0) {
            AppendFormat(out, "%s ", LocalNumber(day.hijriDay).c_str());
            AppendEscapedMarkup(out, CldrHijriMonth(names, day.hijriMonth));
            AppendFormat(out, " %s", LocalNumber(day.hijriYear).c_str());
        } else {
            out->append("&ndash;");
        }
        out->append("</td>");
        for (int i = 0; i < kTimesPerDay; ++i) {
            char clock[6];
            if (FormatClockTime(day.times[i], clock))
                AppendFormat(out, "<td>%s</td>", InLocalDigits(clock).c_str());
            else
                out->append("<td>&ndash;</td>");
            if (jamaah[i]) AppendIqamahCell(iqamah[d], i, out);
        }
        if (further != nullptr) AppendFurtherCells(day, further[d], out);
        out->append("</tr>\n");
        if (iqamah != nullptr) AppendJumuahRow(iqamah[d], columns, out);
    }
    AppendFormat(out, "</tbody>\n</table>\n<p class=\"foot\">%s", Tr("Times are computed from the sun's position "
                 "for the coordinates above and shown on the local clock, cut to the minute; Hijri dates follow the "
                 "Umm al-Qura calendar"));
    AppendFormat(out, "%s", Tr(". Fridays are in bold"));
    if (today.year != 0) AppendFormat(out, "%s", Tr(", today is highlighted"));
    AppendFormat(out, "%s ", Tr(". Your mosque's timetable may differ by a few minutes."));
    out->append(kTimetableProgram);
    out->append("</p>\n</section>\n");
}

void WriteMonthTimetableHtml(const MonthTimes& month, const TimetableLabels& labels,
                             const TimetableToday& today, std::string* out, const IqamahDay* iqamah,
                             const MosqueHeading* mosque, const FurtherDayTimes* further)
{
    char title[128];
    std::snprintf(title, sizeof title, " \xE2\x80\x94 %s %s", CldrGregorianMonth(LanguageNames(), month.month),
                  LocalNumber(month.year).c_str());
    AppendTimetableHead(out, std::string(Tr("Prayer times:")) + " " + TextAsUtf8(labels.town) + title,
                        iqamah != nullptr || further != nullptr ? kJamaahStyle : "");
    AppendMonthSection(month, labels, today, out, iqamah, mosque, further);
    out->append("</body>\n</html>\n");
}

void WriteYearTimetableHtml(const MonthTimes months[12], const TimetableLabels& labels,
                            const TimetableToday& today, std::string* out, const MosqueHeading* mosque,
                            const IqamahDay* iqamah)
{
    char title[32];
    std::snprintf(title, sizeof title, " \xE2\x80\x94 %d", months[0].year);
    AppendTimetableHead(out, std::string(Tr("Prayer times:")) + " " + TextAsUtf8(labels.town) + title,
                        iqamah != nullptr ? kJamaahStyle : "");
    for (int m = 0; m < 12; ++m)
        AppendMonthSection(months[m], labels, today, out, iqamah != nullptr ? iqamah + m * kMaxMonthDays : nullptr, mosque);
    out->append("<section>\n<h1>The year ");
    AppendFormat(out, "%d at a glance</h1>\n", months[0].year);
    WriteYearChartSvg(months, labels, false, out);
    out->append("</section>\n</body>\n</html>\n");
}

// Chart geometry, in SVG user units.
static const int kChartWidth = 720;
static const int kChartHeight = 480;
static const int kPlotLeft = 48;
static const int kPlotTop = 40;
static const int kTitleBaseline = 22;
static const int kPlotWidth = 600;
static const int kPlotHeight = 380;
static const double kJumpHours = 6.0;   // a larger step between days is a wrap, not a change
// Six of the colours Okabe and Ito chose to stay apart for readers with any of the
// common colour-vision deficiencies (Color Universal Design, 2008): blue, orange,
// bluish green, reddish purple, vermillion and black, in the order of the day.
static const char* const kLineColours[kTimesPerDay] = {"#0072B2", "#E69F00", "#009E73", "#CC79A7",
                                                       "#D55E00", "#000000"};

void WriteYearChartSvg(const MonthTimes months[12], const TimetableLabels& labels, bool standalone,
                       std::string* out)
{
    int yearDays = 0;
    for (int m = 0; m < 12; ++m) yearDays += months[m].dayCount;
    if (standalone) out->append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    AppendFormat(out, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\" width=\"%d\" height=\"%d\" "
                      "role=\"img\" aria-label=\"Prayer times through the year\">\n",
                 kChartWidth, kChartHeight, kChartWidth, kChartHeight);
    if (standalone) {
        out->append("<title>Prayer times ");
        AppendFormat(out, "%d, ", months[0].year);
        AppendEscapedMarkup(out, TextAsUtf8(labels.town).c_str());
        out->append("</title>\n<style>text{font-family:'DejaVu Sans',Arial,sans-serif;font-size:11px}</style>\n");
    }
    // A title that shows, above the plot.
    AppendFormat(out, "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" font-size=\"14\" font-weight=\"bold\">"
                      "Prayer times through %d, ",
                 kPlotLeft + kPlotWidth / 2, kTitleBaseline, months[0].year);
    AppendEscapedMarkup(out, TextAsUtf8(labels.town).c_str());
    out->append("</text>\n");
    AppendFormat(out, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#fafafa\" stroke=\"#888\"/>\n",
                 kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight);
    // Hours down the side, every two hours.
    for (int h = 0; h <= 24; h += 2) {
        double y = kPlotTop + kPlotHeight * h / 24.0;
        AppendFormat(out, "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#ddd\"/>"
                          "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%02d:00</text>\n",
                     kPlotLeft, y, kPlotLeft + kPlotWidth, y, kPlotLeft - 4, y + 4, h);
    }
    // Months along the bottom.
    int dayIndex = 0;
    for (int m = 0; m < 12; ++m) {
        double x = kPlotLeft + kPlotWidth * (double)dayIndex / yearDays;
        double middle = kPlotLeft + kPlotWidth * (dayIndex + months[m].dayCount / 2.0) / yearDays;
        AppendFormat(out, "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#ddd\"/>"
                          "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%.3s</text>\n",
                     x, kPlotTop, x, kPlotTop + kPlotHeight, middle, kPlotTop + kPlotHeight + 16,
                     GregorianMonthNames[months[m].month]);
        dayIndex += months[m].dayCount;
    }
    // One path a time of day; a missing time or a wrap across midnight lifts the pen.
    for (int i = 0; i < kTimesPerDay; ++i) {
        AppendFormat(out, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"1.6\" d=\"", kLineColours[i]);
        bool penDown = false;
        double last = 0.0;
        dayIndex = 0;
        for (int m = 0; m < 12; ++m) {
            for (int d = 0; d < months[m].dayCount; ++d, ++dayIndex) {
                char clock[6];
                if (!FormatClockTime(months[m].days[d].times[i], clock)) {
                    penDown = false;
                    continue;
                }
                double hours = std::atoi(clock) + std::atoi(clock + 3) / 60.0;
                double x = kPlotLeft + kPlotWidth * (dayIndex + 0.5) / yearDays;
                double y = kPlotTop + kPlotHeight * hours / 24.0;
                bool jump = penDown && std::fabs(hours - last) > kJumpHours;
                AppendFormat(out, "%s%.1f %.1f", penDown && !jump ? " L" : " M", x, y);
                penDown = true;
                last = hours;
            }
        }
        out->append("\"/>\n");
    }
    // The legend on the right.
    for (int i = 0; i < kTimesPerDay; ++i) {
        int y = kPlotTop + 20 + 22 * i;
        AppendFormat(out, "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"%s\" stroke-width=\"3\"/>"
                          "<text x=\"%d\" y=\"%d\">%s</text>\n",
                     kPlotLeft + kPlotWidth + 8, y, kPlotLeft + kPlotWidth + 24, y, kLineColours[i],
                     kPlotLeft + kPlotWidth + 28, y + 4, kTimeTitles[i]);
    }
    out->append("</svg>\n");
}
