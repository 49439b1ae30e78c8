#include <basetools/SafeFileRead.h>

#include <FileFaults.h>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using filefaults::TempFolder;
using filefaults::writeBytes;
using Fault = FileReadE::Fault;

// The bytes come back exactly, NUL bytes and an empty file included.
TEST(SafeFileRead, ReadsARegularFileWhole)
{
    TempFolder folder;
    const std::string bytes = std::string("head\0tail\n", 10) + std::string(200000, 'x');
    writeBytes(folder.file("data.bin"), bytes);
    EXPECT_EQ(readRegularFile(folder.file("data.bin")), bytes);
    writeBytes(folder.file("empty"), "");
    EXPECT_EQ(readRegularFile(folder.file("empty")), "");
}

struct RefusalCase {
    const char* name;
    std::function<std::string(const TempFolder&)> prepare; // gives the path to read
    Fault fault;
    bool missing;
};

// Guards against a pipe, a device or a folder named as a file hanging or confusing the reader:
// each is refused before a byte is read, a missing file is told apart from one that can not be
// opened, and none is waited on.
TEST(SafeFileRead, RefusesWhatIsNotARegularFile)
{
    const std::vector<RefusalCase> cases = {
        {"folder", [](const TempFolder& f) { return f.path(); }, Fault::notRegular, false},
        {"pipe nobody writes",
         [](const TempFolder& f) {
             filefaults::makeFifo(f.file("pipe"));
             return f.file("pipe");
         },
         Fault::notRegular, false},
        {"character device", [](const TempFolder&) { return std::string("/dev/null"); }, Fault::notRegular, false},
        {"socket",
         [](const TempFolder& f) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = f.file("sock");
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(s);
             return path;
         },
         Fault::cannotOpen, false},
        {"missing file", [](const TempFolder& f) { return f.file("none.xml"); }, Fault::cannotOpen, true},
        {"missing folder", [](const TempFolder& f) { return f.file("none/x.xml"); }, Fault::cannotOpen, true},
        {"a file as a folder",
         [](const TempFolder& f) {
             writeBytes(f.file("plain"), "x");
             return f.file("plain/below");
         },
         Fault::cannotOpen, true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = c.prepare(folder);
        const filefaults::FifoWatchdog watchdog(path);
        try {
            readRegularFile(path);
            ADD_FAILURE() << "read";
        } catch (const FileReadE& e) {
            EXPECT_EQ(e.fault(), c.fault) << e.what();
            EXPECT_EQ(e.missing(), c.missing) << e.what();
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find("\"" + path + "\""), std::string::npos) << e.what();
        }
    }
}

// Guards against unbounded allocation: a file over the cap is refused by its size before it is read
// (a sparse 1 GiB file costs no memory), and one that claims less than it holds (as /proc's files
// claim 0) is refused as soon as it passes the cap.
TEST(SafeFileRead, CapHolds)
{
    TempFolder folder;
    writeBytes(folder.file("five"), "12345");
    EXPECT_EQ(readRegularFile(folder.file("five"), 5), "12345");
    try {
        readRegularFile(folder.file("five"), 4);
        ADD_FAILURE() << "read";
    } catch (const FileReadE& e) {
        EXPECT_EQ(e.fault(), Fault::tooLarge);
        EXPECT_EQ(e.cap(), 4u);
    }
    writeBytes(folder.file("sparse"), "x");
    ASSERT_EQ(::truncate(folder.file("sparse").c_str(), 1LL << 30), 0);
    EXPECT_THROW(readRegularFile(folder.file("sparse")), FileReadE);

    const std::string status = readRegularFile("/proc/self/status");
    EXPECT_NE(status.find("Name:"), std::string::npos);
    try {
        readRegularFile("/proc/self/status", 10);
        ADD_FAILURE() << "read";
    } catch (const FileReadE& e) {
        EXPECT_EQ(e.fault(), Fault::tooLarge);
    }
}

// The texts callers show as they are.
TEST(SafeFileRead, MessagesNameTheFileAndTheCause)
{
    struct Case {
        FileReadE e;
        const char* text;
    };
    const Case cases[] = {
        {FileReadE("/a/b.xml", Fault::cannotOpen, EACCES, 9), "Cannot open \"/a/b.xml\": Permission denied."},
        {FileReadE("/a/b.xml", Fault::notRegular, 0, 9), "\"/a/b.xml\" is not a regular file."},
        {FileReadE("/a/b.xml", Fault::tooLarge, 0, 9), "\"/a/b.xml\" is larger than 9 bytes and is not read."},
        {FileReadE("/a/b.xml", Fault::cannotRead, EIO, 9), "Cannot read \"/a/b.xml\": Input/output error."},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.e.what(), c.text);
}

// Parsing the bytes read keeps the file's name in libxml2's errors, and its line numbers.
TEST(SafeFileRead, ParsedBytesKeepTheFilesNameInErrors)
{
    const std::string url = "/projects/broken.prj";
    xmlParserCtxt* ctxt = xmlNewParserCtxt();
    ASSERT_NE(ctxt, nullptr);
    ctxt->sax->serror = [](void*, xmlError*) {};
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    EXPECT_EQ(parseXmlBytes(ctxt, "<a>\n<b></a>", url, options), nullptr);
    const xmlError* error = xmlCtxtGetLastError(ctxt);
    ASSERT_NE(error, nullptr);
    ASSERT_NE(error->file, nullptr);
    EXPECT_EQ(std::string(error->file), url);
    EXPECT_EQ(error->line, 2);
    xmlFreeParserCtxt(ctxt);

    xmlDoc* doc = parseXmlBytes(nullptr, "<world/>", url, options);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc->URL)), url);
    xmlFreeDoc(doc);
}

} // namespace
