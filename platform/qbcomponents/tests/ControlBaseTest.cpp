// The control base on real windows: placement by the toolkit's own layout, lifetimes, sizes,
// painting, the message box and the signal glue's error boxes.

#include "GtkFixture.h"

#include <qbcomponents/Dialogs.h>
#include <qbcomponents/ExtCtrls.h>
#include <qbcomponents/StdCtrls.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using qbctest::GtkTest;
using qbctest::waitForFrame;

// A panel that writes down its paints and its going.
class ProbePanel : public qbc::TPanel {
public:
    ProbePanel(qbc::TComponent* owner, std::vector<std::string>* log = nullptr, std::string name = "")
        : qbc::TPanel(owner), log_(log), name_(std::move(name))
    {
    }
    ~ProbePanel() override
    {
        if (log_ != nullptr)
            log_->push_back(name_ + " gone");
    }
    int paints = 0;

protected:
    void PaintWindow(qbc::HDC dc) override
    {
        ++paints;
        qbc::TPanel::PaintWindow(dc);
    }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

GdkRectangle placeInWindow(GtkWidget* widget)
{
    GdkRectangle r{};
    gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &r.x, &r.y);
    r.width = gtk_widget_get_allocated_width(widget);
    r.height = gtk_widget_get_allocated_height(widget);
    return r;
}

// Left, Top, Width and Height are the toolkit's real allocation, in the parent's coordinates;
// a child reaching past its parent's edge neither grows the parent nor shows outside it.
TEST_F(GtkTest, ChildrenArePlacedInTheirParentsCoordinates)
{
    auto* outer = new qbc::TPanel(form);
    outer->SetParent(form);
    outer->SetBounds(30, 20, 200, 100);
    outer->SetColor(clBlue);
    outer->SetBevelOuter(qbc::bvNone);
    auto* inner = new qbc::TPanel(form);
    inner->SetParent(outer);
    inner->SetBounds(5, 7, 50, 40);
    auto* wide = new qbc::TPanel(form);
    wide->SetParent(outer);
    wide->SetBounds(150, 60, 300, 300);
    wide->SetColor(clRed);
    wide->SetBevelOuter(qbc::bvNone);
    form->SetColor(clLime);
    showForm();

    const GdkRectangle o = placeInWindow(outer->Widget());
    const GdkRectangle i = placeInWindow(inner->Widget());
    EXPECT_EQ(o.x, 30);
    EXPECT_EQ(o.y, 20);
    EXPECT_EQ(o.width, 200);
    EXPECT_EQ(o.height, 100);
    EXPECT_EQ(i.x, 35);
    EXPECT_EQ(i.y, 27);
    EXPECT_EQ(i.width, 50);
    EXPECT_EQ(i.height, 40);

    qbctest::Pixels px(window());
    EXPECT_EQ(px.at(30 + 199, 20 + 99), 0xFF0000u) << "the wide child inside its parent";
    EXPECT_EQ(px.at(30 + 200, 20 + 99), 0x00FF00u) << "cut at the parent's right edge";
    EXPECT_EQ(px.at(30 + 199, 20 + 100), 0x00FF00u) << "cut at the parent's bottom edge";

    inner->SetParent(form);
    waitForFrame(window());
    const GdkRectangle moved = placeInWindow(inner->Widget());
    EXPECT_EQ(moved.x, 5) << "a new parent keeps Left and Top";
    EXPECT_EQ(moved.y, 7);
    EXPECT_EQ(form->ControlCount(), 2);
    EXPECT_EQ(outer->ControlCount(), 1);
}

// A parent deletes the controls it holds, whoever owns them; an owner deletes the rest. Nothing
// is deleted twice (the address sanitizer would say so).
TEST_F(GtkTest, ParentsAndOwnersDeleteTheirControls)
{
    std::vector<std::string> log;
    auto* holder = new ProbePanel(form, &log, "holder");
    holder->SetParent(form);
    auto* held = new ProbePanel(form, &log, "held");
    held->SetParent(holder);
    auto* loose = new ProbePanel(form, &log, "loose");
    EXPECT_EQ(form->ComponentCount(), 3);
    delete holder;
    EXPECT_EQ(log, (std::vector<std::string>{"holder gone", "held gone"}));
    EXPECT_EQ(form->ComponentCount(), 1);
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_EQ(loose->Parent(), nullptr);
    delete form;
    form = nullptr;
    EXPECT_EQ(log.back(), "loose gone");
}

