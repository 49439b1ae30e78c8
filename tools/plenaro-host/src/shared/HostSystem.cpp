#include "HostSystem.h"

#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>
#include <basetools/RecoverableException.h>
#include <basetools/SafeFileRead.h>
#include <basetools/XmlGuards.h>
#include <orbscene/GInterface.h>
#include <prefstore/Settings.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

const char* const notAProject = "This is not a Plenaro project file.";
// As large as the model's loader takes a project; the schema is a few kilobytes.
constexpr std::size_t maxProjectFileBytes = 512u * 1024u * 1024u;
constexpr std::size_t maxSchemaFileBytes = 16u * 1024u * 1024u;

// The validator's first complaint, for the reader of the host's message.
struct ValidationErrors {
    std::string first;
    static void collect(void* self, xmlError* e)
    {
        auto* errors = static_cast<ValidationErrors*>(self);
        if (!errors->first.empty() || e == nullptr || e->message == nullptr)
            return;
        std::string text = e->message;
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        errors->first = "line " + std::to_string(e->line) + ": " + text;
    }
};

[[noreturn]] void refuse(const std::string& detail)
{
    throw UserInputE(detail.c_str(), notAProject);
}

// The schema check of the presenter core's opening: every failure, from a missing schema to an
// invalid document, is the same refusal. The document is parsed as the venue parses a project
// file, and handed on when it passes, so that the file is read once.
XmlDocPtr validateProject(const std::string& path)
{
    const std::string schemaPath = settings->workingDir + "/Data/xsds/PlenaroPrj.xsd";
    ValidationErrors errors;
    // Both files through the shared safe reader: a pipe or device named as either is refused unread.
    std::string schemaText;
    try {
        schemaText = readRegularFile(schemaPath, maxSchemaFileBytes);
    } catch (const FileReadE&) {
        refuse("the schema " + schemaPath + " can not be read");
    }
    std::string projectText;
    try {
        projectText = readRegularFile(path, maxProjectFileBytes);
    } catch (const FileReadE& e) {
        refuse(e.what());
    }
    xmlSchemaParserCtxt* parser = schemaText.size() <= static_cast<std::size_t>(INT_MAX)
        ? xmlSchemaNewMemParserCtxt(schemaText.data(), static_cast<int>(schemaText.size()))
        : nullptr;
    if (parser == nullptr)
        refuse("the schema " + schemaPath + " can not be read");
    xmlSchemaSetParserStructuredErrors(parser, ValidationErrors::collect, &errors);
    xmlSchema* schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    if (schema == nullptr)
        refuse("the schema " + schemaPath + " can not be read");
    xmlSchemaValidCtxt* valid = xmlSchemaNewValidCtxt(schema);
    if (valid == nullptr) {
        xmlSchemaFree(schema);
        refuse("out of memory");
    }
    xmlSchemaSetValidStructuredErrors(valid, ValidationErrors::collect, &errors);
    // A parser of its own, so that libxml2's complaints reach the message and not the console. The
    // results a project holds are large texts: the parser's limits on input held at once are lifted,
    // and a DOCTYPE (which no project has) stops it before any declaration could be expanded.
    XmlDocPtr doc;
    bool doctype = false;
    if (const XmlParserCtxtPtr reader{xmlNewParserCtxt()}) {
        // Called with the parser's own data, not ours: it only keeps the console quiet.
        reader->sax->serror = [](void*, xmlError*) {};
        reader->_private = &doctype;
        reader->sax->internalSubset = [](void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
            auto* parser = static_cast<xmlParserCtxt*>(context);
            *static_cast<bool*>(parser->_private) = true;
            xmlStopParser(parser);
        };
        doc.reset(parseXmlBytes(reader.get(), projectText, path,
                                XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                    XML_PARSE_HUGE));
        if (doctype) {
            doc.reset();
            errors.first = "a DOCTYPE declaration is not accepted";
        } else if (!doc) {
            ValidationErrors::collect(&errors, xmlCtxtGetLastError(reader.get()));
        }
    }
    const int result = doc ? xmlSchemaValidateDoc(valid, doc.get()) : -1;
    xmlSchemaFreeValidCtxt(valid);
    xmlSchemaFree(schema);
    if (doc == nullptr)
        refuse(errors.first.empty() ? path + " is not an XML document" : errors.first);
    if (result != 0)
        refuse(errors.first.empty() ? "the file breaks the project schema" : errors.first);
    return doc;
}

} // namespace

