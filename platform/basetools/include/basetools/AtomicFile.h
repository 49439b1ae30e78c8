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
// as it was." (a folder, a named pipe, a socket, a device), and the same for a symbolic link that names
// no file ("it is a symbolic link to a file that does not exist") or only links ("it is a loop of
// symbolic links").
class FileWriteE : public RecoverableException {
public:
    FileWriteE(std::string target, std::string step, int error);
    ~FileWriteE() override;

    // The refusal of a target that exists and is no regular file (its st_mode): step "checking", error 0.
    static FileWriteE notRegular(std::string target, mode_t mode);
    // The refusals of a link that names no file and of links that name each other, as notRegular.
    static FileWriteE danglingLink(std::string target);
    static FileWriteE linkLoop(std::string target);

    const std::string& target() const noexcept { return target_; }
    // The step that failed: "checking", "following the link", "creating \"TEMP\"", "writing", "syncing",
    // "closing" or "replacing".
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

// What a symbolic link at the target's name stands for.
enum class LinkAtTarget {
    // The user's file kept elsewhere (a project in a shared folder): the file the link names, after a
    // chain of links, is replaced in its own folder and the link stays.
    writtenThrough,
    // A private file of a temporary folder, where someone else may have planted the link: the link
    // itself is replaced, and what it names is never opened.
    replaced,
};

// One replacement of `target` in progress: a temporary file of its own, short name, in the target's
// folder, created exclusively. Write through write() or straight into fd() (libxml2's
// xmlOutputBufferCreateFd), then commit(); a writer destroyed uncommitted removes its temporary file.
// The new file keeps the old one's permission bits (rwx of owner, group and others); a new file gets
// `modeIfNew` less the umask. A symbolic link at the target is written through (`links`): the temporary
// file goes into the folder of the file the link names, a relative link read from the link's own folder;
// a link that names no file, or a loop of links, is refused. A target that exists and is no regular file
// (after symbolic links) is refused before anything is created, and again before the rename. Throws
// FileWriteE, whose target() is the name given.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string target, mode_t modeIfNew = atomicNewFileMode,
                              LinkAtTarget links = LinkAtTarget::writtenThrough);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Open until commit() or abandon(); -1 after.
    int fd() const noexcept { return fd_; }
    const std::string& target() const noexcept { return target_; }
    // The file that commit() replaces: the target, or the file a link at the target names.
    const std::string& replacedPath() const noexcept { return replaced_; }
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
    std::string replaced_;
    LinkAtTarget links_;
    std::string temp_;
    int fd_ = -1;
};

// Replaces `target` by `bytes` through an AtomicFileWriter (a link at the target written through).
// Throws FileWriteE.
void writeFileAtomically(const std::string& target, std::string_view bytes, mode_t modeIfNew = atomicNewFileMode);
