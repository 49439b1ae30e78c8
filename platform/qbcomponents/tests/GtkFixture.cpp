/*
 * Starts GTK once for the whole test program with fixed settings, then gives each test a form and
 * the means to drive it and look at it. Input goes in as made-up events: keys and focus through
 * the qbc helpers, mouse buttons straight to gtk_main_do_event. Its effects come out as the open
 * message boxes or as pixels read back from the window. GTK handles much of its work later in the
 * main loop, so settle or waitForFrame has to run before a result is read.
 */
#include "GtkFixture.h"

#include <qbcomponents/SyntheticInput.h>

#include <cstdlib>

namespace qbctest {

namespace {

class GtkEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // No accessibility bus or settings daemon runs beside the virtual server.
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        // GDK reads these variables while it opens the display, so they must be set before
        // gtk_init_check.
        setenv("GDK_BACKEND", "x11", 1);
        // GDK's GLX probe would load an OpenGL driver the controls never use; its thread-local
        // data has made the leak checker's tracer crash at exit.
        setenv("GDK_GL", "disable", 1);
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no X display: run the tests under scripts/with-xvfb";
        // gtk-xft-dpi counts in 1024ths of a dot per inch, so 96 * 1024 = 98304 means 96 dpi.
        // Blinking and animations are off because they would make the pixels depend on the moment
        // of reading.
        g_object_set(gtk_settings_get_default(), "gtk-font-name", "DejaVu Sans 10", "gtk-xft-dpi", 96 * 1024,
                     "gtk-theme-name", "Adwaita", "gtk-cursor-blink", FALSE, "gtk-enable-animations", FALSE, nullptr);
    }
};

// Registered during static initialization; googletest owns the object and deletes it.
[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new GtkEnvironment);

GdkDevice* pointer()
{
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

void sendButton(GtkWidget* widget, GdkEventType type, int x, int y)
{
    GdkEvent* e = gdk_event_new(type);
    // The event owns a reference to its window, which gdk_event_free drops, hence the
    // g_object_ref.
    e->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    e->button.send_event = TRUE;
    e->button.time = GDK_CURRENT_TIME;
    e->button.x = x;
    e->button.y = y;
    e->button.button = 1;
    gdk_event_set_device(e, pointer());
    gtk_main_do_event(e);
    gdk_event_free(e);
}

} // namespace

void settle()
{
    // Handling events can send new requests to the server, whose answers arrive only after another
    // sync.
    for (int round = 0; round < 3; ++round) {
        gdk_display_sync(gdk_display_get_default());
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
    }
}

void waitForFrame(GtkWidget* window)
{
    settle();
    gtk_test_widget_wait_for_draw(window);
    settle();
}

void sendFocus(GtkWidget* window, bool in)
{
    qbc::SendFocusChange(window, in);
}

void pressKey(GtkWidget* window, guint keyval, GdkModifierType state)
{
    qbc::SendKeyStroke(window, keyval, state);
}

void typeText(GtkWidget* window, const std::string& text)
{
    qbc::SendText(window, text);
}

void pressButton(GtkWidget* widget, int x, int y)
{
    sendButton(widget, GDK_BUTTON_PRESS, x, y);
}

void releaseButton(GtkWidget* widget, int x, int y)
{
    sendButton(widget, GDK_BUTTON_RELEASE, x, y);
}

void click(GtkWidget* widget, int x, int y)
{
    pressButton(widget, x, y);
    releaseButton(widget, x, y);
}

std::vector<GtkWidget*> messageBoxes()
{
    std::vector<GtkWidget*> boxes;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l != nullptr; l = l->next) {
        if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
            boxes.push_back(GTK_WIDGET(l->data));
    }
    g_list_free(all);
    return boxes;
}

std::string messageText(GtkWidget* box)
{
    gchar* text = nullptr;
    g_object_get(box, "text", &text, nullptr);
    std::string out = text != nullptr ? text : "";
    g_free(text);
    return out;
}

void closeMessageBoxes()
{
    // The loop runs over a copied list, so a box that goes on its response does not disturb it.
    for (GtkWidget* box : messageBoxes())
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    settle();
}

Pixels::Pixels(GtkWidget* widget)
{
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    width_ = gtk_widget_get_allocated_width(widget);
    height_ = gtk_widget_get_allocated_height(widget);
    pixbuf_ = gdk_pixbuf_get_from_window(gtk_widget_get_window(top), x, y, width_, height_);
    // With no picture the size is 0 x 0, so at never touches the null pixbuf and contains returns
    // false.
    if (pixbuf_ == nullptr)
        width_ = height_ = 0;
}

Pixels::~Pixels()
{
    if (pixbuf_ != nullptr)
        g_object_unref(pixbuf_);
}

std::uint32_t Pixels::at(int x, int y) const
{
    // The value has its top byte set, so it equals no 0x00RRGGBB colour.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0xFFFFFFFFu;
    // Rows may be padded, so a row's start comes from the rowstride, not from width times
    // channels.
    const guchar* p = gdk_pixbuf_read_pixels(pixbuf_) + static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(pixbuf_) +
                      static_cast<std::ptrdiff_t>(x) * gdk_pixbuf_get_n_channels(pixbuf_);
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

bool Pixels::contains(std::uint32_t rgb) const
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y) == rgb)
                return true;
    return false;
}

void GtkTest::SetUp()
{
    ASSERT_NE(gdk_display_get_default(), nullptr);
    form = new qbc::TForm(nullptr);
    form->SetBounds(0, 0, 400, 300);
    form->SetCaption("test");
}

void GtkTest::TearDown()
{
    closeMessageBoxes();
    delete form;
    form = nullptr;
    settle();
    // Every control of a test belongs to its form or goes before it.
    EXPECT_EQ(qbc::TControl::LiveCount(), 0) << "a control was leaked";
}

void GtkTest::showForm()
{
    form->Show();
    waitForFrame(window());
    sendFocus(window(), true);
    settle();
}

} // namespace qbctest
