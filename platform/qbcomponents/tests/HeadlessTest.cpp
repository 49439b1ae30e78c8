// What holds without a display: components and their ownership, the palette, the state
// pictures, colours, and that no control is made before GTK is up.

#include <qbcomponents/Dialogs.h>
#include <qbcomponents/EditWSubmit.h>
#include <qbcomponents/Forms.h>
#include <qbcomponents/OglPanel.h>
#include <qbcomponents/Qbcomponents.h>
#include <qbcomponents/ToolBoxPanel.h>

#include "StateBitmaps.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A component that writes down what it hears and when it goes. A component that is going may
// only be told apart by its address, so names are looked up by address.
class Probe : public qbc::TComponent {
public:
    Probe(qbc::TComponent* owner, std::vector<std::string>& log, std::map<const void*, std::string>& names,
          const std::string& name)
        : qbc::TComponent(owner), log_(log), names_(names)
    {
        names_[this] = name;
    }
    ~Probe() override { log_.push_back(names_[this] + " gone"); }
    void Notification(qbc::TComponent* c, qbc::TOperation op) override
    {
        qbc::TComponent::Notification(c, op);
        if (op == qbc::opRemove)
            log_.push_back(names_[this] + " heard of " + names_[c]);
    }

private:
    std::vector<std::string>& log_;
    std::map<const void*, std::string>& names_;
};

