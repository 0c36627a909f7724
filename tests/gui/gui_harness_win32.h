// A plain test harness for the GUI driver programs: a table of named cases, checks that
// report file and line and go on, and the closing line "N passed, N failed".
#ifndef DOVENAR_TESTS_GUI_HARNESS_WIN32_H
#define DOVENAR_TESTS_GUI_HARNESS_WIN32_H

#include <cstddef>

struct GuiTest {
    const char* name;
    void (*run)();
};

// Records one check; prints the failure. Returns ok.
bool GuiCheck(bool ok, const char* what, const char* file, int line);
bool GuiCheckInts(long long actual, long long expected, const char* what, const char* file, int line);
bool GuiCheckStrings(const char* actual, const char* expected, const char* what, const char* file, int line);

// The name of the case that runs now ("" outside a case).
const char* CurrentGuiTestName();

// Runs the cases (all, or those named on the command line) and prints the summary.
// Exit status 0 only when at least one case ran and none failed.
int RunGuiTests(const GuiTest* tests, std::size_t count, int argc, char** argv);

#define CHECK(condition) GuiCheck((condition), #condition, __FILE__, __LINE__)
#define CHECK_EQ(actual, expected) \
    GuiCheckInts(static_cast<long long>(actual), static_cast<long long>(expected), #actual " == " #expected, __FILE__, __LINE__)
#define CHECK_STREQ(actual, expected) \
    GuiCheckStrings((actual), (expected), #actual " == " #expected, __FILE__, __LINE__)
// As CHECK, but ends the case when it fails.
#define REQUIRE(condition) \
    do { if (!GuiCheck((condition), #condition, __FILE__, __LINE__)) return; } while (0)

#define GUI_TEST_MAIN(table) \
    int main(int argc, char** argv) { return RunGuiTests(table, sizeof table / sizeof table[0], argc, argv); }

#endif
