/*
 * Gives a string in memory and a file descriptor the same stream calls. Read and Write return how
 * many bytes they moved, which may be fewer than asked; ReadBuffer and WriteBuffer build on them
 * and turn a shortfall into a CanvasE. Descriptor streams leave the system's message in
 * lastFailure, which the exception then carries.
 */
#include <canvas/CanvasE.h>
#include <canvas/TStream.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

TStream::~TStream() = default;

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    // A short read has already advanced the stream and filled part of the buffer when this throws.
    if (count < 0 || Read(buffer, count) != count)
        throw CanvasE("Stream read error" + (lastFailure.empty() ? std::string() : ": " + lastFailure));
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count < 0 || Write(buffer, count) != count)
        throw CanvasE("Stream write error" + (lastFailure.empty() ? std::string() : ": " + lastFailure));
}

TMemoryStream::TMemoryStream(std::string bytes) : bytes(std::move(bytes)) {}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    // With 10 bytes, position 8 and a count of 5, 2 bytes are moved. A negative count moves none.
    const std::int64_t moved = std::clamp<std::int64_t>(count, 0, Size() - position);
    if (moved > 0)
        std::memcpy(buffer, bytes.data() + position, static_cast<std::size_t>(moved));
    position += moved;
    return moved;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    const auto at = static_cast<std::size_t>(position);
    const auto n = static_cast<std::size_t>(count);
    // Writing inside the contents overwrites them; only what passes the end makes the string grow.
    if (bytes.size() < at + n)
        bytes.resize(at + n);
    std::memcpy(bytes.data() + at, buffer, n);
    position += count;
    return count;
}

std::int64_t TMemoryStream::Size() const
{
    return static_cast<std::int64_t>(bytes.size());
}

std::int64_t TMemoryStream::Position() const
{
    return position;
}

void TMemoryStream::SetPosition(std::int64_t to)
{
    position = std::clamp<std::int64_t>(to, 0, Size());
}

THandleStream::THandleStream(int fd) : fd(fd) {}

std::int64_t THandleStream::Read(void* buffer, std::int64_t count)
{
    std::int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd, static_cast<char*>(buffer) + done, static_cast<std::size_t>(count - done));
        // A signal interrupted the call before a byte was moved, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            lastFailure = std::strerror(errno);
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

std::int64_t THandleStream::Write(const void* buffer, std::int64_t count)
{
    std::int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, static_cast<const char*>(buffer) + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so EIO stands in. Leaving the loop also prevents
        // endless retries.
        if (n <= 0) {
            lastFailure = std::strerror(n < 0 ? errno : EIO);
            break;
        }
        done += n;
    }
    return done;
}

std::int64_t THandleStream::Size() const
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
}

std::int64_t THandleStream::Position() const
{
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    // Pipes and other descriptors that cannot seek report position 0.
    return at < 0 ? 0 : static_cast<std::int64_t>(at);
}

void THandleStream::SetPosition(std::int64_t position)
{
    ::lseek(fd, static_cast<off_t>(std::max<std::int64_t>(position, 0)), SEEK_SET);
}
