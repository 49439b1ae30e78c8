#pragma once

#include <printer/DevMode.h>

#include <string>
#include <vector>

class TBitmap;

namespace hardcopy {

// Upper bound of the spool numbers tried, so a folder full of leftovers ends in an error.
inline constexpr int maxSpoolNumber = 100000;

// The spool files of one job, written and ready for its thread.
struct SpooledJob {
    int number = 0;
    std::string prefix; // "<folder>/PrP<number>-"
};

// Writes `pages` as PrP<n>-<i>.tpg and `mode` as PrP<n>-Sett.tpg in `folder`, for the first n
// whose files of this page count and whose settings file do not exist and can all be created
// exclusively (never through an existing name or a link, mode 0600). The folder must be a private
// one of the user (prefstore::checkPrivateFolder). A file that cannot be written removes every
// file written for the job and throws RecoverableException naming it.
SpooledJob spoolPages(const std::vector<TBitmap*>& pages, const DEVMODE& mode, const std::string& folder);

} // namespace hardcopy
