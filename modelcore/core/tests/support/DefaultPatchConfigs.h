#pragma once
// The patch-configuration store that the host sets up before it makes any project: a new 2D
// project's default array loads its factory configuration from the shipped data.

#include <prefstore/PatchConfigSettings.h>

#include <memory>
#include <string>

namespace venue_test {

// Puts a store over the shipped data in place while the test has none, and takes it away again.
class DefaultPatchConfigs {
public:
    void install(const std::string& configDir)
    {
        if (patchConfigSettings != nullptr)
            return;
        own = std::make_unique<PatchConfigSettings>(configDir, std::string(PLENARO_TEST_DATA_DIR));
        patchConfigSettings = own.get();
    }
    // A fixture may have put its own store in place meanwhile; that one stays.
    void remove()
    {
        if (patchConfigSettings == own.get())
            patchConfigSettings = nullptr;
        own.reset();
    }
    ~DefaultPatchConfigs() { remove(); }

private:
    std::unique_ptr<PatchConfigSettings> own;
};

} // namespace venue_test
