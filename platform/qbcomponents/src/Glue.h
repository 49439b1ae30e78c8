#pragma once
// The toolkit's signal handlers of the controls. Each one runs the control's own operation
// through detail::Guarded, so that no exception crosses the toolkit's C frames, and does nothing
// for a control that is being destroyed.

#include <gtk/gtk.h>

namespace qbc {

struct Glue {
    static gboolean KeyPressed(GtkWidget* widget, GdkEventKey* event, gpointer control);
    static gboolean FocusOut(GtkWidget* widget, GdkEventFocus* event, gpointer control);
    static gboolean SurfaceDraw(GtkWidget* widget, cairo_t* cr, gpointer panel);
    static gboolean ImageButton(GtkWidget* widget, GdkEventButton* event, gpointer image);
    static gboolean FormDraw(GtkWidget* widget, cairo_t* cr, gpointer form);
    static gboolean FormDelete(GtkWidget* widget, GdkEvent* event, gpointer form);
};

} // namespace qbc
