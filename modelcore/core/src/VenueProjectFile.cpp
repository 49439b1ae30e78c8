// Reading and writing the project file.

#include "SceneStore.h"
#include <modelcore/AudAreas.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <basetools/AtomicFile.h>
#include <basetools/RecoverableException.h>
#include <basetools/SafeFileRead.h>
#include <basetools/SiToImperialConst.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

using scene_store::storeSceneTree;

namespace {

// Larger files are refused before parsing rather than read into memory.
constexpr std::size_t maxProjectFileBytes = 512u * 1024u * 1024u;

using DocPtr = XmlDocPtr;
using NodePtr = XmlNodePtr;
using ParserFree = XmlParserCtxtFree;

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

[[noreturn]] void saveFailed(const std::string& path, const std::string& reason)
{
    throw RecoverableException("The project could not be saved to \"" + path + "\": " + reason + ".");
}

// Where the document's bytes go while libxml2 serialises it: the replacement's temporary file, and
// the first error met writing it (libxml2's callback can not throw).
struct FileSink {
    int fd = -1;
    int error = 0;

    static int write(void* context, const char* p, int size)
    {
        auto* sink = static_cast<FileSink*>(context);
        std::size_t left = size > 0 ? static_cast<std::size_t>(size) : 0;
        while (left > 0) {
            const ssize_t n = ::write(sink->fd, p, left);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                sink->error = errno;
                return -1;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        return size;
    }
};

// Serialises the document straight into the shared atomic writer's temporary file: the old file
// stays whole until the new one is complete, and keeps its mode.
void writeAtomically(const std::string& path, xmlDoc* doc)
{
    if (path.empty())
        saveFailed(path, "no file name given");
    try {
        AtomicFileWriter writer(path);
        FileSink sink{writer.fd(), 0};
        // The same serialisation as xmlDocDumpFormatMemory (UTF-8, formatted), in pieces as it goes.
        xmlOutputBuffer* out = xmlOutputBufferCreateIO(FileSink::write, nullptr, &sink, nullptr);
        if (out == nullptr)
            saveFailed(path, std::strerror(ENOMEM));
        const int written = xmlSaveFormatFileTo(out, doc, nullptr, 1);
        if (sink.error != 0)
            saveFailed(path, std::strerror(sink.error));
        if (written <= 0)
            saveFailed(path, "the document could not be formatted");
        writer.commit();
    } catch (const FileWriteE& e) {
        saveFailed(path, e.reason());
    }
}

void appendChild(xmlNode* root, xmlNode* child, const char* element)
{
    if (child == nullptr)
        throw RecoverableException(std::string("The project's \"") + element + "\" element could not be written.");
    xmlAddChild(root, child);
}

// Stops the parser at a DOCTYPE, before anything of it is read: a project file has none, and
// without the declarations it could bring no entity can be expanded (the parser's own limit on
// that is lifted with the others for the large results a project holds).
void refuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* parser = static_cast<xmlParserCtxt*>(context);
    *static_cast<bool*>(parser->_private) = true;
    xmlStopParser(parser);
}

// The checks of a file whose document was parsed elsewhere: there, a regular file, not too large.
void checkProjectFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw ProjectLoadE("The project file \"" + path + "\" can not be opened: " + std::strerror(errno) + ".");
    if (!S_ISREG(st.st_mode))
        throw ProjectLoadE("The project file \"" + path + "\" is not a regular file.");
    if (static_cast<std::uintmax_t>(st.st_size) > maxProjectFileBytes)
        throw ProjectLoadE("The project file \"" + path + "\" is too large.");
}

// Parses the file without network access, without printing libxml2's complaints, and with a
// message that says where the file is broken. The texts of a project's results are large: the
// parser's limits on input held at once are lifted (the file size is capped instead).
DocPtr parseProjectFile(const std::string& path)
{
    // Read through the shared safe reader: a pipe or device named as the project is refused unread.
    std::string bytes;
    try {
        bytes = readRegularFile(path, maxProjectFileBytes);
    } catch (const FileReadE& e) {
        switch (e.fault()) {
        case FileReadE::Fault::cannotOpen:
            throw ProjectLoadE("The project file \"" + path + "\" can not be opened: " + std::strerror(e.error())
                               + ".");
        case FileReadE::Fault::notRegular:
            throw ProjectLoadE("The project file \"" + path + "\" is not a regular file.");
        case FileReadE::Fault::tooLarge:
            throw ProjectLoadE("The project file \"" + path + "\" is too large.");
        case FileReadE::Fault::cannotRead:
            break;
        }
        throw ProjectLoadE("The project file \"" + path + "\" can not be read: " + std::strerror(e.error())
                           + ".");
    }
    std::unique_ptr<xmlParserCtxt, ParserFree> ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw ProjectLoadE("The project file \"" + path + "\" can not be read: out of memory.");
    // Some of libxml2's complaints bypass XML_PARSE_NOERROR; this parser's own handler keeps them
    // off the host's console. The last error stays readable from the context.
    ctxt->sax->serror = [](void*, xmlError*) {};
    bool doctype = false;
    ctxt->_private = &doctype;
    ctxt->sax->internalSubset = refuseDoctype;
    DocPtr doc(parseXmlBytes(ctxt.get(), bytes, path,
                             XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                 XML_PARSE_HUGE));
    if (doctype)
        throw ProjectLoadE("The project file \"" + path + "\" has a DOCTYPE declaration, which is not accepted.");
    if (!doc) {
        std::string reason = "it is not a well-formed XML document";
        if (const xmlError* e = xmlCtxtGetLastError(ctxt.get()); e != nullptr && e->message != nullptr) {
            std::string text = e->message;
            while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
                text.pop_back();
            reason += " (line " + std::to_string(e->line) + ": " + text + ")";
        }
        throw ProjectLoadE("The project file \"" + path + "\" can not be read: " + reason + ".");
    }
    return doc;
}

