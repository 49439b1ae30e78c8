#include <qbcomponents/SyntheticInput.h>

#include <gtk/gtk.h>

namespace qbc {

namespace {

GdkDevice* keyboard()
{
    return gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default()));
}

// Hands the event to GTK as if it came from the server, then frees it.
void dispatch(GdkEvent* e)
{
    gdk_event_set_device(e, keyboard());
    gtk_main_do_event(e);
    gdk_event_free(e);
}

} // namespace

void SendKeyStroke(GtkWidget* window, unsigned keyval, unsigned modifiers)
{
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* e = gdk_event_new(type);
        e->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
        e->key.send_event = TRUE;
        e->key.time = GDK_CURRENT_TIME;
        e->key.keyval = keyval;
        e->key.state = modifiers;
        // Input methods and accelerators look at the hardware code, not only the key value.
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys,
                                              &count) &&
            count > 0)
            e->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        g_free(keys);
        dispatch(e);
    }
}

void SendText(GtkWidget* window, const std::string& text)
{
    for (char c : text)
        SendKeyStroke(window, gdk_unicode_to_keyval(static_cast<unsigned char>(c)));
}

void SendFocusChange(GtkWidget* window, bool in)
{
    GdkEvent* e = gdk_event_new(GDK_FOCUS_CHANGE);
    e->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
    e->focus_change.send_event = TRUE;
    e->focus_change.in = in ? TRUE : FALSE;
    dispatch(e);
}

} // namespace qbc
