// Fuzzed command lines for the command-line tools run in-process: the input split at
// NUL bytes into words, the tool's own output sent nowhere, and every file the tool may
// write or read kept inside a scratch directory.
#pragma once

#include "fuzz/fuzz_input.h"

#include <string>
#include <vector>

// Words of one command line; argv points into it.
struct FuzzCommandLine {
    std::vector<std::string> words;
    std::vector<char*> argv;
};

// Up to this many words after the tool's name.
static const size_t kLongestCommandLine = 24;

// Run once: the tools print to stdout and stderr, which libFuzzer and the sanitizers do
// not use through these streams (they keep their own descriptor 2), so the streams go to
// /dev/null. The current directory becomes the scratch directory, so that a command that
// reads "varkel.cfg" finds none and a relative path stays inside it.
inline void QuietenTool()
{
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    FUZZ_CHECK(nowhere != nullptr);
    stdout = nowhere;
    stderr = nowhere;
    FUZZ_CHECK(chdir(ScratchDirectory()) == 0);
}

// The words of the input after `toolName`. The value after an "--out" is replaced by a
// file of the scratch directory, so the command writes there whatever the input says.
inline void MakeCommandLine(const uint8_t* data, size_t size, const char* toolName,
                            FuzzCommandLine* line)
{
    line->words.assign(1, toolName);
    size_t start = 0;
    for (size_t i = 0; i <= size && line->words.size() <= kLongestCommandLine; ++i) {
        if (i < size && data[i] != 0) continue;
        line->words.emplace_back(reinterpret_cast<const char*>(data) + start, i - start);
        start = i + 1;
    }
    for (size_t i = 1; i + 1 < line->words.size(); ++i) {
        if (line->words[i] == "--out") line->words[i + 1] = ScratchPath("out.txt");
    }
    line->argv.clear();
    for (std::string& word : line->words) line->argv.push_back(&word[0]);
    line->argv.push_back(nullptr);
}
