#include <printer/DevMode.h>
#include <printer/Dib.h>
#include <printer/GlobalMemory.h>
#include <printer/ImagePrinter.h>
#include <printer/PrintCalls.h>
#include <printer/PrintJobs.h>
#include <printer/PrintSubmission.h>
#include <printer/PrinterE.h>
#include <printer/TPrinter.h>

#include <FileFaults.h>
#include <PdfTools.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

PrinterSettings setUpOf(PaperSize paper, bool landscape, int dpi, bool colour, int copies = 1)
{
    PrinterSettings p;
    p.paper = paper;
    p.landscape = landscape;
    p.dpi = dpi;
    p.colour = colour;
    p.copies = copies;
    return p;
}

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A private folder for one test's output files.
class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "printer-doc-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        output = (folder / "job.pdf").string();
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder;
    std::string output;
};

// A 24-bit picture of w x h in two GlobalAlloc blocks, rows bottom-up; `colour(x, y)` with y = 0
// the top row, 0x00RRGGBB.
struct Dib {
    HGLOBAL info = nullptr;
    HGLOBAL bits = nullptr;
    Dib(int w, int h, const std::function<std::uint32_t(int, int)>& colour)
    {
        info = GlobalAlloc(GMEM_ZEROINIT, 40);
        auto* hd = static_cast<unsigned char*>(info);
        auto put32 = [](unsigned char* at, std::uint32_t v) { std::memcpy(at, &v, 4); };
        put32(hd, 40);
        put32(hd + 4, static_cast<std::uint32_t>(w));
        put32(hd + 8, static_cast<std::uint32_t>(h));
        hd[12] = 1;
        hd[14] = 24;
        const std::size_t stride = (static_cast<std::size_t>(w) * 24 + 31) / 32 * 4;
        bits = GlobalAlloc(GMEM_ZEROINIT, stride * h);
        auto* px = static_cast<unsigned char*>(bits);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t c = colour(x, y);
                unsigned char* p = px + static_cast<std::size_t>(h - 1 - y) * stride + 3 * x;
                p[0] = c & 0xFF;
                p[1] = (c >> 8) & 0xFF;
                p[2] = (c >> 16) & 0xFF;
            }
    }
    ~Dib()
    {
        GlobalFree(info);
        GlobalFree(bits);
    }
};

// The loader hands the image printer blocks whose sizes it checks reads against; a block that
// forgot its size or was not zero-filled would let it read garbage or past the end.
TEST(GlobalMemory, BlocksAreZeroFilledAndKnowTheirSize)
{
    HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 1000);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 1000u);
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalSize(nullptr), 0u);
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_ZEROINIT, static_cast<std::size_t>(-1)), nullptr);
}

