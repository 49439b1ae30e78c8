#pragma once

#include <FileFaults.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace prefstore::test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it; its path as the
// store's interface takes folders.
class TestFolder {
public:
    const fs::path& path() const { return path_; }

private:
    filefaults::TempFolder folder_;
    fs::path path_{folder_.path()};
};

// A store's configuration and data folders, private to one test.
class StoreFoldersTest : public ::testing::Test {
protected:
    TestFolder folder;
    fs::path config = folder.path() / "config";
    fs::path data = folder.path() / "data";

    void SetUp() override { fs::create_directories(data); }
};

using filefaults::readBytes;
using filefaults::writeBytes;

// Sets (or, with nothing, unsets) an environment variable for one scope.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        apply(value);
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;
    ~EnvironmentGuard() { apply(old_); }

private:
    void apply(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace prefstore::test
