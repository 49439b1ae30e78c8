/*
 * Builds the two settings objects from the given folders, publishes them in the globals `settings`
 * and `patchConfigSettings`, and prints what they hold. This object owns both and the globals only
 * borrow them, so code that reads the globals must run within its lifetime. The listing reads the
 * owned objects, not the globals.
 */
#include "HostSettings.h"

#include <prefstore/PatchConfigSettings.h>
#include <prefstore/Settings.h>

#include <filesystem>

namespace {

const char* presence(const std::string& path)
{
    if (path.empty())
        return "not set";
    // With an error code, a path that can not be examined counts as missing instead of throwing
    // out of the listing.
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? "found" : "missing";
}

} // namespace

HostSettings::HostSettings(const HostPaths& paths)
    : settings_(std::make_unique<Settings>(false, paths.configDir, paths.dataDir)),
      patchConfigs_(std::make_unique<PatchConfigSettings>(paths.configDir, paths.dataDir))
{
    // Reached only when both objects exist: if either constructor throws, neither global is
    // assigned here.
    settings = settings_.get();
    patchConfigSettings = patchConfigs_.get();
}

HostSettings::~HostSettings()
{
    // Cleared first, because the members are deleted after this body.
    patchConfigSettings = nullptr;
    settings = nullptr;
}

void HostSettings::print(std::ostream& out) const
{
    const Settings& s = *settings_;
    out << "configuration folder: " << s.configFolder().string() << '\n';
    out << "settings file: " << s.settingsFile().string() << " (" << presence(s.settingsFile().string()) << ")\n";
    out << "data folder: " << s.dataDir << " (" << presence(s.dataDir) << ")\n";
    out << "patch configurations: " << patchConfigs_->patchConfFolder().string() << '\n';
    out << "user configurations: " << patchConfigs_->userLibraryFile().string() << '\n';
    out << "settings by position:\n";
    for (int i = 0; i < Settings::stringCount; ++i) {
        const std::string& value = s.stringAt(i);
        out << "  " << i << ": " << (value.empty() ? "(empty)" : value) << " (" << presence(value) << ")\n";
    }
    int a[5];
    s.getMainWinAtribs(a[0], a[1], a[2], a[3], a[4]);
    out << "main window: " << a[0] << ' ' << a[1] << ' ' << a[2] << ' ' << a[3] << ' ' << a[4] << '\n';
    if (!s.lastError().empty())
        out << "settings problem: " << s.lastError() << '\n';
    if (!patchConfigs_->lastError().empty())
        out << "patch configuration problem: " << patchConfigs_->lastError() << '\n';
}
