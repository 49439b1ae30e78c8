#pragma once
// Reading a file that comes from outside: only a regular file is read, never waited on, and never
// more than a cap, so a pipe, a device or a huge file named as a project can not hang or flood the
// program.

#include <basetools/RecoverableException.h>

#include <libxml/parser.h>

#include <cstddef>
#include <string>
#include <string_view>

// A file that was not read. what() names the file and the cause:
//   cannotOpen  "Cannot open \"PATH\": REASON."
//   notRegular  "\"PATH\" is not a regular file."
//   tooLarge    "\"PATH\" is larger than CAP bytes and is not read."
//   cannotRead  "Cannot read \"PATH\": REASON."
class FileReadE : public RecoverableException {
public:
    enum class Fault { cannotOpen, notRegular, tooLarge, cannotRead };

    FileReadE(std::string path, Fault fault, int error, std::size_t cap);
    ~FileReadE() override;

    const std::string& path() const noexcept { return path_; }
    Fault fault() const noexcept { return fault_; }
    // The errno of a failed open or read; 0 for the other faults.
    int error() const noexcept { return error_; }
    std::size_t cap() const noexcept { return cap_; }
    // The file, or a folder on its way, does not exist.
    bool missing() const noexcept;

private:
    std::string path_;
    Fault fault_;
    int error_;
    std::size_t cap_;
};

inline constexpr std::size_t defaultReadCap = 64u * 1024u * 1024u;

// The whole content of the regular file at `path`, at most `cap` bytes. The file is opened without
// blocking and checked (fstat) before a byte is read; a file that grows past the cap while it is read
// is refused all the same. Throws FileReadE.
std::string readRegularFile(const std::string& path, std::size_t cap = defaultReadCap);
// The same checks without the read, for a caller that reads the file its own way: the open
// descriptor of the regular file at `path` of at most `cap` bytes, which the caller closes, and the
// size the file claims; throws FileReadE as readRegularFile does.
int openRegularFile(const std::string& path, std::size_t cap, std::size_t& size);

// Parses bytes read by readRegularFile as libxml2 would parse the file itself, `url` naming it in
// libxml2's errors: through `ctxt` (xmlCtxtReadMemory) when one is given, else xmlReadMemory. Null
// when the text is no document or is beyond libxml2's int size.
xmlDoc* parseXmlBytes(xmlParserCtxt* ctxt, std::string_view bytes, const std::string& url, int options);
