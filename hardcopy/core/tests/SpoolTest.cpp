#include <hardcopy/PrintContext.h>
#include <hardcopy/PrintPage.h>
#include <hardcopy/PrintingThread.h>

#include <PrintSupport.h>

#include <PdfTools.h>

#include <basetools/RecoverableException.h>
#include <canvas/TBitmap.h>
#include <canvas/TStream.h>
#include <hookrelay/CallBacks.h>
#include <printer/PrintJobs.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace hardcopy::test;
namespace fs = std::filesystem;

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A page that is only its bitmap: one colour, 24 bits or grey.
class BitmapPage : public PrintPageInterface {
public:
    BitmapPage(int w, int h, TColor colour, bool grey)
    {
        bitmap.SetSize(w, h);
        bitmap.SetPixelFormat(grey ? pf8bit : pf24bit);
        bitmap.Canvas->Brush->Color = colour;
        bitmap.Canvas->FillRect(TRect(0, 0, w, h));
        pageBitmap = &bitmap;
    }
    ~BitmapPage() = default;
    void drawPage() override {}

private:
    TBitmap bitmap;
};

// A print-out of pages of the given colours, the size of an A4 page at 150 dpi.
class ColourPrnOut : public PrintContextGeneric {
public:
    static constexpr int width = 539;
    static constexpr int height = 772;

    explicit ColourPrnOut(const std::vector<TColor>& colours, bool grey = false)
    {
        for (TColor c : colours) {
            owned.push_back(std::make_unique<BitmapPage>(width, height, c, grey));
            pages.push_back(owned.back().get());
        }
    }

private:
    std::vector<std::unique_ptr<BitmapPage>> owned;
};

// Holds every job spooled after it until released, so a test sees the spool files the thread
// would print, or changes them first.
class HeldJobs {
public:
    HeldJobs() : ticket(printjobs::enqueue()) {}
    HeldJobs(const HeldJobs&) = delete;
    HeldJobs& operator=(const HeldJobs&) = delete;
    ~HeldJobs() { release(); }
    void release()
    {
        if (!released)
            printjobs::cancel(ticket);
        released = true;
    }

private:
    std::uint64_t ticket;
    bool released = false;
};

// Messages the relay's slot was given, from the printing thread.
std::mutex shownMutex;
std::vector<std::string> shownA, shownB;
int showA(std::string text)
{
    std::lock_guard lock(shownMutex);
    shownA.push_back(text);
    return 1;
}
int showB(std::string text)
{
    std::lock_guard lock(shownMutex);
    shownB.push_back(text);
    return 1;
}

class SpoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        spool = fs::path(store->workingDir) / "TmpDir";
        output = fs::path(store->workingDir) / "out.pdf";
        setUp(PaperSize::A4, false, 150, true, 1);
        std::lock_guard lock(shownMutex);
        shownA.clear();
        shownB.clear();
    }
    void TearDown() override
    {
        // No job may outlive its test.
        waitForPrintJobs();
        setPrintJobHooksForTesting({});
        callBacks = nullptr;
    }
    void setUp(PaperSize paper, bool landscape, int dpi, bool colour, int copies, std::string destination = {})
    {
        PrinterSettings p;
        p.paper = paper;
        p.landscape = landscape;
        p.dpi = dpi;
        p.colour = colour;
        p.copies = copies;
        p.outputFile = output.string();
        p.destination = std::move(destination);
        store->setPrinter(p);
    }
    std::vector<std::string> spoolFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(spool))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The one job printed since the last wait.
    PrintJobOutcome onlyOutcome()
    {
        std::vector<PrintJobOutcome> ended = waitForPrintJobs();
        EXPECT_EQ(ended.size(), 1u);
        return ended.empty() ? PrintJobOutcome{} : ended.front();
    }

    PrivateSettings store;
    fs::path spool;
    fs::path output;
};

