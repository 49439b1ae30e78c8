/*
 * Checks how a store keeps a printer set-up in memory, writes it to settings.xml and reads it
 * back, and how the text parsers treat single values. A Settings object built with true starts on
 * the defaults, while one built with false loads the file in the config folder. A set-up changes
 * only through setPrinter, which throws PrefStoreE on a bad value. Bad values in the file do not
 * throw: the constructor falls back to the defaults and reports through lastError. Both ways, the
 * message must hold "The printer's" and the setting's name.
 */
#include <prefstore/PrefStoreE.h>
#include <prefstore/PrinterSettings.h>
#include <prefstore/Settings.h>

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace prefstore::test;
namespace fs = std::filesystem;

class PrinterSettingsTest : public StoreFoldersTest {
protected:
    void writeSettings(const std::string& printerElement)
    {
        writeBytes(config / "settings.xml", "<PlenaroSettings>" + printerElement + "</PlenaroSettings>");
    }
};

// A first start must print on A4, portrait, one copy, 600 dpi, in colour, into the working folder.
TEST_F(PrinterSettingsTest, DefaultsAreA4PortraitOneCopy600DpiColour)
{
    Settings s(true, config, data);
    const PrinterSettings& p = s.printer();
    EXPECT_EQ(p.paper, PaperSize::A4);
    EXPECT_FALSE(p.landscape);
    EXPECT_EQ(p.copies, 1);
    EXPECT_EQ(p.dpi, 600);
    EXPECT_TRUE(p.colour);
    EXPECT_EQ(p.destination, "");
    EXPECT_EQ(s.printerOutputFile(), s.workingDir + "/Plenaro print job.pdf");
}

// A relative output file must not land wherever the program happened to be started.
TEST_F(PrinterSettingsTest, OutputFileIsAbsoluteOrInsideTheWorkingFolder)
{
    Settings s(true, config, data);
    // This is a copy, so edits to it reach the store only through setPrinter.
    PrinterSettings p = s.printer();
    p.outputFile = "jobs/out.pdf";
    s.setPrinter(p);
    EXPECT_EQ(s.printerOutputFile(), s.workingDir + "/jobs/out.pdf");
    p.outputFile = "/tmp/elsewhere.pdf";
    s.setPrinter(p);
    EXPECT_EQ(s.printerOutputFile(), "/tmp/elsewhere.pdf");
}

// Every printer setting the user chose must come back after a restart, odd bytes included.
TEST_F(PrinterSettingsTest, SavedSetUpReloadsInANewObject)
{
    // Each field gets a value other than its default, so a setting lost on saving or loading shows
    // up in the comparison below. Copies 99 and resolution 150 are also the outermost accepted
    // values.
    PrinterSettings chosen;
    chosen.paper = PaperSize::Legal;
    chosen.landscape = true;
    chosen.copies = 99;
    chosen.dpi = 150;
    chosen.colour = false;
    // Quotes, ampersand and angle brackets need escaping in an XML attribute. The bytes FF and 01
    // cannot stand in well-formed UTF-8 XML 1.0 at all, so plain escaping would not bring this
    // path back.
    chosen.outputFile = "/tmp/a \"b\" & <c>/\xFF\x01 job.pdf";
    chosen.destination = "office_2";
    {
        // The inner block ends this object before the reload, so the second one can get the values
        // only from the file.
        Settings s(false, config, data);
        s.setPrinter(chosen);
        s.save();
    }
    const std::string file = readBytes(config / "settings.xml");
    // The searched text fixes attribute names, order and spelling, but stops before the output
    // file, leaving its encoding open.
    EXPECT_NE(file.find("<Printer Paper=\"Legal\" Orientation=\"Landscape\" Copies=\"99\" Resolution=\"150\" "
                        "Colour=\"Grey\""),
              std::string::npos)
        << file;
    Settings reloaded(false, config, data);
    EXPECT_EQ(reloaded.printer(), chosen);
    EXPECT_EQ(reloaded.lastError(), "");
}

