// The submit edit box on a real window: keys and focus changes arrive as the window system
// sends them.

#include "GtkFixture.h"

#include <qbcomponents/Dialogs.h>
#include <qbcomponents/EditWSubmit.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using qbctest::pressKey;
using qbctest::sendFocus;
using qbctest::typeText;

class EditWSubmitTest : public qbctest::GtkTest {
protected:
    void SetUp() override
    {
        GtkTest::SetUp();
        edit = new TEditWSubmit(form);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 150, edit->Height());
        other = new qbc::TEdit(form);
        other->SetParent(form);
        other->SetBounds(10, 60, 150, other->Height());
        edit->SetOnKeyPress([this](qbc::TObject*, char& key) { keys.push_back(key); });
        edit->SetOnExit([this](qbc::TObject* sender) {
            EXPECT_EQ(sender, edit);
            log.push_back("exit");
        });
        qbc::SetOnMessageDlg([this](const std::string& msg, qbc::TMsgDlgType) { log.push_back("box: " + msg); });
        g_signal_connect(edit->Widget(), "activate", G_CALLBACK(+[](GtkWidget*, gpointer n) { ++*static_cast<int*>(n); }),
                         &activations);
        showForm();
        edit->SetFocus();
        ASSERT_TRUE(edit->Focused());
    }
    void TearDown() override
    {
        qbc::SetOnMessageDlg(nullptr);
        GtkTest::TearDown();
    }
    // A handler that writes down the text it was given.
    void recordSubmits()
    {
        edit->SetOnSubmit([this](qbc::TObject* sender) {
            EXPECT_EQ(sender, edit);
            submitted.push_back(edit->Text());
            log.push_back("submit");
        });
    }

    TEditWSubmit* edit = nullptr;
    qbc::TEdit* other = nullptr;
    std::string keys;
    std::vector<std::string> submitted;
    std::vector<std::string> log;
    int activations = 0;
};

// Enter without a handler is swallowed: it reaches neither OnKeyPress nor the entry's own
// activation; the other keys are typed as usual.
TEST_F(EditWSubmitTest, EnterWithoutAHandlerIsSwallowed)
{
    typeText(window(), "a");
    pressKey(window(), GDK_KEY_Return);
    pressKey(window(), GDK_KEY_KP_Enter);
    typeText(window(), "b");
    EXPECT_EQ(keys, "ab");
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(qbctest::messageBoxes().empty());
    EXPECT_TRUE(log.empty());
}

struct KeyCase {
    const char* name;
    guint keyval;
    GdkModifierType state;
    int seen; // the character OnKeyPress gets, -1 for none
    int submits;
};

// Which keys OnKeyPress sees, as the character a Windows edit box would get, and which submit.
TEST_F(EditWSubmitTest, OnKeyPressSeesEveryCharacterButEnter)
{
    const KeyCase cases[] = {
        {"Return", GDK_KEY_Return, GdkModifierType(0), -1, 1},
        {"keypad Enter", GDK_KEY_KP_Enter, GdkModifierType(0), -1, 1},
        {"letter", GDK_KEY_q, GdkModifierType(0), 'q', 0},
        {"capital", GDK_KEY_Q, GDK_SHIFT_MASK, 'Q', 0},
        {"digit", GDK_KEY_7, GdkModifierType(0), '7', 0},
        {"x of a size", GDK_KEY_x, GdkModifierType(0), 'x', 0},
        {"backspace", GDK_KEY_BackSpace, GdkModifierType(0), 8, 0},
        {"escape", GDK_KEY_Escape, GdkModifierType(0), 27, 0},
        {"control A", GDK_KEY_a, GDK_CONTROL_MASK, 1, 0},
        {"arrow", GDK_KEY_Left, GdkModifierType(0), -1, 0},
    };
    recordSubmits();
    for (const KeyCase& c : cases) {
        keys.clear();
        submitted.clear();
        pressKey(window(), c.keyval, c.state);
        EXPECT_EQ(keys, c.seen < 0 ? std::string() : std::string(1, static_cast<char>(c.seen))) << c.name;
        EXPECT_EQ(static_cast<int>(submitted.size()), c.submits) << c.name;
    }
    EXPECT_EQ(activations, 0);
}

// Enter, then the focus moving on: the handler runs twice with the same text, then OnExit.
TEST_F(EditWSubmitTest, EnterThenLeavingSubmitsTwiceWithTheSameText)
{
    recordSubmits();
    typeText(window(), "640x480");
    pressKey(window(), GDK_KEY_Return);
    other->SetFocus();
    EXPECT_EQ(submitted, (std::vector<std::string>{"640x480", "640x480"}));
    EXPECT_EQ(log, (std::vector<std::string>{"submit", "submit", "exit"}));
    EXPECT_TRUE(other->Focused());
}

