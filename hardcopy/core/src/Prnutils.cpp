#include <hardcopy/Prnutils.h>

#include <basetools/SafeFileRead.h>
#include <canvas/TStream.h>
#include <printer/Dib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>

void* allocGlobalBlock(int bytes)
{
    if (bytes < 0)
        return nullptr;
    return GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, static_cast<std::size_t>(bytes));
}

void freeGlobalBlock(void* block)
{
    if (block)
        GlobalFree(block);
}

namespace {

// The two blocks of a load, freed unless the load hands them over.
struct LoadBlocks {
    void* info = nullptr;
    void* bits = nullptr;
    ~LoadBlocks()
    {
        freeGlobalBlock(info);
        freeGlobalBlock(bits);
    }
};

} // namespace

bool loadDibFromStream(TStream* stream, void*& info, void*& bits, int& width, int& height)
{
    info = bits = nullptr;
    width = height = 0;
    if (!stream)
        return false;
    try {
        const std::int64_t left = stream->Size() - stream->Position();
        if (left <= 0 || left > maxPageFileBytes)
            return false;
        unsigned char file[bitmapFileHeaderBytes];
        if (stream->Read(file, sizeof file) != static_cast<std::int64_t>(sizeof file))
            return false;
        const std::int64_t offset = dibDword(file + 10);
        if (dibWord(file) != bitmapFileType || offset == 0)
            return false;
        const std::int64_t infoBytes = offset - static_cast<std::int64_t>(bitmapFileHeaderBytes);
        if (infoBytes <= 0 || left - offset <= 0)
            return false;

        LoadBlocks blocks;
        blocks.info = allocGlobalBlock(static_cast<int>(infoBytes));
        if (!blocks.info || stream->Read(blocks.info, infoBytes) != infoBytes)
            return false;
        const std::optional<DibLayout> layout = readDibLayout(blocks.info, static_cast<std::size_t>(infoBytes));
        if (!layout)
            return false;
        // The rows' size unless the 40-byte header gives a size of its own, which must hold them.
        const std::int64_t rows = static_cast<std::int64_t>(layout->pixelBytes());
        const std::int64_t pixelBytes = layout->imageBytes ? static_cast<std::int64_t>(layout->imageBytes) : rows;
        if (pixelBytes < 32 || pixelBytes < rows || pixelBytes > left - offset)
            return false;
        // The pixels start where the file header says, after the header and colour table.
        if (static_cast<std::size_t>(infoBytes) < layout->headerBytes + layout->tableBytes())
            return false;
        // Not zeroed: the read fills every byte, or the load fails and the block goes.
        blocks.bits = GlobalAlloc(GMEM_FIXED, static_cast<std::size_t>(pixelBytes));
        if (!blocks.bits || stream->Read(blocks.bits, pixelBytes) != pixelBytes)
            return false;

        info = std::exchange(blocks.info, nullptr);
        bits = std::exchange(blocks.bits, nullptr);
        width = layout->width;
        height = layout->height;
        return true;
    } catch (...) {
        // A stream that throws is a load that failed; the blocks are gone already.
        info = bits = nullptr;
        width = height = 0;
        return false;
    }
}

bool loadDibFromFile(const char* fileName, void*& info, void*& bits, int& width, int& height)
{
    info = bits = nullptr;
    width = height = 0;
    if (!fileName)
        return false;
    // Read straight into the image's blocks: a page file is tens of megabytes. Only a regular file
    // within the cap, never waited on.
    int fd = -1;
    try {
        std::size_t size = 0;
        fd = openRegularFile(fileName, static_cast<std::size_t>(maxPageFileBytes), size);
    } catch (const FileReadE&) {
        return false;
    }
    THandleStream stream(fd);
    const bool loaded = loadDibFromStream(&stream, info, bits, width, height);
    ::close(fd);
    return loaded;
}

bool getPrinterPageMetrics(HDC dc, PrinterPageMetrics* metrics)
{
    if (!metrics)
        return false;
    PrinterPageMetrics& m = *metrics;
    m.offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX);
    m.offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    m.printableWidth = GetDeviceCaps(dc, HORZRES);
    m.printableHeight = GetDeviceCaps(dc, VERTRES);
    m.physicalWidth = GetDeviceCaps(dc, PHYSICALWIDTH);
    m.physicalHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
    if (m.physicalWidth == 0)
        m.physicalWidth = m.printableWidth;
    if (m.physicalHeight == 0)
        m.physicalHeight = m.printableHeight;
    // Only the NT family runs here: the sizes are never lowered to 32000.
    m.unprintableRight = m.physicalWidth - m.printableWidth - m.offsetX;
    m.unprintableBottom = m.physicalHeight - m.printableHeight - m.offsetY;
    const std::int32_t margin = std::max({m.offsetX, m.unprintableRight, m.offsetY, m.unprintableBottom});
    m.marginLeft = m.marginTop = m.marginRight = m.marginBottom = margin;
    m.usableWidth = m.physicalWidth - 2 * margin;
    m.usableHeight = m.physicalHeight - 2 * margin;
    m.usableLeft = margin - m.offsetX;
    m.usableTop = margin - m.offsetY;
    m.dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    m.dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    return true;
}

PageImageRect pageImageRect(const PrinterPageMetrics& m)
{
    return {static_cast<int>(m.usableLeft + m.usableWidth * 0.025), static_cast<int>(m.usableTop + m.usableHeight * 0.025),
            static_cast<int>(m.usableWidth * 0.95), static_cast<int>(m.usableHeight * 0.95)};
}
