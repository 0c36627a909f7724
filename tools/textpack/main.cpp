// textpack OUTPUT.cpp SYMBOL SOURCE...: packs texts into a C++ source for the program.
// A SOURCE is a resource script (FILE.rc: its string tables, each text under its number)
// or NUMBER=FILE (the whole file under that number). The packed set is unpacked again
// and compared before it is written.
#include "common/packed_texts.h"
#include "tools/textpack/text_pack.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool ReadWholeFile(const std::string& path, std::string* text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    *text = all.str();
    return true;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "textpack: %s\n", message.c_str());
    return 1;
}

bool ReadsBack(const std::vector<unsigned char>& packed, const TextTable& table)
{
    TextSet set;
    if (!UnpackTextSet(packed.data(), packed.size(), &set)) return false;
    bool same = set.count == table.size();
    for (const auto& entry : table) {
        std::size_t length = 0;
        const char* text = FindText(set, entry.first, &length);
        same = same && text != nullptr && std::string(text, length) == entry.second;
    }
    FreeTextSet(&set);
    return same;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return Fail("usage: textpack OUTPUT.cpp SYMBOL (FILE.rc | NUMBER=FILE)...");
    TextTable table;
    std::string madeFrom, error;
    for (int i = 3; i < argc; ++i) {
        std::string source = argv[i], path = source, text;
        std::size_t equals = source.find('=');
        if (equals != std::string::npos) path = source.substr(equals + 1);
        if (!ReadWholeFile(path, &text)) return Fail("cannot read " + path);
        std::size_t slash = path.find_last_of('/');
        madeFrom += (madeFrom.empty() ? "" : ", ") + path.substr(slash == std::string::npos ? 0 : slash + 1);
        bool read;
        if (equals == std::string::npos) {
            read = ReadStringTables(text, &table, &error);
        } else {
            char* end = nullptr;
            unsigned long number = std::strtoul(source.c_str(), &end, 10);
            read = end == source.c_str() + equals && equals > 0;
            if (!read) error = "not a number before '=': " + source;
            read = read && AddText(static_cast<std::uint32_t>(number), text, &table, &error);
        }
        if (!read) return Fail(path + ": " + error);
    }
    std::vector<unsigned char> packed = PackTextSet(table);
    if (!ReadsBack(packed, table)) return Fail("the packed texts do not read back the same");
    std::ofstream out(argv[1], std::ios::binary);
    out << PackedTextSource(packed, argv[2], madeFrom);
    if (!out.flush()) return Fail(std::string("cannot write ") + argv[1]);
    std::printf("textpack: %zu texts, %zu bytes packed into %zu\n", table.size(), UnpackedTextSet(table).size(),
                packed.size());
    return 0;
}
