/*
 * Finds the handler for a window message by a linear search, in which the first matching entry
 * wins. WM_COMMAND is looked up by command identifier only, never in the message table. On false,
 * *result is left unset.
 */
#include "common/dispatch_win32.h"

bool DispatchByTables(const DispatchTables& tables, HWND window, UINT message, WPARAM wParam,
                      LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        WORD command = LOWORD(wParam);
        for (std::size_t i = 0; i < tables.commandCount; ++i) {
            if (tables.commands[i].command == command) {
                *result = tables.commands[i].handle(window, HIWORD(wParam), reinterpret_cast<HWND>(lParam));
                return true;
            }
        }
        return false;
    }
    for (std::size_t i = 0; i < tables.messageCount; ++i) {
        if (tables.messages[i].message == message) {
            *result = tables.messages[i].handle(window, wParam, lParam);
            return true;
        }
    }
    return false;
}