// The spool names are the interface between the two threads: pages 0, 1, 2 and a settings file of
// exactly the 156 bytes of the device mode; a job in progress keeps its number, so a second job
// takes the next one instead of overwriting it.
TEST_F(SpoolTest, JobsTakeTheFirstFreeNumberAndWriteTheDeviceMode)
{
    HeldJobs held;
    ColourPrnOut three({clRed, clLime, clBlue});
    three.print();
    EXPECT_EQ(spoolFiles(), (std::vector<std::string>{"PrP0-0.tpg", "PrP0-1.tpg", "PrP0-2.tpg", "PrP0-Sett.tpg"}));
    const std::string mode = readAll(spool / "PrP0-Sett.tpg");
    ASSERT_EQ(mode.size(), 156u);
    std::string device, driver, port;
    HGLOBAL handle = nullptr;
    Printer()->GetPrinter(device, driver, port, handle);
    EXPECT_EQ(mode, std::string(static_cast<const char*>(handle), 156));
    for (const std::string& name : spoolFiles()) {
        struct stat status {};
        ASSERT_EQ(::lstat((spool / name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
    }
    TMemoryStream page;
    three.pages[1]->pageBitmap->SaveToStream(&page);
    EXPECT_EQ(readAll(spool / "PrP0-1.tpg"), page.Bytes()) << "the page as the bitmap saves itself";

    // The second job goes to a file of its own: each job keeps the output it was spooled with.
    const fs::path first = output;
    output = fs::path(store->workingDir) / "second.pdf";
    setUp(PaperSize::A4, false, 150, true, 1);
    ColourPrnOut two({clRed, clLime});
    two.print();
    EXPECT_EQ(spoolFiles(), (std::vector<std::string>{"PrP0-0.tpg", "PrP0-1.tpg", "PrP0-2.tpg", "PrP0-Sett.tpg",
                                                      "PrP1-0.tpg", "PrP1-1.tpg", "PrP1-Sett.tpg"}));
    held.release();
    const std::vector<PrintJobOutcome> ended = waitForPrintJobs();
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].pagesPrinted, 3);
    EXPECT_EQ(ended[0].outputFile, first.string());
    EXPECT_EQ(ended[1].pagesPrinted, 2);
    EXPECT_EQ(ended[1].outputFile, output.string());
    EXPECT_TRUE(spoolFiles().empty()) << "both jobs deleted their files";
    // Both come out whole.
    EXPECT_EQ(pdftools::info(first.string()).pages, 3);
    EXPECT_EQ(pdftools::images(first.string()).size(), 3u);
    EXPECT_EQ(pdftools::info(output.string()).pages, 2);
    EXPECT_EQ(pdftools::images(output.string()).size(), 2u);
}

// A leftover of an earlier failed job above the new job's page count neither blocks its number
// nor gets printed, and is left alone; a higher leftover printed by a shorter job would put
// foreign pages into the user's document.
TEST_F(SpoolTest, LeftoverAboveThePageCountIsNeitherPrintedNorTouched)
{
    writeAll(spool / "PrP0-5.tpg", "leftover");
    writeAll(spool / "PrP0-3.tpg", "leftover");
    ColourPrnOut three({clRed, clLime, clBlue});
    three.print();
    const PrintJobOutcome outcome = onlyOutcome();
    EXPECT_TRUE(outcome.succeeded()) << (outcome.messages.empty() ? "" : outcome.messages[0]);
    EXPECT_EQ(outcome.pagesPrinted, 3);
    EXPECT_EQ(pdftools::info(output.string()).pages, 3);
    EXPECT_EQ(spoolFiles(), (std::vector<std::string>{"PrP0-3.tpg", "PrP0-5.tpg"}));
    EXPECT_EQ(readAll(spool / "PrP0-5.tpg"), "leftover");
}

// Names that exist already, also as links (dangling or to a file outside), are never written
// through: the job takes another number and the planted file is as it was.
TEST_F(SpoolTest, PlantedNamesAndLinksAreNeverWrittenThrough)
{
    const fs::path outside = fs::path(store->workingDir) / "outside.txt";
    writeAll(outside, "precious");
    struct Row {
        const char* name;
        const char* planted;
        bool link;
    };
    const std::vector<Row> rows = {
        {"link as the first page", "PrP0-0.tpg", true},
        {"link as the settings file", "PrP0-Sett.tpg", true},
        {"dangling link as the last page", "PrP0-1.tpg", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path planted = spool / row.planted;
        if (row.link)
            fs::create_symlink(outside, planted);
        else
            fs::create_symlink(spool / "nowhere", planted);
        ColourPrnOut two({clRed, clBlue});
        two.print();
        const PrintJobOutcome outcome = onlyOutcome();
        EXPECT_TRUE(outcome.succeeded());
        EXPECT_EQ(readAll(outside), "precious");
        EXPECT_EQ(spoolFiles(), std::vector<std::string>{row.planted}) << "the job left none of its files";
        EXPECT_TRUE(fs::is_symlink(planted));
        fs::remove(planted);
    }
}

// The PDF is the job as the user set it up: every page once per copy, collated, on the paper
// and orientation of the set-up, titled, each page image embedded at its own size and placed
// inside the 95 % rectangle with white around it.
TEST_F(SpoolTest, PdfHoldsEveryCopyCollatedOnTheSetUpsPaper)
{
    setUp(PaperSize::A4, true, 150, true, 2);
    ColourPrnOut three({clRed, clLime, clBlue});
    three.print();
    const PrintJobOutcome outcome = onlyOutcome();
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.pagesPrinted, 6);
    const pdftools::Info info = pdftools::info(output.string());
    EXPECT_EQ(info.pages, 6);
    EXPECT_EQ(info.title, "Plenaro print job");
    for (const pdftools::PageSize& size : info.sizes) {
        EXPECT_NEAR(size.width, 841.89, 0.01);
        EXPECT_NEAR(size.height, 595.276, 0.01);
    }
    const std::vector<pdftools::Image> images = pdftools::images(output.string());
    ASSERT_EQ(images.size(), 6u);
    for (const pdftools::Image& image : images) {
        EXPECT_EQ(image.width, ColourPrnOut::width);
        EXPECT_EQ(image.height, ColourPrnOut::height);
    }
    // A4 landscape at 150 dpi: 1754 x 1240, margin 25, usable 1704 x 1190 at (0, 0): the image
    // at 25 + 42, 25 + 29, 1618 x 1130.
    const std::uint32_t expected[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000, 0x00FF00, 0x0000FF};
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        const pdftools::Raster r = pdftools::render(output.string(), page, 150, (spool / "../render").string());
        // 841.89 x 595.28 points rendered at 150 dpi.
        ASSERT_NEAR(r.width, 1754, 1);
        ASSERT_NEAR(r.height, 1240, 1);
        EXPECT_EQ(r.at(877, 620), expected[page - 1]);
        EXPECT_EQ(r.at(67 + 3, 54 + 3), expected[page - 1]);
        EXPECT_EQ(r.at(67 - 3, 620), 0xFFFFFFu);
        EXPECT_EQ(r.at(67 + 1618 + 3, 620), 0xFFFFFFu);
        EXPECT_EQ(r.at(877, 54 - 3), 0xFFFFFFu);
        EXPECT_EQ(r.at(877, 54 + 1130 + 3), 0xFFFFFFu);
    }
}

