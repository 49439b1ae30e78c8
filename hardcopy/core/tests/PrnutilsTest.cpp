#include <hardcopy/Prnutils.h>

#include <canvas/TBitmap.h>
#include <canvas/TStream.h>
#include <printer/TPrinter.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void put16(std::string& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<char>(v);
    b[at + 1] = static_cast<char>(v >> 8);
}

void put32(std::string& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// The BMP file a page bitmap saves: w x h at `format`.
std::string pageFile(int w, int h, TPixelFormat format)
{
    TBitmap bitmap;
    bitmap.SetSize(w, h);
    bitmap.SetPixelFormat(format);
    bitmap.Canvas->Brush->Color = clRed;
    bitmap.Canvas->FillRect(TRect(0, 0, w, h));
    TMemoryStream stream;
    bitmap.SaveToStream(&stream);
    return stream.Bytes();
}

// A file with a 12-byte header: 4 bits a pixel, 16 colours of 3 bytes.
std::string coreHeaderFile(int w, int h)
{
    const std::size_t stride = (static_cast<std::size_t>(w) * 4 + 31) / 32 * 4;
    std::string b(14 + 12 + 48 + stride * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, 14 + 12 + 48);
    put32(b, 14, 12);
    put16(b, 18, static_cast<std::uint32_t>(w));
    put16(b, 20, static_cast<std::uint32_t>(h));
    put16(b, 22, 1);
    put16(b, 24, 4);
    return b;
}

struct Loaded {
    bool ok = false;
    void* info = nullptr;
    void* bits = nullptr;
    int width = -1;
    int height = -1;
    Loaded(const Loaded&) = delete;
    explicit Loaded(TStream* stream) { ok = loadDibFromStream(stream, info, bits, width, height); }
    ~Loaded()
    {
        freeGlobalBlock(info);
        freeGlobalBlock(bits);
    }
};

// Page files come from a folder of the user's, but a stale or planted one must never make the
// printer read past a block or allocate what the file claims: each header that does not hold
// its picture is refused with every output cleared.
TEST(LoadDibFromStream, RefusesFilesThatDoNotHoldWhatTheirHeadersClaim)
{
    const std::string good = pageFile(20, 10, pf24bit); // stride 60, offset 54, 600 pixel bytes
    struct Row {
        const char* name;
        std::function<std::string()> file;
    };
    const std::vector<Row> refused = {
        {"empty", [] { return std::string(); }},
        {"type field not BM", [&] { std::string b = good; b[1] = 'A'; return b; }},
        {"pixel offset 0", [&] { std::string b = good; put32(b, 10, 0); return b; }},
        {"pixel offset 14", [&] { std::string b = good; put32(b, 10, 14); return b; }},
        {"pixel offset at the file's end", [&] { std::string b = good; put32(b, 10, static_cast<std::uint32_t>(b.size())); return b; }},
        {"header size 41", [&] { std::string b = good; put32(b, 14, 41); return b; }},
        {"header size 108", [&] { std::string b = good; put32(b, 14, 108); return b; }},
        {"offset inside the header", [&] { std::string b = good; put32(b, 10, 30); return b; }},
        {"offset inside the colour table", [] { std::string b = pageFile(20, 10, pf8bit); put32(b, 10, 54 + 512); return b; }},
        {"image size below the rows", [&] { std::string b = good; put32(b, 34, 599); return b; }},
        {"image size past the file", [&] { std::string b = good; put32(b, 34, 601); return b; }},
        {"rows cut off", [&] { return good.substr(0, good.size() - 1); }},
        {"rows cut off, no image size", [&] { std::string b = good.substr(0, good.size() - 1); put32(b, 34, 0); return b; }},
        {"width 0", [&] { std::string b = good; put32(b, 18, 0); return b; }},
        {"width negative", [&] { std::string b = good; put32(b, 18, static_cast<std::uint32_t>(-20)); return b; }},
        {"width 32768", [&] { std::string b = good; put32(b, 18, 32768); return b; }},
        {"16 bits a pixel", [&] { std::string b = good; put16(b, 28, 16); return b; }},
        {"compressed", [&] { std::string b = good; put32(b, 30, 1); return b; }},
        {"pixel size below 32 bytes", [] { return pageFile(2, 2, pf24bit); }},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        TMemoryStream stream(row.file());
        Loaded l(&stream);
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.info, nullptr);
        EXPECT_EQ(l.bits, nullptr);
        EXPECT_EQ(l.width, 0);
        EXPECT_EQ(l.height, 0);
    }
    Loaded none(nullptr);
    EXPECT_FALSE(none.ok);
}

// What the spooler writes must load back: the header block up to the pixel offset, the pixel
// block of the rows' size, and the picture's sides (a top-down file by its absolute height).
TEST(LoadDibFromStream, LoadsEveryFileTheSpoolerAndOthersWrite)
{
    struct Row {
        const char* name;
        std::string file;
        int width, height;
        std::size_t infoBytes, bitsBytes;
    };
    std::string topDown = pageFile(20, 10, pf24bit);
    put32(topDown, 22, static_cast<std::uint32_t>(-10));
    std::string noImageSize = pageFile(20, 10, pf24bit);
    put32(noImageSize, 34, 0);
    const std::vector<Row> rows = {
        {"24-bit page", pageFile(20, 10, pf24bit), 20, 10, 40, 600},
        {"8-bit grey page", pageFile(21, 10, pf8bit), 21, 10, 40 + 1024, 240},
        {"top-down", topDown, 20, 10, 40, 600},
        {"no image size", noImageSize, 20, 10, 40, 600},
        {"12-byte header, 16 colours", coreHeaderFile(30, 4), 30, 4, 12 + 48, 64},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMemoryStream stream(row.file);
        Loaded l(&stream);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.width, row.width);
        EXPECT_EQ(l.height, row.height);
        EXPECT_EQ(GlobalSize(l.info), row.infoBytes);
        EXPECT_EQ(GlobalSize(l.bits), row.bitsBytes);
        EXPECT_EQ(std::memcmp(l.bits, row.file.data() + 14 + row.infoBytes, row.bitsBytes), 0);
    }
}

