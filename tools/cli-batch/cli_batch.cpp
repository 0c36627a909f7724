#include "tools/cli-batch/cli_batch.h"

#include "common/cli_args.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

static const int kMaxBatchWords = 256;     // words of one request
static const char kStandardInputName[] = "-";

bool SplitBatchLine(const char* line, char* storage, char** words, int maxWords, int* wordCount,
                    const char** error)
{
    *wordCount = 0;
    const char* in = line;
    char* out = storage;
    for (;;) {
        while (*in == ' ' || *in == '\t') ++in;
        if (*in == '\0') return true;
        if (*wordCount == maxWords) {
            *error = "too many words";
            return false;
        }
        words[(*wordCount)++] = out;
        while (*in != '\0' && *in != ' ' && *in != '\t') {
            if (*in == '\'') {
                const char* close = std::strchr(in + 1, '\'');
                if (close == nullptr) {
                    *error = "a ' is not closed";
                    return false;
                }
                std::memcpy(out, in + 1, (std::size_t)(close - in - 1));
                out += close - in - 1;
                in = close + 1;
            } else if (*in == '"') {
                for (++in; *in != '"'; ++in) {
                    if (*in == '\0') {
                        *error = "a \" is not closed";
                        return false;
                    }
                    if (*in == '\\' && (in[1] == '"' || in[1] == '\\')) ++in;
                    *out++ = *in;
                }
                ++in;
            } else if (*in == '\\' && in[1] != '\0') {
                *out++ = in[1];
                in += 2;
            } else {
                *out++ = *in++;
            }
        }
        *out++ = '\0';
    }
}

namespace {
// Where a request's stderr goes for the moment: a temporary file, emptied before each
// request and copied after it, line by line with the line number in front.
struct ErrorCapture {
    std::FILE* file;   // the temporary file
    int savedStderr;   // the real stderr, for the time of a request
};
}

static bool StartCapture(ErrorCapture* capture)
{
    std::fflush(stderr);
    if (ftruncate(fileno(capture->file), 0) != 0) return false;
    std::rewind(capture->file);
    capture->savedStderr = dup(STDERR_FILENO);
    if (capture->savedStderr < 0) return false;
    if (dup2(fileno(capture->file), STDERR_FILENO) < 0) {
        close(capture->savedStderr);
        return false;
    }
    return true;
}

static void EndCapture(ErrorCapture* capture, const char* tool, long lineNumber)
{
    std::fflush(stderr);
    dup2(capture->savedStderr, STDERR_FILENO);
    close(capture->savedStderr);
    std::rewind(capture->file);
    char text[4096];
    bool lineStart = true;
    while (std::fgets(text, sizeof text, capture->file) != nullptr) {
        if (lineStart) std::fprintf(stderr, "%s: line %ld: ", tool, lineNumber);
        std::fputs(text, stderr);
        lineStart = std::strchr(text, '\n') != nullptr;
    }
    if (!lineStart) std::fputc('\n', stderr);
}

// Runs one request (its words after the tool's name); returns its exit status.
static int RunRequest(const CliTool& tool, char* line, ErrorCapture* capture, long lineNumber)
{
    std::size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) line[--length] = '\0';
    char* storage = static_cast<char*>(std::malloc(length + 1));
    if (storage == nullptr) {
        std::fprintf(stderr, "%s: line %ld: out of memory\n", tool.name, lineNumber);
        return kUsageError;
    }
    char* argv[kMaxBatchWords + 2];
    argv[0] = const_cast<char*>(tool.name);
    int words = 0;
    const char* error = nullptr;
    int status = 0;
    if (!SplitBatchLine(line, storage, argv + 1, kMaxBatchWords, &words, &error)) {
        std::fprintf(stderr, "%s: line %ld: %s\n", tool.name, lineNumber, error);
        status = kUsageError;
    } else if (words > 0 && std::strcmp(argv[1], "--batch") == 0) {
        std::fprintf(stderr, "%s: line %ld: --batch cannot be a request of a batch\n", tool.name, lineNumber);
        status = kUsageError;
    } else if (words > 0) {
        argv[words + 1] = nullptr;
        bool captured = StartCapture(capture);
        status = RunCliTool(tool, words + 1, argv);
        if (captured) EndCapture(capture, tool.name, lineNumber);
    }
    std::free(storage);
    return status;
}

static int RunBatch(const CliTool& tool, const char* path)
{
    bool fromStdin = std::strcmp(path, kStandardInputName) == 0;
    std::FILE* input = fromStdin ? stdin : std::fopen(path, "r");
    if (input == nullptr) {
        char quoted[kQuotedArgSize];
        std::fprintf(stderr, "%s: cannot read %s: %s\n", tool.name, QuoteArg(path, quoted, sizeof quoted),
                     std::strerror(errno));
        return kUsageError;
    }
    ErrorCapture capture = {std::tmpfile(), -1};
    if (capture.file == nullptr) {
        std::fprintf(stderr, "%s: cannot make a temporary file: %s\n", tool.name, std::strerror(errno));
        if (!fromStdin) std::fclose(input);
        return kUsageError;
    }
    int worst = 0;
    char* line = nullptr;
    std::size_t size = 0;
    long lineNumber = 0;
    while (getline(&line, &size, input) >= 0) {
        int status = RunRequest(tool, line, &capture, ++lineNumber);
        if (status > worst) worst = status;
    }
    std::free(line);
    std::fclose(capture.file);
    if (!fromStdin) std::fclose(input);
    if (std::fflush(stdout) != 0 && worst == 0) worst = 1;
    return worst;
}

int RunCliToolOrBatch(const CliTool& tool, int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--batch") != 0) return RunCliTool(tool, argc, argv);
    if (argc != 3) return UsageError(tool.name, "--batch", "give one FILE, or - for standard input");
    return RunBatch(tool, argv[2]);
}