namespace {

void tell(const std::function<void(SystemStep)>& observer, SystemStep step)
{
    if (observer)
        observer(step);
}

// One object of the system in its global, for as long as this lives. The object is deleted
// before the global is cleared, as the presenter core does.
template <class T>
class Installed {
public:
    Installed(T*& global, SystemStep gone, const std::function<void(SystemStep)>& observer)
        : global_(global), gone_(gone), observer_(observer)
    {
    }
    ~Installed()
    {
        if (!object_)
            return;
        object_.reset();
        global_ = nullptr;
        tell(observer_, gone_);
    }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    void make(std::unique_ptr<T> object)
    {
        object_ = std::move(object);
        global_ = object_.get();
    }

private:
    T*& global_;
    std::unique_ptr<T> object_;
    SystemStep gone_;
    const std::function<void(SystemStep)>& observer_;
};

// The OpenGL context the facade makes on the host's window, released before the facade goes.
class WindowContext {
public:
    explicit WindowContext(const std::function<void(SystemStep)>& observer) : observer_(observer) {}
    ~WindowContext()
    {
        if (!made_)
            return;
        orbscene->systemKillWGL();
        tell(observer_, SystemStep::glContextGone);
    }
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    void make(HostWindow& window)
    {
        if (orbscene->systemInitWGL(&window, 32) != 0)
            throw std::runtime_error("no OpenGL context can be made on this machine");
        made_ = true;
    }

private:
    bool made_ = false;
    const std::function<void(SystemStep)>& observer_;
};

} // namespace

// Declared in the reverse of the shut-down order, so that the members go in it: the venue, the
// context, the facade, the engine.
struct HostSystem::Parts {
    explicit Parts(std::function<void(SystemStep)> o) : observer(std::move(o)) {}

    std::function<void(SystemStep)> observer;
    Installed<DataProc> engine{dataProc, SystemStep::acousticEngineGone, observer};
    Installed<GInterface> facade{orbscene, SystemStep::sceneFacadeGone, observer};
    WindowContext context{observer};
    Installed<Venue> root{venue, SystemStep::projectRootGone, observer};
};

namespace {
unsigned engineThreads = 0;
} // namespace

void HostSystem::setEngineThreads(unsigned count) { engineThreads = count; }

HostSystem::HostSystem() : HostSystem(Options{}) {}

HostSystem::HostSystem(int windowWidth, int windowHeight)
    : HostSystem(Options{
          .engine = false, .draws = true, .windowWidth = windowWidth, .windowHeight = windowHeight, .observer = {}})
{
}

HostSystem::HostSystem(Options options)
    : window_(options.windowWidth, options.windowHeight), parts_(std::make_unique<Parts>(std::move(options.observer)))
{
    Parts& p = *parts_;
    p.facade.make(std::make_unique<GInterface>());
    tell(p.observer, SystemStep::sceneFacade);
    p.root.make(std::make_unique<Venue>());
    orbscene->systemSetRootEntity(venue);
    tell(p.observer, SystemStep::projectRoot);
    if (options.engine) {
        p.engine.make(std::make_unique<DataProc>());
        dataProc->setThreadCount(engineThreads);
        tell(p.observer, SystemStep::acousticEngine);
    }
    // A command that draws needs the window's context before the model builds anything; without
    // one (most of a start's time) the model's results and labels are made in memory, and textures
    // meet the GL only in a context.
    if (options.draws) {
        p.context.make(window_);
        tell(p.observer, SystemStep::glContext);
    }
    venue->init();
    tell(p.observer, SystemStep::venueCollections);
}

HostSystem::~HostSystem() = default;

void HostSystem::newProject(bool threeD)
{
    venue->newProject(true);
    if (threeD)
        venue->changeTo3DProject();
}

void HostSystem::openProject(const std::string& path)
{
    auto parsed = validateProject(path);
    venue->loadProjectFromDocument(path, parsed.release());
}

void HostSystem::saveProject(const std::string& path) { venue->saveProjectToFile(path); }