// The window losing the focus, to another window or to an error box, is no exit: nothing is
// submitted, so a box cannot bring up another.
TEST_F(EditWSubmitTest, LeavingTheWindowIsNoExit)
{
    recordSubmits();
    typeText(window(), "5");
    sendFocus(window(), false);
    sendFocus(window(), true);
    EXPECT_TRUE(submitted.empty());
    EXPECT_TRUE(edit->Focused());
}

// A handler raising a std::exception on exit: the error box with its message, the focus back in
// the box with all its text selected, the text as typed, and OnExit still after that.
TEST_F(EditWSubmitTest, HandlerFailingOnExitShowsTheErrorAndTakesTheFocusBack)
{
    edit->SetOnSubmit([this](qbc::TObject*) {
        log.push_back("submit");
        throw std::runtime_error("Bad value");
    });
    typeText(window(), "abc");
    other->SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"submit", "box: Bad value", "exit"}));
    EXPECT_TRUE(edit->Focused());
    EXPECT_FALSE(other->Focused());
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 3);
    auto boxes = qbctest::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(qbctest::messageText(boxes[0]), "Bad value");
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(boxes[0])), GTK_WINDOW(window()));

    // The box takes the window's focus, and gives it back when it closes.
    sendFocus(window(), false);
    sendFocus(boxes[0], true);
    qbctest::closeMessageBoxes();
    sendFocus(window(), true);
    EXPECT_EQ(log.size(), 3u) << "no second submit, no second box";
    EXPECT_TRUE(edit->Focused());
}

// The same on Enter: Submit returns normally and the box stays as typed.
TEST_F(EditWSubmitTest, HandlerFailingOnEnterShowsTheError)
{
    edit->SetOnSubmit([](qbc::TObject*) { throw std::invalid_argument("Too big"); });
    typeText(window(), "99");
    pressKey(window(), GDK_KEY_Return);
    auto boxes = qbctest::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(qbctest::messageText(boxes[0]), "Too big");
    EXPECT_EQ(edit->Text(), "99");
    EXPECT_EQ(edit->SelLength(), 2);
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(keys, "99") << "Enter is not seen";
}

// Anything but a std::exception passes through Submit to a C++ caller of KeyPress, DoExit or
// Submit; from the toolkit it ends in the glue's box instead of crossing its C frames.
TEST_F(EditWSubmitTest, OtherExceptionsPassToDirectCallers)
{
    edit->SetOnSubmit([](qbc::TObject*) { throw 42; });
    EXPECT_THROW(edit->Submit(), int);
    char key = 13;
    EXPECT_THROW(edit->KeyPress(key), int);
    EXPECT_EQ(key, 0);
    EXPECT_THROW(edit->DoExit(), int);
    EXPECT_TRUE(log.empty()) << "no box and no OnExit for a direct caller";
    EXPECT_TRUE(qbctest::messageBoxes().empty());

    pressKey(window(), GDK_KEY_Return);
    auto boxes = qbctest::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(qbctest::messageText(boxes[0]), "An unexpected error occurred.");
}

// Increase and Decrease are hooks for derived boxes: here they change and submit nothing.
TEST_F(EditWSubmitTest, IncreaseAndDecreaseDoNothing)
{
    recordSubmits();
    edit->SetText("12");
    edit->Increase();
    edit->Decrease();
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_TRUE(submitted.empty());
}

// Submit, Increase and Decrease are virtual: a derived box's Submit runs for Enter and exit.
TEST_F(EditWSubmitTest, DerivedSubmitRunsForEnterAndExit)
{
    struct Counting : TEditWSubmit {
        using TEditWSubmit::TEditWSubmit;
        void Submit() override { ++count; }
        int count = 0;
    };
    auto* counting = new Counting(form);
    counting->SetParent(form);
    counting->SetTop(110);
    qbctest::settle();
    counting->SetFocus();
    pressKey(window(), GDK_KEY_Return);
    other->SetFocus();
    EXPECT_EQ(counting->count, 2);
}

// A box that goes while it has the focus submits nothing on its way out.
TEST_F(EditWSubmitTest, DeletingTheFocusedBoxSubmitsNothing)
{
    recordSubmits();
    typeText(window(), "1");
    delete edit;
    edit = nullptr;
    qbctest::settle();
    EXPECT_TRUE(submitted.empty());
    EXPECT_TRUE(log.empty());
}

} // namespace
