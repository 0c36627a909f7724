// The Windows programs' snprintf: the C99 behaviour the portable code is written for
// (and the native tools print), with the conversions done by the system C runtime
// (msvcrt.dll) instead of MinGW's own copy and its 20 KB of number conversion. Where
// msvcrt prints otherwise, this file mends the text: a two-digit exponent ("1e-05", not
// "1e-005"), "inf" and "nan" spelt so, the sign of a negative zero, a 64-bit "ll", the
// whole length returned when the buffer is too short, and a number exactly halfway
// between two printed ones rounded to the even one, as the native tools do. Linked
// into each program with the lean runtime (lean_runtime in cmake/ProjectRules.cmake).
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// msvcrt.dll's _snprintf: -1 when the text does not fit, no end byte then.
extern "C" int SystemSnprintf(char* out, std::size_t size, const char* format, ...) __asm__("__snprintf");

namespace {
// Where the text goes: as much as fits, the whole length counted.
struct FormatSink {
    char* out;
    std::size_t size;
    std::size_t length;
};

// One conversion's flags, width and precision as written (the '*' ones filled in).
struct FieldFormat {
    bool left, plus, space, alternate, zero;
    int width;        // 0: none
    int precision;    // -1: none
};
}

static void Put(FormatSink* sink, char c)
{
    if (sink->length + 1 < sink->size) sink->out[sink->length] = c;
    ++sink->length;
}

static void PutRun(FormatSink* sink, const char* text, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) Put(sink, text[i]);
}

static void PutPadding(FormatSink* sink, char c, int count)
{
    for (int i = 0; i < count; ++i) Put(sink, c);
}

// A field: its sign or prefix, then its digits, padded to the width as the flags say.
static void PutField(FormatSink* sink, const FieldFormat& field, const char* sign, const char* digits,
                     bool zeroAllowed)
{
    std::size_t signLength = std::strlen(sign), digitsLength = std::strlen(digits);
    int padding = field.width - static_cast<int>(signLength + digitsLength);
    if (padding < 0) padding = 0;
    if (field.left) {
        PutRun(sink, sign, signLength);
        PutRun(sink, digits, digitsLength);
        PutPadding(sink, ' ', padding);
    } else if (field.zero && zeroAllowed) {
        PutRun(sink, sign, signLength);
        PutPadding(sink, '0', padding);
        PutRun(sink, digits, digitsLength);
    } else {
        PutPadding(sink, ' ', padding);
        PutRun(sink, sign, signLength);
        PutRun(sink, digits, digitsLength);
    }
}

// The largest precision at which a halfway case is found exactly: a double's 53 bits
// times 5 to this power still fit the 64 bits of a long double.
static const int kLargestTiePrecision = 4;

// Whether the magnitude lies exactly halfway between two numbers of that many decimals,
// the lower of them even: msvcrt rounds such a number up, C99 to the even one.
static bool IsTieToRoundDown(double magnitude, int precision)
{
    if (precision > kLargestTiePrecision) return false;
    long double scaled = magnitude;
    for (int i = 0; i < precision; ++i) scaled *= 10;
    long double whole = floorl(scaled);
    return scaled - whole == 0.5L && fmodl(whole, 2) == 0;
}

// The exponent msvcrt writes with three digits ("e+005") as C99 does, with at least two.
static void TrimExponent(char* digits)
{
    char* e = std::strpbrk(digits, "eE");
    if (e == nullptr || (e[1] != '+' && e[1] != '-')) return;
    char* exponent = e + 2;
    if (std::strlen(exponent) == 3 && exponent[0] == '0') std::memmove(exponent, exponent + 1, 3);
}

// The size of one converted number: DBL_MAX in full with a long precision.
static const std::size_t kNumberTextSize = 1100;

static void PutFloating(FormatSink* sink, const FieldFormat& field, char conversion, double value)
{
    const char* sign = std::signbit(value) ? "-" : field.plus ? "+" : field.space ? " " : "";
    double magnitude = std::fabs(value);
    bool upper = conversion == 'E' || conversion == 'F' || conversion == 'G';
    if (!std::isfinite(value)) {
        const char* text = std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        PutField(sink, field, sign, text, false);
        return;
    }
    if (conversion == 'F') conversion = 'f';
    if (conversion == 'f' && IsTieToRoundDown(magnitude, field.precision < 0 ? 6 : field.precision))
        magnitude = std::nextafter(magnitude, 0.0);
    char format[32], digits[kNumberTextSize];
    char* f = format;
    *f++ = '%';
    if (field.alternate) *f++ = '#';
    *f++ = '.';
    *f++ = '*';
    *f++ = conversion;
    *f = '\0';
    int precision = field.precision < 0 ? 6 : field.precision;
    if (SystemSnprintf(digits, sizeof digits, format, precision, magnitude) < 0) digits[sizeof digits - 1] = '\0';
    if (conversion != 'f') TrimExponent(digits);
    PutField(sink, field, sign, digits, true);
}

