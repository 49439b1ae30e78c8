/*
 * Offers the bitmap's operations as calls that take the canvas's mutex and pass the work to the
 * pixel store. The mutex is shared with the canvas and recursive, so a thread that already holds
 * it can call in again. Saving encodes the picture under the lock, and a file is replaced only
 * once all its bytes are in memory. Loading decodes before it locks, so bad data leaves the bitmap
 * unchanged.
 */
#include <canvas/CanvasE.h>
#include <canvas/TBitmap.h>

#include "Bmp.h"
#include "Image.h"
#include "ResourceTable.h"

#include <basetools/AtomicFile.h>

#include <algorithm>
#include <string_view>

using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

// Through the system's one atomic writer: a target that is no regular file is refused, and a failed
// write leaves the old file as it was.
void replaceFile(const std::string& fileName, std::string_view bytes)
{
    try {
        writeFileAtomically(fileName, bytes);
    } catch (const FileWriteE& e) {
        // Passed on as CanvasE, so callers have one error type to catch.
        throw CanvasE(e.what());
    }
}

} // namespace

// The canvas works on the image, so the image must exist first. Canvas repeats the pointer that
// canvas owns and must not be deleted.
TBitmap::TBitmap()
    : image(std::make_unique<canvas::Image>()), canvas(new TCanvas(*image)), Canvas(canvas.get())
{
}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const
{
    Guard lock(canvas->mutex);
    return image->width();
}

int TBitmap::Height() const
{
    Guard lock(canvas->mutex);
    return image->height();
}

// Newly exposed pixels take the current brush colour, here and in the other two size setters.
void TBitmap::SetWidth(int width)
{
    Guard lock(canvas->mutex);
    image->resize(width, image->height(), canvas->Brush->Color);
}

void TBitmap::SetHeight(int height)
{
    Guard lock(canvas->mutex);
    image->resize(image->width(), height, canvas->Brush->Color);
}

// Going from 10 x 10 to 20 x 20 makes one new surface here; SetWidth and then SetHeight would make
// one of 20 x 10 in between, and that size would have to pass the limits too.
void TBitmap::SetSize(int width, int height)
{
    Guard lock(canvas->mutex);
    image->resize(width, height, canvas->Brush->Color);
}

TPixelFormat TBitmap::PixelFormat() const
{
    Guard lock(canvas->mutex);
    return image->format();
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    Guard lock(canvas->mutex);
    // An enum can hold other values, and the image tells its formats apart without checking them.
    if (format != pf8bit && format != pf24bit && format != pf32bit)
        throw CanvasE("Pixel format " + std::to_string(static_cast<int>(format)) + " is not supported");
    image->setFormat(format);
}

// The lock covers only the lookup. The caller writes through the pointer afterwards and must
// itself keep other threads from drawing or resizing meanwhile.
void* TBitmap::ScanLine(int row)
{
    Guard lock(canvas->mutex);
    return image->scanLine(row);
}

// The range excludes last and is cut to the bitmap: -3 to 5 on a height of 4 calls write for rows
// 0 to 3. The callback runs with the lock held and gets surface words, whatever the pixel format.
void TBitmap::WriteRows(int first, int last, const std::function<void(int, std::uint32_t*)>& write)
{
    Guard lock(canvas->mutex);
    if (!image->beginDrawing())
        return;
    image->flush();
    for (int y = std::max(first, 0); y < std::min(last, image->height()); ++y)
        write(y, image->row(y));
    image->endDrawing();
}

void TBitmap::Dormant() {}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const std::string& name)
{
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    if (!canvas::findBitmapResource(instance, name, bytes, size))
        throw CanvasE("Resource " + name + " not found");
    canvas::DecodedBitmap picture;
    try {
        picture = canvas::decodeBmp(bytes, size);
    } catch (const CanvasE& e) {
        throw CanvasE("Resource " + name + ": " + e.what());
    }
    Guard lock(canvas->mutex);
    // Depths other than 32 all become pf24bit, since the decoder has already turned them into full
    // colour words.
    image->assign(picture.width, picture.height, picture.bitsPerPixel == 32 ? pf32bit : pf24bit, picture.pixels);
}

void TBitmap::SaveToFile(const std::string& fileName)
{
    Guard lock(canvas->mutex);
    const std::vector<unsigned char> bytes = canvas::encodeBmp(*image);
    replaceFile(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TBitmap::SaveToStream(TStream* stream)
{
    if (!stream)
        throw CanvasE("Cannot save the bitmap: there is no stream");
    Guard lock(canvas->mutex);
    // The encoder hands its bytes to the stream through this callback, with the lock held so the
    // picture cannot change halfway.
    canvas::encodeBmp(*image, [stream](const unsigned char* bytes, std::size_t size) {
        stream->WriteBuffer(bytes, static_cast<std::int64_t>(size));
    });
}

void TBitmap::SaveToPngFile(const std::string& fileName)
{
    Guard lock(canvas->mutex);
    // Read this way, a pf8bit bitmap is saved in its greys and pending scan line edits are
    // included.
    cairo_surface_t* surface = image->forReading();
    if (!surface)
        throw CanvasE("Cannot write file \"" + fileName + "\": the bitmap is empty");
    // Made whole in memory first: the file is replaced only by a complete picture.
    std::string png;
    // Cairo takes a plain function, so the lambda captures nothing and reaches the string through
    // the closure pointer.
    const cairo_status_t status = cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    if (status != CAIRO_STATUS_SUCCESS)
        throw CanvasE("Cannot write file \"" + fileName + "\": " + cairo_status_to_string(status));
    replaceFile(fileName, png);
}
