#include <printer/DevMode.h>
#include <printer/DeviceCaps.h>
#include <printer/PrinterE.h>
#include <printer/TPrinter.h>

#include <prefstore/Settings.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A settings store on a private folder, installed in the global for one test.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "printer-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::create_directories(folder / "data");
        store = std::make_unique<Settings>(true, folder / "config", folder / "data");
        settings = store.get();
    }
    void TearDown() override
    {
        settings = nullptr;
        Printer()->SetDeviceCapsForTesting(std::nullopt);
        store.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    void setUp(PaperSize paper, bool landscape, int dpi, bool colour, int copies = 1)
    {
        PrinterSettings p;
        p.paper = paper;
        p.landscape = landscape;
        p.dpi = dpi;
        p.colour = colour;
        p.copies = copies;
        store->setPrinter(p);
    }

    fs::path folder;
    std::unique_ptr<Settings> store;
};

PrinterSettings setUpOf(PaperSize paper, bool landscape, int dpi, bool colour)
{
    PrinterSettings p;
    p.paper = paper;
    p.landscape = landscape;
    p.dpi = dpi;
    p.colour = colour;
    return p;
}

// Page sizes and the spooled job's scaling are laid out from these numbers; a wrong sheet,
// margin, swap or truncation moves or cuts every printed page.
TEST(DeviceCapsFor, SheetMarginAndResolutionFollowTheSetUp)
{
    struct Row {
        const char* name;
        PrinterSettings setUp;
        DeviceCaps caps;  // horz, vert, logX, logY, colours, physW, physH, offX, offY
    };
    const std::vector<Row> rows = {
        {"A4 600 dpi portrait", setUpOf(PaperSize::A4, false, 600, true),
         {4760, 6816, 600, 600, trueColours, 4960, 7016, 100, 100}},
        {"A4 600 dpi landscape", setUpOf(PaperSize::A4, true, 600, true),
         {6816, 4760, 600, 600, trueColours, 7016, 4960, 100, 100}},
        {"A4 300 dpi grey", setUpOf(PaperSize::A4, false, 300, false),
         {2380, 3408, 300, 300, greyColours, 2480, 3508, 50, 50}},
        {"A4 1200 dpi", setUpOf(PaperSize::A4, false, 1200, true),
         {9520, 13632, 1200, 1200, trueColours, 9920, 14032, 200, 200}},
        {"A3 600 dpi", setUpOf(PaperSize::A3, false, 600, true),
         {6816, 9721, 600, 600, trueColours, 7016, 9921, 100, 100}},
        {"A5 150 dpi", setUpOf(PaperSize::A5, false, 150, true),
         {824, 1190, 150, 150, trueColours, 874, 1240, 25, 25}},
        {"Letter 600 dpi", setUpOf(PaperSize::Letter, false, 600, true),
         {4900, 6400, 600, 600, trueColours, 5100, 6600, 100, 100}},
        {"Legal 450 dpi landscape", setUpOf(PaperSize::Legal, true, 450, true),
         {6150, 3675, 450, 450, trueColours, 6300, 3825, 75, 75}},
        {"Letter 157 dpi truncates", setUpOf(PaperSize::Letter, false, 157, false),
         {1282, 1675, 157, 157, greyColours, 1334, 1727, 26, 26}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(deviceCapsFor(row.setUp), row.caps);
    }
}

// Every print-out build reads the caps afresh through the printer's handle; they must follow the
// store's current set-up, and the defaults when there is no store yet.
TEST_F(StoreFixture, GetDeviceCapsAnswersForTheStoresCurrentSetUp)
{
    HDC dc = Printer()->Handle();
    EXPECT_EQ(dc, Printer()->Handle());
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 4760);
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), trueColours);

    setUp(PaperSize::Letter, true, 300, false);
    const std::vector<std::pair<int, int>> answers = {
        {HORZRES, 3200}, {VERTRES, 2450}, {LOGPIXELSX, 300}, {LOGPIXELSY, 300}, {NUMCOLORS, 2},
        {PHYSICALWIDTH, 3300}, {PHYSICALHEIGHT, 2550}, {PHYSICALOFFSETX, 50}, {PHYSICALOFFSETY, 50},
        {12 /* BITSPIXEL */, 0}, {-1, 0}};
    for (auto [index, value] : answers)
        EXPECT_EQ(GetDeviceCaps(dc, index), value) << "index " << index;
    EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 0);

    settings = nullptr;
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 4760);
    EXPECT_EQ(Printer()->CurrentSettings(), PrinterSettings());
}

