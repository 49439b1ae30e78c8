#pragma once

#include <filesystem>

namespace prefstore {

// The one check of a folder that is to hold this user's private files (print spool pages,
// temporary files): it must exist, be a folder itself and not a link to one, belong to this user
// and be writable by nobody else (no write bit for group or others), since another user who may
// write there could plant or swap the files. Throws PrefStoreE naming the folder and the cause.
void checkPrivateFolder(const std::filesystem::path& folder);

} // namespace prefstore
