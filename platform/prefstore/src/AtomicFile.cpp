#include <prefstore/AtomicFile.h>
#include <prefstore/PrefStoreE.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace prefstore {

namespace {

std::string reason(int error) { return std::strerror(error); }

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the result: a failed close can mean lost data.
    int close()
    {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

} // namespace

std::optional<std::string> readWholeFile(const fs::path& file, std::uintmax_t limit)
{
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return std::nullopt;
        throw PrefStoreE("Cannot open \"" + file.string() + "\": " + reason(error) + ".");
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        int error = errno;
        throw PrefStoreE("Cannot read \"" + file.string() + "\": " + reason(error) + ".");
    }
    if (!S_ISREG(info.st_mode))
        throw PrefStoreE("\"" + file.string() + "\" is not a regular file.");
    auto tooLarge = [&] {
        return PrefStoreE("\"" + file.string() + "\" is larger than " + std::to_string(limit)
                          + " bytes and is not read.");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        throw tooLarge();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            int error = errno;
            if (error == EINTR)
                continue;
            throw PrefStoreE("Cannot read \"" + file.string() + "\": " + reason(error) + ".");
        }
        if (got == 0)
            break;
        // The file may grow while it is read; the limit holds all the same.
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            throw tooLarge();
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

fs::path atomicTempPath(const fs::path& target)
{
    fs::path temp = target;
    temp += ".tmp." + std::to_string(::getpid());
    return temp;
}

void writeFileAtomically(const fs::path& target, std::string_view bytes)
{
    auto failure = [&](const std::string& step, int error) {
        return PrefStoreE("Cannot save \"" + target.string() + "\" (" + step + "): " + reason(error)
                          + ". The file was left as it was.");
    };

    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec)
            throw failure("creating its folder", ec.value());
    }

    const fs::path temp = atomicTempPath(target);
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.get() < 0) {
        int error = errno;
        throw failure("creating \"" + temp.string() + "\"", error);
    }

    // From here on the temporary file is ours and goes away on failure.
    auto abandon = [&](const std::string& step, int error) {
        PrefStoreE e = failure(step, error);
        if (fd.get() >= 0)
            fd.close();
        ::unlink(temp.c_str());
        return e;
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            int error = errno;
            if (error == EINTR)
                continue;
            throw abandon("writing", error);
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd.get()) != 0) {
        int error = errno;
        throw abandon("syncing", error);
    }
    if (fd.close() != 0) {
        int error = errno;
        throw abandon("closing", error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int error = errno;
        throw abandon("replacing", error);
    }

    // Make the rename itself durable. The new file is in place already, so a failure here is no
    // failure of the save.
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

fs::path keepAside(const fs::path& file)
{
    for (int n = 0; n < 100; ++n) {
        fs::path copy = file;
        copy += n == 0 ? std::string(".unreadable") : ".unreadable." + std::to_string(n);
        std::error_code ec;
        // A real copy, made only where no file is yet, so no earlier copy is ever replaced.
        if (fs::copy_file(file, copy, fs::copy_options::none, ec))
            return copy;
        if (ec == std::errc::file_exists)
            continue;
        throw PrefStoreE("Cannot keep a copy of the unreadable file \"" + file.string() + "\": "
                         + ec.message() + ".");
    }
    throw PrefStoreE("Cannot keep a copy of the unreadable file \"" + file.string()
                     + "\": too many earlier copies beside it.");
}

} // namespace prefstore