// A grey job prints grey whatever the page holds: a coloured pixel on a grey printer is a fault.
TEST_F(SpoolTest, GreyJobHasNoColouredPixel)
{
    setUp(PaperSize::A5, false, 150, false, 1);
    ColourPrnOut colour({clRed}), grey({clBlue}, true);
    for (PrintContextGeneric* printOut : {static_cast<PrintContextGeneric*>(&colour), static_cast<PrintContextGeneric*>(&grey)}) {
        printOut->print();
        EXPECT_TRUE(onlyOutcome().succeeded());
        const pdftools::Raster r = pdftools::render(output.string(), 1, 40, (spool / "../render").string());
        for (std::uint32_t p : r.pixels)
            ASSERT_TRUE(pdftools::isGrey(p)) << std::hex << p;
        EXPECT_NE(r.at(r.width / 2, r.height / 2), 0xFFFFFFu);
    }
}

// The job prints by the device mode it was spooled with, as its pages were laid out, not by a
// set-up changed while it waited; and the slot it tells the user through is the one the relay
// had at spooling.
TEST_F(SpoolTest, JobKeepsTheSetUpAndSlotOfItsSpooling)
{
    CallBacks relay;
    relay.showWarningMessageSlot = showA;
    callBacks = &relay;
    PrintJobHooks hooks;
    hooks.imageResult = [](int) { return -1; };
    setPrintJobHooksForTesting(hooks);
    {
        HeldJobs held;
        ColourPrnOut one({clRed});
        one.print();
        setUp(PaperSize::Letter, true, 300, false, 3);
        relay.showWarningMessageSlot = showB;
        setPrintJobHooksForTesting({});
    }
    const PrintJobOutcome outcome = onlyOutcome();
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"BAD_PARAMETER"});
    const pdftools::Info info = pdftools::info(output.string());
    EXPECT_EQ(info.pages, 1);
    ASSERT_EQ(info.sizes.size(), 1u);
    EXPECT_NEAR(info.sizes[0].width, 595.276, 0.01);
    std::lock_guard lock(shownMutex);
    EXPECT_EQ(shownA, std::vector<std::string>{"BAD_PARAMETER"});
    EXPECT_TRUE(shownB.empty());
}

