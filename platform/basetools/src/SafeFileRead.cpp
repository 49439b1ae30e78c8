/*
 * Reads regular files into memory under a byte limit and parses XML from memory with libxml2.
 * openRegularFile opens and checks the file, then hands its descriptor to readRegularFile, which
 * reads until the end whatever size was reported. Failures on this path throw FileReadE, whereas
 * parseXmlBytes reports failure by returning null.
 */
#include <basetools/SafeFileRead.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The error number matters only for cannotOpen and cannotRead, and cap only for tooLarge.
std::string faultText(const std::string& path, FileReadE::Fault fault, int error, std::size_t cap)
{
    switch (fault) {
    case FileReadE::Fault::cannotOpen:
        return "Cannot open \"" + path + "\": " + std::strerror(error) + ".";
    case FileReadE::Fault::notRegular:
        return "\"" + path + "\" is not a regular file.";
    case FileReadE::Fault::tooLarge:
        return "\"" + path + "\" is larger than " + std::to_string(cap) + " bytes and is not read.";
    case FileReadE::Fault::cannotRead:
        break;
    }
    return "Cannot read \"" + path + "\": " + std::strerror(error) + ".";
}

// Closes the descriptor on every way out.
class ReadFd {
public:
    explicit ReadFd(int fd) : fd_(fd) {}
    ~ReadFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor twice, and by then the number could belong to another
    // file.
    ReadFd(const ReadFd&) = delete;
    ReadFd& operator=(const ReadFd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

} // namespace

// The base class is initialised before the members, so faultText still sees path before it is
// moved away.
FileReadE::FileReadE(std::string path, Fault fault, int error, std::size_t cap)
    : RecoverableException(faultText(path, fault, error, cap)), path_(std::move(path)), fault_(fault),
      error_(error), cap_(cap)
{
}

FileReadE::~FileReadE() = default;

bool FileReadE::missing() const noexcept
{
    // ENOTDIR counts as missing because a folder part of the path is really a file. A refused
    // permission does not count.
    return fault_ == Fault::cannotOpen && (error_ == ENOENT || error_ == ENOTDIR);
}

// The caller owns the returned descriptor and must close it. size is set only on success and is
// the size at the time of the check.
int openRegularFile(const std::string& path, std::size_t cap, std::size_t& size)
{
    using Fault = FileReadE::Fault;
    // Non-blocking, so that opening a pipe nobody writes returns at once; the check below refuses it.
    ReadFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        throw FileReadE(path, Fault::cannotOpen, errno, cap);
    struct stat st {};
    // Asking the descriptor rather than the path means the file checked is the one read, even if
    // the name changes hands.
    if (::fstat(fd.get(), &st) != 0)
        throw FileReadE(path, Fault::cannotRead, errno, cap);
    if (!S_ISREG(st.st_mode))
        throw FileReadE(path, Fault::notRegular, 0, cap);
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > cap)
        throw FileReadE(path, Fault::tooLarge, 0, cap);
    size = static_cast<std::size_t>(st.st_size);
    return fd.release();
}

std::string readRegularFile(const std::string& path, std::size_t cap)
{
    using Fault = FileReadE::Fault;
    std::size_t claimed = 0;
    ReadFd fd(openRegularFile(path, cap, claimed));
    // Read to the end and bounded, whatever size the file claimed (files of /proc claim 0): one byte
    // beyond the claim tells whether it grew.
    std::string bytes(claimed + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (bytes.size() > cap)
                throw FileReadE(path, Fault::tooLarge, 0, cap);
            // With cap 100 and a claim of 60, the buffer grows from 61 to 101 bytes, and filling
            // that proves the file too large. The SIZE_MAX case keeps cap + 1 from wrapping to 0.
            const std::size_t beyondCap = cap == SIZE_MAX ? cap : cap + 1;
            bytes.resize(std::min(bytes.size() * 2, beyondCap));
        }
        // The buffer has room at this point, so a result of 0 means end of file.
        const ssize_t got = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FileReadE(path, Fault::cannotRead, errno, cap);
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    if (used > cap)
        throw FileReadE(path, Fault::tooLarge, 0, cap);
    bytes.resize(used);
    return bytes;
}

xmlDoc* parseXmlBytes(xmlParserCtxt* ctxt, std::string_view bytes, const std::string& url, int options)
{
    // libxml2 takes the size as an int, so larger input is refused before the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return nullptr;
    xmlInitParser();
    const char* name = url.empty() ? nullptr : url.c_str();
    const int size = static_cast<int>(bytes.size());
    // A context passed in stays the caller's, and the parser's errors can be read from it
    // afterwards.
    if (ctxt != nullptr)
        return xmlCtxtReadMemory(ctxt, bytes.data(), size, name, nullptr, options);
    return xmlReadMemory(bytes.data(), size, name, nullptr, options);
}
