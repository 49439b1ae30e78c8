#include <basetools/AtomicFile.h>

#include <FileFaults.h>

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using filefaults::readBytes;
using filefaults::TempFolder;
using filefaults::writeBytes;

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Sets the umask for one scope.
class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(previous_); }
    UmaskGuard(const UmaskGuard&) = delete;
    UmaskGuard& operator=(const UmaskGuard&) = delete;

private:
    mode_t previous_;
};

// A shorter new content must not leave the tail of the old one, and no temporary file may stay.
TEST(AtomicFile, ReplacesTheWholeFile)
{
    TempFolder folder;
    const std::string file = folder.file("file.xml");
    writeFileAtomically(file, "a long first content");
    writeFileAtomically(file, "short");
    EXPECT_EQ(readBytes(file), "short");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"file.xml"});
}

// Guards against a save opening a private file to every user: the replaced file keeps its
// permission bits, and the temporary file is never more open than the old one while it is written.
TEST(AtomicFile, KeepsTheOldFilesPermissionBits)
{
    TempFolder folder;
    const UmaskGuard umask(022);
    for (const mode_t mode : {0600, 0640, 0400, 0664, 0755, 0666}) {
        SCOPED_TRACE(mode);
        const std::string file = folder.file("project-" + std::to_string(mode) + ".prj");
        writeBytes(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        AtomicFileWriter writer(file);
        struct stat st {};
        ASSERT_EQ(::fstat(writer.fd(), &st), 0);
        EXPECT_EQ(st.st_mode & 0077 & ~mode, 0u) << "the temporary file is readable by more users";
        writer.write("new");
        writer.commit();
        EXPECT_EQ(modeOf(file), mode);
        EXPECT_EQ(readBytes(file), "new");
    }
}

// Set-id and sticky bits are not carried over to a file that may now have another owner.
TEST(AtomicFile, DropsSetIdBitsOfTheOldFile)
{
    TempFolder folder;
    const std::string file = folder.file("odd.prj");
    writeBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 04755), 0);
    writeFileAtomically(file, "new");
    EXPECT_EQ(modeOf(file), 0755u);
}

// A file new to its folder gets the creation mode less the umask, as open() would give it: 0644
// under the usual umask, more private under a stricter one.
TEST(AtomicFile, NewFileGetsTheCreationModeLessTheUmask)
{
    struct Case {
        mode_t umask;
        mode_t modeIfNew;
        mode_t expected;
    };
    const Case cases[] = {
        {022, atomicNewFileMode, 0644}, {077, atomicNewFileMode, 0600}, {002, atomicNewFileMode, 0644},
        {002, 0666, 0664},              {022, 0666, 0644},
    };
    TempFolder folder;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string file = folder.file("new-" + std::to_string(n++) + ".prj");
        const UmaskGuard umask(c.umask);
        writeFileAtomically(file, "fresh", c.modeIfNew);
        EXPECT_EQ(modeOf(file), c.expected);
        EXPECT_EQ(readBytes(file), "fresh");
    }
}