// GTK ends the process when a widget is made before gtk_init; each control must refuse first.
TEST(Headless, ControlsMadeBeforeTheToolkitThrow)
{
    ASSERT_EQ(gdk_display_get_default(), nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> makers = {
        {"TForm", [] { delete new qbc::TForm(nullptr); }},
        {"TPanel", [] { delete new qbc::TPanel(nullptr); }},
        {"TEdit", [] { delete new qbc::TEdit(nullptr); }},
        {"TLabel", [] { delete new qbc::TLabel(nullptr); }},
        {"TImage", [] { delete new qbc::TImage(nullptr); }},
        {"TEditWSubmit", [] { delete new TEditWSubmit(nullptr); }},
        {"TOglPanel", [] { delete new TOglPanel(nullptr); }},
        {"TToolBoxPanel", [] { delete new TToolBoxPanel(nullptr); }},
        {"MessageDlg", [] { qbc::MessageDlg("x", qbc::mtError, {qbc::mbOK}, 0); }},
    };
    for (const auto& [name, make] : makers)
        EXPECT_THROW(make(), qbc::EComponentError) << name;
    // An owner that is there already loses nothing when a control it would own is refused.
    qbc::TComponent owner(nullptr);
    EXPECT_THROW(new qbc::TPanel(&owner), qbc::EComponentError);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

// Owners delete what they own, last made first; a component deleted first leaves its owner's
// list, so that nothing is deleted twice.
TEST(Headless, OwnersDeleteWhatTheyOwn)
{
    std::vector<std::string> log;
    std::map<const void*, std::string> names;
    auto* root = new Probe(nullptr, log, names, "root");
    auto* a = new Probe(root, log, names, "a");
    new Probe(root, log, names, "b");
    new Probe(a, log, names, "a1");
    ASSERT_EQ(root->ComponentCount(), 2);
    delete a;
    EXPECT_EQ(root->ComponentCount(), 1);
    delete root;
    EXPECT_EQ(log, (std::vector<std::string>{"a gone", "a1 gone", "root heard of a", "root gone", "b gone"}));
}

// Notification: a watcher hears when the watched goes; a watcher that goes first is never told
// anything afterwards (it would be a dangling pointer).
TEST(Headless, FreeNotificationRunsBothWays)
{
    std::vector<std::string> log;
    std::map<const void*, std::string> names;
    auto* watched = new Probe(nullptr, log, names, "watched");
    auto* watcher = new Probe(nullptr, log, names, "watcher");
    watcher->FreeNotification(watched);
    delete watched;
    EXPECT_EQ(log, (std::vector<std::string>{"watched gone", "watcher heard of watched"}));
    log.clear();
    auto* again = new Probe(nullptr, log, names, "again");
    watcher->FreeNotification(again);
    delete watcher;
    delete again;
    EXPECT_EQ(log, (std::vector<std::string>{"watcher gone", "again heard of watcher", "again gone"}));
    log.clear();
    auto* x = new Probe(nullptr, log, names, "x");
    auto* y = new Probe(nullptr, log, names, "y");
    x->FreeNotification(y);
    x->RemoveFreeNotification(y);
    delete y;
    delete x;
    EXPECT_EQ(log, (std::vector<std::string>{"y gone", "x gone"}));
}

TEST(Headless, ComponentIndexOutOfRangeThrows)
{
    qbc::TComponent owner(nullptr);
    EXPECT_THROW(owner.Components(0), qbc::EComponentError);
    EXPECT_THROW(owner.Components(-1), qbc::EComponentError);
}

// The palette lists without making anything: the three classes on "QBComponents", once each.
TEST(Headless, RegisterPutsTheThreeClassesOnTheirPage)
{
    Qbcomponents::Register();
    Qbcomponents::Register();
    EXPECT_EQ(qbc::PaletteClasses("QBComponents"),
              (std::vector<std::string>{"TEditWSubmit", "TOglPanel", "TToolBoxPanel"}));
    EXPECT_EQ(qbc::PalettePages(), std::vector<std::string>{"QBComponents"});
    EXPECT_TRUE(qbc::PaletteClasses("Standard").empty());
    EXPECT_EQ(qbc::CreateComponent("TNoSuchControl", nullptr), nullptr);
}

// The system colours the header and the panels' bevels use, in the classic scheme of the canvas layer's table:
// a colour it left out would resolve to black and draw the bevels as black lines.
TEST(Headless, SystemColoursTakeTheClassicScheme)
{
    EXPECT_EQ(ColorToRGB(clActiveCaption), 0x6A240Au);
    EXPECT_EQ(ColorToRGB(clCaptionText), 0xFFFFFFu);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xC8D0D4u);
    EXPECT_EQ(ColorToRGB(clBtnShadow), 0x808080u);
    EXPECT_EQ(ColorToRGB(clBtnHighlight), 0xFFFFFFu);
    EXPECT_EQ(ColorToRGB(clOlive), 0x008080u);
    EXPECT_EQ(ColorToRGB(0x12345678), 0x345678u);
}

std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed pictures are the generator's: a change to one without the other is caught.
TEST(Headless, CommittedStatePicturesAreTheGenerators)
{
    EXPECT_EQ(readFile(std::string(QBC_RES_DIR) + "/EXTENDED.bmp"), makeStateBitmap(TrianglePoints::down));
    EXPECT_EQ(readFile(std::string(QBC_RES_DIR) + "/RETRACTED.bmp"), makeStateBitmap(TrianglePoints::right));
}

std::uint32_t pixel(GdkPixbuf* p, int x, int y)
{
    const guchar* q = gdk_pixbuf_read_pixels(p) + static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(p) +
                      static_cast<std::ptrdiff_t>(x) * gdk_pixbuf_get_n_channels(p);
    return (std::uint32_t{q[0]} << 16) | (std::uint32_t{q[1]} << 8) | q[2];
}

struct Picture {
    GdkPixbuf* pixbuf;
    explicit Picture(GdkPixbuf* p) : pixbuf(p) {}
    ~Picture()
    {
        if (pixbuf != nullptr)
            g_object_unref(pixbuf);
    }
};

struct StateCase {
    const char* name;
    TrianglePoints points;
};

class StatePicture : public ::testing::TestWithParam<StateCase> {};

// Each picture: 100 x 100, 4 bits a pixel with the 16 standard colours, uncompressed; olive
// ground; a white-outlined black triangle reaching exactly from pixel 10 to pixel 90, its base
// at the top (extended) or at the left (retracted).
TEST_P(StatePicture, HasItsSizeColoursAndShape)
{
    const auto bytes = makeStateBitmap(GetParam().points);
    ASSERT_GE(bytes.size(), 118u);
    auto u16 = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    EXPECT_EQ(u32(18), 100u);
    EXPECT_EQ(u32(22), 100u);
    EXPECT_EQ(u16(28), 4);
    EXPECT_EQ(u32(30), 0u);
    for (int i = 0; i < 16; ++i) {
        const std::size_t at = 54 + 4 * static_cast<std::size_t>(i);
        EXPECT_EQ((std::uint32_t{bytes[at + 2]} << 16) | (std::uint32_t{bytes[at + 1]} << 8) | bytes[at],
                  standardColours[i])
            << "palette entry " << i;
    }

    Picture p(qbc::LoadBitmap(Qbcomponents::HInstance(), GetParam().name));
    ASSERT_NE(p.pixbuf, nullptr);
    ASSERT_EQ(gdk_pixbuf_get_width(p.pixbuf), 100);
    ASSERT_EQ(gdk_pixbuf_get_height(p.pixbuf), 100);
    constexpr std::uint32_t olive = 0x808000, black = 0, white = 0xFFFFFF;
    EXPECT_EQ(pixel(p.pixbuf, 0, 99), olive) << "the bottom-left pixel gives the transparent colour";
    int lo[2] = {100, 100}, hi[2] = {-1, -1};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::uint32_t c = pixel(p.pixbuf, x, y);
            ASSERT_TRUE(c == olive || c == black || c == white) << x << "," << y;
            if (c != olive) {
                lo[0] = std::min(lo[0], x);
                lo[1] = std::min(lo[1], y);
                hi[0] = std::max(hi[0], x);
                hi[1] = std::max(hi[1], y);
            }
        }
    EXPECT_EQ(lo[0], 10);
    EXPECT_EQ(lo[1], 10);
    EXPECT_EQ(hi[0], 90);
    EXPECT_EQ(hi[1], 90);
    EXPECT_EQ(pixel(p.pixbuf, 10, 10), white) << "the outline runs along the edge";
    const bool down = GetParam().points == TrianglePoints::down;
    EXPECT_EQ(pixel(p.pixbuf, 50, down ? 30 : 50), black) << "the inside is black";
    EXPECT_EQ(pixel(p.pixbuf, 50, 90), down ? white : olive) << "the point";
    EXPECT_EQ(pixel(p.pixbuf, 90, 50), down ? olive : white) << "the point";
    EXPECT_EQ(pixel(p.pixbuf, 85, 12), down ? white : olive) << "the base";
    EXPECT_EQ(pixel(p.pixbuf, 12, 85), down ? olive : white) << "the base";
}

