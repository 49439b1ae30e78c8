#pragma once
// The settings store over the shipped data (icons, acoustic files, factory patch configurations) in
// place of the process's own while a test runs, and the previous one back afterwards.

#include <prefstore/Settings.h>

#include <string>

namespace array_test {

// The shipped-data settings store, installed for one test.
class ShippedSettings {
public:
    // `config`: the test's own configuration folder.
    void install(const std::string& config)
    {
        previous = settings;
        settings = new Settings(true, config, std::string(PLENARO_TEST_DATA_DIR));
        installed = true;
    }

    // Only what install put in place is deleted; a set-up that failed before it leaves the store be.
    void restore()
    {
        if (!installed)
            return;
        delete settings;
        settings = previous;
        installed = false;
    }

private:
    Settings* previous = nullptr;
    bool installed = false;
};

} // namespace array_test
