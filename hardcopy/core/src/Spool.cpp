#include "Spool.h"

#include <basetools/RecoverableException.h>
#include <canvas/CanvasE.h>
#include <canvas/TBitmap.h>
#include <canvas/TStream.h>
#include <prefstore/PrefStoreE.h>
#include <prefstore/PrivateFolder.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hardcopy {

namespace {

bool exists(const std::string& file)
{
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0;
}

[[noreturn]] void cannotSpool(const std::string& file, const std::string& reason)
{
    throw RecoverableException("The print job could not be spooled to \"" + file + "\": " + reason + ".");
}

// The files made for one spool number, removed again unless the job keeps them.
class JobFiles {
public:
    JobFiles() = default;
    JobFiles(const JobFiles&) = delete;
    JobFiles& operator=(const JobFiles&) = delete;
    ~JobFiles()
    {
        if (!kept)
            for (const std::string& file : made)
                ::unlink(file.c_str());
    }

    // A new file of mode 0600, open for writing; -1 when the name is taken (EEXIST, also by a
    // link), else throws naming it.
    int create(const std::string& file)
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                return -1;
            cannotSpool(file, std::strerror(errno));
        }
        made.push_back(file);
        return fd;
    }
    void keep() { kept = true; }

private:
    std::vector<std::string> made;
    bool kept = false;
};

// Closes the descriptor, reporting a failed close as a failed write.
void closeWritten(int fd, const std::string& file)
{
    if (::close(fd) != 0)
        cannotSpool(file, std::strerror(errno));
}

// True when every file of number `prefix` was written; false when a name was taken.
bool writeJob(JobFiles& files, const std::string& prefix, const std::vector<TBitmap*>& pages, const DEVMODE& mode)
{
    // The settings file first: while a job lives it holds its number, even after its first pages
    // are printed and gone.
    const std::string settingsFile = prefix + "Sett.tpg";
    int fd = files.create(settingsFile);
    if (fd < 0)
        return false;
    {
        THandleStream stream(fd);
        try {
            stream.WriteBuffer(&mode, sizeof mode);
        } catch (const CanvasE& e) {
            ::close(fd);
            cannotSpool(settingsFile, e.what());
        }
        closeWritten(fd, settingsFile);
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string pageFile = prefix + std::to_string(i) + ".tpg";
        fd = files.create(pageFile);
        if (fd < 0)
            return false;
        THandleStream stream(fd);
        try {
            pages[i]->SaveToStream(&stream);
        } catch (const CanvasE& e) {
            ::close(fd);
            cannotSpool(pageFile, e.what());
        }
        closeWritten(fd, pageFile);
    }
    return true;
}

} // namespace

SpooledJob spoolPages(const std::vector<TBitmap*>& pages, const DEVMODE& mode, const std::string& folder)
{
    try {
        prefstore::checkPrivateFolder(folder);
    } catch (const PrefStoreE& e) {
        throw RecoverableException(std::string("The print job could not be spooled. ") + e.what());
    }
    for (int n = 0; n < maxSpoolNumber; ++n) {
        const std::string prefix = folder + "/PrP" + std::to_string(n) + "-";
        bool taken = exists(prefix + "Sett.tpg");
        for (std::size_t i = 0; i < pages.size() && !taken; ++i)
            taken = exists(prefix + std::to_string(i) + ".tpg");
        if (taken)
            continue;
        JobFiles files;
        if (!writeJob(files, prefix, pages, mode))
            continue;
        files.keep();
        return {n, prefix};
    }
    throw RecoverableException("The print job could not be spooled: the folder \"" + folder
                               + "\" holds no free spool number.");
}

} // namespace hardcopy
