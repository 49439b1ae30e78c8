#pragma once

#include <cstdint>
#include <string>

// A sequence of bytes with a position, in the place of the class library's stream: what a bitmap
// saves itself to and a print job's loader reads from.
class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream();

    // Move up to `count` bytes and the position with them; return how many moved (0 at the end or
    // on a failure).
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual void SetPosition(std::int64_t position) = 0;

    // All `count` bytes or CanvasE: "Stream read error" / "Stream write error", with the cause.
    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);

protected:
    // The cause of the last failed Read or Write, for the error text; empty when none is known.
    std::string lastFailure;
};

// Bytes held in memory.
class TMemoryStream : public TStream {
public:
    explicit TMemoryStream(std::string bytes = {});

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Size() const override;
    std::int64_t Position() const override;
    // Clamped to 0 ... Size().
    void SetPosition(std::int64_t position) override;

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
    std::int64_t position = 0;
};

// An open file descriptor, which the stream neither opens nor closes: a file the caller created
// as it needs (exclusively, private mode) is written through it.
class THandleStream : public TStream {
public:
    explicit THandleStream(int fd);

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Size() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;

    int Handle() const { return fd; }

private:
    int fd;
};
