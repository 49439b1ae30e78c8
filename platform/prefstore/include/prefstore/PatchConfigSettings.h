#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The library of patch configurations: the factory predefined configurations and channel
// definitions of the data folder, and the configurations users saved, kept per class name.
//
// Every node it hands out stays its own: callers read it and neither keep nor free it; it is valid
// until its entry is replaced or the store is destroyed. Missing files and keys give null; a file
// that exists but cannot be used throws PrefStoreE naming the file and line: not well formed, a
// DOCTYPE, another root element, an unknown element among the entries, a missing or malformed key,
// two entries with the same keys, non-blank text, a channel definition without exactly one element,
// or more than 64 MiB. Throwing rather than giving null is deliberate: null would only bring the
// user the generic "could not be loaded" for every selection, while the error tells which file is
// broken and where. Such a failure is not remembered, so a mended file is read at the next request.
// Comments and white space between elements are dropped on reading; parsed files are kept until
// the store is destroyed. The formats of the data folder's files: data/patchconfs/README.md. The
// operations are virtual so that tests can watch the questions asked.
//
// The user's configurations live in <config>/userpatchconfs.xml, read at first use, kept in memory
// and rewritten whole at every save:
//   <UserPatchConfigurations Version="1">
//     <UserPatchConfiguration ClassType="Q4NCArrayPatchConf" Name="Main &quot;left&quot;">
//       <PatchConfiguration ...>...</PatchConfiguration>
//     </UserPatchConfiguration>
//   </UserPatchConfigurations>
// Entries are keyed by (class name, name), compared byte for byte; names are only ever attribute
// values, never paths. Text XML can carry is stored as it is; any other bytes (no valid UTF-8,
// control characters, NUL) go hex-encoded into NameHex / ClassTypeHex, so every name comes back
// exactly. An unreadable library (as above, or an entry without its names or without exactly one
// element) throws on every call, naming the file, and is never written over. White-space-only
// text inside saved nodes is not kept across a restart (the file is indented).
class PatchConfigSettings {
public:
    // Folders as for Settings (prefstore/Locations.h; empty takes the environment or default).
    explicit PatchConfigSettings(std::filesystem::path configFolder = {},
                                 std::filesystem::path dataFolder = {});
    PatchConfigSettings(const PatchConfigSettings&) = delete;
    PatchConfigSettings& operator=(const PatchConfigSettings&) = delete;
    virtual ~PatchConfigSettings();

    // The predefined configuration of `file` for these keys, whose children are its controller
    // and connection set; null when the file or the entry does not exist. `file` must be a plain
    // name: empty, ".", "..", or a name with '/' or NUL is refused with PrefStoreE (so for
    // getChannelDef). Module numbers, types, curvatures and sections are compared exactly.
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
