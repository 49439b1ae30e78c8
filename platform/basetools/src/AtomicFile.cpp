#include <basetools/AtomicFile.h>

#include <cerrno>
#include <cstdlib>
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

// The file a symbolic link at `target` names, through a chain of links, each relative one read from its
// own folder as the system reads it; `target` itself when it is no link. A link that names no file, a
// loop of links or a folder on the way that cannot be searched is refused.
std::string linkedFile(const std::string& target)
{
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return target;
    char* resolved = ::realpath(target.c_str(), nullptr);
    if (resolved == nullptr) {
        const int error = errno;
        if (error == ENOENT)
            throw FileWriteE::danglingLink(target);
        if (error == ELOOP)
            throw FileWriteE::linkLoop(target);
        throw FileWriteE(target, "following the link", error);
    }
    std::string file(resolved);
    std::free(resolved);
    return file;
}

// Whether a file to be replaced is at `path` (its status in `st`); throws, naming `target`, when what is
// there is no regular file: opened, a named pipe would wait for a reader and a device would take the
// bytes, and renamed over, any of them would be lost. A link where links are replaced is no file to
// keep, and neither is a link to nothing.
bool existingFile(const std::string& path, LinkAtTarget links, const std::string& target, struct stat& st)
{
    const int found = links == LinkAtTarget::replaced ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
    if (found != 0 || S_ISLNK(st.st_mode))
        return false;
    if (!S_ISREG(st.st_mode))
        throw FileWriteE::notRegular(target, st.st_mode);
    return true;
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

FileWriteE FileWriteE::danglingLink(std::string target)
{
    return FileWriteE(std::move(target), "checking", 0, "it is a symbolic link to a file that does not exist");
}

FileWriteE FileWriteE::linkLoop(std::string target)
{
    return FileWriteE(std::move(target), "checking", 0, "it is a loop of symbolic links");
}

FileWriteE::~FileWriteE() = default;

AtomicFileWriter::AtomicFileWriter(std::string target, mode_t modeIfNew, LinkAtTarget links)
    : target_(std::move(target)), links_(links)
{
    // Checked here, or the temporary file would go into the working folder before the rename fails.
    if (target_.empty())
        throw FileWriteE(target_, "replacing", ENOENT);
    if (target_.back() == '/')
        throw FileWriteE(target_, "replacing", EISDIR);
    // A project kept elsewhere through a link stays one file: the file it names is replaced, where it is.
    replaced_ = links == LinkAtTarget::writtenThrough ? linkedFile(target_) : target_;
    // A replaced file keeps its permission bits: a private project stays private. Set-id and sticky
    // bits are not carried over, as the new file may have another owner.
    struct stat old {};
    const bool replacing = existingFile(replaced_, links_, target_, old);
    const mode_t createMode = replacing ? 0600 : modeIfNew;
    const std::string folder = folderPrefix(replaced_);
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
        struct stat now {};
        (void)existingFile(replaced_, links_, target_, now);
    } catch (const FileWriteE&) {
        abandon();
        throw;
    }
    if (::rename(temp_.c_str(), replaced_.c_str()) != 0)
        fail("replacing", errno);
    temp_.clear();
    // The rename itself reaches the disk with the folder. The new file is in place already, so a
    // failure here is no failure of the save.
    const int dir = ::open(folderOf(replaced_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