// Guards against "File name too long" for a valid long name: the temporary name is short whatever
// the target's, up to the 255-byte limit of a name.
TEST(AtomicFile, ReplacesAFileWhoseNameIsAtTheLimit)
{
    TempFolder folder;
    for (const std::size_t length : {254u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".prj";
        const std::string file = folder.file(name);
        writeFileAtomically(file, "first");
        writeFileAtomically(file, "second");
        EXPECT_EQ(readBytes(file), "second");
        EXPECT_EQ(folder.entries(), std::vector<std::string>{name});
        std::filesystem::remove(file);
    }
}

struct FailureCase {
    const char* name;
    // Gives the path to write to; the old file stays in the folder either way.
    std::function<std::string(const TempFolder&)> target;
    const char* step;
    int error;
};

// Guards against a failed save damaging the old file or leaving a temporary file behind: every
// failure throws naming the step and the cause, and the folder holds what it held before.
TEST(AtomicFile, FailureLeavesTheOldBytesAndNoTemporary)
{
    const std::vector<FailureCase> cases = {
        {"folder missing", [](const TempFolder& f) { return f.file("missing/sub/x.prj"); }, "creating", ENOENT},
        {"a folder as the target",
         [](const TempFolder& f) {
             std::filesystem::create_directories(f.file("adir.prj/inside"));
             return f.file("adir.prj");
         },
         "checking", 0},
        {"a file where a folder should be", [](const TempFolder& f) { return f.file("kept.prj/x.prj"); },
         "creating", ENOTDIR},
        {"no name", [](const TempFolder&) { return std::string(); }, "replacing", ENOENT},
        {"a folder's name", [](const TempFolder& f) { return f.path() + "/"; }, "replacing", EISDIR},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        writeBytes(folder.file("kept.prj"), "old bytes");
        const std::string target = c.target(folder);
        const auto before = folder.entries();
        try {
            writeFileAtomically(target, "new bytes");
            ADD_FAILURE() << "written";
        } catch (const FileWriteE& e) {
            EXPECT_EQ(e.step().rfind(c.step, 0), 0u) << e.step();
            EXPECT_EQ(e.error(), c.error) << e.what();
            EXPECT_EQ(e.target(), target);
            EXPECT_NE(std::string(e.what()).find("Cannot save \"" + target + "\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("The file was left as it was."), std::string::npos) << e.what();
        }
        EXPECT_EQ(readBytes(folder.file("kept.prj")), "old bytes");
        EXPECT_EQ(folder.entries(), before);
    }
}

// A target of each kind that is no regular file, made in the test's folder; a device is reached through
// a link to /dev/null, so that a writer that regressed would replace the link, never the device.
struct TargetKind {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;
};

const TargetKind notRegularKinds[] = {
    {"folder",
     [](const std::string& p) {
         std::filesystem::create_directories(p);
         writeBytes(p + "/inside", "kept");
     },
     "it is a folder, not a regular file"},
    {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "it is a named pipe, not a regular file"},
    {"socket",
     [](const std::string& p) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_GE(s, 0);
         sockaddr_un address {};
         address.sun_family = AF_UNIX;
         ASSERT_LT(p.size(), sizeof(address.sun_path));
         std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
         EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << p;
         ::close(s);
     },
     "it is a socket, not a regular file"},
    {"device", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/null", p.c_str()), 0); },
     "it is a device, not a regular file"},
};

// The kind of what `path` names itself (a link is a link), with the folder's entries beneath.
std::string kindOf(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "missing";
    std::string kind = std::to_string(st.st_mode & S_IFMT);
    if (S_ISDIR(st.st_mode)) {
        for (const auto& e : std::filesystem::directory_iterator(path))
            kind += " " + e.path().filename().string();
    }
    return kind;
}

// Guards against a save waiting for good on a named pipe, writing into a device or replacing a folder,
// socket or pipe by a regular file: a target that exists and is no regular file is refused with one
// message before anything is created, and stays what it was.
TEST(AtomicFile, RefusesATargetThatIsNoRegularFile)
{
    for (const TargetKind& kind : notRegularKinds) {
        SCOPED_TRACE(kind.name);
        TempFolder folder;
        const std::string target = folder.file("target.png");
        kind.make(target);
        const std::string before = kindOf(target);
        const auto entries = folder.entries();
        try {
            writeFileAtomically(target, "new bytes");
            ADD_FAILURE() << "written";
        } catch (const FileWriteE& e) {
            EXPECT_EQ(e.step(), "checking");
            EXPECT_EQ(e.error(), 0);
            EXPECT_EQ(e.reason(), kind.reason);
            EXPECT_EQ(std::string(e.what()),
                      "Cannot save \"" + target + "\": " + kind.reason + ". The file was left as it was.");
        }
        EXPECT_EQ(kindOf(target), before);
        EXPECT_EQ(folder.entries(), entries) << "something was created beside the target";
    }
}

// Guards against the rename replacing what took the target's name while the new bytes were written:
// the check is made again before the rename, and the temporary file goes.
TEST(AtomicFile, RefusesATargetThatBecameNoRegularFileWhileWriting)
{
    for (const TargetKind& kind : notRegularKinds) {
        SCOPED_TRACE(kind.name);
        TempFolder folder;
        const std::string target = folder.file("target.png");
        AtomicFileWriter writer(target);
        writer.write("new bytes");
        kind.make(target);
        const std::string before = kindOf(target);
        try {
            writer.commit();
            ADD_FAILURE() << "committed";
        } catch (const FileWriteE& e) {
            EXPECT_EQ(e.reason(), kind.reason);
        }
        EXPECT_EQ(kindOf(target), before);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"target.png"});
    }
}

