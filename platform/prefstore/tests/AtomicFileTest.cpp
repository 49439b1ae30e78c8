#include <prefstore/AtomicFile.h>
#include <prefstore/PrefStoreE.h>

#include <FileFaults.h>
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace prefstore::test;
namespace fs = std::filesystem;

// The store's files may lie in folders not made yet; a shorter new content must not leave the tail
// of the old one, and no temporary file may stay.
TEST(AtomicFile, ReplacesTheWholeFile)
{
    TestFolder folder;
    const fs::path file = folder.path() / "deep" / "er" / "file.xml";
    prefstore::writeFileAtomically(file, "a long first content");
    prefstore::writeFileAtomically(file, "short");
    EXPECT_EQ(readBytes(file), "short");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// Guards against the settings or library file of a private configuration folder becoming readable
// by all at the next save.
TEST(AtomicFile, SaveKeepsAPrivateFilePrivate)
{
    TestFolder folder;
    const fs::path file = folder.path() / "settings.xml";
    writeBytes(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    prefstore::writeFileAtomically(file, "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readBytes(file), "new");
}

// Guards against a pipe named as a settings or data file hanging the program: it is refused unread.
TEST(AtomicFile, PipeIsRefusedUnread)
{
    TestFolder folder;
    const std::string pipe = (folder.path() / "settings.xml").string();
    filefaults::makeFifo(pipe);
    const filefaults::FifoWatchdog watchdog(pipe);
    try {
        prefstore::readWholeFile(pipe);
        ADD_FAILURE() << "read";
    } catch (const PrefStoreE& e) {
        EXPECT_EQ(std::string(e.what()), "\"" + pipe + "\" is not a regular file.");
    }
}

// Only a missing file reads as nothing; anything else that cannot be read is an error.
TEST(AtomicFile, OnlyAMissingFileReadsAsNothing)
{
    TestFolder folder;
    EXPECT_EQ(prefstore::readWholeFile(folder.path() / "none.xml"), std::nullopt);
    writeBytes(folder.path() / "plain", "x");
    EXPECT_EQ(prefstore::readWholeFile(folder.path() / "plain" / "below"), std::nullopt);
    EXPECT_THROW(prefstore::readWholeFile(folder.path()), PrefStoreE);
    writeBytes(folder.path() / "big", "12345");
    EXPECT_THROW(prefstore::readWholeFile(folder.path() / "big", 4), PrefStoreE);
    EXPECT_EQ(prefstore::readWholeFile(folder.path() / "big", 5), "12345");
}

// Copies kept aside never replace an earlier copy.
TEST(AtomicFile, KeepAsideNeverOverwritesAnEarlierCopy)
{
    TestFolder folder;
    const fs::path file = folder.path() / "settings.xml";
    writeBytes(file, "first");
    EXPECT_EQ(prefstore::keepAside(file), folder.path() / "settings.xml.unreadable");
    writeBytes(file, "second");
    EXPECT_EQ(prefstore::keepAside(file), folder.path() / "settings.xml.unreadable.1");
    EXPECT_EQ(readBytes(folder.path() / "settings.xml.unreadable"), "first");
    EXPECT_EQ(readBytes(folder.path() / "settings.xml.unreadable.1"), "second");
}

} // namespace
