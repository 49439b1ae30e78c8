#include "Pixels.h"

#include <FileFaults.h>

#include <gtest/gtest.h>

#include <cairo.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using namespace canvas::test;

// Test cases print as their name in test listings.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}
using Bytes = std::vector<unsigned char>;

Bytes readAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t le32(const Bytes& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A picture drawn on the canvas must come back from its PNG file pixel for pixel.
TEST(Png, ReadsBackPixelForPixel)
{
    TempFolder folder;
    auto b = blank(23, 9, pf24bit);
    b->Canvas->Pen->Color = clNavy;
    b->Canvas->Brush->Color = clSkyBlue;
    b->Canvas->Ellipse(1, 1, 15, 9);
    b->Canvas->Font->Color = clRed;
    b->Canvas->TextOut(12, 0, "Ab");
    b->SaveToPngFile(folder.file("p.png"));
    cairo_surface_t* png = cairo_image_surface_create_from_png(folder.file("p.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(png), 23);
    ASSERT_EQ(cairo_image_surface_get_height(png), 9);
    for (int y = 0; y < 9; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(png) +
                                                     y * cairo_image_surface_get_stride(png));
        for (int x = 0; x < 23; ++x) {
            std::uint32_t p = row[x];
            TColor asColour = ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
            ASSERT_EQ(asColour, pixelAt(*b, x, y)) << x << "," << y;
        }
    }
    cairo_surface_destroy(png);
}

// A file that cannot be written is an error naming the file, never a silent success.
TEST(Png, ToAMissingFolderThrowsNamingTheFile)
{
    TempFolder folder;
    auto b = blank(2, 2);
    std::string name = folder.file("no-such-folder/p.png");
    try {
        b->SaveToPngFile(name);
        FAIL() << "no error";
    } catch (const CanvasE& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    TBitmap empty;
    EXPECT_THROW(empty.SaveToPngFile(folder.file("empty.png")), CanvasE);
}

struct PictureWriter {
    const char* name;
    void (*save)(TBitmap&, const std::string&);
};

const PictureWriter pictureWriters[] = {
    {"PNG", [](TBitmap& b, const std::string& file) { b.SaveToPngFile(file); }},
    {"BMP", [](TBitmap& b, const std::string& file) { b.SaveToFile(file); }},
};

// Guards against the picture writers opening their file themselves: a named pipe as the picture waited
// for good, a folder or a pipe is to be refused and left as it was, and a full disk (a file-size limit)
// truncated and then removed the old picture. The old bytes stay, and a later write still succeeds.
TEST(PictureFiles, RefuseWhatIsNoFileAndKeepTheOldPictureWhenTheWriteFails)
{
    for (const PictureWriter& writer : pictureWriters) {
        SCOPED_TRACE(writer.name);
        TempFolder folder;
        auto b = blank(40, 30, pf24bit, clTeal);
        const std::string pipe = folder.file("pipe.png");
        filefaults::makeFifo(pipe);
        const std::string dir = folder.file("folder.png");
        std::filesystem::create_directories(dir);
        const filefaults::FifoWatchdog watchdog(pipe);
        for (const auto& [target, reason] : {std::pair{pipe, "it is a named pipe, not a regular file"},
                                             std::pair{dir, "it is a folder, not a regular file"}}) {
            try {
                writer.save(*b, target);
                ADD_FAILURE() << "wrote " << target;
            } catch (const CanvasE& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Cannot save \"" + target + "\": " + reason + ". The file was left as it was.");
            }
        }
        struct stat st {};
        ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_TRUE(std::filesystem::is_empty(dir));

        const std::string old = folder.file("old.png");
        filefaults::writeBytes(old, "the old picture");
        {
            const filefaults::ScopedFileSizeLimit limit(16);
            try {
                writer.save(*b, old);
                ADD_FAILURE() << "wrote past the limit";
            } catch (const CanvasE& e) {
                EXPECT_NE(std::string(e.what()).find("File too large"), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(filefaults::readBytes(old), "the old picture");
        writer.save(*b, old);
        EXPECT_GT(filefaults::readBytes(old).size(), 100u);
    }
}

struct BmpCase {
    const char* name;
    TPixelFormat format;
    int bits;
    std::uint32_t offset;
    std::uint32_t stride;
};

class BmpFiles : public ::testing::TestWithParam<BmpCase> {};

// The print spool hands pages to the printing thread as BMP files, which it reads by the Windows
// layout: "BM", the pixel offset, a 40-byte header, the grey table at 8 bits only, and bottom-up
// rows padded to 4 bytes.
TEST_P(BmpFiles, HaveTheWindowsLayout)
{
    const BmpCase& c = GetParam();
    TempFolder folder;
    auto b = blank(5, 3, c.format);
    b->Canvas->Brush->Color = clBlack;
    b->Canvas->FillRect(TRect(0, 2, 5, 3));  // bottom row black
    b->SaveToFile(folder.file("page.tpg"));
    Bytes f = readAll(folder.file("page.tpg"));
    ASSERT_GE(f.size(), 54u);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(le32(f, 2), f.size());
    EXPECT_EQ(le32(f, 10), c.offset);
    EXPECT_EQ(le32(f, 14), 40u);
    EXPECT_EQ(le32(f, 18), 5u);
    EXPECT_EQ(le32(f, 22), 3u);
    EXPECT_EQ(f[28], c.bits);
    EXPECT_EQ(le32(f, 30), 0u);
    ASSERT_EQ(f.size(), c.offset + 3 * c.stride);
    if (c.bits == 8) {
        for (std::uint32_t i = 0; i < 256; ++i)
            ASSERT_EQ(le32(f, 54 + 4 * i), i * 0x010101u) << i;
    }
    EXPECT_EQ(f[c.offset], 0) << "first row in the file is the bottom row";
    EXPECT_EQ(f[c.offset + c.stride], 255);
    EXPECT_EQ(f[c.offset + 2 * c.stride], 255);
}

INSTANTIATE_TEST_SUITE_P(Formats, BmpFiles,
                         ::testing::Values(BmpCase{"Grey8", pf8bit, 8, 54 + 1024, 8},
                                           BmpCase{"Colour24", pf24bit, 24, 54, 16},
                                           BmpCase{"Colour32", pf32bit, 32, 54, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// A page file that cannot be written must stop the spooling with an error.
TEST(Bmp, ToAMissingFolderThrows)
{
    TempFolder folder;
    auto b = blank(2, 2);
    EXPECT_THROW(b->SaveToFile(folder.file("missing/page.tpg")), CanvasE);
}

// A spool page is written through a stream onto a file the spooler created itself; the bytes
// must be those of the file the bitmap saves, wherever the stream stands.
TEST_P(BmpFiles, StreamGetsTheFileBytes)
{
    const BmpCase& c = GetParam();
    TempFolder folder;
    auto b = blank(5, 3, c.format);
    b->Canvas->Brush->Color = clRed;
    b->Canvas->FillRect(TRect(1, 0, 4, 2));
    b->SaveToFile(folder.file("page.tpg"));
    const Bytes file = readAll(folder.file("page.tpg"));

    TMemoryStream memory("head");
    memory.SetPosition(memory.Size());
    b->SaveToStream(&memory);
    EXPECT_EQ(memory.Bytes().substr(0, 4), "head");
    EXPECT_EQ(Bytes(memory.Bytes().begin() + 4, memory.Bytes().end()), file);

    const int fd = ::open(folder.file("fd.tpg").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    THandleStream handle(fd);
    b->SaveToStream(&handle);
    EXPECT_EQ(handle.Position(), static_cast<std::int64_t>(file.size()));
    ::close(fd);
    EXPECT_EQ(readAll(folder.file("fd.tpg")), file);
}

// A full disk while a page is spooled must stop the spooling with the cause, never leave a cut
// page that looks written; a missing stream is refused the same way.
TEST(Bmp, StreamThatTakesTooFewBytesThrows)
{
    auto b = blank(40, 40);
    const int full = ::open("/dev/full", O_WRONLY);
    if (full >= 0) {
        THandleStream stream(full);
        try {
            b->SaveToStream(&stream);
            ADD_FAILURE() << "a full device took the page";
        } catch (const CanvasE& e) {
            EXPECT_NE(std::string(e.what()).find("Stream write error: "), std::string::npos) << e.what();
        }
        ::close(full);
    }
    EXPECT_THROW(b->SaveToStream(nullptr), CanvasE);
}

int moduleTag;
HINSTANCE const testModule = &moduleTag;

// A 5 × 3 picture of 4 bits a pixel as Windows resources hold it (no file header, bottom-up):
// a red top row, a black middle row, a white bottom row.
Bytes fourBitResource()
{
    Bytes b(40 + 16 * 4 + 3 * 4, 0);
    put32(b, 0, 40);
    put32(b, 4, 5);
    put32(b, 8, 3);
    b[12] = 1;
    b[14] = 4;
    put32(b, 32, 16);
    put32(b, 40 + 4 * 1, 0x00FF0000);  // index 1: red (B, G, R, 0 in the file)
    put32(b, 40 + 4 * 15, 0x00FFFFFF);  // index 15: white
    std::size_t rows = 40 + 64;
    for (int x = 0; x < 3; ++x) {
        b[rows + x] = 0xFF;      // bottom row: white
        b[rows + 8 + x] = 0x11;  // top row: red
    }
    b[rows + 2] = 0xF0;
    b[rows + 8 + 2] = 0x10;
    return b;
}

// Glyph and logo bitmaps are loaded by resource name from the library's own table, the name in
// any case, the file form as well as the bare form.
TEST(Resources, LoadByNameInAnyCase)
{
    static const Bytes dib = fourBitResource();
    TempFolder folder;
    auto drawn = blank(3, 2, pf24bit, clBlue);
    drawn->SaveToFile(folder.file("blue.bmp"));
    static const Bytes file = readAll(folder.file("blue.bmp"));
    BitmapResource table[] = {{"RED_AMP_LEFT", dib.data(), dib.size()}, {"Blue", file.data(), file.size()}};
    registerBitmapResources(testModule, table, 2);

    TBitmap glyph;
    glyph.LoadFromResourceName(testModule, "red_amp_left");
    EXPECT_EQ(glyph.Width(), 5);
    EXPECT_EQ(glyph.Height(), 3);
    EXPECT_EQ(picture(glyph, {{clRed, 'r'}, {clBlack, '#'}, {clWhite, '.'}}), "rrrrr\n#####\n.....\n");
    TBitmap blue;
    blue.LoadFromResourceName(testModule, "BLUE");
    EXPECT_EQ(blue.PixelFormat(), pf24bit);
    EXPECT_EQ(pixelAt(blue, 2, 1), clBlue);

    unregisterBitmapResources(testModule);
    EXPECT_THROW(glyph.LoadFromResourceName(testModule, "RED_AMP_LEFT"), CanvasE);
}

struct DamageCase {
    const char* name;
    void (*damage)(Bytes&);
};

class DamagedResources : public ::testing::TestWithParam<DamageCase> {};

// A damaged picture must give an error, never a crash, an overread or a huge allocation.
TEST_P(DamagedResources, ThrowAndLeaveTheBitmapAsItWas)
{
    static Bytes bytes;
    bytes = fourBitResource();
    GetParam().damage(bytes);
    BitmapResource table[] = {{"DAMAGED", bytes.data(), bytes.size()}};
    registerBitmapResources(testModule, table, 1);
    auto b = blank(2, 2, pf24bit, clRed);
    EXPECT_THROW(b->LoadFromResourceName(testModule, "DAMAGED"), CanvasE);
    EXPECT_EQ(b->Width(), 2);
    EXPECT_EQ(pixelAt(*b, 1, 1), clRed);
    unregisterBitmapResources(testModule);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedResources,
    ::testing::Values(DamageCase{"Truncated", [](Bytes& b) { b.resize(b.size() - 1); }},
                      DamageCase{"HeaderOnly", [](Bytes& b) { b.resize(20); }},
                      DamageCase{"UnknownHeaderSize", [](Bytes& b) { put32(b, 0, 99); }},
                      DamageCase{"Compressed", [](Bytes& b) { put32(b, 16, 2); }},
                      DamageCase{"OddBitCount", [](Bytes& b) { b[14] = 7; }},
                      DamageCase{"NegativeWidth", [](Bytes& b) { put32(b, 4, 0xFFFFFFFB); }},
                      DamageCase{"HugeSize", [](Bytes& b) { put32(b, 4, 30000); put32(b, 8, 30000); }},
                      DamageCase{"TooManyColours", [](Bytes& b) { put32(b, 32, 17); }},
                      DamageCase{"FileOffsetPastTheEnd",
                                 [](Bytes& b) {
                                     Bytes header = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
                                     b.insert(b.begin(), header.begin(), header.end());
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A name that no library registered is an error naming it.
TEST(Resources, UnknownNameThrowsNamingIt)
{
    TBitmap b;
    try {
        b.LoadFromResourceName(testModule, "QB_LOGO_SMALL");
        FAIL() << "no error";
    } catch (const CanvasE& e) {
        EXPECT_EQ(std::string(e.what()), "Resource QB_LOGO_SMALL not found");
    }
}

}  // namespace
