// A small Windows program with the programs' lean runtime (common/lean_runtime_win32.cpp)
// that runs into one of its failure paths on purpose, for test_lean_runtime:
//   lean_runtime_probe memory   an allocation larger than the address space can give
//   lean_runtime_probe at       std::string::at past the end (the library would throw)
//   lean_runtime_probe format   snprintf, fprintf and strtod against C99's answers: exits with 0,
//                               or 10 + the number of the first case that differs
//   lean_runtime_probe none     nothing: exits with 0
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static const int kFirstFailureExitCode = 10;

// Each case's text as a C99 library prints it (written out by hand), or the double a
// decimal text reads as (the compiler's own reading of the same literal).
static int FirstWrongFormat()
{
    static const double kInfinity = HUGE_VAL;
    char text[64];
    int number = 0;
#define EXPECT_TEXT(expected, ...)                                      \
    ++number;                                                           \
    std::snprintf(text, sizeof text, __VA_ARGS__);                      \
    if (std::strcmp(text, expected) != 0) return number;
    EXPECT_TEXT("1e-05", "%g", 1e-5)
    EXPECT_TEXT("1e-05", "%.15g", 0.00001)
    EXPECT_TEXT("51.5", "%.15g", 51.5)
    EXPECT_TEXT("-0.12", "%.15g", -0.12)
    EXPECT_TEXT("1e+06", "%g", 1e6)
    EXPECT_TEXT("100000", "%g", 100000.0)
    EXPECT_TEXT("0.0001", "%g", 0.0001)
    EXPECT_TEXT("1.00000", "%#g", 1.0)
    EXPECT_TEXT("+1.2e+04", "%+.1e", 12345.0)
    EXPECT_TEXT("1.000000E+100", "%E", 1e100)
    EXPECT_TEXT("0.12", "%.2f", 0.125)
    EXPECT_TEXT("0.38", "%.2f", 0.375)
    EXPECT_TEXT("0.2", "%.1f", 0.25)
    EXPECT_TEXT("2.67", "%.2f", 2.675)
    EXPECT_TEXT("-51.12", "%.02f", -51.125)
    EXPECT_TEXT("51.13", "%.02f", 51.1251)
    EXPECT_TEXT("0", "%.0f", 0.5)
    EXPECT_TEXT("2", "%.0f", 1.5)
    EXPECT_TEXT("-0.0", "%.1f", -0.0)
    EXPECT_TEXT("-0.00", "%.2f", -0.001)
    EXPECT_TEXT("inf -inf nan", "%g %g %g", kInfinity, -kInfinity, std::fabs(std::nan("")))
    EXPECT_TEXT("  3.1|1.00  |-001.500", "%5.1f|%-6.2f|%08.3f", 3.14159, 1.0, -1.5)
    EXPECT_TEXT("5:07", "%lld:%02lld", 5LL, 7LL)
    EXPECT_TEXT("-9000000000", "%lld", -9000000000LL)
    EXPECT_TEXT("-000330 +00090 0000beef 001f", "%+07ld %+06ld %08lx %04x", -330L, 90L, 0xBEEFUL, 0x1Fu)
    EXPECT_TEXT("ab   |abc|xy|     ab", "%-5s|%.3s|%.*s|%7s", "ab", "abcdef", 2, "xyz", "ab")
    EXPECT_TEXT("x  5 % 10", "%c%3d %% %d", 'x', 5, 10)
#undef EXPECT_TEXT
    ++number;
    char shortText[4];
    if (std::snprintf(shortText, sizeof shortText, "%s", "abcdef") != 6 || std::strcmp(shortText, "abc") != 0)
        return number;
    struct Reading {
        const char* text;
        double value;
    } readings[] = {
        {"51.5", 51.5}, {"-0.12", -0.12}, {"0.1", 0.1}, {"1e-5", 1e-5}, {" 21.4225", 21.4225},
        {"179.99999999999997", 179.99999999999997}, {"-33.8688", -33.8688}, {"39.826206", 39.826206},
    };
    for (const Reading& r : readings) {
        ++number;
        if (std::strtod(r.text, nullptr) != r.value) return number;
    }
    // fprintf to a stream, a short text and one longer than the stack room, read back.
    ++number;
    std::string longWord(900, 'w');
    std::FILE* out = std::tmpfile();
    if (out == nullptr) return number;
    int shortLength = std::fprintf(out, "%s %.2f|", "tool: bad", 0.125);
    int longLength = std::fprintf(out, "%s!", longWord.c_str());
    std::rewind(out);
    char back[1024] = "";
    std::size_t read = std::fread(back, 1, sizeof back - 1, out);
    std::fclose(out);
    std::string expected = "tool: bad 0.12|" + longWord + "!";
    if (shortLength != 15 || longLength != 901 || read != expected.size() || expected != back) return number;
    return 0;
}

static char* volatile Kept;   // so that the allocation is not left out

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    static const size_t kTooManyBytes = 0x7FFFFFF0;   // more than a 32-bit process can get in one block
    if (std::strcmp(commandLine, "memory") == 0) {
        Kept = new char[kTooManyBytes];
        Kept[0] = 1;
    } else if (std::strcmp(commandLine, "at") == 0) {
        std::string text(commandLine);
        return text.at(text.size() + 3);
    } else if (std::strcmp(commandLine, "format") == 0) {
        int wrong = FirstWrongFormat();
        return wrong == 0 ? 0 : kFirstFailureExitCode + wrong;
    }
    return 0;
}
