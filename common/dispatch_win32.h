// Table dispatch for the window and dialog procedures of both programs: (message,
// handler) pairs and, for WM_COMMAND, (command identifier, handler) pairs.
#ifndef COMMON_DISPATCH_WIN32_H
#define COMMON_DISPATCH_WIN32_H

#include <windows.h>

#include <cstddef>

struct MessageHandler {
    UINT message;
    LRESULT (*handle)(HWND window, WPARAM wParam, LPARAM lParam);
};

struct CommandHandler {
    WORD command;  // control or menu identifier, LOWORD(wParam) of WM_COMMAND
    LRESULT (*handle)(HWND window, WORD notifyCode, HWND control);
};

struct DispatchTables {
    const MessageHandler* messages;
    std::size_t messageCount;
    const CommandHandler* commands;
    std::size_t commandCount;
};

template <std::size_t M, std::size_t C>
constexpr DispatchTables MakeDispatchTables(const MessageHandler (&messages)[M],
                                            const CommandHandler (&commands)[C])
{
    return DispatchTables{messages, M, commands, C};
}

// Calls the handler of message (of its command, for WM_COMMAND) and stores what it
// returns in *result. Returns false when the tables have no handler for it.
bool DispatchByTables(const DispatchTables& tables, HWND window, UINT message, WPARAM wParam,
                      LPARAM lParam, LRESULT* result);

#endif
