/*
 * Makes a control out of a top-level window of fixed size. Bounds set on the form give the
 * window's position and the size of its client area, and the form's ground is painted from the
 * container's "draw" signal. A close request only hides the form and then calls FOnClose.
 */
#include <qbcomponents/Forms.h>

#include "Glue.h"
#include "Toolkit.h"

namespace qbc {

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, detail::MakeWidget([] { return gtk_window_new(GTK_WINDOW_TOPLEVEL); }))
{
    GtkWindow* window = GTK_WINDOW(Widget());
    // The client area keeps the size the form is given.
    gtk_window_set_resizable(window, FALSE);
    GtkWidget* fixed = detail::NewFixed();
    gtk_container_add(GTK_CONTAINER(window), fixed);
    gtk_widget_show(fixed);
    AttachContainer(fixed);
    // Runs before the container's own draw handling, so the ground lies beneath the children.
    ConnectSignal(fixed, "draw", G_CALLBACK(Glue::FormDraw));
    ConnectSignal(window, "delete-event", G_CALLBACK(Glue::FormDelete));
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    BeginDestruction();
}

// Replaces the base version rather than extending it: the size goes to the container, and the
// window, being not resizable, fits itself around it.
void TForm::ApplyBounds()
{
    gtk_window_move(GTK_WINDOW(Widget()), Left(), Top());
    gtk_widget_set_size_request(ContainerWidget(), Width(), Height());
}

void TForm::CaptionChanged()
{
    gtk_window_set_title(GTK_WINDOW(Widget()), Caption().c_str());
}

gboolean Glue::FormDraw(GtkWidget* widget, cairo_t* cr, gpointer data)
{
    auto* form = static_cast<TForm*>(data);
    if (form->Destroying())
        return FALSE;
    detail::SetSourceColor(cr, form->Color());
    cairo_rectangle(cr, 0, 0, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
    cairo_fill(cr);
    return FALSE;
}

gboolean Glue::FormDelete(GtkWidget*, GdkEvent*, gpointer data)
{
    auto* form = static_cast<TForm*>(data);
    if (form->Destroying())
        return TRUE;
    // Closing hides the form; the control, not the toolkit, decides when its window goes.
    form->Hide();
    detail::Guarded([&] {
        if (form->FOnClose)
            form->FOnClose(form);
    });
    // TRUE stops GTK's default answer to a close request, which would destroy the window.
    return TRUE;
}

} // namespace qbc