// A stream that claims more than a page can be is refused before a byte is allocated for it.
TEST(LoadDibFromStream, HugeStreamIsRefusedBeforeAllocating)
{
    class Huge : public TMemoryStream {
    public:
        explicit Huge(std::string bytes) : TMemoryStream(std::move(bytes)) {}
        std::int64_t Size() const override { return maxPageFileBytes + 1; }
    };
    Huge stream(pageFile(20, 10, pf24bit));
    Loaded l(&stream);
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(stream.Position(), 0) << "nothing was read";
}

// The thread loads its page files by name; a missing file, a folder or a pipe in its place is a
// failed load, never a hang or a crash.
TEST(LoadDibFromFile, ReadsOnlyRegularFiles)
{
    std::string pattern = (fs::temp_directory_path() / "prnutils-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    {
        TMemoryStream page;
        TBitmap bitmap;
        bitmap.SetSize(20, 10);
        bitmap.SetPixelFormat(pf24bit);
        bitmap.SaveToFile((folder / "page.tpg").string());
    }
    ASSERT_EQ(::mkfifo((folder / "pipe.tpg").c_str(), 0600), 0);
    void* info = nullptr;
    void* bits = nullptr;
    int w = 0, h = 0;
    EXPECT_TRUE(loadDibFromFile((folder / "page.tpg").c_str(), info, bits, w, h));
    EXPECT_EQ(w, 20);
    freeGlobalBlock(info);
    freeGlobalBlock(bits);
    for (const char* name : {"missing.tpg", "pipe.tpg", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(loadDibFromFile((folder / name).c_str(), info, bits, w, h));
        EXPECT_EQ(info, nullptr);
        EXPECT_EQ(bits, nullptr);
        EXPECT_EQ(w, 0);
    }
    EXPECT_FALSE(loadDibFromFile(nullptr, info, bits, w, h));
    fs::remove_all(folder);
}

// The loader's blocks are zero-filled and freed by the same unit; a negative size gets none.
TEST(GlobalBlocks, AreZeroFilledAndFreedQuietly)
{
    auto* block = static_cast<unsigned char*>(allocGlobalBlock(64));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(block[i], 0);
    freeGlobalBlock(block);
    freeGlobalBlock(nullptr);
    EXPECT_EQ(allocGlobalBlock(-1), nullptr);
}

// Where the page image lands on the sheet: both printers of the worked examples and a printer
// that reports no physical size; a wrong margin or truncation shifts or crops every page.
TEST(PrinterPageMetrics, LayOutThePageImageAsTheWorkedExamples)
{
    struct Row {
        const char* name;
        DeviceCaps caps; // horz, vert, logX, logY, colours, physW, physH, offX, offY
        PrinterPageMetrics metrics;
        PageImageRect rect;
    };
    const std::vector<Row> rows = {
        {"offsets 100 and 100", {4760, 6816, 600, 600, 2, 4960, 7016, 100, 100},
         {100, 100, 100, 100, 4960, 7016, 4760, 6816, 100, 100, 100, 100, 4760, 6816, 0, 0, 600, 600},
         {119, 170, 4522, 6475}},
        {"offsets 50 and 60", {4800, 6836, 600, 600, 2, 4960, 7016, 50, 60},
         {50, 60, 110, 120, 4960, 7016, 4800, 6836, 120, 120, 120, 120, 4720, 6776, 70, 60, 600, 600},
         {188, 229, 4484, 6437}},
        {"no physical size", {4000, 6000, 300, 600, 2, 0, 0, 0, 0},
         {0, 0, 0, 0, 4000, 6000, 4000, 6000, 0, 0, 0, 0, 4000, 6000, 0, 0, 300, 600},
         {100, 150, 3800, 5700}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPrinter printer(PrinterSettings(), "unused.pdf");
        printer.SetDeviceCapsForTesting(row.caps);
        PrinterPageMetrics m{};
        ASSERT_TRUE(getPrinterPageMetrics(printer.Canvas->Handle(), &m));
        EXPECT_EQ(std::memcmp(&m, &row.metrics, sizeof m), 0)
            << "margins " << m.marginLeft << ", usable " << m.usableWidth << " x " << m.usableHeight << " at "
            << m.usableLeft << ", " << m.usableTop;
        const PageImageRect r = pageImageRect(m);
        EXPECT_EQ(r.left, row.rect.left);
        EXPECT_EQ(r.top, row.rect.top);
        EXPECT_EQ(r.width, row.rect.width);
        EXPECT_EQ(r.height, row.rect.height);
    }
    EXPECT_FALSE(getPrinterPageMetrics(Printer()->Handle(), nullptr));
}

} // namespace