// Tests of the page geometry need devices this set-up cannot describe (other resolutions across
// and down, -1 colours); the seam must replace every answer and give them back when cleared.
TEST_F(StoreFixture, TestSeamReplacesTheCapsUntilCleared)
{
    DeviceCaps odd{2400, 3000, 300, 600, -1, 0, 0, 0, 0};
    Printer()->SetDeviceCapsForTesting(odd);
    HDC dc = Printer()->Handle();
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2400);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 0);
    Printer()->SetDeviceCapsForTesting(std::nullopt);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), trueColours);
}

// The spooled job writes these 156 bytes raw and prints by them; a field at the wrong offset or
// with the wrong code prints on the wrong paper or in the wrong mode.
TEST(DevModeRecord, BytesHoldPaperOrientationCopiesQualityAndColour)
{
    struct Row {
        const char* name;
        PrinterSettings setUp;
        int copies;
        std::int16_t paper;
        std::int16_t orientation;
        std::int16_t colour;
    };
    const std::vector<Row> rows = {
        {"A4 portrait colour", setUpOf(PaperSize::A4, false, 600, true), 1, 9, 1, 2},
        {"Letter landscape grey", setUpOf(PaperSize::Letter, true, 300, false), 3, 1, 2, 1},
        {"A3", setUpOf(PaperSize::A3, false, 1200, true), 99, 8, 1, 2},
        {"A5", setUpOf(PaperSize::A5, true, 150, false), 2, 11, 2, 1},
        {"Legal", setUpOf(PaperSize::Legal, false, 600, true), 1, 5, 1, 2},
    };
    auto word = [](const unsigned char* b, int at) { return static_cast<int>(b[at] | (b[at + 1] << 8)); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrinterSettings setUp = row.setUp;
        setUp.copies = row.copies;
        const DEVMODE mode = makeDevMode(setUp, "Plenaro PDF printer");
        unsigned char bytes[sizeof(DEVMODE)];
        std::memcpy(bytes, &mode, sizeof bytes);
        EXPECT_STREQ(reinterpret_cast<const char*>(bytes), "Plenaro PDF printer");
        EXPECT_EQ(word(bytes, 32), 0x0401);
        EXPECT_EQ(word(bytes, 36), 156);
        EXPECT_EQ(word(bytes, 38), 0);
        EXPECT_EQ(word(bytes, 40) | (word(bytes, 42) << 16), 0x2D03);
        EXPECT_EQ(word(bytes, 44), row.orientation);
        EXPECT_EQ(word(bytes, 46), row.paper);
        EXPECT_EQ(word(bytes, 54), row.copies);
        EXPECT_EQ(word(bytes, 58), setUp.dpi);
        EXPECT_EQ(word(bytes, 60), row.colour);
        EXPECT_EQ(word(bytes, 64), setUp.dpi);
        // Nothing else is set: no form, no display fields, no panning.
        for (int at = 70; at < 156; ++at)
            EXPECT_EQ(bytes[at], 0) << "byte " << at;
    }
}

// The device name field holds 32 bytes; a longer name must be cut and still end in NUL.
TEST(DevModeRecord, LongDeviceNameIsCutAndEnded)
{
    const DEVMODE mode = makeDevMode(PrinterSettings(), std::string(40, 'n'));
    EXPECT_EQ(std::string(mode.dmDeviceName), std::string(31, 'n'));
}

// The spooling step asks the printer for its current device and record; both must match the set-up.
TEST_F(StoreFixture, GetPrinterGivesDeviceOutputFileAndCurrentRecord)
{
    setUp(PaperSize::A5, true, 300, false, 4);
    std::string device, driver, port;
    HGLOBAL handle = nullptr;
    Printer()->GetPrinter(device, driver, port, handle);
    EXPECT_EQ(device, "Plenaro PDF printer");
    EXPECT_EQ(driver, "Plenaro");
    EXPECT_EQ(port, store->workingDir + "/Plenaro print job.pdf");
    ASSERT_NE(handle, nullptr);
    const DEVMODE* mode = static_cast<const DEVMODE*>(handle);
    EXPECT_EQ(mode->dmPaperSize, DMPAPER_A5);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(mode->dmCopies, 4);
    EXPECT_EQ(mode->dmColor, DMCOLOR_MONOCHROME);
}

// There is one printer; selecting another must be refused, not silently kept.
TEST(PrinterIndex, OnlyTheOnePrinterCanBeSelected)
{
    EXPECT_EQ(Printer(), Printer());
    EXPECT_EQ(Printer()->PrinterIndex(), 0);
    EXPECT_NO_THROW(Printer()->SetPrinterIndex(-1));
    EXPECT_NO_THROW(Printer()->SetPrinterIndex(0));
    for (int index : {1, -2, 1000}) {
        try {
            Printer()->SetPrinterIndex(index);
            ADD_FAILURE() << index << " accepted";
        } catch (const PrinterE& e) {
            EXPECT_STREQ(e.what(), "Printer selected is not valid");
        }
    }
    EXPECT_EQ(Printer()->PrinterIndex(), 0);
}

} // namespace
