// The Windows programs' failure paths without exceptions: an allocation that finds no
// memory, or a library call that would have thrown, ends the program with a message box
// that says so and exit status 3 (the probe program is linked as dovenar and varkel are).
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include <cstdio>
#include <cstring>

static const DWORD kFailureExitCode = 3;

// Starts the probe with its argument; fills program->process.
static bool StartProbe(TestProgram* program, const char* argument)
{
    char exe[MAX_PATH], commandLine[MAX_PATH + 32];
    std::snprintf(exe, sizeof exe, "%s\\tests\\gui\\lean_runtime_probe.exe", BuildDirectory());
    std::snprintf(commandLine, sizeof commandLine, "\"%s\" %s", exe, argument);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::memset(&program->process, 0, sizeof program->process);
    program->window = nullptr;
    if (CreateProcessA(exe, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program->process))
        return true;
    std::printf("  cannot start %s (error %lu)\n", exe, GetLastError());
    return false;
}

static DWORD ExitCodeOf(TestProgram* program)
{
    DWORD code = 0xFFFFFFFF;
    if (WaitForSingleObject(program->process.hProcess, kWindowTimeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(program->process.hProcess, &code);
    else
        TerminateProcess(program->process.hProcess, 1);
    CloseHandle(program->process.hThread);
    CloseHandle(program->process.hProcess);
    return code;
}

static void FailureEndsTheProgramWithAMessage()
{
    struct Case {
        const char* argument;
        const char* message;   // the start of the box's text
    } cases[] = {
        {"memory", "Not enough memory\nThe program ends now."},
        {"at", "Internal error: basic_string::at"},
    };
    for (const Case& c : cases) {
        std::printf("  case %s\n", c.argument);
        TestProgram program;
        REQUIRE(StartProbe(&program, c.argument));
        HWND box = WaitForMessageBox(&program);
        CHECK(box != nullptr);
        if (box) {
            char text[512];
            GetMessageBoxText(box, text, sizeof text);
            CHECK(std::strncmp(text, c.message, std::strlen(c.message)) == 0);
            if (std::strncmp(text, c.message, std::strlen(c.message)) != 0) std::printf("  box says: %s\n", text);
            DismissMessageBox(box);
        }
        CHECK_EQ(ExitCodeOf(&program), kFailureExitCode);
    }
    TestProgram quiet;
    REQUIRE(StartProbe(&quiet, "none"));
    CHECK_EQ(ExitCodeOf(&quiet), 0u);
}

static const GuiTest kTests[] = {
    {"FailureEndsTheProgramWithAMessage", FailureEndsTheProgramWithAMessage},
};
GUI_TEST_MAIN(kTests)
