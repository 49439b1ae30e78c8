// The tool-box header on a real window: its construction, its state pictures, the column it
// arranges, and what a click and a destroyed panel do.

#include "GtkFixture.h"

#include <qbcomponents/Qbcomponents.h>
#include <qbcomponents/ToolBoxPanel.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using qbctest::waitForFrame;

// Whether two pictures hold the same pixels.
bool samePixels(GdkPixbuf* a, GdkPixbuf* b)
{
    return a != nullptr && b != nullptr && gdk_pixbuf_get_width(a) == gdk_pixbuf_get_width(b) &&
           gdk_pixbuf_get_height(a) == gdk_pixbuf_get_height(b) &&
           gdk_pixbuf_get_n_channels(a) == gdk_pixbuf_get_n_channels(b) &&
           gdk_pixbuf_get_byte_length(a) == gdk_pixbuf_get_byte_length(b) &&
           std::memcmp(gdk_pixbuf_read_pixels(a), gdk_pixbuf_read_pixels(b), gdk_pixbuf_get_byte_length(a)) == 0;
}

// The state picture is the package's resource of that name.
bool showsResource(TToolBoxPanel* box, const char* name)
{
    GdkPixbuf* resource = qbc::LoadBitmap(Qbcomponents::HInstance(), name);
    const bool same = samePixels(box->StateImage()->Picture()->Bitmap()->Handle(), resource);
    g_object_unref(resource);
    return same;
}

class ToolBoxPanelTest : public qbctest::GtkTest {
protected:
    void SetUp() override
    {
        GtkTest::SetUp();
        box = new TToolBoxPanel(form);
        box->SetParent(form);
    }
    // A panel of the form with the given height, away from where the layout puts it.
    qbc::TPanel* newPanel(int height, const char* name)
    {
        auto* p = new qbc::TPanel(form);
        p->SetParent(form);
        p->SetBounds(17, 250, 90, height);
        p->SetName(name);
        p->SetOnResize([this, p](qbc::TObject*) { resized.push_back(p->Name()); });
        return p;
    }

    TToolBoxPanel* box = nullptr;
    std::vector<std::string> resized;
};

// Construction: caption " ", the active-caption colour, height of the label + 4, the picture a
// transparent stretched square at (0, 0), the title in the caption-text colour right of it and
// centred; retracted, and no picture yet.
TEST_F(ToolBoxPanelTest, ConstructionLaysOutTheHeader)
{
    qbc::TImage* image = box->StateImage();
    qbc::TLabel* label = box->TitleLabel();
    EXPECT_EQ(box->Caption(), " ");
    EXPECT_EQ(box->Color(), clActiveCaption);
    EXPECT_EQ(ColorToRGB(box->Color()), 0x6A240Au);
    ASSERT_GT(label->Height(), 0);
    const int h = label->Height() + 4;
    EXPECT_EQ(box->Height(), h);
    EXPECT_EQ(image->Left(), 0);
    EXPECT_EQ(image->Top(), 0);
    EXPECT_EQ(image->Width(), h);
    EXPECT_EQ(image->Height(), h);
    EXPECT_TRUE(image->Transparent());
    EXPECT_TRUE(image->Stretch());
    EXPECT_TRUE(image->OnClick());
    EXPECT_EQ(image->Name(), "");
    EXPECT_EQ(label->Font()->Color(), clCaptionText);
    EXPECT_EQ(label->Left(), h);
    EXPECT_EQ(label->Top(), h / 2 - label->Height() / 2);
    EXPECT_EQ(label->Name(), "");
    EXPECT_EQ(image->Owner(), box);
    EXPECT_EQ(image->Parent(), box);
    EXPECT_EQ(label->Owner(), box);
    EXPECT_EQ(label->Parent(), box);
    EXPECT_EQ(box->GetToolBoxTitle(), "");
    EXPECT_FALSE(box->GetExtended());
    EXPECT_EQ(box->GetSmallPanel(), nullptr);
    EXPECT_EQ(box->GetBigPanel(), nullptr);
    EXPECT_EQ(box->GetTopPanel(), nullptr);
    EXPECT_EQ(box->GetBottomPanel(), nullptr);
    box->SetToolBoxTitle("View");
    EXPECT_EQ(label->Caption(), "View");
    EXPECT_EQ(box->GetToolBoxTitle(), "View");
}

