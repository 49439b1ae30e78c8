/*
 * Throws PrefStoreE unless the path is an existing real folder that belongs to the effective user
 * and that neither group nor others can write. The checks share one lstat result and run from
 * existence through kind and owner to permissions, so the message names the first that fails.
 */
#include <prefstore/PrefStoreE.h>
#include <prefstore/PrivateFolder.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace prefstore {

void checkPrivateFolder(const std::filesystem::path& folder)
{
    const std::string name = "The temporary folder \"" + folder.string() + "\"";
    struct stat status {};
    // lstat: a link is judged as the link, never as what it points at.
    if (::lstat(folder.c_str(), &status) != 0) {
        // Saved at once, since later calls may change errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            throw PrefStoreE(name + " does not exist.");
        throw PrefStoreE(name + " cannot be examined: " + std::strerror(error) + ".");
    }
    if (S_ISLNK(status.st_mode))
        throw PrefStoreE(name + " is a link; private files are kept only in a real folder.");
    if (!S_ISDIR(status.st_mode))
        throw PrefStoreE(name + " is not a folder.");
    if (status.st_uid != ::geteuid())
        throw PrefStoreE(name + " belongs to another user; private files are kept only in your own folder.");
    // Mode 0755 passes, as others may only read; 0775 is refused for the group's write bit.
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        throw PrefStoreE(name + " can be written by other users; private files are kept only in a folder that "
                                "only you can write.");
}

} // namespace prefstore