// The job prints by the settings file it was spooled with; the record must give back exactly the
// set-up it was made from, and a record this printer never wrote must be refused, not guessed.
TEST(SettingsFromDevMode, GivesBackTheSetUpAndRefusesForeignRecords)
{
    for (const PrinterSettings& setUp :
         {setUpOf(PaperSize::A4, false, 600, true), setUpOf(PaperSize::Letter, true, 300, false, 3),
          setUpOf(PaperSize::A3, false, 1200, true, 99), setUpOf(PaperSize::Legal, true, 150, false, 2),
          setUpOf(PaperSize::A5, false, 450, true)})
        EXPECT_EQ(settingsFromDevMode(makeDevMode(setUp, TPrinter::DeviceName)), setUp);

    struct Row {
        const char* name;
        std::function<void(DEVMODE&)> spoil;
        const char* field;
    };
    const std::vector<Row> rows = {
        {"size", [](DEVMODE& m) { m.dmSize = 220; }, "size 220"},
        {"paper", [](DEVMODE& m) { m.dmPaperSize = 77; }, "paper size 77"},
        {"orientation", [](DEVMODE& m) { m.dmOrientation = 3; }, "orientation 3"},
        {"copies", [](DEVMODE& m) { m.dmCopies = 0; }, "number of copies 0"},
        {"resolution", [](DEVMODE& m) { m.dmPrintQuality = -4; }, "print quality -4"},
        {"colour", [](DEVMODE& m) { m.dmColor = 0; }, "colour mode 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DEVMODE mode = makeDevMode(PrinterSettings(), TPrinter::DeviceName);
        row.spoil(mode);
        try {
            settingsFromDevMode(mode);
            ADD_FAILURE() << "accepted";
        } catch (const PrinterE& e) {
            EXPECT_NE(std::string(e.what()).find(row.field), std::string::npos) << e.what();
        }
    }
}

// Each page of a job is a page of the paper's exact size in points and orientation, and the PDF
// carries the job's title; a wrong scale or swapped sides print on the wrong sheet.
TEST_F(DocumentFixture, PagesHaveThePapersSizeInPointsAndTheTitle)
{
    struct Row {
        const char* name;
        PrinterSettings setUp;
        double width, height;
    };
    const std::vector<Row> rows = {
        {"A4 portrait", setUpOf(PaperSize::A4, false, 150, true), 595.276, 841.89},
        {"A4 landscape", setUpOf(PaperSize::A4, true, 150, true), 841.89, 595.276},
        {"Letter", setUpOf(PaperSize::Letter, false, 300, false), 612, 792},
        {"Legal landscape", setUpOf(PaperSize::Legal, true, 150, true), 1008, 612},
        {"A3", setUpOf(PaperSize::A3, false, 150, true), 841.89, 1190.55},
        {"A5", setUpOf(PaperSize::A5, false, 150, true), 419.528, 595.276},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPrinter printer(row.setUp, output);
        printer.Title = "Plenaro print job";
        printer.BeginDoc();
        EXPECT_TRUE(printer.Printing());
        for (int page = 0; page < 2; ++page) {
            ASSERT_GT(StartPage(printer.Handle()), 0);
            ASSERT_GT(EndPage(printer.Handle()), 0);
        }
        printer.EndDoc();
        EXPECT_FALSE(printer.Printing());
        const pdftools::Info info = pdftools::info(output);
        EXPECT_EQ(info.pages, 2);
        EXPECT_EQ(info.title, "Plenaro print job");
        ASSERT_EQ(info.sizes.size(), 2u);
        for (const pdftools::PageSize& size : info.sizes) {
            EXPECT_NEAR(size.width, row.width, 0.01);
            EXPECT_NEAR(size.height, row.height, 0.01);
        }
    }
}

// A job that does not end well must leave the user's last output as it was and no temporary
// file beside it: dropped, cancelled by the abort procedure, its printer gone mid-page, or the disk
// full (a file-size limit) while the PDF is written.
TEST_F(DocumentFixture, UnfinishedDocumentKeepsTheOldOutput)
{
    struct Row {
        const char* name;
        std::function<void(TPrinter&)> leave;
    };
    const std::vector<Row> rows = {
        {"aborted", [](TPrinter& p) { p.Abort(); }},
        {"cancelled by the abort procedure",
         [](TPrinter& p) {
             SetAbortProc(p.Handle(), [](HDC, int) -> BOOL { return FALSE; });
             EXPECT_EQ(EndPage(p.Handle()), SP_ERROR);
             EXPECT_THROW(p.EndDoc(), PrinterE);
         }},
        {"printer destroyed with the document open", [](TPrinter&) {}},
        {"the disk full",
         [](TPrinter& p) {
             const filefaults::ScopedFileSizeLimit limit(64);
             EXPECT_EQ(EndPage(p.Handle()), SP_ERROR) << "the page is written as it ends";
             try {
                 p.EndDoc();
                 ADD_FAILURE() << "printed";
             } catch (const PrinterE& e) {
                 EXPECT_NE(std::string(e.what()).find("File too large"), std::string::npos) << e.what();
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        { std::ofstream(output, std::ios::binary) << "old output"; }
        {
            TPrinter printer(setUpOf(PaperSize::A4, false, 150, true), output);
            printer.BeginDoc();
            ASSERT_GT(StartPage(printer.Handle()), 0);
            row.leave(printer);
        }
        EXPECT_EQ(readAll(output), "old output");
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{"job.pdf"});
    }
}

// An output file that cannot be made is reported with its reason before any page is printed; a
// named pipe or a folder in its place is refused the same way and left as it was (a pipe was
// replaced by the PDF).
TEST_F(DocumentFixture, UnwritableOutputIsRefusedAtTheStart)
{
    const std::string pipe = (folder / "pipe.pdf").string();
    filefaults::makeFifo(pipe);
    const std::string dir = (folder / "folder.pdf").string();
    fs::create_directories(dir);
    const struct {
        std::string output;
        const char* reason;
    } rows[] = {
        {(folder / "missing" / "job.pdf").string(), "No such file or directory"},
        {pipe, "it is a named pipe, not a regular file"},
        {dir, "it is a folder, not a regular file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.output);
        TPrinter printer(setUpOf(PaperSize::A4, false, 150, true), row.output);
        try {
            printer.BeginDoc();
            ADD_FAILURE() << "began";
        } catch (const PrinterE& e) {
            EXPECT_NE(std::string(e.what()).find(row.reason), std::string::npos) << e.what();
        }
        EXPECT_FALSE(printer.Printing());
        EXPECT_EQ(StartPage(printer.Handle()), SP_ERROR);
    }
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(dir));
    std::vector<std::string> names = filesInFolder();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder.pdf", "pipe.pdf"}));
}

// The page calls keep GDI's rules: one page open at a time, saved states restored by level, and
// nothing drawn outside a page.
TEST_F(DocumentFixture, PageCallsFollowTheDeviceContextRules)
{
    TPrinter printer(setUpOf(PaperSize::A4, false, 150, true), output);
    HDC dc = printer.Handle();
    EXPECT_EQ(StartPage(dc), SP_ERROR) << "no document";
    EXPECT_EQ(SaveDC(dc), 0);
    printer.BeginDoc();
    EXPECT_EQ(EndPage(dc), SP_ERROR) << "no page";
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_EQ(StartPage(dc), SP_ERROR) << "a page is open";
    EXPECT_EQ(SaveDC(dc), 1);
    EXPECT_EQ(SaveDC(dc), 2);
    EXPECT_EQ(SaveDC(dc), 3);
    EXPECT_EQ(RestoreDC(dc, 4), FALSE);
    EXPECT_EQ(RestoreDC(dc, 0), FALSE);
    EXPECT_EQ(RestoreDC(dc, -1), TRUE);
    EXPECT_EQ(RestoreDC(dc, 1), TRUE);
    EXPECT_EQ(RestoreDC(dc, -1), FALSE) << "every level restored";
    EXPECT_EQ(SaveDC(dc), 1);
    EXPECT_GT(EndPage(dc), 0) << "a page ends with states still saved";
    printer.EndDoc();
    EXPECT_EQ(pdftools::info(output).pages, 1);
}

// The image printer puts the whole picture into the rectangle, device pixels turned into points
// from the printable area's corner, every pixel embedded; a grey printer gets no colour.
TEST_F(DocumentFixture, ImageFillsItsRectangleWithEveryPixel)
{
    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "grey");
        // Letter at 150 dpi: 1275 x 1650 device pixels, 25 unprintable at each side.
        TPrinter printer(setUpOf(PaperSize::Letter, false, 150, colour), output);
        printer.BeginDoc();
        HDC dc = printer.Handle();
        ASSERT_GT(StartPage(dc), 0);
        // Left half red, right half blue: 4 x 2 pixels into 600 x 300 device pixels at (75, 125).
        Dib dib(4, 2, [](int x, int) { return x < 2 ? 0xFF0000u : 0x0000FFu; });
        ImagePrinter component;
        const RECT clip{0, 0, 1275, 1650};
        EXPECT_GE(component.PrintDIB(dc, 75, 125, 600, 300, 0, 0, 4, 2, dib.info, dib.bits, nullptr, true, false,
                                     clip, nullptr, nullptr),
                  0);
        ASSERT_GT(EndPage(dc), 0);
        printer.EndDoc();

        const std::vector<pdftools::Image> images = pdftools::images(output);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].width, 4);
        EXPECT_EQ(images[0].height, 2);
        // 4 pixels over 4 inches.
        EXPECT_NEAR(images[0].xPpi, 1.0, 0.01);

        // At 150 dpi one rendered pixel is one device pixel; the image lies at 25 + 75, 25 + 125.
        const pdftools::Raster page = pdftools::render(output, 1, 150, (folder / "page").string());
        ASSERT_EQ(page.width, 1275);
        ASSERT_EQ(page.height, 1650);
        const std::uint32_t red = page.at(100 + 100, 150 + 150);
        const std::uint32_t blue = page.at(100 + 500, 150 + 150);
        if (colour) {
            EXPECT_EQ(red, 0xFF0000u);
            EXPECT_EQ(blue, 0x0000FFu);
        } else {
            EXPECT_EQ(red, 0x7F7F7Fu);
            EXPECT_EQ(blue, 0x4C4C4Cu);
        }
        EXPECT_EQ(page.at(100 - 3, 150 + 150), 0xFFFFFFu) << "left of the rectangle";
        EXPECT_EQ(page.at(100 + 603, 150 + 150), 0xFFFFFFu) << "right of it";
        EXPECT_EQ(page.at(300, 150 - 3), 0xFFFFFFu) << "above it";
        EXPECT_EQ(page.at(300, 150 + 303), 0xFFFFFFu) << "below it";
    }
}

