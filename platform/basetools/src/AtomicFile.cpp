#include <basetools/AtomicFile.h>

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder part of a path, with its trailing slash; empty for a bare file name.
std::string folderPrefix(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name of its own rather than one derived from the target's, so that a target whose name is near
// the file-name limit can still be replaced.
std::string randomTempName()
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    std::string name = ".tmp-";
    for (int i = 0; i < 10; ++i) {
        name += alphabet[bits % 36];
        bits /= 36;
    }
    return name;
}

std::string notRegularReason(mode_t mode)
{
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : nullptr;
    return kind != nullptr ? std::string("it is ") + kind + ", not a regular file" : "it is not a regular file";
}

// Throws when `target` exists and is no regular file: opened, a named pipe would wait for a reader and a
// device would take the bytes, and renamed over, any of them would be lost. A missing target, or a link
// to nothing, is a new file.
void refuseIfNotRegular(const std::string& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw FileWriteE::notRegular(target, st.st_mode);
}

} // namespace

FileWriteE::FileWriteE(std::string target, std::string step, int error)
    : FileWriteE(std::move(target), std::move(step), error, std::strerror(error))
{
}

FileWriteE::FileWriteE(std::string target, std::string step, int error, std::string reason)
    : RecoverableException("Cannot save \"" + target + "\"" + (error != 0 ? " (" + step + ")" : std::string()) + ": "
                           + reason + ". The file was left as it was."),
      target_(std::move(target)), step_(std::move(step)), error_(error), reason_(std::move(reason))
{
}

FileWriteE FileWriteE::notRegular(std::string target, mode_t mode)
{
    return FileWriteE(std::move(target), "checking", 0, notRegularReason(mode));
}

FileWriteE::~FileWriteE() = default;

AtomicFileWriter::AtomicFileWriter(std::string target, mode_t modeIfNew) : target_(std::move(target))
{
    // Checked here, or the temporary file would go into the working folder before the rename fails.
    if (target_.empty())
        throw FileWriteE(target_, "replacing", ENOENT);
    if (target_.back() == '/')
        throw FileWriteE(target_, "replacing", EISDIR);
    // A replaced file keeps its permission bits: a private project stays private. Set-id and sticky
    // bits are not carried over, as the new file may have another owner.
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        throw FileWriteE::notRegular(target_, old.st_mode);
    const mode_t createMode = replacing ? 0600 : modeIfNew;
    const std::string folder = folderPrefix(target_);
    int error = EEXIST;
    for (int attempt = 0; attempt < 64 && error == EEXIST; ++attempt) {
        temp_ = folder + randomTempName();
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
        error = fd_ < 0 ? errno : 0;
    }
    if (fd_ < 0) {
        const std::string step = "creating \"" + temp_ + "\"";
        temp_.clear();
        throw FileWriteE(target_, step, error);
    }
    // Created 0600 first, so no other user can open it while it is less private than the old file.
    // A file system without modes refuses the change and keeps the temporary file private.
    if (replacing)
        (void)::fchmod(fd_, old.st_mode & 0777);
}

AtomicFileWriter::~AtomicFileWriter() { abandon(); }

void AtomicFileWriter::abandon() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void AtomicFileWriter::fail(const std::string& step, int error)
{
    abandon();
    throw FileWriteE(target_, step, error);
}

void AtomicFileWriter::write(std::string_view bytes)
{
    if (fd_ < 0)
        throw FileWriteE(target_, "writing", EBADF);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("writing", errno);
        }
        if (n == 0)
            fail("writing", ENOSPC);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void AtomicFileWriter::commit()
{
    if (fd_ < 0)
        throw FileWriteE(target_, "closing", EBADF);
    if (::fsync(fd_) != 0)
        fail("syncing", errno);
    // A failed close can mean lost data.
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        fail("closing", errno);
    // What took the target's name while the bytes were written is refused as well.
    try {
        refuseIfNotRegular(target_);
    } catch (const FileWriteE&) {
        abandon();
        throw;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        fail("replacing", errno);
    temp_.clear();
    // The rename itself reaches the disk with the folder. The new file is in place already, so a
    // failure here is no failure of the save.
    const int dir = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void writeFileAtomically(const std::string& target, std::string_view bytes, mode_t modeIfNew)
{
    AtomicFileWriter writer(target, modeIfNew);
    writer.write(bytes);
    writer.commit();
}
