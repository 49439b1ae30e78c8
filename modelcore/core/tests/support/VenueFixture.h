#pragma once
// A venue built the way the presenter core builds it (relay, scene facade, venue, GL context,
// init, new 2D project), a relay whose project-wide slots count their calls, private folders for
// files, and the schema check that opening a project makes.

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>

#include "../../../../orbscene/tests/support/EglTestContext.h"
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

// Calls of the relay slots since the last reset.
struct Relay {
    static inline int changeTo2D = 0;
    static inline int changeTo3D = 0;
    static inline int updateAll = 0;
    static inline int needUpdate = 0;
    static inline int hideScale = 0;

    static void reset() { changeTo2D = changeTo3D = updateAll = needUpdate = hideScale = 0; }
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

inline void count2D() { ++Relay::changeTo2D; }
inline void count3D() { ++Relay::changeTo3D; }
inline void countUpdateAll() { ++Relay::updateAll; }
inline void countNeedUpdate() { ++Relay::needUpdate; }
inline void countHideScale() { ++Relay::hideScale; }

// What every model scene shares: the relay, the scene facade, an initialised venue with a
// current GL context, the shipped patch-configuration store and a private folder per test.
// Derived scenes connect their counting slots and make their project.
class ModelScene : public ::testing::Test {
public:
    explicit ModelScene(std::string folderPrefix) : prefix(std::move(folderPrefix)) {}

    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        callBacks = new CallBacks();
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
        std::error_code ec;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }

    // A private folder for the files of one test.
    std::string path(const std::string& name)
    {
        if (dir.empty()) {
            dir = std::filesystem::temp_directory_path() /
                  (prefix + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

    AudAreas& areas() { return *venue->audAreas; }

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

protected:
    void connectSlots(CallBacks& c) override
    {
        c.changeTo2DSlot = count2D;
        c.changeTo3DSlot = count3D;
        c.venueViewCallBacks.setNeedUpdateSlot = countNeedUpdate;
        c.venueViewCallBacks.hideColorScaleSlot = countHideScale;
        // updateAll fires every refresh slot the host has; one of them is counted.
        c.refreshMainWinSlot = countUpdateAll;
    }
};

} // namespace venue_test