// The image printer takes the pixels of its last image again for the next one of that size: every
// image, on its own page or beside another on one page, still shows its own picture.
TEST_F(DocumentFixture, EveryImageShowsItsOwnPicture)
{
    struct Placed {
        int width;
        std::uint32_t colour;
        int left;
    };
    // Page by page, images of w x 2 pixels into 300 x 300 device pixels at (left, 100).
    const std::vector<std::vector<Placed>> pages = {{{4, 0xFF0000u, 100}},
                                                    {{4, 0x00FF00u, 100}, {4, 0x0000FFu, 600}},
                                                    {{6, 0xFFFF00u, 100}},
                                                    {{4, 0x00FFFFu, 100}}};
    // Letter at 150 dpi: 25 unprintable device pixels at each side.
    TPrinter printer(setUpOf(PaperSize::Letter, false, 150, true), output);
    printer.BeginDoc();
    HDC dc = printer.Handle();
    ImagePrinter component;
    const RECT clip{0, 0, 1275, 1650};
    for (const std::vector<Placed>& page : pages) {
        ASSERT_GT(StartPage(dc), 0);
        for (const Placed& image : page) {
            Dib dib(image.width, 2, [&image](int, int) { return image.colour; });
            EXPECT_GE(component.PrintDIB(dc, image.left, 100, 300, 300, 0, 0, image.width, 2, dib.info, dib.bits,
                                         nullptr, true, false, clip, nullptr, nullptr),
                      0);
        }
        ASSERT_GT(EndPage(dc), 0);
    }
    printer.EndDoc();

    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const pdftools::Raster raster =
            pdftools::render(output, static_cast<int>(p) + 1, 150, (folder / "page").string());
        for (const Placed& image : pages[p])
            EXPECT_EQ(raster.at(25 + image.left + 150, 25 + 100 + 150), image.colour);
        if (pages[p].size() == 1) {
            EXPECT_EQ(raster.at(25 + 600 + 150, 25 + 100 + 150), 0xFFFFFFu) << "nothing of an earlier image";
        }
    }
}

