/*
 * Works out the folders for configuration and for data. Each lookup takes the first source that is
 * not empty: the caller's choice, then an environment variable of the program's own, then a
 * fallback, which is XDG_CONFIG_HOME or the home folder for configuration and a path fixed at
 * build time for data. The winner passes through tidy, so callers get an absolute path. Nothing
 * here creates a folder or checks that it exists.
 */
#include <prefstore/Locations.h>
#include <prefstore/PrefStoreE.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#ifndef PREFSTORE_DEFAULT_DATA_DIR
#error "PREFSTORE_DEFAULT_DATA_DIR must name the data folder of the source tree"
#endif

namespace fs = std::filesystem;

namespace prefstore {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Absolute and lexically clean, without a trailing separator, so that callers may append
// "/name" and get exactly one separator.
fs::path tidy(const fs::path& folder)
{
    // With /home/ana as the current folder, "cfg/../p/" becomes "/home/ana/p/", and the loop then
    // drops the last slash. The size test keeps the root folder "/" itself.
    fs::path result = fs::absolute(folder).lexically_normal();
    std::string text = result.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return fs::path(text);
}

std::string homeFolder()
{
    std::string home = environment("HOME");
    if (!home.empty())
        return home;
    // sysconf gives -1 when the system names no limit, so a fixed size stands in for it.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    return {};
}

} // namespace

fs::path configFolder(const fs::path& chosen)
{
    if (!chosen.empty())
        return tidy(chosen);
    std::string own = environment("PLENARO_CONFIG_DIR");
    if (!own.empty())
        return tidy(own);
    // A relative XDG_CONFIG_HOME is invalid and is to be ignored.
    std::string xdg = environment("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/')
        return tidy(fs::path(xdg) / "plenaro");
    // An empty home must not get further: ".config/plenaro" would then be relative, and tidy would
    // place it under the current folder.
    std::string home = homeFolder();
    if (home.empty())
        throw PrefStoreE("The configuration folder cannot be found: neither PLENARO_CONFIG_DIR, "
                         "XDG_CONFIG_HOME nor a home folder is set.");
    return tidy(fs::path(home) / ".config" / "plenaro");
}

fs::path dataFolder(const fs::path& chosen)
{
    if (!chosen.empty())
        return tidy(chosen);
    std::string own = environment("PLENARO_DATA_DIR");
    if (!own.empty())
        return tidy(own);
    return tidy(PREFSTORE_DEFAULT_DATA_DIR);
}

} // namespace prefstore
