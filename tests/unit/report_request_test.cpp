// links: dovenar_shell dovenar_report common
// The request a report was made from, kept for the view page: its timetable is the
// kept place, clock, convention and month, whatever the place in use is afterwards.
#include "dovenar/shell/report_request.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(ReportRequest, TheTimetableIsTheKeptReportsWhateverChangesAfter)
{
    ConventionChoice mwl;
    SetDefaultConventionChoice(&mwl);
    mwl.convention = &kConventions[1];
    ASSERT_STREQ(mwl.convention->name, "mwl");
    char town[kTownNameSize] = "Makkah";
    TimesClock clock = {-1, 180};
    ReportRequest kept;
    KeepReportRequest(town, 21.42, 39.83, clock, mwl, 1, 2024, 3, &kept);
    // What the report was made from changes afterwards: the kept request does not.
    std::strcpy(town, "Elsewhere");
    mwl.convention = &kConventions[0];
    TimetableRequest request;
    TimetableOfReportRequest(kept, TimetableToday{2024, 3, 20}, 0, &request);
    std::string json, html;
    ASSERT_TRUE(MakeTimetableFile(kTimetableJson, request, &json));
    ASSERT_TRUE(MakeTimetableFile(kTimetableMonthHtml, request, &html));
    EXPECT_EQ(json.rfind("[\n{\"date\":\"2024-03-01\",\"latitude\":21.42,\"longitude\":39.83,\"zone\":\"+03:00\","
                         "\"method\":\"mwl\"", 0), 0u) << json.substr(0, 200);
    EXPECT_NE(json.find("{\"date\":\"2024-03-31\""), std::string::npos);
    EXPECT_NE(html.find("Makkah"), std::string::npos);
    EXPECT_EQ(html.find("Elsewhere"), std::string::npos);
    // The Hijri adjustment of +1 kept with it: 20 March 2024 is 10 Ramadan by the table.
    std::string csv;
    ASSERT_TRUE(MakeTimetableFile(kTimetableCsv, request, &csv));
    EXPECT_NE(csv.find("2024-03-20,Wednesday,1445-09-11,"), std::string::npos) << csv.substr(0, 300);
}
