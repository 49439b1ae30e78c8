#include "RiggingFixture.h"

#include <modelcore/Cabinet.h>
#include <modelcore/RethrowableE.h>

#include <basetools/RecoverableException.h>
#include <basetools/SiToImperialConst.h>

#include <cfloat>
#include <map>
#include <sys/stat.h>

namespace entry_test {
namespace {

using RiggingDescription = RiggingTest;

// The newline that ends the last line adds no empty entry, so a full description gives exactly
// 110.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The worked example: a Q4NC array of two cabinets in the project "Arena".
TEST_F(RiggingDescription, WritesTheWorkedExampleAndStartsTheProgramOnIt)
{
    auto& array = add<Q4NCArrayRiggingInfoEntryView>();
    array.setManualDesign(true);
    array.setCabinetsNo(2);
    // Cabinet 1 is the second one. Cabinet 0 gets no index because its slot carries the tilt, here
    // -3.1 rounded to 3.0.
    array.cabinetAt(1)->setSplayAngleIndex(7);
    array.setTilt(-3.1);
    array.setTopZ(12.0);
    array.setMaxHeight(14.0);
    array.setMinHeight(8.0);
    venue->projectName = "Arena";
    presenter<Q4NCArrayRiggingInfoEntryView>().viewDetailes();

    const std::filesystem::path file = folder / "Arena.tmp";
    // Compares the whole text with the stored example, fixed lines included.
    EXPECT_EQ(readFile(file), readFile(std::string(RIGGING_TEST_DATA) + "/Arena.tmp"));
    struct stat st {};
    // lstat looks at the name itself, so a link there would fail the regular-file check instead of
    // being followed.
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::vector<std::string> runs = detailRuns(file, 1);
    ASSERT_EQ(runs.size(), 1u);
    // The record shows two arguments, the program's own name and the path of the file.
    EXPECT_EQ(runs[0], std::string("2|") + FAKE_DETAIL_PROGRAM + "|" + file.string());
    // The fake program's copy equals the final file, which shows that the text was complete when
    // the program read it.
    EXPECT_EQ(readFile(file.string() + ".copy"), readFile(file));
    // Nothing beside it but the program's own records.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++entries;
    // The file, its ".copy" and its ".args" record; a temporary file left by the writer would make
    // a fourth.
    EXPECT_EQ(entries, 3);
}

TEST_F(RiggingDescription, FillsOneSlotPerCabinetAndTheTiltOnTheNearestQuarterDegree)
{
    NumVal2Str t;
    struct Case {
        int cabinets;
        double tilt;
        double slotAngle;
    };
    // The slot is the negated tilt on the nearest quarter: 2.2 gives -2.25, -3.1 gives 3.0, and
    // 0.1 gives -0.4 quarters, which rounds to 0. One cabinet is the edge case where the tilt is
    // the only slot filled.
    for (const Case c : {Case{1, 2.2, -2.25}, Case{16, -3.1, 3.0}, Case{5, 0.1, 0.0}}) {
        auto& array = add<Q4NCArrayRiggingInfoEntryView>();
        array.setManualDesign(true);
        array.setCabinetsNo(c.cabinets);
        // Keeps the indexes within 0 to 7, so cabinet 9 of the sixteen gets index 1 again.
        for (int k = 1; k < c.cabinets; ++k)
            array.cabinetAt(k)->setSplayAngleIndex(k % 8);
        array.setTilt(c.tilt);
        presenter<Q4NCArrayRiggingInfoEntryView>().writeSettingsAndShowDetailedWin();
        const std::vector<std::string> lines = linesOf(readFile(folder / "Unnamed.tmp"));
        ASSERT_EQ(lines.size(), 110u);
        EXPECT_EQ(lines[5], std::to_string(c.cabinets));
        EXPECT_EQ(lines[4], "16");
        EXPECT_EQ(lines[30], t.convAng2Str(c.slotAngle)) << c.tilt;
        EXPECT_EQ(lines[31], "0");
        for (int k = 1; k < 40; ++k) {
            std::ostringstream angle;
            if (k < c.cabinets)
                angle << array.cabinetAt(k)->getRealSplayAngle();
            // Slot k fills lines[30 + 2k] and lines[31 + 2k]; slot 39 ends at lines[109], the last
            // line. Slots past the cabinets hold "0" on both lines.
            EXPECT_EQ(lines[30 + 2 * k], k < c.cabinets ? angle.str() : "0") << k;
            EXPECT_EQ(lines[31 + 2 * k], k < c.cabinets ? std::to_string(k % 8) : "0") << k;
        }
    }
}

// Line 3 is the type's code, "Q4NC" for both Q4NCD types; every file has 110 lines.
TEST_F(RiggingDescription, NamesEveryTypeOnLineThree)
{
    // The keys are the viewTarget texts. at() throws for a type that is not in the map, so a new
    // group type needs an entry here.
    const std::map<std::string, std::string> codes{
        {"Q4NCSpeakerArray", "Q4NC"}, {"Q4NMSpeakerArray", "Q4NM"}, {"Q4NSpeakerArray", "Q4N"},
        {"Q4NMDSpeakerArray", "Q4NMD"}, {"Q4NDSpeakerArray", "Q4ND"}, {"Q4NMDMixedSpeakerArray", "Q4NMDMixed"},
        {"Q4NDMixedSpeakerArray", "Q4NDMixed"}, {"Q4NCDSpeakerArray", "Q4NC"},
        {"Q4NCDMixedSpeakerArray", "Q4NCDMixed"}, {"Q4NBSpeakerArray", "Q4NB"},
        {"Q4NBDMixedSpeakerArray", "Q4NBDMixed"}, {"Q4NStack", "Q4N"}, {"Q4NMStack", "Q4NM"},
        {"Q4NCStack", "Q4NC"}, {"Q4NMDStack", "Q4NMD"}, {"Q4NMDMixedStack", "Q4NMDMixed"},
        {"Q4NCDStack", "Q4NC"}, {"Q4NCDMixedStack", "Q4NCDMixed"}, {"Q4NBStack", "Q4NB"}};
    // A program that starts and ends at once is enough here, since only the files are read.
    settings->detailProgram = "/bin/true";
    forEachRiggingPresenter([&]<class P>() {
        auto& group = add<P>();
        // Gives each type a file of its own, so that no check can read the file of the type before
        // it.
        venue->projectName = P::viewTarget;
        presenter<P>().writeSettingsAndShowDetailedWin();
        const std::vector<std::string> lines = linesOf(readFile(folder / (std::string(P::viewTarget) + ".tmp")));
        // Inside the lambda a failed ASSERT leaves only this call, and the loop goes on with the
        // next type.
        ASSERT_EQ(lines.size(), 110u) << P::classType;
        EXPECT_EQ(lines[2], codes.at(P::viewTarget)) << P::classType;
        EXPECT_EQ(lines[5], std::to_string(group.cabinetsSize())) << P::classType;
    });
}

// The name goes into line 1 cut to 13 characters and whole into the file name; a name that holds
// another placeholder captures nothing, since it is placed last.
TEST_F(RiggingDescription, PlacesTheVenueNameLastAndWhole)
{
    auto& array = add<Q4NArrayRiggingInfoEntryView>();
    const int count = array.cabinetsSize();
    NumVal2Str t;
    struct Case {
        std::string name;
        std::string line1;
    };
    const std::vector<Case> cases{
        {"Unnamed", "Unnamed"},
        {"A venue name longer than thirteen", "A venue name "},
        {"%%CabNo%%", "%%CabNo%%"},
        {"%%MinTrim%%x", "%%MinTrim%%x"},
        {"%%MaxHeight%%", "%%MaxHeight%%"},
        {"..", ".."},
        {"say \"hi\"", "say \"hi\""},
        {"", ""},
    };
    settings->detailProgram = FAKE_DETAIL_PROGRAM;
    std::size_t runs = 0;
    for (const Case& c : cases) {
        venue->projectName = c.name;
        presenter<Q4NArrayRiggingInfoEntryView>().viewDetailes();
        const std::filesystem::path file = folder / (c.name + ".tmp");
        const std::vector<std::string> lines = linesOf(readFile(file));
        ASSERT_EQ(lines.size(), 110u) << c.name;
        EXPECT_EQ(lines[0], c.line1);
        EXPECT_EQ(lines[5], std::to_string(count)) << c.name;
        EXPECT_EQ(lines[7], t.convDist2Str(array.getMaxHeight())) << c.name;
        EXPECT_EQ(lines[8], t.convDist2Str(array.getMinHeight())) << c.name;
        const std::vector<std::string> started = detailRuns(file, 1);
        ASSERT_EQ(started.size(), 1u) << c.name;
        EXPECT_EQ(started[0], std::string("2|") + FAKE_DETAIL_PROGRAM + "|" + file.string());
        ++runs;
    }
    EXPECT_EQ(runs, cases.size());
}

// A saved project's name has no folder and no last extension, so the file stays in the folder.
TEST_F(RiggingDescription, NamesTheFileAfterTheSavedProject)
{
    add<Q4NCArrayRiggingInfoEntryView>();
    // The dot in the folder's name checks that only the file's own last extension is dropped:
    // "shows.2027/Arena.v2.prj" gives "Arena.v2".
    std::filesystem::create_directories(folder / "shows.2027");
    msv().saveProject((folder / "shows.2027" / "Arena.v2.prj").string());
    EXPECT_EQ(venue->projectName, "Arena.v2");
    settings->detailProgram = "/bin/true";
    presenter<Q4NCArrayRiggingInfoEntryView>().writeSettingsAndShowDetailedWin();
    EXPECT_EQ(linesOf(readFile(folder / "Arena.v2.tmp")).at(0), "Arena.v2");
}

TEST_F(RiggingDescription, WritesAndStartsAgainOnEveryCall)
{
    add<Q4NBStackRiggingInfoEntryView>();
    auto& p = presenter<Q4NBStackRiggingInfoEntryView>();
    p.viewDetailes();
    p.viewDetailes();
    // Both calls write the same path, so two records show that the second call started the program
    // anew.
    EXPECT_EQ(detailRuns(folder / "Unnamed.tmp", 2).size(), 2u);
}

// A planted link at the file's name is replaced, never followed.
TEST_F(RiggingDescription, NeverFollowsALinkAtTheFileName)
{
    add<Q4NCStackRiggingInfoEntryView>();
    const std::filesystem::path victim = folder / "victim";
    { std::ofstream(victim) << "keep"; }
    // The link sits at the very path the presenter is about to write.
    std::filesystem::create_symlink(victim, folder / "Unnamed.tmp");
    settings->detailProgram = "/bin/true";
    presenter<Q4NCStackRiggingInfoEntryView>().writeSettingsAndShowDetailedWin();
    // Unchanged content shows that nothing was written through the link; the next checks show a
    // regular file with the full text in its place.
    EXPECT_EQ(readFile(victim), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "Unnamed.tmp"));
    EXPECT_EQ(linesOf(readFile(folder / "Unnamed.tmp")).size(), 110u);
}

// Gives the text of what(), or an empty text when the call throws nothing, so comparing it with an
// expected message also fails on an unexpected success.
std::string refusal(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// A write that fails is reported with the path and its cause and starts nothing; a program that
// cannot start is reported too. Through viewDetailes both come as RethrowableE.
TEST_F(RiggingDescription, ReportsAFailedWriteOrStart)
{
    add<Q4NCArrayRiggingInfoEntryView>();
    auto& p = presenter<Q4NCArrayRiggingInfoEntryView>();
    // The folder does not exist, so creating the file fails and the message ends with the system's
    // own text for that error.
    settings->tempDir = (folder / "missing").string();
    const std::string missingPath = (folder / "missing" / "Unnamed.tmp").string();
    EXPECT_EQ(refusal([&] { p.writeSettingsAndShowDetailedWin(); }),
              "The rigging description \"" + missingPath + "\" could not be written: No such file or directory.");
    EXPECT_THROW(p.writeSettingsAndShowDetailedWin(), UserInputE);
    // The same failure through the other entry point, where it arrives as another exception type.
    EXPECT_THROW(p.viewDetailes(), RethrowableE);

    // The target is a folder: the write fails where the program, had it started, would leave its record.
    settings->tempDir = folder.string();
    // A file can not be renamed over a folder, so this failure comes at the commit, after the text
    // has been written beside it.
    std::filesystem::create_directories(folder / "Unnamed.tmp");
    EXPECT_THROW(p.viewDetailes(), RethrowableE);
    // Gives a program started by mistake the time to leave its record; without the wait the next
    // check could pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(std::filesystem::exists(folder / "Unnamed.tmp.args"));
    // Clears the target again, since the next case needs the write to succeed and the start to
    // fail.
    std::filesystem::remove(folder / "Unnamed.tmp");

    settings->detailProgram = (folder / "no-such-program").string();
    EXPECT_EQ(refusal([&] { p.viewDetailes(); }),
              "The rigging detail program \"" + settings->detailProgram +
                  "\" could not be started: No such file or directory.");
    // The write comes before the start, so the full description stays behind when the program can
    // not be started.
    EXPECT_EQ(linesOf(readFile(folder / "Unnamed.tmp")).size(), 110u);
    settings->detailProgram = "";
    EXPECT_THROW(p.writeSettingsAndShowDetailedWin(), UserInputE);
}

// The texts the conversions give for the largest values a venue holds (10 km either way, any angle
// of a turn, in both unit systems) fit their placeholders whole, and so does any splay angle as a
// default stream writes it.
TEST(RiggingDescriptionTexts, FitTheirPlaceholders)
{
    // The unit system is a global flag, so it is saved here and put back after the loops. The
    // checks are EXPECT and not ASSERT, so that a failure can not return early and leave other
    // tests in the wrong units.
    const bool si = SiToImperialConst::siUnits;
    for (const bool units : {true, false}) {
        SiToImperialConst::siUnits = units;
        for (const double metres : {-10000.0, 10000.0, -9999.995}) {
            // "%%MinTrim%%" is the shortest of the three distance placeholders, with 11
            // characters, so a text that fits it fits the other two.
            EXPECT_LE(NumVal2Str::convDist2Str(metres).size(), std::string("%%MinTrim%%").size()) << metres;
        }
        for (const double degrees : {-360.0, 360.0})
            EXPECT_LE(NumVal2Str::convAng2Str(degrees).size(), std::string("%%AtcutalSplayAng%%").size());
    }
    SiToImperialConst::siUnits = si;
    // A default stream writes six significant digits, so even -DBL_MAX takes only the 13
    // characters of "-1.79769e+308", against the 19 of the placeholder.
    for (const double angle : {-DBL_MAX, -DBL_MIN, -123456.789, 7.5, -0.000123456})
    {
        std::ostringstream s;
        s << angle;
        EXPECT_LE(s.str().size(), std::string("%%AtcutalSplayAng%%").size()) << s.str();
    }
}

} // namespace
} // namespace entry_test
