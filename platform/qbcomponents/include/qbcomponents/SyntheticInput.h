#pragma once
// Input made the way the window system sends it, through GTK's own event dispatch: for a host that
// drives its forms from a script, and for tests. GTK must be running.

#include <string>

typedef struct _GtkWidget GtkWidget;

namespace qbc {

// A key pressed and released in the window; `modifiers` are GDK's modifier bits.
void SendKeyStroke(GtkWidget* window, unsigned keyval, unsigned modifiers = 0);
// Each character of `text` as one key stroke.
void SendText(GtkWidget* window, const std::string& text);
// The window takes (`in`) or loses the keyboard focus, as a window manager tells it.
void SendFocusChange(GtkWidget* window, bool in);

} // namespace qbc