// No picture until Extended is first set; false on a new header loads "Retracted" and shows the
// small panel (hiding the big one).
TEST_F(ToolBoxPanelTest, NoPictureUntilExtendedIsFirstSet)
{
    auto* small = newPanel(25, "small");
    auto* big = newPanel(60, "big");
    small->Hide();
    box->SetSmallPanel(small);
    box->SetBigPanel(big);
    showForm();
    EXPECT_TRUE(box->StateImage()->Picture()->Bitmap()->Empty());
    EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(box->StateImage()->ImageWidget())), GTK_IMAGE_EMPTY);
    EXPECT_FALSE(small->Visible()) << "the panels stay as they were";

    box->SetExtended(false);
    EXPECT_TRUE(showsResource(box, "RETRACTED"));
    EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(box->StateImage()->ImageWidget())), GTK_IMAGE_PIXBUF);
    EXPECT_TRUE(small->Visible());
    EXPECT_FALSE(big->Visible());
    EXPECT_TRUE(box->StateImage()->Picture()->Bitmap()->Transparent());
    EXPECT_EQ(box->StateImage()->Picture()->Bitmap()->TransparentMode(), qbc::tmAuto);
}

// Without panels only the picture changes, and the header and its parent move to (0, 0).
TEST_F(ToolBoxPanelTest, WithoutPanelsOnlyThePictureChangesAndEverythingMovesToTheCorner)
{
    auto* holder = new qbc::TPanel(form);
    holder->SetParent(form);
    holder->SetBounds(50, 40, 300, 200);
    box->SetParent(holder);
    box->SetBounds(30, 20, 150, box->Height());
    const int width = box->Width();
    const int height = box->Height();
    box->SetExtended(true);
    EXPECT_TRUE(showsResource(box, "EXTENDED"));
    EXPECT_EQ(box->Left(), 0);
    EXPECT_EQ(box->Top(), 0);
    EXPECT_EQ(holder->Left(), 0);
    EXPECT_EQ(holder->Top(), 0);
    EXPECT_EQ(box->Width(), width);
    EXPECT_EQ(box->Height(), height);
    EXPECT_EQ(holder->Width(), 300);
    EXPECT_EQ(form->Left(), 0);

    auto* alone = new TToolBoxPanel(form);
    alone->SetLeft(12);
    alone->SetExtended(false);
    EXPECT_EQ(alone->Left(), 0) << "a header without a parent moves too";
    EXPECT_TRUE(showsResource(alone, "RETRACTED"));
}

struct LayoutCase {
    const char* name;
    bool extended;
    bool top, small, big, bottom;
};

class ToolBoxLayout : public ToolBoxPanelTest, public ::testing::WithParamInterface<LayoutCase> {};

