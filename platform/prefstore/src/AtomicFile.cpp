/*
 * Wraps the shared file reader and writer so that callers in the store meet only PrefStoreE, with
 * a missing file turned into an empty optional. keepAside() complements them by copying a file to
 * a free name before its original is replaced.
 */
#include <prefstore/AtomicFile.h>
#include <prefstore/PrefStoreE.h>

#include <basetools/AtomicFile.h>
#include <basetools/SafeFileRead.h>

#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace prefstore {

std::optional<std::string> readWholeFile(const fs::path& file, std::uintmax_t limit)
{
    try {
        return readRegularFile(file.string(), static_cast<std::size_t>(limit));
    } catch (const FileReadE& e) {
        if (e.missing())
            return std::nullopt;
        throw PrefStoreE(e.what());
    }
}

void writeFileAtomically(const fs::path& target, std::string_view bytes)
{
    std::error_code ec;
    // A bare file name has no parent, and there is then no folder to create.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec)
            throw PrefStoreE("Cannot save \"" + target.string() + "\" (creating its folder): "
                             + std::strerror(ec.value()) + ". The file was left as it was.");
    }
    try {
        // 0666 less the umask for a new file, as the store has always made them.
        ::writeFileAtomically(target.string(), bytes, 0666);
    } catch (const FileWriteE& e) {
        throw PrefStoreE(e.what());
    }
}

fs::path keepAside(const fs::path& file)
{
    // For "settings.xml" the names run from "settings.xml.unreadable" through
    // "settings.xml.unreadable.1" up to ".99", after which it gives up.
    for (int n = 0; n < 100; ++n) {
        fs::path copy = file;
        copy += n == 0 ? std::string(".unreadable") : ".unreadable." + std::to_string(n);
        std::error_code ec;
        // A real copy, made only where no file is yet, so no earlier copy is ever replaced.
        if (fs::copy_file(file, copy, fs::copy_options::none, ec))
            return copy;
        // Only a taken name moves on to the next number; any other error, such as a full disk,
        // would probably recur and ends the search at once.
        if (ec == std::errc::file_exists)
            continue;
        throw PrefStoreE("Cannot keep a copy of the unreadable file \"" + file.string() + "\": "
                         + ec.message() + ".");
    }
    throw PrefStoreE("Cannot keep a copy of the unreadable file \"" + file.string()
                     + "\": too many earlier copies beside it.");
}

} // namespace prefstore
