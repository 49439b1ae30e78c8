#pragma once

// A test of the host's commands in a folder of its own: the relay and the settings store on the
// shipped data, and the host's system for the tests that start one, all gone before the folder.

#include "shared/HostSettings.h"
#include "shared/HostSystem.h"

#include <hookrelay/CallBacks.h>

#include <TestFolder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// The host's relay and settings as the program sets them up, in a folder named after the test.
class HostScene : public ::testing::Test {
protected:
    // `prefix` starts the folder's name, which the process and the test complete.
    explicit HostScene(const std::string& prefix) : dir(testFolder(prefix)) {}

    std::filesystem::path dir;
    std::unique_ptr<HostSettings> hostSettings;
    std::unique_ptr<CallBacks> relay;
    // Started by the tests that need one; it goes first.
    std::unique_ptr<HostSystem> system;

    void SetUp() override
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The program's order: the settings store's objects, then the relay.
        hostSettings = std::make_unique<HostSettings>(HostPaths{dir / "config", PLENARO_TEST_DATA_DIR});
        relay = std::make_unique<CallBacks>();
        callBacks = relay.get();
    }

    void TearDown() override
    {
        system.reset();
        callBacks = nullptr;
        relay.reset();
        hostSettings.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
