#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace prefstore {

// Largest file the store reads; anything bigger is refused rather than loaded into memory.
inline constexpr std::uintmax_t maxFileBytes = 64u * 1024u * 1024u;

// The whole content of a regular file, read by the shared safe reader (a pipe or device is refused
// unread, never waited on), or nothing when the file (or a folder on its way) does not exist. Throws
// PrefStoreE when it exists but cannot be read, is no regular file or is larger than `limit`.
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::uintmax_t limit = maxFileBytes);

// Replaces `target` by `bytes` through the shared atomic writer, so that a reader sees the old file
// or the new one, never a mix, and the old file's mode is kept. Creates missing folders. Throws
// PrefStoreE on any failure, leaving the old file as it was.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Keeps a copy of `file` beside it as "<file>.unreadable" (or ".unreadable.1", ".2", ... when
// that name is taken) so that writing a new file loses nothing. Returns the copy's path; throws
// PrefStoreE when no copy can be made.
std::filesystem::path keepAside(const std::filesystem::path& file);

} // namespace prefstore
