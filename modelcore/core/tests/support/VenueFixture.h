#pragma once
// The one venue every model test builds on: made the way the presenter core makes it (relay, scene
// facade, venue, GL context, init), with a relay whose slots count their calls, private folders for
// files, the schema check that opening a project makes, and on request the settings store over the
// shipped data (icons, acoustic files), an emptied venue and flat audience floors. VenueScene adds
// a new 2D project; the area, array and stack scenes build on the same.

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <prefstore/Settings.h>

#include <EglTestContext.h>
#include <TestFolder.h>
#include "DefaultPatchConfigs.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace venue_test {

// Calls of the relay slots every model scene counts, since the last reset.
struct Relay {
    // Project-wide.
    static inline int changeTo2D = 0;
    static inline int changeTo3D = 0;
    static inline int updateAll = 0;
    // Venue views.
    static inline int needUpdate = 0;
    static inline int hideScale = 0;
    static inline int showScale = 0;
    static inline int resetViews = 0;
    // Audience areas.
    static inline int areaSel = 0;
    static inline int areaList = 0;
    static inline int pointSel = 0;
    // Speaker groups and their rigging.
    static inline int listSel = 0;
    static inline int splayList = 0;
    static inline int riggingFrame = 0;
    static inline int riggingDrawing = 0;

    static void reset()
    {
        changeTo2D = changeTo3D = updateAll = 0;
        needUpdate = hideScale = showScale = resetViews = 0;
        areaSel = areaList = pointSel = 0;
        listSel = splayList = riggingFrame = riggingDrawing = 0;
    }
    static int areaCallbacks() { return areaSel + areaList + pointSel; }
};

// The shipped-data settings store (icons, acoustic files), installed for one test in place of the
// process's own, and the previous one back afterwards.
class ShippedSettings {
public:
    // `config`: the test's own configuration folder.
    void install(const std::string& config)
    {
        if (installed)
            return;
        previous = settings;
        settings = new Settings(true, config, std::string(PLENARO_TEST_DATA_DIR));
        installed = true;
    }

    // Only what install put in place is deleted; a set-up that failed before it leaves the store be.
    void restore()
    {
        if (!installed)
            return;
        delete settings;
        settings = previous;
        installed = false;
    }

private:
    Settings* previous = nullptr;
    bool installed = false;
};

// Checks documents against the project schema in the data folder, as opening a project does.
class SchemaCheck {
public:
    SchemaCheck()
    {
        const std::string file = std::string(PLENARO_TEST_DATA_DIR) + "/xsds/PlenaroPrj.xsd";
        xmlSchemaParserCtxt* parser = xmlSchemaNewParserCtxt(file.c_str());
        if (parser != nullptr) {
            schema = xmlSchemaParse(parser);
            xmlSchemaFreeParserCtxt(parser);
        }
    }
    ~SchemaCheck() { xmlSchemaFree(schema); }
    SchemaCheck(const SchemaCheck&) = delete;
    SchemaCheck& operator=(const SchemaCheck&) = delete;

    bool loaded() const { return schema != nullptr; }

