#include "common/program_folder_win32.h"

#include <cstring>

bool ProgramFileFolder(char* folder, DWORD size)
{
    DWORD length = GetModuleFileNameA(nullptr, folder, size);
    if (length == 0 || length >= size) return false;
    char* slash = std::strrchr(folder, '\\');
    if (slash == nullptr) return false;
    *slash = '\0';
    return true;
}
