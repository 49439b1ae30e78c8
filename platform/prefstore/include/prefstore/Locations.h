#pragma once

#include <filesystem>

namespace prefstore {

// The program's own configuration folder (settings, user library, working folder): the given
// folder when not empty, else $PLENARO_CONFIG_DIR, else $XDG_CONFIG_HOME/plenaro (a relative one is
// ignored), else ~/.config/plenaro. The result is absolute and has no trailing separator. Throws
// PrefStoreE when no home folder can be found.
std::filesystem::path configFolder(const std::filesystem::path& chosen = {});

// The data folder (predefined configurations, channel definitions, icons, schemas, acoustic
// data): the given folder when not empty, else $PLENARO_DATA_DIR, else the data folder of the
// source tree the library was built from. Absolute, no trailing separator.
std::filesystem::path dataFolder(const std::filesystem::path& chosen = {});

} // namespace prefstore
