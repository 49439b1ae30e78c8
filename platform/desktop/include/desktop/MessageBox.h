#pragma once
// The one Windows message box the presenters show, as a stand-in that opens no window and never
// blocks: it hands the text, caption and flags to the handler the host installs, and shows nothing
// while none is installed (as an empty relay slot).

#include <string>

using HWND = void*;

// The flags the presenters pass; the values are those of the Windows call.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_ICONWARNING = 0x0030;
inline constexpr unsigned MB_TASKMODAL = 0x2000;
// The answer of a box closed with its OK button.
inline constexpr int IDOK = 1;

// The host's box: what it returns is the box's answer.
using MessageBoxHandler = int (*)(void* context, const std::string& text, const std::string& caption, unsigned flags);

// Null removes the handler.
void setMessageBoxHandler(MessageBoxHandler handler, void* context);

// The owner window is not used. The handler's answer; 0 (nothing shown) without a handler.
int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned flags);
