#include "tools/textpack/text_pack.h"

#include "common/packed_texts.h"
#include "tools/textpack/lz_pack.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

const int kBytesPerSourceLine = 20;

void AppendLittle32(std::vector<unsigned char>* out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out->push_back(static_cast<unsigned char>(value >> shift));
}

// One quoted literal from line[*at] (the opening quote), escapes decoded.
bool TakeLiteral(const std::string& line, std::size_t* at, std::string* out, std::string* error)
{
    for (std::size_t i = *at + 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') { out->push_back('"'); ++i; continue; }
            *at = i + 1;
            return true;
        }
        if (c != '\\') { out->push_back(c); continue; }
        if (++i == line.size()) break;
        switch (line[i]) {
        case 'r': out->push_back('\r'); break;
        case 'n': out->push_back('\n'); break;
        case 't': out->push_back('\t'); break;
        case '\\': out->push_back('\\'); break;
        case '"': out->push_back('"'); break;
        default: *error = std::string("an escape it does not know: \\") + line[i]; return false;
        }
    }
    *error = "a text not closed on its line";
    return false;
}

std::string Trimmed(const std::string& line)
{
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

bool AddText(std::uint32_t number, const std::string& text, TextTable* table, std::string* error)
{
    if (table->count(number)) { *error = "text " + std::to_string(number) + " given twice"; return false; }
    (*table)[number] = text;
    return true;
}

bool ReadStringTables(const std::string& script, TextTable* table, std::string* error)
{
    std::istringstream lines(script);
    std::string line;
    enum { kOutside, kBeforeBegin, kInside } where = kOutside;
    bool haveEntry = false;
    std::uint32_t number = 0;
    std::string text;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::string bare = Trimmed(line);
        if (bare.empty() || bare.rfind("//", 0) == 0 || bare[0] == '#') continue;
        if (where == kOutside) {
            if (bare.rfind("STRINGTABLE", 0) == 0) where = kBeforeBegin;
            continue;
        }
        if (where == kBeforeBegin) {
            if (bare == "BEGIN" || bare == "{") where = kInside;
            continue;
        }
        if (bare == "END" || bare == "}") {
            if (haveEntry && !AddText(number, text, table, error)) return false;
            haveEntry = false;
            where = kOutside;
            continue;
        }
        std::size_t at = 0;
        if (bare[0] != '"') {
            if (haveEntry && !AddText(number, text, table, error)) return false;
            char* end = nullptr;
            unsigned long value = std::strtoul(bare.c_str(), &end, 10);
            if (end == bare.c_str() || (*end != ' ' && *end != '\t' && *end != ',' && *end != '"')) {
                *error = "line " + std::to_string(lineNumber) + ": a text without a number";
                return false;
            }
            number = static_cast<std::uint32_t>(value);
            text.clear();
            haveEntry = true;
            at = bare.find('"');
        } else if (!haveEntry) {
            *error = "line " + std::to_string(lineNumber) + ": a text without a number";
            return false;
        }
        while (at != std::string::npos && at < bare.size()) {
            if (!TakeLiteral(bare, &at, &text, error)) {
                *error = "line " + std::to_string(lineNumber) + ": " + *error;
                return false;
            }
            at = bare.find('"', at);
        }
    }
    if (where != kOutside) { *error = "a string table without its END"; return false; }
    return true;
}

std::vector<unsigned char> UnpackedTextSet(const TextTable& table)
{
    std::vector<unsigned char> bytes;
    AppendLittle32(&bytes, static_cast<std::uint32_t>(table.size()));
    for (const auto& entry : table) {
        AppendLittle32(&bytes, entry.first);
        AppendLittle32(&bytes, static_cast<std::uint32_t>(entry.second.size()));
    }
    for (const auto& entry : table) {
        bytes.insert(bytes.end(), entry.second.begin(), entry.second.end());
        bytes.push_back(0);
    }
    return bytes;
}

std::vector<unsigned char> PackTextSet(const TextTable& table)
{
    std::vector<unsigned char> unpacked = UnpackedTextSet(table);
    std::vector<unsigned char> packed = {'D', 'T', 'X', '1'};
    AppendLittle32(&packed, static_cast<std::uint32_t>(unpacked.size()));
    AppendLittle32(&packed, TextSetChecksum(unpacked.data(), unpacked.size()));
    std::vector<unsigned char> coded = PackBytes(unpacked.data(), unpacked.size());
    packed.insert(packed.end(), coded.begin(), coded.end());
    return packed;
}

std::string PackedTextSource(const std::vector<unsigned char>& packed, const std::string& symbol,
                             const std::string& madeFrom)
{
    std::string source = "// Made by tools/textpack from " + madeFrom + "; do not edit.\n#include <cstddef>\n\n";
    source += "extern const unsigned char " + symbol + "[];\nextern const std::size_t " + symbol + "Size;\n";
    source += "const unsigned char " + symbol + "[] = {";
    char byte[8];
    for (std::size_t i = 0; i < packed.size(); ++i) {
        if (i % kBytesPerSourceLine == 0) source += "\n";
        std::snprintf(byte, sizeof byte, "%u,", packed[i]);
        source += byte;
    }
    source += "\n};\nconst std::size_t " + symbol + "Size = " + std::to_string(packed.size()) + ";\n";
    return source;
}
