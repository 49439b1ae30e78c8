#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

class Settings;
class PatchConfigSettings;

// Folders given on the command line; empty ones take the environment or the defaults.
struct HostPaths {
    std::filesystem::path configDir;
    std::filesystem::path dataDir;
};

// The settings store's two objects as the presenter core would make them, installed in their globals
// for the lifetime of this object.
class HostSettings {
public:
    explicit HostSettings(const HostPaths& paths);
    ~HostSettings();
    HostSettings(const HostSettings&) = delete;
    HostSettings& operator=(const HostSettings&) = delete;

    // What was found: folders, the strings by position, whether the data files exist.
    void print(std::ostream& out) const;

private:
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<PatchConfigSettings> patchConfigs_;
};
