#include <prefstore/PrefStoreE.h>
#include <prefstore/PrivateFolder.h>
#include <prefstore/Settings.h>

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using prefstore::test::TestFolder;
namespace fs = std::filesystem;

// Spool pages are written only where nobody else can plant or swap a file: a folder that is
// missing, a link, no folder, shared or another user's is refused, with the folder named.
TEST(CheckPrivateFolder, RefusesEveryFolderOthersCouldWriteOrRedirect)
{
    TestFolder root;
    struct Row {
        const char* name;
        std::function<fs::path()> make;
        const char* refusal;  // empty: accepted
    };
    const std::vector<Row> rows = {
        {"own folder, mode 0700", [&] { fs::create_directory(root.path() / "a"); ::chmod((root.path() / "a").c_str(), 0700); return root.path() / "a"; }, ""},
        {"own folder, mode 0755", [&] { fs::create_directory(root.path() / "b"); ::chmod((root.path() / "b").c_str(), 0755); return root.path() / "b"; }, ""},
        {"missing", [&] { return root.path() / "none"; }, "does not exist"},
        {"world-writable", [&] { fs::create_directory(root.path() / "c"); ::chmod((root.path() / "c").c_str(), 01777); return root.path() / "c"; }, "can be written by other users"},
        {"group-writable", [&] { fs::create_directory(root.path() / "d"); ::chmod((root.path() / "d").c_str(), 0770); return root.path() / "d"; }, "can be written by other users"},
        {"link to an own folder", [&] { fs::create_directory_symlink(root.path() / "a", root.path() / "e"); return root.path() / "e"; }, "is a link"},
        {"a file", [&] { prefstore::test::writeBytes(root.path() / "f", "x"); return root.path() / "f"; }, "is not a folder"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = row.make();
        if (*row.refusal == '\0') {
            EXPECT_NO_THROW(prefstore::checkPrivateFolder(folder));
            continue;
        }
        try {
            prefstore::checkPrivateFolder(folder);
            ADD_FAILURE() << "accepted";
        } catch (const PrefStoreE& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"" + folder.string() + "\""), std::string::npos) << text;
            EXPECT_NE(text.find(row.refusal), std::string::npos) << text;
        }
    }
}

// Another user's folder can be replaced by its owner at any time; only root can make one here.
TEST(CheckPrivateFolder, RefusesAnotherUsersFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    TestFolder root;
    const fs::path folder = root.path() / "theirs";
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0700);
    ASSERT_EQ(::chown(folder.c_str(), 1, 1), 0);
    EXPECT_THROW(prefstore::checkPrivateFolder(folder), PrefStoreE);
}

// The store makes the spool folder itself; made open to everyone, every print job would be refused.
TEST(CheckPrivateFolder, TheStoresOwnSpoolFolderPasses)
{
    TestFolder root;
    fs::create_directories(root.path() / "data");
    Settings store(true, root.path() / "config", root.path() / "data");
    const fs::path spool = fs::path(store.workingDir) / "TmpDir";
    struct stat status {};
    ASSERT_EQ(::lstat(spool.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_NO_THROW(prefstore::checkPrivateFolder(spool));
}

} // namespace