// An integer conversion as written, the width and precision filled in and "ll" as msvcrt
// spells it; msvcrt prints these as C99 does.
static void PutInteger(FormatSink* sink, const FieldFormat& field, bool wide, char conversion, va_list* args)
{
    char format[48], digits[kNumberTextSize];
    char* f = format;
    *f++ = '%';
    if (field.left) *f++ = '-';
    if (field.plus) *f++ = '+';
    if (field.space) *f++ = ' ';
    if (field.alternate) *f++ = '#';
    if (field.zero) *f++ = '0';
    *f = '\0';
    std::size_t at = std::strlen(format);
    if (field.precision >= 0) {
        SystemSnprintf(format + at, sizeof format - at, "%d.%d%s%c", field.width, field.precision, wide ? "I64" : "",
                       conversion);
    } else {
        SystemSnprintf(format + at, sizeof format - at, "%d%s%c", field.width, wide ? "I64" : "", conversion);
    }
    int written;
    if (wide) {
        written = SystemSnprintf(digits, sizeof digits, format, va_arg(*args, long long));
    } else {
        written = SystemSnprintf(digits, sizeof digits, format, va_arg(*args, int));
    }
    if (written < 0) digits[sizeof digits - 1] = '\0';
    PutRun(sink, digits, std::strlen(digits));
}

// A number written in the format (width or precision), or the '*' argument.
static int ReadCount(const char** p, va_list* args)
{
    if (**p == '*') {
        ++*p;
        return va_arg(*args, int);
    }
    int count = 0;
    while (**p >= '0' && **p <= '9') count = count * 10 + (*(*p)++ - '0');
    return count;
}

extern "C" int __mingw_vsnprintf(char* out, std::size_t size, const char* format, va_list arguments)
{
    va_list args;
    va_copy(args, arguments);
    FormatSink sink = {out, size, 0};
    for (const char* p = format; *p != '\0';) {
        if (*p != '%') {
            Put(&sink, *p++);
            continue;
        }
        ++p;
        FieldFormat field = {false, false, false, false, false, 0, -1};
        for (;; ++p) {
            if (*p == '-') field.left = true;
            else if (*p == '+') field.plus = true;
            else if (*p == ' ') field.space = true;
            else if (*p == '#') field.alternate = true;
            else if (*p == '0') field.zero = true;
            else break;
        }
        field.width = ReadCount(&p, &args);
        if (field.width < 0) {
            field.left = true;
            field.width = -field.width;
        }
        if (*p == '.') {
            ++p;
            field.precision = ReadCount(&p, &args);
            if (field.precision < 0) field.precision = -1;
        }
        bool wide = false, longDouble = false;
        if (p[0] == 'l' && p[1] == 'l') {
            wide = true;
            p += 2;
        } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
            wide = true;
            p += 3;
        } else if (*p == 'j') {
            wide = true;
            ++p;
        } else if (*p == 'L') {
            longDouble = true;
            ++p;
        } else {
            while (*p == 'h' || *p == 'l' || *p == 'z' || *p == 't') ++p;   // 32 bits here
        }
        char conversion = *p;
        if (conversion == '\0') break;
        ++p;
        switch (conversion) {
        case '%':
            Put(&sink, '%');
            break;
        case 'c': {
            char text[2] = {static_cast<char>(va_arg(args, int)), '\0'};
            FieldFormat plain = field;
            PutField(&sink, plain, "", text, false);
            if (text[0] == '\0') Put(&sink, '\0');   // a NUL character still counts
            break;
        }
        case 's': {
            const char* text = va_arg(args, const char*);
            if (text == nullptr) text = "(null)";
            std::size_t length = field.precision < 0 ? std::strlen(text) : strnlen(text, field.precision);
            int padding = field.width - static_cast<int>(length);
            if (!field.left) PutPadding(&sink, ' ', padding);
            PutRun(&sink, text, length);
            if (field.left) PutPadding(&sink, ' ', padding);
            break;
        }
        case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
            PutInteger(&sink, field, wide, conversion, &args);
            break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': {
            double value = longDouble ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
            PutFloating(&sink, field, conversion == 'a' ? 'e' : conversion == 'A' ? 'E' : conversion, value);
            break;
        }
        case 'p': {
            char digits[24];
            SystemSnprintf(digits, sizeof digits, "0x%x", reinterpret_cast<unsigned>(va_arg(args, void*)));
            PutField(&sink, field, "", digits, false);
            break;
        }
        case 'n':
            *va_arg(args, int*) = static_cast<int>(sink.length);
            break;
        default:   // not a conversion: written as it stands
            Put(&sink, '%');
            Put(&sink, conversion);
            break;
        }
    }
    va_end(args);
    if (size > 0) out[sink.length < size ? sink.length : size - 1] = '\0';
    return static_cast<int>(sink.length);
}

// Room for most messages on the stack; a longer text is formatted once more into the heap.
static const std::size_t kStreamTextSize = 512;

// fprintf to a stream (the tools' messages to stderr) through the same conversions, so
// that MinGW's own printf is not linked for it either.
extern "C" int __mingw_vfprintf(std::FILE* stream, const char* format, va_list arguments)
{
    char text[kStreamTextSize];
    va_list args;
    va_copy(args, arguments);
    int length = __mingw_vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (length < 0) return -1;
    char* whole = text;
    if (static_cast<std::size_t>(length) >= sizeof text) {
        whole = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
        if (whole == nullptr) return -1;
        va_copy(args, arguments);
        __mingw_vsnprintf(whole, static_cast<std::size_t>(length) + 1, format, args);
        va_end(args);
    }
    std::size_t written = std::fwrite(whole, 1, static_cast<std::size_t>(length), stream);
    if (whole != text) std::free(whole);
    return written == static_cast<std::size_t>(length) ? length : -1;
}