INSTANTIATE_TEST_SUITE_P(Pictures, StatePicture,
                         ::testing::Values(StateCase{"EXTENDED", TrianglePoints::down},
                                           StateCase{"RETRACTED", TrianglePoints::right}),
                         [](const auto& info) { return std::string(info.param.name); });

// LoadBitmap finds a resource whatever the case of its name, and nothing under another module.
TEST(Headless, LoadBitmapIgnoresCase)
{
    Picture upper(qbc::LoadBitmap(Qbcomponents::HInstance(), "EXTENDED"));
    ASSERT_NE(upper.pixbuf, nullptr);
    for (const char* name : {"Extended", "extended", "eXtEnDeD"}) {
        Picture other(qbc::LoadBitmap(Qbcomponents::HInstance(), name));
        ASSERT_NE(other.pixbuf, nullptr) << name;
        EXPECT_EQ(std::memcmp(gdk_pixbuf_read_pixels(other.pixbuf), gdk_pixbuf_read_pixels(upper.pixbuf),
                              gdk_pixbuf_get_byte_length(upper.pixbuf)),
                  0)
            << name;
    }
    Picture retracted(qbc::LoadBitmap(Qbcomponents::HInstance(), "Retracted"));
    EXPECT_NE(retracted.pixbuf, nullptr);
    const char elsewhere = 0;
    for (auto [instance, name] : {std::pair<qbc::HINSTANCE, const char*>{Qbcomponents::HInstance(), "Extended2"},
                                  {Qbcomponents::HInstance(), "Extende"},
                                  {Qbcomponents::HInstance(), ""},
                                  {Qbcomponents::HInstance(), nullptr},
                                  {&elsewhere, "EXTENDED"}}) {
        EXPECT_EQ(qbc::LoadBitmap(instance, name), nullptr) << (name != nullptr ? name : "(null)");
    }
}

// tmAuto takes the bottom-left pixel's colour out, and only that colour.
TEST(Headless, TransparentBitmapLeavesOutTheBottomLeftColour)
{
    qbc::TBitmap bitmap;
    EXPECT_EQ(bitmap.RenderedPixbuf(), nullptr);
    bitmap.SetHandle(qbc::LoadBitmap(Qbcomponents::HInstance(), "Retracted"));
    EXPECT_EQ(bitmap.TransparentColor(), clOlive);
    Picture opaque(bitmap.RenderedPixbuf());
    EXPECT_FALSE(gdk_pixbuf_get_has_alpha(opaque.pixbuf));
    bitmap.SetTransparent(true);
    Picture shown(bitmap.RenderedPixbuf());
    ASSERT_TRUE(gdk_pixbuf_get_has_alpha(shown.pixbuf));
    auto alpha = [&](int x, int y) {
        return gdk_pixbuf_read_pixels(shown.pixbuf)[static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(shown.pixbuf) + x * 4 + 3];
    };
    EXPECT_EQ(alpha(0, 99), 0);
    EXPECT_EQ(alpha(5, 5), 0);
    EXPECT_EQ(alpha(10, 10), 255) << "outline";
    EXPECT_EQ(alpha(30, 50), 255) << "inside";
    bitmap.SetTransparentColor(clBlack);
    EXPECT_EQ(bitmap.TransparentMode(), qbc::tmFixed);
    EXPECT_EQ(bitmap.TransparentColor(), clBlack);
}

} // namespace
