#include "AcoucalcTestSupport.h"

#include <acoucalc/AcousticDataE.h>
#include <acoucalc/CabinetAcoustics.h>

#include <FileFaults.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using acoutest::omniText;

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("test text lacks " + from);
    return text.replace(at, from.size(), to);
}

struct BadFileCase {
    const char* name;
    std::string text;
    // What the message says besides the file's name.
    const char* says;
};

std::vector<BadFileCase> badFiles()
{
    const std::string good = omniText(2);
    return {
        {"Empty", "", "ends where the header"},
        {"OtherHeader", replaced(good, "PLENARO-ACOUSTICS 1", "HELLO 1"), "line 1: expected the header"},
        {"UnknownVersion", replaced(good, "PLENARO-ACOUSTICS 1", "PLENARO-ACOUSTICS 7"), "version \"7\""},
        {"OtherGrid", replaced(good, "grid 371", "grid 36"), "line 4: \"36\" lies outside 371 .. 371"},
        {"HugeAngleGrid", replaced(good, "phi 3", "phi 100000"), "line 5: \"100000\" lies outside"},
        {"TooManySections", replaced(good, "sections 2", "sections 1000000"), "line 7"},
        {"Truncated", good.substr(0, good.find('\n', good.size() / 2) + 1),
         "the file ends where a response row was expected"},
        {"TruncatedMidLine", good.substr(0, good.find('\n', good.size() / 2) + 4), "holds a level (dB) and a phase"},
        {"LevelNotANumber", replaced(good, "93.979400087 0\n", "abc 0\n"), "line 10: \"abc\" is not a number"},
        {"LevelNaN", replaced(good, "93.979400087 0\n", "nan 0\n"), "\"nan\" is not a number"},
        {"LevelOutOfRange", replaced(good, "93.979400087 0\n", "1e9 0\n"), "\"1e9\" lies outside -200 .. 200"},
        {"ShortDirectivityRow", replaced(good, "directivity 0\n1 1 1\n", "directivity 0\n1 1\n"),
         "holds 3 values, this one 2"},
        {"DirectivityAboveOne", replaced(good, "directivity 0\n1 1 1\n", "directivity 0\n1 7 1\n"),
         "\"7\" lies outside"},
        {"DirectivityRowBeyondGrid", replaced(good, "directivity 0\n", "directivity 371\n"),
         "\"371\" lies outside 0 .. 370"},
        {"NoEnd", replaced(good, "end\n", ""), "or \"end\" was expected"},
        {"TextAfterEnd", good + "section S9\n", "text follows \"end\""},
        {"PositionFarOff", replaced(good, "section S0\n", "section S0\nposition 0 0 9\n"),
         "line 9: \"9\" lies outside -5 .. 5"},
        {"PositionShort", replaced(good, "section S0\n", "section S0\nposition 0 0\n"),
         "expected \"position <x> <y> <z>\""},
        {"SymmetricEvenColumns", replaced(good, "phi 3", "phi 4 symmetric"), "needs an odd column count"},
        {"BinaryBytes", std::string("PLENARO-ACOUSTICS 1\n\0\n", 22), "not a text file"},
    };
}

class BadDataFile : public ::testing::TestWithParam<BadFileCase> {};

