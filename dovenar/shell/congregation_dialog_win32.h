// The options page's "Congregation..." button: the dialog of the congregation times.
#pragma once

#include <windows.h>

LRESULT OnCongregation(HWND page, WORD notifyCode, HWND control);
