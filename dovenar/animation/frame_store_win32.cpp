// The frame store of the run, loaded from the program directory.
#include <windows.h>

#include <cstring>

#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "dovenar/animation/frame_store.h"
#include "dovenar/animation/picture_strip_win32.h"
#include "dovenar/shell/shell_state_win32.h"

static const char kFrameFileName[] = "\\panim.dat";
static const char kBadFrameMessage[] = N_("Error while loading praying animations");

static void ReportBadFrame(int, void*)
{
    ShowMessageUtf8(MainWindow, Tr(kBadFrameMessage), ProductName, MB_OK | MB_ICONERROR);
}

// Committed read-write memory, zeroed by the system; never released before the process ends.
static void* ObtainCommittedBlock(size_t bytes, void*)
{
    return VirtualAlloc(NULL, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

void LoadFrameStore()
{
    char path[kShellPathSize + sizeof kFrameFileName];
    size_t length = strnlen(ProgramDirectory, kShellPathSize - 1);
    std::memcpy(path, ProgramDirectory, length);
    std::memcpy(path + length, kFrameFileName, sizeof kFrameFileName);
    FrameLoadHooks hooks = {ReportBadFrame, ObtainCommittedBlock, NULL};
    LoadFrameStoreFrom(path, hooks);
}
