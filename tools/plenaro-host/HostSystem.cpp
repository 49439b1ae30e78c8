#include "HostSystem.h"

#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <orbscene/GInterface.h>
#include <prefstore/Settings.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <stdexcept>

namespace {

const char* const notAProject = "This is not a Plenaro project file.";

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
// invalid document, is the same refusal.
void validateProject(const std::string& path)
{
    const std::string schemaPath = settings->workingDir + "/Data/xsds/PlenaroPrj.xsd";
    ValidationErrors errors;
    xmlSchemaParserCtxt* parser = xmlSchemaNewParserCtxt(schemaPath.c_str());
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
    // A parser of its own, so that libxml2's complaints reach the message and not the console.
    xmlParserCtxt* reader = xmlNewParserCtxt();
    xmlDoc* doc = nullptr;
    if (reader != nullptr) {
        // Called with the parser's own data, not ours: it only keeps the console quiet.
        reader->sax->serror = [](void*, xmlError*) {};
        doc = xmlCtxtReadFile(reader, path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (doc == nullptr)
            ValidationErrors::collect(&errors, xmlCtxtGetLastError(reader));
        xmlFreeParserCtxt(reader);
    }
    const int result = doc != nullptr ? xmlSchemaValidateDoc(valid, doc) : -1;
    xmlFreeDoc(doc);
    xmlSchemaFreeValidCtxt(valid);
    xmlSchemaFree(schema);
    if (doc == nullptr)
        refuse(errors.first.empty() ? path + " is not an XML document" : errors.first);
    if (result != 0)
        refuse(errors.first.empty() ? "the file breaks the project schema" : errors.first);
}

} // namespace

HostSystem::HostSystem(int windowWidth, int windowHeight) : window_(windowWidth, windowHeight)
{
    orbscene = new GInterface();
    venue = new Venue();
    orbscene->systemSetRootEntity(venue);
    // The model draws its labels and results into textures: it needs the window's context.
    if (orbscene->systemInitWGL(&window_, 32) != 0) {
        delete venue;
        venue = nullptr;
        delete orbscene;
        orbscene = nullptr;
        throw std::runtime_error("no OpenGL context can be made on this machine");
    }
    contextMade_ = true;
    venue->init();
}

HostSystem::~HostSystem()
{
    delete venue;
    venue = nullptr;
    if (orbscene != nullptr) {
        if (contextMade_)
            orbscene->systemKillWGL();
        delete orbscene;
        orbscene = nullptr;
    }
}

void HostSystem::newProject(bool threeD)
{
    venue->newProject(true);
    if (threeD)
        venue->changeTo3DProject();
}

void HostSystem::openProject(const std::string& path)
{
    validateProject(path);
    venue->loadProjectFormFile(path);
}

void HostSystem::saveProject(const std::string& path) { venue->saveProjectToFile(path); }
