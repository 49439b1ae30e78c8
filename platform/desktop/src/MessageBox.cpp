/*
 * Keeps one handler and its context for the whole process and forwards each box to it; the context
 * must stay valid until the handler is replaced or removed.
 */
#include <desktop/MessageBox.h>

namespace {

MessageBoxHandler installed = nullptr;
void* installedContext = nullptr;

} // namespace

void setMessageBoxHandler(MessageBoxHandler handler, void* context)
{
    installed = handler;
    installedContext = handler != nullptr ? context : nullptr;
}

int MessageBoxA(HWND, const char* text, const char* caption, unsigned flags)
{
    if (installed == nullptr)
        return 0;
    return installed(installedContext, text != nullptr ? text : "", caption != nullptr ? caption : "", flags);
}
