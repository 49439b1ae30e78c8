#pragma once
// What the controls share of the toolkit: widget making, colours, the signal glue.

#include <qbcomponents/Controls.h>
#include <qbcomponents/Dialogs.h>

#include <gtk/gtk.h>

namespace qbc::detail {

// A widget made only once the toolkit is up (else EComponentError).
template <class Make>
GtkWidget* MakeWidget(Make make)
{
    RequireToolkit();
    return make();
}

// A GtkFixed whose own size is only what it is asked to be, so that children reaching past a
// panel's edge are cut there instead of making the panel bigger.
GtkWidget* NewFixed();

void SetSourceColor(cairo_t* cr, TColor color);

// Shows a message box as MessageDlg does and gives it back (it closes itself at any button).
GtkWidget* ShowMessageBox(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons);

// Shows what escaped a handler in an error box: the exception's message for a std::exception,
// "An unexpected error occurred." for anything else. While one such box is open, later ones are
// not shown (a failing paint handler would otherwise open a box per frame).
void ShowEscaped(const char* message) noexcept;
void ShowEscapedCurrent() noexcept;

// Runs f for a signal handler: nothing it throws may cross the toolkit's C frames.
template <class F>
void Guarded(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        ShowEscapedCurrent();
    }
}

} // namespace qbc::detail
