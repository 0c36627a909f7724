#include "dovenar/animation/arabic_recitations.h"

#include "dovenar/animation/panel_text.h"

#include <cstdlib>
#include <cstring>

namespace {

// One line of the data: [begin, end), without its line end (LF or CR LF).
struct DataLine {
    const char* begin;
    const char* end;
};

bool NextLine(const char** at, const char* stop, DataLine* line)
{
    if (*at >= stop) return false;
    const char* newline = static_cast<const char*>(std::memchr(*at, '\n', static_cast<size_t>(stop - *at)));
    const char* lineEnd = newline != nullptr ? newline : stop;
    line->begin = *at;
    line->end = lineEnd > *at && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
    *at = newline != nullptr ? newline + 1 : stop;
    return true;
}

// The block's number of a line "@ID", else -1.
int BlockNumber(const DataLine& line)
{
    if (line.end - line.begin < 2 || line.begin[0] != '@') return -1;
    int number = 0;
    for (const char* c = line.begin + 1; c < line.end; ++c) {
        if (*c < '0' || *c > '9' || number > 100000) return -1;
        number = number * 10 + (*c - '0');
    }
    return number;
}

// The line without a source mark "{...} " at its start.
const char* ShownStart(const DataLine& line)
{
    if (line.begin == line.end || line.begin[0] != '{') return line.begin;
    const char* close = static_cast<const char*>(std::memchr(line.begin, '}', static_cast<size_t>(line.end - line.begin)));
    if (close == nullptr) return line.begin;
    const char* text = close + 1;
    return text < line.end && *text == ' ' ? text + 1 : text;
}

}  // namespace

std::string ArabicRecitation(const char* data, std::size_t size, int id)
{
    std::string text;
    if (data == nullptr) return text;
    const char* at = data;
    const char* stop = data + size;
    bool inBlock = false;
    DataLine line;
    while (NextLine(&at, stop, &line)) {
        if (line.begin < line.end && line.begin[0] == '#') continue;
        int number = BlockNumber(line);
        if (number >= 0) {
            if (inBlock) break;
            inBlock = number == id;
            continue;
        }
        if (!inBlock) continue;
        if (!text.empty()) text += "\r\n";
        const char* shown = ShownStart(line);
        text.append(shown, static_cast<size_t>(line.end - shown));
    }
    return text;
}

std::string ArabicPanelText(const char* data, std::size_t size, int firstText, int textCount)
{
    std::string panel;
    for (int id = firstText; id < firstText + textCount; ++id) {
        if (id < kFirstRecitationText || id > kLastRecitationText) break;
        std::string text = ArabicRecitation(data, size, id);
        if (text.empty()) continue;
        panel += text;
        panel += "\r\n";
    }
    return panel;
}