// Each failure of the image printer is told with its own text and the job goes on: the page is
// ended, its file deleted, the document finished.
TEST_F(SpoolTest, ImagePrinterFailuresAreToldAndTheJobGoesOn)
{
    PrintJobHooks hooks;
    hooks.imageResult = [](int page) { return page < 5 ? -(page + 1) : 0; };
    setPrintJobHooksForTesting(hooks);
    ColourPrnOut five({clRed, clLime, clBlue, clRed, clLime, clBlue});
    five.print();
    const PrintJobOutcome outcome = onlyOutcome();
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{"BAD_PARAMETER", "MEMORY_ALLOC_FAILED", "MEMORY_READ_FAILED",
                                                          "MEMORY_WRITE_FAILED", "USER_ABORT_OR_OTHER_ERROR!"}));
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.pagesPrinted, 6);
    EXPECT_EQ(pdftools::info(output.string()).pages, 6);
    EXPECT_EQ(pdftools::images(output.string()).size(), 1u) << "only the last page's image printed";
    EXPECT_TRUE(spoolFiles().empty());
}

// A page file that is missing or cannot be loaded when the thread reaches it ends the job: the
// user is told, the old output stays, and none of the job's files is left behind.
TEST_F(SpoolTest, PageThatCannotBeLoadedEndsTheJobAndKeepsTheOldOutput)
{
    struct Row {
        const char* name;
        const char* file;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Row> rows = {
        {"second page missing", "PrP0-1.tpg", [](const fs::path& f) { fs::remove(f); }},
        {"wrong type field", "PrP0-0.tpg", [](const fs::path& f) { std::string b = readAll(f); b[0] = 'X'; writeAll(f, b); }},
        {"header size 41", "PrP0-2.tpg", [](const fs::path& f) { std::string b = readAll(f); b[14] = 41; writeAll(f, b); }},
        {"cut short", "PrP0-1.tpg", [](const fs::path& f) { writeAll(f, readAll(f).substr(0, 100)); }},
    };
    CallBacks relay;
    relay.showWarningMessageSlot = showA;
    callBacks = &relay;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeAll(output, "old output");
        {
            HeldJobs held;
            ColourPrnOut three({clRed, clLime, clBlue});
            three.print();
            row.spoil(spool / row.file);
        }
        const PrintJobOutcome outcome = onlyOutcome();
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.messages, std::vector<std::string>{"Bitmap load error"});
        EXPECT_EQ(readAll(output), "old output");
        EXPECT_TRUE(spoolFiles().empty());
        EXPECT_EQ(fs::directory_iterator(output.parent_path()) == fs::directory_iterator(), false);
    }
    std::lock_guard lock(shownMutex);
    EXPECT_EQ(shownA.size(), rows.size());
}

// An output that cannot be written ends the job with the file and the reason, keeps the old
// file and leaves no spool file.
TEST_F(SpoolTest, OutputThatCannotBeWrittenEndsTheJob)
{
    const fs::path missing = fs::path(store->workingDir) / "no-such-folder" / "out.pdf";
    PrinterSettings p = store->printer();
    p.outputFile = missing.string();
    store->setPrinter(p);
    ColourPrnOut one({clRed});
    one.print();
    const PrintJobOutcome outcome = onlyOutcome();
    EXPECT_FALSE(outcome.written);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].rfind("The print job could not be written to \"" + missing.string() + "\": ", 0), 0u)
        << outcome.messages[0];
    EXPECT_TRUE(spoolFiles().empty());
}

// Only a private folder of the user's takes spool pages; any other is refused naming it before
// a file is written or a thread started.
TEST_F(SpoolTest, SpoolingRefusesAFolderOthersCouldWriteOrRedirect)
{
    struct Row {
        const char* name;
        std::function<void()> make;
        const char* refusal;
    };
    const fs::path elsewhere = fs::path(store->workingDir) / "elsewhere";
    const std::vector<Row> rows = {
        {"world-writable", [&] { fs::permissions(spool, fs::perms::all); }, "can be written by other users"},
        {"missing", [&] { fs::remove_all(spool); }, "does not exist"},
        {"a link", [&] { fs::remove_all(spool); fs::create_directory(elsewhere); fs::create_directory_symlink(elsewhere, spool); }, "is a link"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.make();
        ColourPrnOut one({clRed});
        try {
            one.print();
            ADD_FAILURE() << "spooled";
        } catch (const RecoverableException& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"" + spool.string() + "\""), std::string::npos) << text;
            EXPECT_NE(text.find(row.refusal), std::string::npos) << text;
        }
        EXPECT_TRUE(waitForPrintJobs().empty()) << "no job was started";
        if (fs::exists(elsewhere)) {
            EXPECT_TRUE(fs::is_empty(elsewhere));
        }
        fs::remove(spool);
        fs::remove_all(elsewhere);
        fs::create_directory(spool);
        fs::permissions(spool, fs::perms::owner_all);
    }
}

