#pragma once
// Replacing a file whole: a reader sees the old content or the new one, never a mix, and any failure
// leaves the old file byte for byte with no temporary file beside it.

#include <basetools/RecoverableException.h>

#include <string>
#include <string_view>
#include <sys/types.h>

// A file that could not be written; the file it was to replace, if any, is as it was.
// what(): "Cannot save \"TARGET\" (STEP): REASON. The file was left as it was.", or for a target that
// is no regular file "Cannot save \"TARGET\": it is a named pipe, not a regular file. The file was left
// as it was." (a folder, a named pipe, a socket, a device).
class FileWriteE : public RecoverableException {
public:
    FileWriteE(std::string target, std::string step, int error);
    ~FileWriteE() override;

    // The refusal of a target that exists and is no regular file (its st_mode): step "checking", error 0.
    static FileWriteE notRegular(std::string target, mode_t mode);

    const std::string& target() const noexcept { return target_; }
    // The step that failed: "checking", "creating \"TEMP\"", "writing", "syncing", "closing" or "replacing".
    const std::string& step() const noexcept { return step_; }
    // The errno of that step; 0 for a refused target.
    int error() const noexcept { return error_; }
    // The cause as the message gives it: the errno's text, or "it is a named pipe, not a regular file".
    const std::string& reason() const noexcept { return reason_; }

private:
    FileWriteE(std::string target, std::string step, int error, std::string reason);

    std::string target_;
    std::string step_;
    int error_;
    std::string reason_;
};

// The mode a file new to its folder is created with, less the umask as open() takes it.
inline constexpr mode_t atomicNewFileMode = 0644;

// One replacement of `target` in progress: a temporary file of its own, short name, in the target's
// folder, created exclusively. Write through write() or straight into fd() (libxml2's
// xmlOutputBufferCreateFd), then commit(); a writer destroyed uncommitted removes its temporary file.
// The new file keeps the old one's permission bits (rwx of owner, group and others); a new file gets
// `modeIfNew` less the umask. A target that exists and is no regular file (after symbolic links) is
// refused before anything is created, and again before the rename. Throws FileWriteE.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string target, mode_t modeIfNew = atomicNewFileMode);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Open until commit() or abandon(); -1 after.
    int fd() const noexcept { return fd_; }
    const std::string& target() const noexcept { return target_; }
    const std::string& tempPath() const noexcept { return temp_; }

    // Writes all of `bytes`; on failure abandons the replacement and throws.
    void write(std::string_view bytes);
    // Syncs and closes the temporary file, renames it over the target and syncs the folder. On
    // failure abandons the replacement and throws.
    void commit();
    // Closes and removes the temporary file; the target is untouched.
    void abandon() noexcept;

private:
    [[noreturn]] void fail(const std::string& step, int error);

    std::string target_;
    std::string temp_;
    int fd_ = -1;
};

// Replaces `target` by `bytes` through an AtomicFileWriter. Throws FileWriteE.
void writeFileAtomically(const std::string& target, std::string_view bytes, mode_t modeIfNew = atomicNewFileMode);
