// links: engine
// The help page "prayer-times.html" lists every calculation method with the angles and
// intervals the engine uses, and every Asr school and high-latitude rule by the name the
// command line takes.
#include "engine/conventions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

static std::string ReadPage()
{
    std::ifstream file(DOVENAR_SOURCE_DIR "/dovenar/resources/prayer-times.html");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

static std::string Degrees(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g&deg;", value);
    return text;
}

TEST(PrayerTimesPage, ListsEveryConventionAsTheEngineHasIt)
{
    const std::string page = ReadPage();
    ASSERT_FALSE(page.empty());
    for (int i = 0; i < kConventionCount; ++i) {
        const CalculationConvention& c = kConventions[i];
        std::string id = std::string("<tr id=\"convention-") + c.name + "\">";
        size_t begin = page.find(id);
        ASSERT_NE(begin, std::string::npos) << c.name;
        std::string row = page.substr(begin, page.find("</tr>", begin) - begin);
        SCOPED_TRACE(row);
        EXPECT_NE(row.find(std::string("<code>") + c.name + "</code>"), std::string::npos);
        EXPECT_NE(row.find(c.title), std::string::npos);
        EXPECT_NE(row.find("<td>" + Degrees(c.fajrDegrees)), std::string::npos);
        if (c.ishaDegrees != 0) {
            EXPECT_NE(row.find("<td>" + Degrees(c.ishaDegrees)), std::string::npos);
        } else {
            EXPECT_NE(row.find(std::to_string((int)c.ishaMinutes) + " minutes after Maghrib"), std::string::npos);
        }
        if (c.ramadanIshaMinutes != 0) {
            EXPECT_NE(row.find(std::to_string((int)c.ramadanIshaMinutes) + " minutes in Ramadan"), std::string::npos);
        }
        if (c.maghribDegrees != 0) {
            EXPECT_NE(row.find(Degrees(c.maghribDegrees) + " below the horizon"), std::string::npos);
        }
        EXPECT_NE(row.find(c.source), std::string::npos);
        // The authority's minutes ("sunrise -7") and its rounding where it is not the safe side.
        static const char* const kKeys[kMinuteTimes] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};
        static const int kSafe[kMinuteTimes] = {kRoundingUp, kRoundingDown, kRoundingUp,
                                                kRoundingUp, kRoundingUp,   kRoundingUp};
        bool cut = true, safe = false;
        for (int t = 0; t < kMinuteTimes; ++t) {
            if (c.offsetMinutes[t] != 0) {
                char minutes[32];
                std::snprintf(minutes, sizeof minutes, "%s %+g", kKeys[t], c.offsetMinutes[t]);
                EXPECT_NE(row.find(minutes), std::string::npos) << minutes;
            }
            cut = cut && c.rounding[t] == kRoundingCut;
            safe = safe || c.rounding[t] == kSafe[t];
            if (c.rounding[t] != kRoundingCut && c.rounding[t] != kSafe[t])
                EXPECT_NE(row.find(std::string(kKeys[t]) + " rounded " + kRoundingNames[(int)c.rounding[t]]),
                          std::string::npos)
                    << kKeys[t];
        }
        if (cut) EXPECT_NE(row.find("cut to the minute"), std::string::npos);
        if (safe) EXPECT_NE(row.find("sunrise down"), std::string::npos);
    }
    for (int i = 0; i < kAsrSchoolCount; ++i)
        EXPECT_NE(page.find(std::string("(<code>") + kAsrSchools[i].name + "</code>)"), std::string::npos);
    for (int i = 0; i < kHighLatitudeRuleCount; ++i)
        EXPECT_NE(page.find(std::string("(<code>") + kHighLatitudeRuleNames[i] + "</code>)"), std::string::npos);
}