// A file written before a printer setting existed must still load, the missing ones at default.
TEST_F(PrinterSettingsTest, MissingAttributesKeepTheirDefaults)
{
    // Copies stands before Paper here, the reverse of the saved order, and "letter" is in lower
    // case: neither may matter on loading.
    writeSettings("<Printer Copies=\"3\" Paper=\"letter\"/>");
    Settings s(false, config, data);
    PrinterSettings expected;
    expected.copies = 3;
    expected.paper = PaperSize::Letter;
    EXPECT_EQ(s.printer(), expected);
    EXPECT_EQ(s.lastError(), "");
}

// Texts from the command line and the file: the accepted ones read as meant, any other is refused
// with a message that names the setting, so the user knows which value to mend.
TEST(PrinterSettingTexts, AcceptedAndRefusedValues)
{
    using prefstore::parseColourMode;
    using prefstore::parseCopies;
    using prefstore::parseOrientation;
    using prefstore::parsePaper;
    using prefstore::parseResolution;
    EXPECT_EQ(parsePaper("A3"), PaperSize::A3);
    EXPECT_EQ(parsePaper("a4"), PaperSize::A4);
    EXPECT_EQ(parsePaper("A5"), PaperSize::A5);
    EXPECT_EQ(parsePaper("LETTER"), PaperSize::Letter);
    EXPECT_EQ(parsePaper("Legal"), PaperSize::Legal);
    // True stands for landscape here, and for colour in parseColourMode below.
    EXPECT_TRUE(parseOrientation("landscape"));
    EXPECT_FALSE(parseOrientation("Portrait"));
    EXPECT_EQ(parseCopies("1"), 1);
    EXPECT_EQ(parseCopies("99"), 99);
    EXPECT_EQ(parseResolution("150"), 150);
    EXPECT_EQ(parseResolution("1200"), 1200);
    EXPECT_TRUE(parseColourMode("colour"));
    EXPECT_FALSE(parseColourMode("Grey"));

    struct Refusal {
        const char* name;
        std::function<void()> parse;
        const char* setting;
    };
    // Several rows begin with something valid: "A44" with A4, "1.5" with 1, "600dpi" with 600. A
    // parser that stopped at the first unfitting character would accept them. 99999999999 is above
    // 2147483647, the largest 32-bit int, and must be refused rather than wrapped or cut.
    const std::vector<Refusal> refusals = {
        {"paper B5", [] { parsePaper("B5"); }, "paper"},
        {"paper empty", [] { parsePaper(""); }, "paper"},
        {"paper longer name", [] { parsePaper("A44"); }, "paper"},
        {"orientation", [] { parseOrientation("sideways"); }, "orientation"},
        {"copies 0", [] { parseCopies("0"); }, "copies"},
        {"copies 100", [] { parseCopies("100"); }, "copies"},
        {"copies fraction", [] { parseCopies("1.5"); }, "copies"},
        {"copies leading space", [] { parseCopies(" 1"); }, "copies"},
        {"copies beyond int", [] { parseCopies("99999999999"); }, "copies"},
        {"dpi 149", [] { parseResolution("149"); }, "resolution"},
        {"dpi 1201", [] { parseResolution("1201"); }, "resolution"},
        {"dpi with unit", [] { parseResolution("600dpi"); }, "resolution"},
        {"colour", [] { parseColourMode("black"); }, "colour"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        try {
            r.parse();
            // Reached only when the parser did not throw. An exception of another type passes the
            // catch below and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const PrefStoreE& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("The printer's ") + r.setting), std::string::npos)
                << e.what();
        }
    }
}

// A set-up out of range must be refused whole, naming the setting, and leave the old one in place.
TEST_F(PrinterSettingsTest, SetPrinterRefusesValuesOutOfRangeAndKeepsTheOldSetUp)
{
    struct Case {
        const char* name;
        std::function<void(PrinterSettings&)> spoil;
        const char* setting;
    };
    // Each row spoils one field, so the message can name only that setting. The NUL row passes the
    // length 3 because a plain literal would end at "a".
    const std::vector<Case> cases = {
        {"no copies", [](PrinterSettings& p) { p.copies = 0; }, "copies"},
        {"too many copies", [](PrinterSettings& p) { p.copies = 100; }, "copies"},
        {"resolution too low", [](PrinterSettings& p) { p.dpi = 100; }, "resolution"},
        {"resolution too high", [](PrinterSettings& p) { p.dpi = 2400; }, "resolution"},
        {"paper outside the list", [](PrinterSettings& p) { p.paper = static_cast<PaperSize>(17); }, "paper"},
        {"output with NUL", [](PrinterSettings& p) { p.outputFile = std::string("a\0b", 3); }, "output file"},
        {"destination with space", [](PrinterSettings& p) { p.destination = "front desk"; }, "destination"},
        {"destination as option", [](PrinterSettings& p) { p.destination = "-oraw"; }, "destination"},
        {"destination with slash", [](PrinterSettings& p) { p.destination = "a/b"; }, "destination"},
        {"destination with newline", [](PrinterSettings& p) { p.destination = "a\nb"; }, "destination"},
        {"destination too long", [](PrinterSettings& p) { p.destination = std::string(128, 'q'); },
         "destination"},
    };
    Settings s(true, config, data);
    PrinterSettings kept;
    // Two copies differ from the default of one, so the check after each refusal also catches a
    // store that fell back to the defaults.
    kept.copies = 2;
    s.setPrinter(kept);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row keeps one row's bad value out of the next.
        PrinterSettings bad = kept;
        c.spoil(bad);
        try {
            s.setPrinter(bad);
            ADD_FAILURE() << "accepted";
        } catch (const PrefStoreE& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("The printer's ") + c.setting), std::string::npos)
                << e.what();
        }
        // Comparing the whole set-up also catches a setPrinter that stored some fields before it
        // threw.
        EXPECT_EQ(s.printer(), kept);
    }
    PrinterSettings longest = kept;
    // 127 characters is the longest accepted name; the 128 in the table is the first refused.
    longest.destination = std::string(127, 'q');
    EXPECT_NO_THROW(s.setPrinter(longest));
}

