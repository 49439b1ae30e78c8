#pragma once
// The temporary folder of one test: the prefix, the process and the test's name. A parameterised
// test's name holds a slash, which would make the folder a child of one that nothing removes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

inline std::filesystem::path testFolder(const std::string& prefix)
{
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + name);
}
