#include <entrylogic/MainScreenView.h>

#include <entrylogic/Handled.h>
#include <entrylogic/VenueView.h>

#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/SafeFileRead.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <string>

namespace {

const char* const notAProject = "This is not a Plenaro project file.";
// As large as the model's loader takes a project; the schema is a few kilobytes.
constexpr std::size_t maxProjectFileBytes = 512u * 1024u * 1024u;
constexpr std::size_t maxSchemaFileBytes = 16u * 1024u * 1024u;

[[noreturn]] void refuse() { throw UserInputE("", notAProject); }

// libxml2 reports to the console unless told otherwise; the user learns of a refused file from
// the one message instead.
void quiet(void*, xmlError*) {}
// No network access, nothing on the console.
constexpr int quietOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// What the check holds of libxml2, freed on every way out in this order.
struct SchemaCheck {
    xmlSchemaParserCtxt* parser = nullptr;
    xmlDoc* doc = nullptr;
    xmlSchemaValidCtxt* valid = nullptr;
    xmlSchema* schema = nullptr;
    xmlParserCtxt* reader = nullptr;
    // The schema's own document, which the schema refers to while it lives.
    xmlDoc* schemaDoc = nullptr;

    SchemaCheck() = default;
    SchemaCheck(const SchemaCheck&) = delete;
    SchemaCheck& operator=(const SchemaCheck&) = delete;
    ~SchemaCheck()
    {
        if (parser != nullptr)
            xmlSchemaFreeParserCtxt(parser);
        if (doc != nullptr)
            xmlFreeDoc(doc);
        if (valid != nullptr)
            xmlSchemaFreeValidCtxt(valid);
        if (schema != nullptr)
            xmlSchemaFree(schema);
        if (reader != nullptr)
            xmlFreeParserCtxt(reader);
        if (schemaDoc != nullptr)
            xmlFreeDoc(schemaDoc);
    }
};

// Both files are read through the safe reader (a pipe or device named as either is refused
// unread) and parsed from memory; the project without any network access.
void checkAgainstSchema(const std::string& schemaPath, const std::string& path)
{
    SchemaCheck check;
    std::string schemaText;
    try {
        schemaText = readRegularFile(schemaPath, maxSchemaFileBytes);
    } catch (...) {
        refuse();
    }
    check.reader = xmlNewParserCtxt();
    if (check.reader == nullptr)
        refuse();
    check.reader->sax->serror = quiet;
    check.schemaDoc = parseXmlBytes(check.reader, schemaText, schemaPath, quietOptions);
    if (check.schemaDoc == nullptr)
        refuse();
    check.parser = xmlSchemaNewDocParserCtxt(check.schemaDoc);
    if (check.parser == nullptr)
        refuse();
    xmlSchemaSetParserStructuredErrors(check.parser, quiet, nullptr);
    check.schema = xmlSchemaParse(check.parser);
    if (check.schema == nullptr)
        refuse();
    xmlSchemaFreeParserCtxt(check.parser);
    check.parser = nullptr;
    check.valid = xmlSchemaNewValidCtxt(check.schema);
    if (check.valid == nullptr)
        refuse();
    xmlSchemaSetValidStructuredErrors(check.valid, quiet, nullptr);
    try {
        const std::string projectText = readRegularFile(path, maxProjectFileBytes);
        xmlCtxtReset(check.reader);
        check.doc = parseXmlBytes(check.reader, projectText, path, quietOptions);
    } catch (...) {
        refuse();
    }
    if (check.doc == nullptr)
        refuse();
    if (xmlSchemaValidateDoc(check.valid, check.doc) != 0)
        refuse();
}

} // namespace

void MainScreenView::new2DProject()
{
    venue->newProject(true);
    venueView->setViewsArrangement(VenueMainView::sideViewOnly);
}

void MainScreenView::new3DProject() {}

void MainScreenView::changeTo3D()
{
    venue->changeTo3DProject();
    venueView->setViewsArrangement(VenueMainView::fourViews);
}

void MainScreenView::loadProject(std::string path)
{
    handled([&] {
        checkAgainstSchema(getPrgWorkingDir() + "/Data/xsds/PlenaroPrj.xsd", path);
        // The venue reads the file again: what it loads is what was checked unless the file is
        // replaced in between, and then the venue's own loader refuses what it cannot read.
        venue->loadProjectFormFile(path);
        venueView->setViewsArrangement(venue->is2D ? VenueMainView::sideViewOnly : VenueMainView::fourViews);
    });
}

void MainScreenView::saveProject(std::string path) { venue->saveProjectToFile(path); }