// A settings file with a printer value out of range is unreadable as a whole, like any other bad
// value: the defaults are used, the file stays, and the message names the place and the setting.
TEST_F(PrinterSettingsTest, BadPrinterElementMakesTheFileUnreadableNamingTheSetting)
{
    struct Case {
        const char* name;
        const char* element;
        const char* setting;
    };
    const std::vector<Case> cases = {
        {"paper", "<Printer Paper=\"B5\"/>", "paper"},
        {"orientation", "<Printer Orientation=\"up\"/>", "orientation"},
        {"copies", "<Printer Copies=\"0\"/>", "copies"},
        {"resolution", "<Printer Resolution=\"72\"/>", "resolution"},
        {"colour", "<Printer Colour=\"1\"/>", "colour"},
        {"destination", "<Printer Destination=\"two words\"/>", "destination"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The valid detail program comes before the bad printer element, so its value may already
        // have been read when the error turns up. It must still be empty afterwards.
        writeSettings(std::string("<DetailProgram Path=\"/bin/x\"/>") + c.element);
        Settings s(false, config, data);
        EXPECT_EQ(s.printer(), PrinterSettings());
        EXPECT_EQ(s.detailProgram, "");
        EXPECT_NE(s.lastError().find("line 1: The printer's " + std::string(c.setting)), std::string::npos)
            << s.lastError();
        // Loading must leave the refused element in the file, where the user can mend it.
        EXPECT_NE(readBytes(config / "settings.xml").find(c.element), std::string::npos);
    }
}

} // namespace
