#pragma once
// Real windows for the control tests: GTK on the virtual X server the test runner started, the
// font pinned, and events made the way the window system would send them (gtk_main_do_event).

#include <qbcomponents/Forms.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qbctest {

// Runs the main loop until nothing is pending, with a round trip to the X server between
// rounds so that its answers are in.
void settle();
// Waits for the window's next frame (layout and painting) and for what it sends to the server.
void waitForFrame(GtkWidget* window);

void sendFocus(GtkWidget* window, bool in);
void pressKey(GtkWidget* window, guint keyval, GdkModifierType state = GdkModifierType(0));
void typeText(GtkWidget* window, const std::string& text);
// A press and a release of button 1 at (x, y) of the widget's own window.
void click(GtkWidget* widget, int x, int y);
void pressButton(GtkWidget* widget, int x, int y);
void releaseButton(GtkWidget* widget, int x, int y);

// The message boxes open now, in the order the toolkit lists them, and the text of one.
std::vector<GtkWidget*> messageBoxes();
std::string messageText(GtkWidget* box);
void closeMessageBoxes();

// Pixels read back from the X server, 0x00RRGGBB, x and y from the widget's top-left corner.
class Pixels {
public:
    explicit Pixels(GtkWidget* widget);
    ~Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t at(int x, int y) const;
    bool contains(std::uint32_t rgb) const;

private:
    GdkPixbuf* pixbuf_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// A shown form at the screen's top-left corner, focused as a window manager would focus it.
class GtkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shows the form and waits until it is drawn.
    void showForm();
    GtkWidget* window() const { return form->Widget(); }

    qbc::TForm* form = nullptr;
};

} // namespace qbctest