// Guards against a full disk or a file-size limit truncating the old file: the write fails, the old
// bytes stay and the temporary file goes, whether the bytes come whole or through the descriptor.
TEST(AtomicFile, FileSizeLimitKeepsTheOldFile)
{
    TempFolder folder;
    const std::string file = folder.file("kept.prj");
    const std::string old(100, 'o');
    writeBytes(file, old);
    const std::string big(4096, 'n');
    {
        const filefaults::ScopedFileSizeLimit limit(1000);
        try {
            writeFileAtomically(file, big);
            ADD_FAILURE() << "written";
        } catch (const FileWriteE& e) {
            EXPECT_EQ(e.step(), "writing");
            EXPECT_EQ(e.error(), EFBIG);
        }
        EXPECT_EQ(readBytes(file), old);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.prj"});

        // libxml2 saving straight into the descriptor meets the same limit.
        xmlDoc* doc = xmlNewDoc(BAD_CAST "1.0");
        xmlDocSetRootElement(doc, xmlNewNode(nullptr, BAD_CAST "PlenaroProject"));
        xmlNewProp(xmlDocGetRootElement(doc), BAD_CAST "Data", BAD_CAST big.c_str());
        AtomicFileWriter writer(file);
        xmlOutputBuffer* out = xmlOutputBufferCreateFd(writer.fd(), nullptr);
        ASSERT_NE(out, nullptr);
        EXPECT_LT(xmlSaveFormatFileTo(out, doc, nullptr, 1), 0);
        xmlFreeDoc(doc);
        writer.abandon();
        EXPECT_EQ(readBytes(file), old);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.prj"});
    }
    writeFileAtomically(file, big);
    EXPECT_EQ(readBytes(file), big);
}

// A writer given up, or dropped by an exception before commit, leaves the old file and nothing else.
TEST(AtomicFile, UncommittedWriterLeavesNothing)
{
    TempFolder folder;
    const std::string file = folder.file("kept.prj");
    writeBytes(file, "old");
    {
        AtomicFileWriter writer(file);
        writer.write("half of the new");
        EXPECT_EQ(std::filesystem::path(writer.tempPath()).parent_path(), std::filesystem::path(folder.path()));
        EXPECT_EQ(folder.entries().size(), 2u);
    }
    EXPECT_EQ(readBytes(file), "old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.prj"});
}

// What libxml2 writes into the descriptor is what it writes into memory, so callers that move to the
// writer keep their files byte for byte.
TEST(AtomicFile, LibxmlSavesThroughTheDescriptorByteForByte)
{
    TempFolder folder;
    xmlDoc* doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNode* root = xmlNewNode(nullptr, BAD_CAST "world");
    xmlDocSetRootElement(doc, root);
    xmlNewProp(xmlNewChild(root, nullptr, BAD_CAST "entity", nullptr), BAD_CAST "name", BAD_CAST "a \xC3\xBC & <b>");
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpFormatMemory(doc, &memory, &size, 1);
    const std::string expected(reinterpret_cast<const char*>(memory), static_cast<std::size_t>(size));
    xmlFree(memory);

    const std::string file = folder.file("scene.xml");
    AtomicFileWriter writer(file);
    xmlOutputBuffer* out = xmlOutputBufferCreateFd(writer.fd(), nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_GE(xmlSaveFormatFileTo(out, doc, nullptr, 1), 0);
    writer.commit();
    xmlFreeDoc(doc);
    EXPECT_EQ(readBytes(file), expected);
}

// Every name under `root` with what it is: a folder, a link and its text, a file, its mode and bytes.
std::map<std::string, std::string> treeOf(const std::string& root)
{
    std::map<std::string, std::string> tree;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = e.path().string();
        const std::string name = e.path().lexically_relative(root).string();
        if (e.is_symlink())
            tree[name] = "link to " + std::filesystem::read_symlink(e.path()).string();
        else if (e.is_directory())
            tree[name] = "folder";
        else
            tree[name] = "file " + std::to_string(modeOf(path)) + " " + readBytes(path);
    }
    return tree;
}

// A project kept in another folder through links, as users keep shared projects: the writer is given
// "work/link.prj"; the file it names, when it names one, is "shared/real.prj" (mode 0640, "old").
struct LinkCase {
    const char* name;
    // Makes the links under the test's folder (passed with its trailing slash).
    void (*make)(const std::string& root);
    // The name the writer is given.
    const char* target = "work/link.prj";
    // Empty for a link that is refused.
    const char* reason = "";
};

void makeLink(const std::string& text, const std::string& at) { ASSERT_EQ(::symlink(text.c_str(), at.c_str()), 0) << at; }

