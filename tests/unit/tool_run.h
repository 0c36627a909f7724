// Runs a built command-line tool from a test and collects what it printed.
#pragma once

#include <cstdio>
#include <dirent.h>
#include <algorithm>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

struct ToolRun {
    int status;           // exit status, or -1 when the tool did not exit normally
    std::string out;      // standard output
    std::string err;      // standard error
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return text;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return text;
}

// The names in a directory, sorted ("." and ".." left out), so that a test can see that
// a writer left no temporary file behind, whatever its name.
inline std::vector<std::string> NamesIn(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

// `command` is a shell command line (tool path and arguments); `directory`, when not
// empty, is where it runs.
inline ToolRun RunTool(const std::string& command, const std::string& directory = "")
{
    char errPath[] = "/tmp/dovenar-tool-stderr-XXXXXX";
    int fd = mkstemp(errPath);
    if (fd >= 0) close(fd);
    std::string line = command + " 2>" + errPath;
    if (!directory.empty()) line = "cd '" + directory + "' && " + line;
    ToolRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return ToolRun{-1, "", ""};
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadWholeFile(errPath);
    unlink(errPath);
    return run;
}

// What goes before a tool's name in a command line so that its wall clock shows
// `localTime` ("2024-03-11 08:00:00") in the tz zone `zone` when it starts (the clock
// runs on from there, so pick a time far from midnight).
inline std::string FixedClock(const char* localTime, const char* zone)
{
    return std::string("env -u CLOCKSHIFT_OFFSET -u CLOCKSHIFT_FILE LD_PRELOAD=") + CLOCKSHIFT_LIBRARY +
           " CLOCKSHIFT_AT='" + localTime + "' TZ=" + zone + " ";
}