// A control holds no parent of its own, nor itself, and only controls with a container hold any.
TEST_F(GtkTest, ImpossibleParentsAreRefused)
{
    auto* a = new qbc::TPanel(form);
    a->SetParent(form);
    auto* b = new qbc::TPanel(form);
    b->SetParent(a);
    auto* label = new qbc::TLabel(form);
    EXPECT_THROW(b->InsertControl(a), qbc::EComponentError);
    EXPECT_THROW(a->InsertControl(a), qbc::EComponentError);
    auto* edit = new qbc::TEdit(form);
    EXPECT_THROW(edit->InsertControl(label), qbc::EComponentError);
    EXPECT_EQ(a->Parent(), form);
    EXPECT_EQ(label->Parent(), nullptr);
    EXPECT_THROW(a->Controls(1), qbc::EComponentError);
}

struct ConstraintCase {
    const char* name;
    int minWidth, maxWidth, width;
    int expectedWidth, expectedMin, expectedMax;
};

// Limits hold the width at once and at every later setting; a maximum below the minimum pulls the
// minimum down with it, a minimum above the maximum pushes it up.
TEST_F(GtkTest, SizeConstraintsHoldTheWidth)
{
    const ConstraintCase cases[] = {
        {"no limits", 0, 0, 120, 120, 0, 0},
        {"maximum cuts", 0, 100, 120, 100, 0, 100},
        {"minimum widens", 150, 0, 120, 150, 150, 0},
        {"both the same", 130, 130, 90, 130, 130, 130},
        {"maximum first, below the minimum", 160, 140, 200, 140, 140, 140},
    };
    for (const ConstraintCase& c : cases) {
        auto* p = new qbc::TPanel(form);
        p->SetWidth(185);
        p->Constraints()->SetMinWidth(c.minWidth);
        p->Constraints()->SetMaxWidth(c.maxWidth);
        p->SetWidth(c.width);
        EXPECT_EQ(p->Width(), c.expectedWidth) << c.name;
        EXPECT_EQ(p->Constraints()->MinWidth(), c.expectedMin) << c.name;
        EXPECT_EQ(p->Constraints()->MaxWidth(), c.expectedMax) << c.name;
        delete p;
    }
    auto* p = new qbc::TPanel(form);
    p->SetWidth(300);
    p->Constraints()->SetMaxWidth(200);
    EXPECT_EQ(p->Width(), 200) << "a new maximum shrinks the control at once";
    p->Constraints()->SetMinWidth(250);
    EXPECT_EQ(p->Width(), 250) << "a new minimum widens it at once";
    EXPECT_EQ(p->Constraints()->MaxWidth(), 250);
    p->Constraints()->SetMaxHeight(10);
    EXPECT_EQ(p->Height(), 10);
}

// OnResize runs for a new size only: moving, or setting the same size, is no resize.
TEST_F(GtkTest, ResizeRunsForNewSizesOnly)
{
    auto* p = new qbc::TPanel(form);
    int resizes = 0;
    p->SetOnResize([&](qbc::TObject* sender) {
        EXPECT_EQ(sender, p);
        ++resizes;
    });
    p->SetLeft(40);
    p->SetTop(10);
    p->SetBounds(40, 10, p->Width(), p->Height());
    EXPECT_EQ(resizes, 0);
    p->SetWidth(p->Width() + 1);
    p->SetHeight(p->Height() + 1);
    p->SetBounds(0, 0, 10, 10);
    EXPECT_EQ(resizes, 3);
    p->SetWidth(-5);
    EXPECT_EQ(p->Width(), 0) << "no negative sizes";
}

// A plain panel paints its colour, a raised one-pixel bevel and its caption; an invalidated panel
// is painted again at the next frame (the OpenGL panel must not be).
TEST_F(GtkTest, PanelPaintsItsFace)
{
    auto* p = new ProbePanel(form);
    p->SetParent(form);
    p->SetBounds(10, 10, 120, 60);
    p->SetColor(clNavy);
    p->SetCaption("Hi");
    p->Font()->SetColor(clYellow);
    showForm();
    qbctest::Pixels px(p->Widget());
    EXPECT_EQ(px.at(0, 0), 0xFFFFFFu) << "highlight";
    EXPECT_EQ(px.at(0, 30), 0xFFFFFFu) << "highlight";
    EXPECT_EQ(px.at(119, 59), 0x808080u) << "shadow";
    EXPECT_EQ(px.at(60, 59), 0x808080u) << "shadow";
    EXPECT_EQ(px.at(5, 5), 0x000080u) << "colour";
    EXPECT_TRUE(px.contains(0xFFFF00u)) << "caption";
    const int before = p->paints;
    EXPECT_GE(before, 1);
    p->Invalidate();
    waitForFrame(window());
    EXPECT_GT(p->paints, before);
}