// The column: each panel set at Left 0; the top panel right below the header, then the big panel
// (extended) or the small one (retracted), shown, the other hidden, then the bottom panel; a
// missing panel counts as height 0; the top and bottom panels keep their visibility.
TEST_P(ToolBoxLayout, StacksThePanelsBelowTheHeader)
{
    const LayoutCase& c = GetParam();
    qbc::TPanel* top = c.top ? newPanel(30, "top") : nullptr;
    qbc::TPanel* small = c.small ? newPanel(25, "small") : nullptr;
    qbc::TPanel* big = c.big ? newPanel(60, "big") : nullptr;
    qbc::TPanel* bottom = c.bottom ? newPanel(40, "bottom") : nullptr;
    if (bottom != nullptr)
        bottom->Hide();
    box->SetTopPanel(top);
    box->SetSmallPanel(small);
    box->SetBigPanel(big);
    box->SetBottomPanel(bottom);
    box->SetBounds(5, 5, 200, box->Height());
    if (small != nullptr)
        small->SetVisible(c.extended);
    if (big != nullptr)
        big->SetVisible(!c.extended);
    box->SetExtended(c.extended);

    const int h = box->Height();
    const int topHeight = top != nullptr ? 30 : 0;
    qbc::TPanel* shown = c.extended ? big : small;
    qbc::TPanel* hidden = c.extended ? small : big;
    const int shownHeight = shown != nullptr ? shown->Height() : 0;
    for (qbc::TPanel* p : {top, small, big, bottom}) {
        if (p != nullptr) {
            EXPECT_EQ(p->Left(), 0) << c.name << ": " << p->Name();
        }
    }
    if (top != nullptr) {
        EXPECT_EQ(top->Top(), h) << c.name;
        EXPECT_TRUE(top->Visible()) << c.name;
    }
    if (shown != nullptr) {
        EXPECT_EQ(shown->Top(), h + topHeight) << c.name;
        EXPECT_TRUE(shown->Visible()) << c.name;
    }
    if (hidden != nullptr) {
        EXPECT_EQ(hidden->Top(), 250) << c.name << ": the hidden panel stays where it was";
        EXPECT_FALSE(hidden->Visible()) << c.name;
    }
    if (bottom != nullptr) {
        EXPECT_EQ(bottom->Top(), h + topHeight + shownHeight) << c.name;
        EXPECT_FALSE(bottom->Visible()) << c.name << ": the bottom panel keeps its visibility";
    }
    EXPECT_TRUE(showsResource(box, c.extended ? "EXTENDED" : "RETRACTED")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ToolBoxLayout,
    ::testing::Values(LayoutCase{"ExtendedAll", true, true, true, true, true},
                      LayoutCase{"RetractedAll", false, true, true, true, true},
                      LayoutCase{"ExtendedWithoutTop", true, false, true, true, true},
                      LayoutCase{"RetractedWithoutTop", false, false, true, true, true},
                      LayoutCase{"ExtendedWithoutBig", true, true, true, false, true},
                      LayoutCase{"RetractedWithoutSmall", false, true, false, true, true},
                      LayoutCase{"ExtendedBigOnly", true, false, false, true, false},
                      LayoutCase{"RetractedBottomOnly", false, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Widening or narrowing the header gives every attached panel exactly its width, with both
// width limits fixed to it, in the order big, small, top, bottom.
TEST_F(ToolBoxPanelTest, PanelsTakeTheHeadersWidthInOrder)
{
    auto* top = newPanel(30, "top");
    auto* small = newPanel(25, "small");
    auto* big = newPanel(60, "big");
    auto* bottom = newPanel(40, "bottom");
    box->SetTopPanel(top);
    box->SetBottomPanel(bottom);
    box->SetSmallPanel(small);
    box->SetBigPanel(big);
    for (int width : {260, 120, 300}) {
        resized.clear();
        box->SetWidth(width);
        EXPECT_EQ(resized, (std::vector<std::string>{"big", "small", "top", "bottom"})) << width;
        for (qbc::TPanel* p : {top, small, big, bottom}) {
            EXPECT_EQ(p->Width(), width) << p->Name();
            EXPECT_EQ(p->Constraints()->MinWidth(), width) << p->Name();
            EXPECT_EQ(p->Constraints()->MaxWidth(), width) << p->Name();
        }
    }
}

// A new height keeps the picture a square at the left end and centres the title again.
TEST_F(ToolBoxPanelTest, NewHeightKeepsTheSquareAndCentresTheTitle)
{
    box->SetToolBoxTitle("View");
    const int labelHeight = box->TitleLabel()->Height();
    for (int h : {10, 21, 40, 41, 57}) {
        box->SetHeight(h);
        EXPECT_EQ(box->StateImage()->Width(), h);
        EXPECT_EQ(box->StateImage()->Height(), h);
        EXPECT_EQ(box->StateImage()->Left(), 0);
        EXPECT_EQ(box->StateImage()->Top(), 0);
        EXPECT_EQ(box->TitleLabel()->Left(), h);
        EXPECT_EQ(box->TitleLabel()->Top(), h / 2 - labelHeight / 2) << h;
    }
}

// Attaching a panel fixes its width limits to the header's width (which sizes it) and its Left
// to the header's; attaching the panel already held does nothing again; none stores none.
TEST_F(ToolBoxPanelTest, AttachingAPanelAgainChangesNothing)
{
    box->SetBounds(8, 3, 150, box->Height());
    auto* p = newPanel(30, "p");
    box->SetTopPanel(p);
    EXPECT_EQ(p->Width(), 150);
    EXPECT_EQ(p->Constraints()->MaxWidth(), 150);
    EXPECT_EQ(p->Constraints()->MinWidth(), 150);
    EXPECT_EQ(p->Left(), 8);
    EXPECT_EQ(p->Top(), 250);

    p->Constraints()->SetMinWidth(0);
    p->Constraints()->SetMaxWidth(0);
    p->SetBounds(99, 250, 70, 30);
    box->SetTopPanel(p);
    EXPECT_EQ(p->Constraints()->MinWidth(), 0);
    EXPECT_EQ(p->Constraints()->MaxWidth(), 0);
    EXPECT_EQ(p->Left(), 99);
    EXPECT_EQ(p->Width(), 70);

    auto* wide = newPanel(30, "wide");
    wide->SetWidth(400);
    box->SetTopPanel(wide);
    EXPECT_EQ(wide->Width(), 150) << "the maximum first shrinks a wider panel";
    box->SetTopPanel(nullptr);
    EXPECT_EQ(box->GetTopPanel(), nullptr);
}

// A click on the picture (a press and a release over it) toggles the state; a press that is
// released elsewhere does not.
TEST_F(ToolBoxPanelTest, AClickOnThePictureTogglesTheState)
{
    auto* small = newPanel(25, "small");
    auto* big = newPanel(60, "big");
    box->SetSmallPanel(small);
    box->SetBigPanel(big);
    box->SetExtended(false);
    showForm();
    GtkWidget* picture = box->StateImage()->Widget();
    qbctest::click(picture, 5, 5);
    EXPECT_TRUE(box->GetExtended());
    EXPECT_TRUE(showsResource(box, "EXTENDED"));
    EXPECT_TRUE(big->Visible());
    EXPECT_FALSE(small->Visible());
    qbctest::click(picture, 5, 5);
    EXPECT_FALSE(box->GetExtended());
    EXPECT_TRUE(small->Visible());
    qbctest::pressButton(picture, 5, 5);
    qbctest::releaseButton(picture, box->Height() + 30, 5);
    EXPECT_FALSE(box->GetExtended());
}

// Shown, the picture's olive ground is never drawn: the header's colour shows through it, around
// the black triangle and its white outline; in both states.
TEST_F(ToolBoxPanelTest, TheOliveGroundNeverShows)
{
    box->SetBounds(0, 0, 200, 40);
    box->SetToolBoxTitle("View");
    showForm();
    for (bool extended : {true, false}) {
        box->SetExtended(extended);
        waitForFrame(window());
        qbctest::Pixels square(box->StateImage()->Widget());
        ASSERT_EQ(square.width(), 40);
        EXPECT_FALSE(square.contains(0x808000u)) << extended;
        EXPECT_TRUE(square.contains(0x0A246Au)) << "the header shows through";
        EXPECT_EQ(square.at(1, 38), 0x0A246Au) << "the ground's corner";
        EXPECT_EQ(square.at(20, extended ? 12 : 20), 0x000000u) << "inside the triangle";
        EXPECT_EQ(square.at(extended ? 20 : 4, extended ? 4 : 20), 0xFFFFFFu) << "the outline along the base";
        qbctest::Pixels header(box->Widget());
        EXPECT_FALSE(header.contains(0x808000u));
        EXPECT_TRUE(header.contains(0xFFFFFFu)) << "the title";
    }
}

// A panel destroyed while attached is forgotten: the header never touches it again (the
// address sanitizer would report it), whether the panel or the header goes first.
TEST_F(ToolBoxPanelTest, ADestroyedPanelIsForgotten)
{
    auto* top = newPanel(30, "top");
    auto* small = newPanel(25, "small");
    auto* big = newPanel(60, "big");
    auto* bottom = newPanel(40, "bottom");
    box->SetTopPanel(top);
    box->SetSmallPanel(small);
    box->SetBigPanel(big);
    box->SetBottomPanel(bottom);
    delete big;
    EXPECT_EQ(box->GetBigPanel(), nullptr);
    box->SetWidth(230);
    box->SetExtended(true);
    EXPECT_EQ(bottom->Top(), box->Height() + 30) << "the missing big panel counts as height 0";

    auto* holder = new qbc::TPanel(form);
    holder->SetParent(form);
    small->SetParent(holder);
    delete holder;
    EXPECT_EQ(box->GetSmallPanel(), nullptr) << "gone with its parent";
    box->SetExtended(false);

    // The header going first leaves nothing in the panels that points back at it.
    delete box;
    box = nullptr;
    delete top;
    delete bottom;
}

// A panel whose resize handler destroys another attached panel: the header reads each panel
// anew, so the destroyed one is not touched for the rest of the round.
TEST_F(ToolBoxPanelTest, APanelDestroyedDuringTheLayoutIsNotTouched)
{
    auto* small = newPanel(25, "small");
    auto* big = newPanel(60, "big");
    box->SetSmallPanel(small);
    box->SetBigPanel(big);
    bool once = true;
    big->SetOnResize([&](qbc::TObject*) {
        if (once) {
            once = false;
            delete small;
        }
    });
    box->SetWidth(333);
    EXPECT_EQ(box->GetSmallPanel(), nullptr);
    EXPECT_EQ(big->Width(), 333);
}

// SetExtended lays out anew even for the same value, and runs Resize by dynamic dispatch.
TEST_F(ToolBoxPanelTest, SettingTheSameStateLaysOutAgain)
{
    struct Counting : TToolBoxPanel {
        using TToolBoxPanel::TToolBoxPanel;
        void Resize() override
        {
            ++resizes;
            TToolBoxPanel::Resize();
        }
        int resizes = 0;
    };
    auto* counting = new Counting(form);
    counting->SetParent(form);
    auto* top = newPanel(30, "top");
    counting->SetTopPanel(top);
    counting->SetExtended(true);
    EXPECT_EQ(top->Top(), counting->Height());
    const int before = counting->resizes;
    top->SetBounds(40, 90, top->Width(), top->Height());
    counting->SetExtended(true);
    EXPECT_EQ(counting->resizes, before + 1);
    EXPECT_EQ(top->Left(), 0);
    EXPECT_EQ(top->Top(), counting->Height());
}

} // namespace
