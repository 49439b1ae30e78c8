#include "commands/RiggingPartsCommand.h"
#include "commands/RiggingPartsSheet.h"
#include "shared/CommandArgs.h"
#include "support/WritingTo.h"

#include <glyphdraw/ShapeBaseContext.h>

#include <basetools/SiToImperialConst.h>
#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TColor pixelAt(TBitmap& b, int x, int y)
{
    auto* row = static_cast<unsigned char*>(b.ScanLine(y));
    return row[4 * x + 2] | (row[4 * x + 1] << 8) | (TColor(row[4 * x]) << 16);
}

// The colours inside panel i, leaving out its frame.
std::set<TColor> coloursOfPanel(RiggingPartsSheet& sheet, TBitmap& b, int i)
{
    int left, top, w, h;
    sheet.panelRect(i, left, top, w, h);
    std::set<TColor> seen;
    for (int y = top + 2; y < top + h - 2; ++y)
        for (int x = left + 2; x < left + w - 2; ++x)
            seen.insert(pixelAt(b, x, y));
    return seen;
}

// Every part of the library stands on its own panel, named by its class; a part left out (or
// drawn off its panel) is a part nobody can look at before it shows in a rigging drawing.
TEST(RiggingPartsSheet, EveryPartIsDrawnOnItsOwnLabelledPanel)
{
    RiggingPartsSheet sheet(96);
    ShapeBase::Context context;
    context.init();
    context.bitmap->Canvas->StartRecording();
    sheet.draw(context);
    const auto ops = context.bitmap->Canvas->StopRecording();
    const std::vector<std::string> labels = sheet.labels();
    ASSERT_EQ(sheet.panelCount(), 23);
    EXPECT_EQ(labels.front(), "Q4NCCabinetWdg");
    EXPECT_EQ(labels.back(), "LightWeightBarWdg");
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), 23u);
    std::set<std::string> texts;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::TextOut)
            texts.insert(op.text);
    for (const std::string& l : labels)
        EXPECT_TRUE(texts.count(l)) << l;
    EXPECT_EQ(context.bitmap->Width(), 6 * 320);
    EXPECT_EQ(context.bitmap->Height(), 4 * 200);
    constexpr TColor wood = 0xEFF9FF, gridBlue = 0xEFC9A5, red = 0x0000FF, darkLine = 0xB2B2B2;
    for (int i = 0; i < sheet.panelCount(); ++i) {
        const std::set<TColor> colours = coloursOfPanel(sheet, *context.bitmap, i);
        const bool part = i < 8 ? colours.count(wood) > 0 : colours.count(gridBlue) > 0;
        EXPECT_TRUE(part) << labels[static_cast<std::size_t>(i)] << " shows its body";
        EXPECT_TRUE(colours.count(darkLine)) << labels[static_cast<std::size_t>(i)] << " has its background grid";
        EXPECT_TRUE(colours.count(red)) << labels[static_cast<std::size_t>(i)] << " has its red line";
    }
}

// Every part fits its panel: nothing the part draws lies outside its panel's rectangle.
TEST(RiggingPartsSheet, PartsStayInsideTheirPanels)
{
    RiggingPartsSheet sheet(96);
    ShapeBase::Context context;
    context.init();
    sheet.draw(context);
    for (int i = 0; i < sheet.panelCount(); ++i) {
        int left, top, w, h;
        sheet.panelRect(i, left, top, w, h);
        // The panel's own frame is black on white; a part spilling over would colour it.
        for (int x = left + 1; x < left + w - 1; ++x) {
            EXPECT_EQ(pixelAt(*context.bitmap, x, top), 0x000000u) << i;
            EXPECT_EQ(pixelAt(*context.bitmap, x, top + h - 1), 0x000000u) << i;
        }
    }
}

// At a printer's resolution the panels and their text grow with it, and the picture with them.
TEST(RiggingPartsSheet, ResolutionScalesPanelsAndText)
{
    RiggingPartsSheet at96(96), at192(192);
    ShapeBase::Context a, b;
    a.init();
    b.init();
    at96.draw(a);
    at192.draw(b);
    EXPECT_EQ(b.bitmap->Width(), 2 * a.bitmap->Width());
    EXPECT_EQ(b.bitmap->Height(), 2 * a.bitmap->Height());
    EXPECT_NEAR(b.bitmap->Canvas->TextHeight("Q4NC") / double(a.bitmap->Canvas->TextHeight("Q4NC")), 2.0, 0.2);
}

// With imperial units the ruler counts feet; the setting is put back after the command.
TEST(RiggingPartsCommand, ImperialRulerCountsFeetAndTheSettingComesBack)
{
    const std::string out =
        (std::filesystem::temp_directory_path() / ("rigging-parts-" + std::to_string(::getpid()) + ".png")).string();
    const bool kept = SiToImperialConst::siUnits;
    SiToImperialConst::siUnits = true;
    std::ostringstream text;
    EXPECT_EQ(runRiggingParts(parseRiggingPartsArgs({"rigging-parts", out, "--imperial", "--dpi", "48"}), writingTo(text)), 0);
    EXPECT_TRUE(SiToImperialConst::siUnits);
    EXPECT_NE(text.str().find("units: feet\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("(960x400, 48 dpi)"), std::string::npos) << text.str();
    EXPECT_TRUE(std::filesystem::exists(out));
    std::filesystem::remove(out);
    SiToImperialConst::siUnits = kept;
}

struct BadArgs {
    const char* name;
    std::vector<std::string> args;
};

class RiggingPartsArgs : public ::testing::TestWithParam<BadArgs> {};

// A wrong command line is the user's mistake (exit 2), refused before anything is drawn.
TEST_P(RiggingPartsArgs, AreRefusedAsUsageErrors)
{
    EXPECT_THROW(parseRiggingPartsArgs(GetParam().args), CommandLineError);
}

INSTANTIATE_TEST_SUITE_P(Cases, RiggingPartsArgs,
                         ::testing::Values(BadArgs{"NoFile", {"rigging-parts"}},
                                           BadArgs{"TwoFiles", {"rigging-parts", "a.png", "b.png"}},
                                           BadArgs{"DpiMissing", {"rigging-parts", "a.png", "--dpi"}},
                                           BadArgs{"DpiTooLow", {"rigging-parts", "a.png", "--dpi", "10"}},
                                           BadArgs{"DpiTooHigh", {"rigging-parts", "a.png", "--dpi", "601"}},
                                           BadArgs{"DpiNotANumber", {"rigging-parts", "a.png", "--dpi", "9x"}},
                                           BadArgs{"UnknownOption", {"rigging-parts", "a.png", "--metric"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
