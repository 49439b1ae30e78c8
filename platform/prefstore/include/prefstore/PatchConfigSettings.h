#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The library of patch configurations: the factory predefined configurations and channel
// definitions of the data folder, and the configurations users saved, kept per class name.
//
// Every node it hands out stays its own: callers read it and neither keep nor free it. Missing
// files and keys give null; a file that exists but cannot be read throws PrefStoreE naming the
// file and the cause. The operations are virtual so that tests can watch the questions asked.
class PatchConfigSettings {
public:
    // Folders as for Settings (prefstore/Locations.h; empty takes the environment or default).
    explicit PatchConfigSettings(std::filesystem::path configFolder = {},
                                 std::filesystem::path dataFolder = {});
    PatchConfigSettings(const PatchConfigSettings&) = delete;
    PatchConfigSettings& operator=(const PatchConfigSettings&) = delete;
    virtual ~PatchConfigSettings();

    // The predefined configuration of `file` for these keys, whose children are its controller
    // and connection set; null when the file or the entry does not exist.
    virtual xmlNode* getPreDefSetting(std::string file, int modNo, char type, char curvature);

    // The channel element of `file` for these keys, for Channel::loadFromXml; null when the file
    // or the entry does not exist.
    virtual xmlNode* getChannelDef(std::string file, int modNo, char type, char curvature,
                                   char section);

    // The configuration saved under `name` for `classType`; null when there is none.
    virtual xmlNode* getUserDefSetting(std::string name, std::string& classType);

    // Keeps `node` under `name` for `classType`, replacing an entry of that name, and writes the
    // library to disk at once. The node passes to the store, which frees it, also when the call
    // fails; a failed write throws PrefStoreE and leaves both the file and the library as they
    // were. A null node, or a node the store handed out, is refused with PrefStoreE.
    virtual void saveUserDefSetting(std::string name, std::string& classType, xmlNode* node);

    // The names saved for `classType`, in the order they were first saved (a replaced entry keeps
    // its place); empty when there are none.
    virtual std::vector<std::string> getUserDefSettingsList(std::string& classType);

    // Where the predefined configurations and channel definitions are read.
    const std::filesystem::path& patchConfFolder() const;
    // The file of the user-defined configurations.
    const std::filesystem::path& userLibraryFile() const;
    // The last problem met (a missing file, an unreadable one); empty when there was none.
    const std::string& lastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The program's one PatchConfigSettings object; null until the presenter core creates it.
extern PatchConfigSettings* patchConfigSettings;
