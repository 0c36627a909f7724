// links: engine
// dovenar-cli hijri and gregorian for people: ISO and labelled dates, the Hijri date
// adjustment, and a repaired Hijri date said on stderr while the output stays the contract.
#include "tests/unit/tool_run.h"

#include <gtest/gtest.h>

#include <string>

static const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

TEST(DateFormats, EachCommandInEachForm)
{
    struct Case {
        const char* arguments;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {"hijri 2024-03-20", 0, "1445 9 10 3\n", ""},
        {"hijri 2024-03-20 --format iso", 0, "1445-09-10\n", ""},
        {"hijri --format label 2024-03-20", 0, "10 RamaDHaan 1445 AH\n", ""},
        {"hijri 2024-03-20 --hijri-adjust -1", 0, "1445 9 9 3\n", ""},
        {"hijri 2024-03-20 --hijri-adjust 2 --format iso", 0, "1445-09-12\n", ""},
        {"gregorian 1445 9 10", 0, "1445 9 10 2024 3 20 3\n", ""},
        {"gregorian 1445 9 10 --format iso", 0, "2024-03-20\n", ""},
        {"gregorian 1445 9 10 --format label", 0, "Wednesday 20 March 2024\n", ""},
        {"gregorian 1445 9 10 --hijri-adjust 1 --format label", 0, "Tuesday 19 March 2024\n", ""},
        // Out-of-range months and days keep the engine's repair, but never silently.
        {"gregorian 1448 13 1", 0, "1449 1 1 2027 6 6 0\n", "dovenar-cli gregorian: 1448-13-01 read as 1449-01-01\n"},
        {"gregorian 1445 8 30 --format iso", 0, "2024-03-11\n",
         "dovenar-cli gregorian: 1445-08-30 read as 1445-09-01\n"},
        // Refusals: a date that does not exist, and bad option values.
        {"hijri 2023-02-29", 2, "", "dovenar-cli hijri: the date must be an existing YYYY-MM-DD\n"},
        {"hijri 2024-03-20 --format xml", 2, "", "dovenar-cli hijri: --format must be numbers, iso or label\n"},
        {"gregorian 1445 9 10 --hijri-adjust 3", 2, "",
         "dovenar-cli gregorian: --hijri-adjust must be a whole number in -2..2\n"},
        {"gregorian 1445 9 --format", 2, "", "dovenar-cli gregorian: an option wants a value (see --help)\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(kTool + " " + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
    }
}