// Guards against a damaged or hostile data file crashing the engine or allocating without bound:
// every one is refused with a message naming the file (and the line where there is one).
TEST_P(BadDataFile, IsRefusedNamingFileAndLine)
{
    const BadFileCase& c = GetParam();
    acoutest::TempFolder folder;
    const std::string path = folder.write("bad.dat", c.text);
    try {
        CabinetAcoustics::load(path);
        FAIL() << "loaded";
    } catch (const AcousticDataE& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(path), std::string::npos) << what;
        EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadDataFile, ::testing::ValuesIn(badFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against an oversized file being read into memory whole: it is refused by its size.
TEST(CabinetAcoustics, OversizedFileIsRefused)
{
    acoutest::TempFolder folder;
    const std::string path = folder.write("huge.dat", std::string(CabinetAcoustics::maxFileBytes + 1, '#'));
    try {
        CabinetAcoustics::load(path);
        FAIL() << "loaded";
    } catch (const AcousticDataE& e) {
        EXPECT_NE(std::string(e.what()).find("larger than 16 MiB"), std::string::npos) << e.what();
    }
}

// Guards against a missing file being taken as silence instead of reported.
TEST(CabinetAcoustics, MissingFileIsNamed)
{
    try {
        CabinetAcoustics::load("/nonexistent/Q4X.dat");
        FAIL() << "loaded";
    } catch (const AcousticDataE& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/Q4X.dat"), std::string::npos);
    }
}

// Guards against a pipe or a folder named as a data file hanging or confusing the engine: each is
// refused unread with a message naming it.
TEST(CabinetAcoustics, PipeOrFolderIsRefusedUnread)
{
    acoutest::TempFolder folder;
    const std::string pipe = (folder.path() / "Q4X.dat").string();
    filefaults::makeFifo(pipe);
    for (const std::string& path : {pipe, folder.path().string()}) {
        SCOPED_TRACE(path);
        const filefaults::FifoWatchdog watchdog(path);
        try {
            CabinetAcoustics::load(path);
            FAIL() << "loaded";
        } catch (const AcousticDataE& e) {
            EXPECT_EQ(std::string(e.what()), "Acoustic data file \"" + path + "\" is not a regular file.");
        }
    }
}

struct CommittedCase {
    const char* file;
    std::size_t sections;
};

class CommittedDataFile : public ::testing::TestWithParam<CommittedCase> {};

// Guards against a committed data file that the engine can not read or whose sections do not
// match the cabinet type's (LF, [MF], HF ...) order.
TEST_P(CommittedDataFile, LoadsWithTheCabinetsSections)
{
    const auto data = CabinetAcoustics::load(acoutest::committedDataFile(GetParam().file));
    ASSERT_EQ(data->sections().size(), GetParam().sections);
    EXPECT_EQ(data->sections().front().name, "LF");
    EXPECT_EQ(data->sections().back().name, "HF");
    for (const auto& s : data->sections()) {
        // A section plays loudest in its own band and on its axis.
        EXPECT_NEAR(data->directivity(&s - data->sections().data(), 200, 0.0, 90.0), 1.0, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, CommittedDataFile,
                         ::testing::Values(CommittedCase{"Q4NC.dat", 3}, CommittedCase{"Q4NM.dat", 2},
                                           CommittedCase{"Q4N.dat", 3}, CommittedCase{"Q4ND.dat", 3},
                                           CommittedCase{"Q4NMD.dat", 2}, CommittedCase{"Q4NCD.dat", 3},
                                           CommittedCase{"Q4NB_1.dat", 6}, CommittedCase{"Q4NB_2.dat", 6},
                                           CommittedCase{"Q4NB_3.dat", 6}, CommittedCase{"Q4NB_4.dat", 6},
                                           CommittedCase{"Q4NB_5.dat", 6}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

// Guards against the piston model losing its shape: the HF section of a line-array cabinet is
// narrow vertically and wide horizontally at 8 kHz, and the symmetric half is mirrored rightly.
TEST(CabinetAcoustics, PistonPatternIsNarrowerVerticallyAndMirrored)
{
    const auto data = CabinetAcoustics::load(acoutest::committedDataFile("Q4NC.dat"));
    const std::size_t hf = 2;
    const int row8k = 202 + 108;
    const double horizontal = std::abs(data->directivity(hf, row8k, 30.0, 90.0));
    const double vertical = std::abs(data->directivity(hf, row8k, 0.0, 60.0));
    EXPECT_GT(horizontal, 0.5);
    EXPECT_LT(vertical, 0.1);
    EXPECT_DOUBLE_EQ(data->directivity(hf, row8k, 30.0, 70.0), data->directivity(hf, row8k, -30.0, 70.0));
}

} // namespace