xmlNode* requiredChild(xmlNode* found, const char* element)
{
    if (found == nullptr)
        throw ProjectLoadE(std::string("The project file has no \"") + element + "\" element.");
    return found;
}

} // namespace

void Venue::saveProjectToFile(std::string path)
{
    if (audAreas == nullptr)
        saveFailed(path, "the venue has not been initialised");
    NodePtr root(xmlNewNode(nullptr, X("PlenaroProject")));
    xmlSetIntProp(root.get(), "MajorVersion", 1);
    xmlSetIntProp(root.get(), "MinorVersion", 0);
    xmlSetBoolProp(root.get(), "Is2D", is2D);
    xmlSetBoolProp(root.get(), "SiUnits", SiToImperialConst::siUnits);
    appendChild(root.get(), audAreas->createXmlNode(), "AudAreas");
    appendChild(root.get(), patchConfs->createXmlNode(), "PatchConfs");
    appendChild(root.get(), speakers->createXmlNode(), "Speakers");
    appendChild(root.get(), spotFreqResponse->createXmlNode(), "SpotFreqResponse");
    appendChild(root.get(), splDistributions->createXmlNode(), "SplDistributions");
    appendChild(root.get(), memories.createXmlNode(), "Memories");

    DocPtr doc(xmlNewDoc(X("1.0")));
    xmlDocSetRootElement(doc.get(), root.release());
    writeAtomically(path, doc.get());
    renameFromPath(path);
}

void Venue::loadProjectFormFile(std::string path) { loadProject(path, nullptr); }

void Venue::loadProjectFromDocument(std::string path, xmlDoc* document) { loadProject(path, document); }

void Venue::loadProject(const std::string& path, xmlDoc* parsed)
{
    DocPtr handed(parsed);
    clearProject();
    DocPtr doc;
    try {
        if (handed) {
            checkProjectFile(path);
            doc = std::move(handed);
        } else {
            doc = parseProjectFile(path);
        }
        xmlNode* root = xmlDocGetRootElement(doc.get());
        if (root == nullptr)
            throw ProjectLoadE("The project file \"" + path + "\" has no root element.");
        is2D = xmlGetBoolProp(root, "Is2D");
        if (is2D)
            splDistributions->init2D();
        else
            splDistributions->init3D();
        SiToImperialConst::siUnits = xmlGetBoolProp(root, "SiUnits");

        xmlNode* audAreasNode = nullptr;
        xmlNode* speakersNode = nullptr;
        xmlNode* patchConfsNode = nullptr;
        xmlNode* sfrNode = nullptr;
        xmlNode* splNode = nullptr;
        xmlNode* memoriesNode = nullptr;
        for (xmlNode* child : XmlElements(root)) {
            if (xmlIsElement(child, "AudAreas"))
                audAreasNode = child;
            else if (xmlIsElement(child, "Speakers"))
                speakersNode = child;
            else if (xmlIsElement(child, "PatchConfs"))
                patchConfsNode = child;
            else if (xmlIsElement(child, "SpotFreqResponse"))
                sfrNode = child;
            else if (xmlIsElement(child, "SplDistributions"))
                splNode = child;
            else if (xmlIsElement(child, "Memories"))
                memoriesNode = child;
        }
        // A file that bypassed the schema check may lack one; no collection is handed nothing.
        requiredChild(audAreasNode, "AudAreas");
        requiredChild(patchConfsNode, "PatchConfs");
        requiredChild(speakersNode, "Speakers");
        requiredChild(sfrNode, "SpotFreqResponse");
        requiredChild(splNode, "SplDistributions");
        requiredChild(memoriesNode, "Memories");

        audAreas->loadFromXml(audAreasNode);
        patchConfs->createObjectsFromXml(patchConfsNode);
        speakers->createObjectsFromXml(speakersNode);
        speakers->loadFromXml(speakersNode);
        patchConfs->loadFromXml(patchConfsNode);
        memories.loadFromXml(memoriesNode);
        storeSceneTree();
        spotFreqResponse->init(is2D);
        renameFromPath(path);
        if (is2D)
            callBacks->changeTo2D();
        else
            callBacks->changeTo3D();
        spotFreqResponse->loadFromXml(sfrNode);
        splDistributions->loadFromXml(splNode);
    } catch (const std::exception& e) {
        doc.reset();
        clearProject();
        // The defaults are not the file's content: naming them after it would invite overwriting it.
        projectName = "Unnamed";
        // The defaults are a 2D project's, whatever the file said.
        const bool was3D = !is2D;
        is2D = true;
        if (was3D)
            splDistributions->init2D();
        create2dDefObjects();
        if (was3D)
            callBacks->changeTo2D();
        throw RethrowableE(e);
    }
    doc.reset();
    callBacks->updateAll();
    callBacks->venueViewCallBacks.setNeedUpdate();
}