    // Empty when the file is a valid project file, else what the validator said.
    std::string problems(const std::string& file)
    {
        errors.clear();
        if (schema == nullptr)
            return "the schema did not load";
        // As opening a project reads it: large results, no network.
        xmlDoc* doc = xmlReadFile(file.c_str(), nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
        if (doc == nullptr)
            return "not well-formed XML";
        xmlSchemaValidCtxt* ctxt = xmlSchemaNewValidCtxt(schema);
        xmlSchemaSetValidStructuredErrors(ctxt, collect, this);
        const int result = xmlSchemaValidateDoc(ctxt, doc);
        xmlSchemaFreeValidCtxt(ctxt);
        xmlFreeDoc(doc);
        if (result != 0 && errors.empty())
            errors = "validation failed (" + std::to_string(result) + ")";
        return errors;
    }

private:
    static void collect(void* self, xmlError* e)
    {
        auto* check = static_cast<SchemaCheck*>(self);
        check->errors += "line " + std::to_string(e->line) + ": " + (e->message != nullptr ? e->message : "?");
    }

    xmlSchema* schema = nullptr;
    std::string errors;
};

// The relay's counting slots, connected in every model scene.
inline void countingSlots(CallBacks& c)
{
    c.changeTo2DSlot = [] { ++Relay::changeTo2D; };
    c.changeTo3DSlot = [] { ++Relay::changeTo3D; };
    // updateAll fires every refresh slot the host has; one of them is counted.
    c.refreshMainWinSlot = [] { ++Relay::updateAll; };
    VenueViewCallBacks& v = c.venueViewCallBacks;
    v.setNeedUpdateSlot = [] { ++Relay::needUpdate; };
    v.hideColorScaleSlot = [] { ++Relay::hideScale; };
    v.showColorScaleSlot = [] { ++Relay::showScale; };
    v.resetViewsSlot = [] { ++Relay::resetViews; };
    AudAreaCallBacks& a = c.venueEntryCallBacks.audAreaCallBacks;
    a.updateAudAreaSelSlot1 = [] { ++Relay::areaSel; };
    a.updateAudAreaListSlot = [] { ++Relay::areaList; };
    a.updateAudAreaPointSelSlot = [] { ++Relay::pointSel; };
    SpeakerCallBacks& s = c.venueEntryCallBacks.speakerCallBacks;
    s.updateSpkArrayListSelSlot1 = [] { ++Relay::listSel; };
    s.updateSplayAngleListSlot1 = [] { ++Relay::splayList; };
    c.riggingInfoCallBacks.updateFrameSlot1 = [] { ++Relay::riggingFrame; };
    c.riggingInfoCallBacks.riggingInfoDrawingSlot = [] { ++Relay::riggingDrawing; };
}

// What every model scene shares: the relay with its counting slots, the scene facade, an
// initialised venue with a current GL context, the shipped patch-configuration store and a private
// folder per test. Derived scenes may connect further slots and make their project.
class ModelScene : public ::testing::Test {
public:
    explicit ModelScene(std::string folderPrefix) : prefix(std::move(folderPrefix)) {}

    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        callBacks = new CallBacks();
        countingSlots(*callBacks);
        connectSlots(*callBacks);
        orbscene = new GInterface();
        venue = new Venue();
        orbscene->systemSetRootEntity(venue);
        venue->init();
        patchConfigs.install(path("config"));
    }

    void TearDown() override
    {
        delete venue;
        venue = nullptr;
        delete orbscene;
        orbscene = nullptr;
        delete callBacks;
        callBacks = nullptr;
        patchConfigs.remove();
        shipped.restore();
        std::error_code ec;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }

    AudAreas& areas() { return *venue->audAreas; }

    // The settings store over the shipped data: cabinets load their icons (and with them their
    // corners) and acoustic files.
    void useShippedData() { shipped.install(path("config")); }

    // No speaker group (their configurations go with them) and no audience area.
    void emptyVenue()
    {
        venue->speakers->clearAll();
        areas().clearAll();
    }

    // A rectangle from x along 30 m of y rising by `height` over `length`, its ear plane its own
    // face; the selected area.
    AudienceArea* addFloor(double x, double z, double length, double height = 0.0)
    {
        areas().addSimple(x, z, length, height);
        AudienceArea* area = areas().selected;
        area->setEarHightPlaneOffset(0, 0.0);
        return area;
    }

    // A private folder for the files of one test.
    std::string path(const std::string& name)
    {
        if (dir.empty()) {
            dir = testFolder(prefix);
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
        }
        return (dir / name).string();
    }

    static void writeText(const std::string& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::string readText(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    orbscene_test::EglTestContext gl{64, 64};
    std::filesystem::path dir;
    DefaultPatchConfigs patchConfigs;
    ShippedSettings shipped;

protected:
    // Called with the new relay before the venue exists.
    virtual void connectSlots(CallBacks&) {}

private:
    std::string prefix;
};

// The scene with a new 2D project and the project-wide slots counted.
class VenueScene : public ModelScene {
public:
    VenueScene() : ModelScene("venue-") {}

    void SetUp() override
    {
        ModelScene::SetUp();
        if (HasFatalFailure())
            return;
        venue->newProject(true);
        Relay::reset();
    }

    // For tests of the venue's own parts: the new project's default array (and with it its patch
    // configuration) is taken away.
    void withoutDefaultGroups() { venue->speakers->clearAll(); }

    std::set<std::string> folderEntries()
    {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.insert(e.path().filename().string());
        return names;
    }
};

} // namespace venue_test