const LinkCase linkCases[] = {
    {.name = "a link to a file", .make = [](const std::string& r) { makeLink(r + "shared/real.prj", r + "work/link.prj"); }},
    {.name = "a relative link into another folder",
     .make = [](const std::string& r) { makeLink("../shared/real.prj", r + "work/link.prj"); }},
    {.name = "a chain of links, relative and absolute",
     .make =
         [](const std::string& r) {
             makeLink("hop.prj", r + "work/link.prj");
             std::filesystem::create_directories(r + "other");
             makeLink(r + "other/hop.prj", r + "work/hop.prj");
             makeLink("../shared/real.prj", r + "other/hop.prj");
         }},
    // Read from the folder the link is in, not from the name it was reached by.
    {.name = "a relative link reached through a linked folder",
     .make =
         [](const std::string& r) {
             std::filesystem::create_directories(r + "deep/work");
             makeLink("deep/work", r + "alias");
             makeLink("../../shared/real.prj", r + "deep/work/link.prj");
         },
     .target = "alias/link.prj"},
    {.name = "a dangling link",
     .make = [](const std::string& r) { makeLink("../shared/missing.prj", r + "work/link.prj"); },
     .reason = "it is a symbolic link to a file that does not exist"},
    {.name = "a loop of links",
     .make =
         [](const std::string& r) {
             makeLink("loop.prj", r + "work/link.prj");
             makeLink("link.prj", r + "work/loop.prj");
         },
     .reason = "it is a loop of symbolic links"},
};

// Guards against a save through a link forking the project: the file the link names is replaced in
// its own folder with its mode, the links stay as they were and nothing is left beside either; a link
// that names no file, or only links, is refused with nothing written anywhere.
TEST(AtomicFile, WritesThroughASymbolicLink)
{
    for (const LinkCase& c : linkCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string root = folder.path() + "/";
        writeBytes(root + "shared/real.prj", "old");
        ASSERT_EQ(::chmod((root + "shared/real.prj").c_str(), 0640), 0);
        std::filesystem::create_directories(root + "work");
        c.make(root);
        const std::string target = root + c.target;
        std::map<std::string, std::string> expected = treeOf(folder.path());
        if (*c.reason == '\0') {
            AtomicFileWriter writer(target);
            EXPECT_EQ(writer.replacedPath(), std::filesystem::canonical(root + "shared/real.prj").string());
            writer.write("new");
            writer.commit();
            expected["shared/real.prj"] = "file " + std::to_string(0640) + " new";
            EXPECT_EQ(readBytes(target), "new");
        } else {
            try {
                writeFileAtomically(target, "new");
                ADD_FAILURE() << "written";
            } catch (const FileWriteE& e) {
                EXPECT_EQ(e.step(), "checking");
                EXPECT_EQ(e.reason(), c.reason);
                EXPECT_EQ(std::string(e.what()),
                          "Cannot save \"" + target + "\": " + c.reason + ". The file was left as it was.");
            }
        }
        EXPECT_EQ(treeOf(folder.path()), expected);
    }
}

// A private file of a temporary folder never goes through a link someone may have planted there: the
// link is replaced by a new file and what it named keeps its bytes and mode.
TEST(AtomicFile, ReplacesAPlantedLinkWhereLinksAreReplaced)
{
    TempFolder folder;
    const std::string victim = folder.file("victim");
    const std::string link = folder.file("Unnamed.tmp");
    writeBytes(victim, "old");
    ASSERT_EQ(::chmod(victim.c_str(), 0644), 0);
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    AtomicFileWriter writer(link, 0600, LinkAtTarget::replaced);
    writer.write("new");
    writer.commit();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(link)));
    EXPECT_EQ(modeOf(link) & 0077, 0u) << "a new private file, not the victim's mode";
    EXPECT_EQ(readBytes(link), "new");
    EXPECT_EQ(readBytes(victim), "old");
    EXPECT_EQ(modeOf(victim), 0644u);
}

// The rename replaces the name: other hard links of the old file keep the old content.
TEST(AtomicFile, OtherHardLinksKeepTheOldContent)
{
    TempFolder folder;
    const std::string real = folder.file("real.prj");
    const std::string other = folder.file("other.prj");
    writeBytes(real, "old");
    ASSERT_EQ(::link(real.c_str(), other.c_str()), 0);
    writeFileAtomically(real, "newer");
    EXPECT_EQ(readBytes(real), "newer");
    EXPECT_EQ(readBytes(other), "old");
}

} // namespace
