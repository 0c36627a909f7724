// Fuzzed command lines for the command-line tools run in-process: the input split at
// NUL bytes into words, the tool's own output sent nowhere, and every file the tool may
// write or read kept inside a scratch directory. CLI_FUZZ_TARGET makes the whole target
// of one tool.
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

// The property every command of a tool keeps: whatever its words, it ends with one of
// the tool's exit statuses (0, 1 or 2) and never crashes, hangs or overflows.
inline void RunToolOnInput(const uint8_t* data, size_t size, const char* toolName,
                           int (*toolMain)(int argc, char** argv))
{
    FuzzCommandLine line;
    MakeCommandLine(data, size, toolName, &line);
    int status = toolMain((int)line.words.size(), line.argv.data());
    FUZZ_CHECK(status >= 0 && status <= 2);
}

// The fuzz target of a tool whose main() was built as `mainFunction`.
#define CLI_FUZZ_TARGET(toolName, mainFunction)                                         \
    int mainFunction(int argc, char** argv);                                            \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                  \
    {                                                                                   \
        QuietenTool();                                                                  \
        return 0;                                                                       \
    }                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)            \
    {                                                                                   \
        RunToolOnInput(data, size, toolName, mainFunction);                             \
        return 0;                                                                       \
    }