// Blocks that do not hold what the header claims must be refused with the component's codes,
// never read past their end; a picture is never drawn outside a page.
TEST_F(DocumentFixture, ImagePrinterRefusesBlocksThatDoNotHoldThePicture)
{
    TPrinter printer(setUpOf(PaperSize::A4, false, 150, true), output);
    HDC dc = printer.Handle();
    Dib dib(8, 8, [](int, int) { return 0x00FF00u; });
    ImagePrinter component;
    const RECT clip{0, 0, 1240, 1754};
    auto print = [&](HGLOBAL info, HGLOBAL bits, int srcW = 8) {
        return component.PrintDIB(dc, 0, 0, 100, 100, 0, 0, srcW, 8, info, bits, nullptr, true, false, clip,
                                  nullptr, nullptr);
    };
    EXPECT_EQ(print(dib.info, dib.bits), ImagePrinter::BadParameter) << "no page open";
    printer.BeginDoc();
    ASSERT_GT(StartPage(dc), 0);
    HGLOBAL shortBits = GlobalAlloc(GMEM_ZEROINIT, 8 * 24 - 1);
    EXPECT_EQ(print(dib.info, shortBits), ImagePrinter::MemoryReadFailed);
    GlobalFree(shortBits);
    EXPECT_EQ(print(dib.info, nullptr), ImagePrinter::BadParameter);
    EXPECT_EQ(print(dib.info, dib.bits, 9), ImagePrinter::BadParameter) << "source wider than the picture";
    HGLOBAL header = GlobalAlloc(GMEM_ZEROINIT, 40);
    std::memcpy(header, dib.info, 40);
    static_cast<unsigned char*>(header)[0] = 41;
    EXPECT_EQ(print(header, dib.bits), ImagePrinter::BadParameter) << "header of 41 bytes";
    GlobalFree(header);

    component.ResultForTesting = [] { return ImagePrinter::MemoryWriteFailed; };
    EXPECT_EQ(print(dib.info, dib.bits), ImagePrinter::MemoryWriteFailed);
    component.ResultForTesting = nullptr;
    EXPECT_GE(print(dib.info, dib.bits), 0);

    const std::vector<std::pair<int, std::string>> texts = {
        {-1, "BAD_PARAMETER"}, {-2, "MEMORY_ALLOC_FAILED"}, {-3, "MEMORY_READ_FAILED"},
        {-4, "MEMORY_WRITE_FAILED"}, {-5, "USER_ABORT_OR_OTHER_ERROR!"}, {0, ""}, {1, ""}, {-6, ""}};
    for (const auto& [result, text] : texts)
        EXPECT_EQ(ImagePrinter::ResultText(result), text) << result;
}