// A character a key handler changes is typed in its place; one it clears is not typed.
TEST_F(GtkTest, KeyHandlerMayChangeOrSwallowTheKey)
{
    auto* edit = new qbc::TEdit(form);
    edit->SetParent(form);
    edit->SetOnKeyPress([](qbc::TObject*, char& key) {
        if (key == 'a')
            key = 'b';
        else if (key == 'x')
            key = 0;
    });
    showForm();
    edit->SetFocus();
    qbctest::typeText(window(), "axc");
    EXPECT_EQ(edit->Text(), "bc");
}

// MessageDlg shows a modal error box over the active window with the plain text and one OK
// button, and returns at once; the host's observer hears of it.
TEST_F(GtkTest, MessageDlgShowsAModalBoxAndReturnsAtOnce)
{
    showForm();
    std::vector<std::string> heard;
    qbc::SetOnMessageDlg([&](const std::string& msg, qbc::TMsgDlgType type) {
        EXPECT_EQ(type, qbc::mtError);
        heard.push_back(msg);
    });
    EXPECT_EQ(qbc::MessageDlg("<b>size</b> & more", qbc::mtError, {qbc::mbOK}, 0), qbc::mrNone);
    qbc::SetOnMessageDlg(nullptr);
    const auto boxes = qbctest::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    GtkWidget* box = boxes[0];
    EXPECT_EQ(qbctest::messageText(box), "<b>size</b> & more");
    gboolean markup = TRUE;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    g_object_get(box, "use-markup", &markup, "message-type", &type, nullptr);
    EXPECT_FALSE(markup);
    EXPECT_EQ(type, GTK_MESSAGE_ERROR);
    EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(box)));
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(box)), GTK_WINDOW(window()));
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(box)), "Error");
    EXPECT_EQ(heard, std::vector<std::string>{"<b>size</b> & more"});
    EXPECT_EQ(gtk_main_level(), 0u) << "no main loop of its own";
    GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    ASSERT_NE(ok, nullptr);
    gtk_button_clicked(GTK_BUTTON(ok));
    qbctest::settle();
    EXPECT_TRUE(qbctest::messageBoxes().empty()) << "OK closes the box";
}

// What escapes a handler run from the toolkit ends in an error box, never in the toolkit's C
// frames: a std::exception's message, else "An unexpected error occurred.".
TEST_F(GtkTest, EscapedExceptionsEndInAnErrorBox)
{
    auto* image = new qbc::TImage(form);
    image->SetParent(form);
    image->SetBounds(0, 0, 40, 40);
    showForm();
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* message;
    };
    const Case cases[] = {
        {"std::exception", [] { throw std::runtime_error("the picture is gone"); }, "the picture is gone"},
        {"other", [] { throw 42; }, "An unexpected error occurred."},
    };
    for (const Case& c : cases) {
        image->SetOnClick([&](qbc::TObject*) { c.raise(); });
        qbctest::click(image->Widget(), 5, 5);
        auto boxes = qbctest::messageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(qbctest::messageText(boxes[0]), c.message) << c.name;
        qbctest::closeMessageBoxes();
    }
}

// A panel whose painting fails at every frame: one error box stays open, not one a frame.
class FailingPanel : public qbc::TPanel {
public:
    using qbc::TPanel::TPanel;
    int paints = 0;

protected:
    void PaintWindow(qbc::HDC) override
    {
        ++paints;
        throw std::runtime_error("no paint");
    }
};

TEST_F(GtkTest, AFailingPaintOpensOneErrorBox)
{
    auto* p = new FailingPanel(form);
    p->SetParent(form);
    showForm();
    const int first = p->paints;
    ASSERT_GE(first, 1);
    for (int i = 0; i < 3; ++i) {
        gtk_widget_queue_draw(p->Widget());
        waitForFrame(window());
    }
    EXPECT_GT(p->paints, first) << "painting went on";
    const auto boxes = qbctest::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(qbctest::messageText(boxes[0]), "no paint");
}

} // namespace