// A page that cannot be written (here a file-size limit) stops the spooling with the file
// named, removes what was written and starts no job.
TEST_F(SpoolTest, PageThatCannotBeWrittenRemovesTheJobsFiles)
{
    ColourPrnOut two({clRed, clBlue});
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit limit{}, saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    limit = saved;
    limit.rlim_cur = 100000; // the settings file fits, a page of 1.2 MB does not
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string text;
    try {
        two.print();
    } catch (const RecoverableException& e) {
        text = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_EQ(text.rfind("The print job could not be spooled to \"" + (spool / "PrP0-0.tpg").string() + "\": ", 0), 0u)
        << text;
    EXPECT_TRUE(spoolFiles().empty());
    EXPECT_TRUE(waitForPrintJobs().empty());
}

// Without a destination nothing is handed to a print queue and nothing waits; with one, the
// pauses apply (1000 ms a page, 100 ms a band) and a queue without a server is reported while
// the PDF is kept.
TEST_F(SpoolTest, DestinationDecidesSubmissionAndPauses)
{
    std::mutex mutex;
    std::vector<unsigned> pauses;
    PrintJobHooks hooks;
    hooks.sleep = [&](unsigned ms) {
        std::lock_guard lock(mutex);
        pauses.push_back(ms);
    };
    setPrintJobHooksForTesting(hooks);
    {
        ColourPrnOut two({clRed, clBlue});
        two.print();
        const PrintJobOutcome outcome = onlyOutcome();
        EXPECT_TRUE(outcome.succeeded());
        EXPECT_FALSE(outcome.sent);
        EXPECT_TRUE(outcome.messages.empty());
        std::lock_guard lock(mutex);
        EXPECT_TRUE(pauses.empty());
    }
    // No other thread runs now, so the environment may change.
    ::setenv("CUPS_SERVER", (spool.parent_path() / "no-server.sock").c_str(), 1);
    setUp(PaperSize::A4, false, 150, true, 1, "plenaro-test-queue");
    ColourPrnOut two({clRed, clBlue});
    two.print();
    const PrintJobOutcome outcome = onlyOutcome();
    ::unsetenv("CUPS_SERVER");
    EXPECT_TRUE(outcome.written);
    EXPECT_FALSE(outcome.sent);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].rfind("The print job could not be sent to \"plenaro-test-queue\": ", 0), 0u)
        << outcome.messages[0];
    EXPECT_EQ(pdftools::info(output.string()).pages, 2) << "the PDF is kept";
    EXPECT_TRUE(spoolFiles().empty());
    std::lock_guard lock(mutex);
    EXPECT_EQ(pauses, (std::vector<unsigned>{100, 1000, 100, 1000}));
}

// A print-out without pages is no job; a page without a picture is refused before a file exists.
TEST_F(SpoolTest, NothingToPrintStartsNoJob)
{
    writeAll(output, "old output");
    ColourPrnOut none({});
    none.print();
    EXPECT_TRUE(waitForPrintJobs().empty());
    EXPECT_EQ(readAll(output), "old output");

    ColourPrnOut one({clRed});
    TBitmap empty;
    one.pages[0]->pageBitmap = &empty;
    EXPECT_THROW(one.print(), RecoverableException);
    EXPECT_TRUE(spoolFiles().empty());
    EXPECT_TRUE(waitForPrintJobs().empty());
}

// A thread started at once has no job yet: it must print nothing, delete no file and still end,
// so the host's wait ends too.
TEST(PrintingThreadStartedAtOnce, PrintsNothingAndEnds)
{
    waitForPrintJobs();
    new PrintingThread(false); // it deletes itself
    const std::vector<PrintJobOutcome> ended = waitForPrintJobs();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].written);
    EXPECT_EQ(ended[0].pagesPrinted, 0);
    EXPECT_TRUE(ended[0].messages.empty());
}

// The abort procedure never cancels a job.
TEST(PrintingAbortProc, NeverCancels)
{
    EXPECT_EQ(printingAbortProc(nullptr, 0), TRUE);
    EXPECT_EQ(printingAbortProc(Printer()->Handle(), -1), TRUE);
}

} // namespace