// The band pause waits only when asked to and through the pause it is given, once per band.
TEST_F(DocumentFixture, BandPauseWaitsThroughItsPause)
{
    TPrinter printer(setUpOf(PaperSize::A4, false, 150, true), output);
    HDC dc = printer.Handle();
    printer.BeginDoc();
    ASSERT_GT(StartPage(dc), 0);
    Dib dib(8, 8, [](int, int) { return 0u; });
    std::vector<unsigned> pauses;
    ImagePrinter component;
    component.Pause = [&](unsigned ms) { pauses.push_back(ms); };
    const RECT clip{0, 0, 1240, 1754};
    component.PrintDIB(dc, 0, 0, 10, 10, 0, 0, 8, 8, dib.info, dib.bits, nullptr, true, false, clip, nullptr, nullptr);
    EXPECT_TRUE(pauses.empty());
    component.BandPauseMs = 100;
    component.PrintDIB(dc, 0, 0, 10, 10, 0, 0, 8, 8, dib.info, dib.bits, nullptr, true, false, clip, nullptr, nullptr);
    EXPECT_EQ(pauses, std::vector<unsigned>{100});
}

// Jobs print one after the other in spool order however their threads are scheduled, and the
// host's wait returns only when the last has ended, with every outcome once.
TEST(PrintJobs, RunInSpoolOrderAndTheWaitSeesThemAll)
{
    waitForPrintJobs();
    std::vector<std::uint64_t> tickets;
    for (int i = 0; i < 4; ++i)
        tickets.push_back(printjobs::enqueue());
    printjobs::cancel(tickets[2]); // its thread never started
    std::mutex mutex;
    std::vector<int> order;
    for (int i : {3, 1, 0}) {
        std::thread([&, i] {
            printjobs::waitForTurn(tickets[i]);
            {
                std::lock_guard lock(mutex);
                order.push_back(i);
            }
            PrintJobOutcome outcome;
            outcome.outputFile = std::to_string(i);
            printjobs::finish(tickets[i], outcome);
        }).detach();
    }
    const std::vector<PrintJobOutcome> ended = waitForPrintJobs();
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended[0].outputFile, "0");
    EXPECT_EQ(ended[1].outputFile, "1");
    EXPECT_EQ(ended[2].outputFile, "3");
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(waitForPrintJobs().empty()) << "each outcome is returned once";
}

// Without a print server the hand-over must report the print system's reason, not pass silently.
TEST_F(DocumentFixture, SubmissionWithoutAServerReportsItsFailure)
{
    { std::ofstream(output, std::ios::binary) << "%PDF-1.5\n"; }
    ::setenv("CUPS_SERVER", (folder / "no-server.sock").c_str(), 1);
    try {
        submitPrintFile(output, "plenaro-test-queue", "Plenaro print job");
        ADD_FAILURE() << "a queue without a server took the job";
    } catch (const PrinterE& e) {
        EXPECT_STRNE(e.what(), "");
    }
    ::unsetenv("CUPS_SERVER");
}

} // namespace
