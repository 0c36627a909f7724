#include "tests/gui/gui_harness_win32.h"

#include "tests/gui/gui_driver_win32.h"

#include <cstdio>
#include <cstring>

static int FailedChecks;
static const char* RunningTest = "";

bool GuiCheck(bool ok, const char* what, const char* file, int line)
{
    if (!ok) {
        ++FailedChecks;
        std::printf("  %s:%d: check failed: %s\n", file, line, what);
        std::fflush(stdout);
    }
    return ok;
}

bool GuiCheckInts(long long actual, long long expected, const char* what, const char* file, int line)
{
    bool ok = actual == expected;
    if (!ok) std::printf("  %s:%d: %lld, expected %lld\n", file, line, actual, expected);
    return GuiCheck(ok, what, file, line);
}

bool GuiCheckStrings(const char* actual, const char* expected, const char* what, const char* file, int line)
{
    bool ok = actual && expected && std::strcmp(actual, expected) == 0;
    if (!ok) std::printf("  %s:%d: \"%s\", expected \"%s\"\n", file, line, actual ? actual : "(null)",
                         expected ? expected : "(null)");
    return GuiCheck(ok, what, file, line);
}

const char* CurrentGuiTestName() { return RunningTest; }

// "--part=K/N": only the cases K, K + N, K + 2N... (counted from 1) of the table, so that a
// long driver can run as N tests side by side. Other arguments name the cases to run.
static bool ReadPart(const char* argument, std::size_t* part, std::size_t* parts)
{
    unsigned k = 0, n = 0;
    char end = 0;
    if (std::sscanf(argument, "--part=%u/%u%c", &k, &n, &end) != 2 || n == 0 || k == 0 || k > n) return false;
    *part = k;
    *parts = n;
    return true;
}

static bool Selected(std::size_t index, const char* name, int argc, char** argv)
{
    bool named = false, anyName = false;
    for (int i = 1; i < argc; ++i) {
        std::size_t part, parts;
        if (ReadPart(argv[i], &part, &parts)) {
            if (index % parts != part - 1) return false;
            continue;
        }
        anyName = true;
        if (std::strcmp(argv[i], name) == 0) named = true;
    }
    return !anyName || named;
}

int RunGuiTests(const GuiTest* tests, std::size_t count, int argc, char** argv)
{
    int passed = 0, failed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Selected(i, tests[i].name, argc, argv)) continue;
        RunningTest = tests[i].name;
        std::printf("RUN  %s (screen slot %d)\n", tests[i].name, ScreenSlot());
        std::fflush(stdout);
        int before = FailedChecks;
        tests[i].run();
        if (EndStartedPrograms() > 0) GuiCheck(false, "every started program ended by the test", __FILE__, __LINE__);
        bool ok = FailedChecks == before;
        std::printf("%s %s\n", ok ? "PASS" : "FAIL", tests[i].name);
        std::fflush(stdout);
        ok ? ++passed : ++failed;
        RunningTest = "";
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed == 0 && passed > 0 ? 0 : 1;
}
