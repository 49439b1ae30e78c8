#include <canvas/CanvasE.h>
#include <canvas/TBitmap.h>

#include "Bmp.h"
#include "Image.h"
#include "ResourceTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

using Guard = std::lock_guard<std::recursive_mutex>;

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
    if (format != pf8bit && format != pf24bit && format != pf32bit)
        throw CanvasE("Pixel format " + std::to_string(static_cast<int>(format)) + " is not supported");
    image->setFormat(format);
}

void* TBitmap::ScanLine(int row)
{
    Guard lock(canvas->mutex);
    return image->scanLine(row);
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
    image->assign(picture.width, picture.height, picture.bitsPerPixel == 32 ? pf32bit : pf24bit, picture.pixels);
}

void TBitmap::SaveToFile(const std::string& fileName)
{
    Guard lock(canvas->mutex);
    canvas::writeFile(fileName, canvas::encodeBmp(*image));
}

void TBitmap::SaveToStream(TStream* stream)
{
    if (!stream)
        throw CanvasE("Cannot save the bitmap: there is no stream");
    Guard lock(canvas->mutex);
    const std::vector<unsigned char> bytes = canvas::encodeBmp(*image);
    stream->WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

void TBitmap::SaveToPngFile(const std::string& fileName)
{
    Guard lock(canvas->mutex);
    cairo_surface_t* surface = image->forReading();
    if (!surface)
        throw CanvasE("Cannot write file \"" + fileName + "\": the bitmap is empty");
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file)
        throw CanvasE("Cannot create file \"" + fileName + "\": " + std::strerror(errno));
    struct Sink {
        std::FILE* file;
        int error;
    } sink{file, 0};
    cairo_status_t status = cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* s = static_cast<Sink*>(closure);
            if (std::fwrite(data, 1, length, s->file) != length) {
                s->error = errno ? errno : EIO;
                return CAIRO_STATUS_WRITE_ERROR;
            }
            return CAIRO_STATUS_SUCCESS;
        },
        &sink);
    if (std::fclose(file) != 0 && !sink.error)
        sink.error = errno ? errno : EIO;
    if (status != CAIRO_STATUS_SUCCESS || sink.error) {
        std::remove(fileName.c_str());
        throw CanvasE("Cannot write file \"" + fileName + "\": " +
                      (sink.error ? std::strerror(sink.error) : cairo_status_to_string(status)));
    }
}
