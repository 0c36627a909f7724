// A small Windows program with the programs' lean runtime (common/lean_runtime_win32.cpp)
// that runs into one of its failure paths on purpose, for test_lean_runtime:
//   lean_runtime_probe memory   an allocation larger than the address space can give
//   lean_runtime_probe at       std::string::at past the end (the library would throw)
//   lean_runtime_probe none     nothing: exits with 0
#include <windows.h>

#include <cstring>
#include <string>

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
    }
    return 0;
}
