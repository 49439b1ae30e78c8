// A project whose audience area holds a result in every one of its twenty texture slots, each at
// the largest grid a calculation makes (512 x 512), is saved and opened again with every byte.

#include "support/VenueFixture.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/SplDistribution3DBase.h>
#include <modelcore/Venue.h>

#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSide = SplDistribution3DBase::maxGridSide;

// Bytes over the whole signed range, different in every slot.
Texture* fullTexture(int seed)
{
    Texture* t = orbscene->sceneRoot->textureList.createTexture();
    t->setTextureDataParms(kSide, kSide);
    for (int i = 0; i < kSide * kSide * 4; ++i)
        t->data[static_cast<std::size_t>(i)] = static_cast<char>((i * 131 + seed * 17 + i / 4099) & 0xFF);
    return t;
}

// Every result slot of the area: the current results, the three memories and the averaged ones.
std::vector<AudienceArea::SPLGraphTexture*> slotsOf(AudienceArea& a)
{
    std::vector<AudienceArea::SPLGraphTexture*> slots;
    for (std::vector<AudienceArea::SPLGraphTexture>* list : {&a.currentSPL, &a.memorySPL1, &a.memorySPL2, &a.memorySPL3})
        for (AudienceArea::SPLGraphTexture& t : *list)
            slots.push_back(&t);
    for (AudienceArea::SPLGraphTexture* t : {&a.currentAvrSPL, &a.memoryAvrSPL1, &a.memoryAvrSPL2, &a.memoryAvrSPL3})
        slots.push_back(t);
    return slots;
}

using LargeResults = venue_test::VenueScene;

// A file the system writes must open again: results that pass what libxml2 reads by default in one
// run (about 10 MB) once made a saved project refuse to reopen, and with it the user's work.
TEST_F(LargeResults, EverySlotAtTheLargestGridSavesAndReopens)
{
    venue->changeTo3DProject();
    AudienceArea* area = venue->audAreas->at(0);
    ASSERT_NE(area, nullptr);
    std::vector<point2d> corners{{0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {1.0, 0.0}};
    const std::vector<AudienceArea::SPLGraphTexture*> slots = slotsOf(*area);
    ASSERT_EQ(slots.size(), 20u);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        slots[k]->set(fullTexture(static_cast<int>(k)), corners);
        slots[k]->minAmpIndex = 2;
        slots[k]->maxAmpIndex = 1;
    }
    const std::string file = path("large-results.prj");
    venue->saveProjectToFile(file);
    EXPECT_GT(std::filesystem::file_size(file), 40u << 20) << "the file is larger than libxml2's default reach";
    venue_test::SchemaCheck schema;
    EXPECT_EQ(schema.problems(file), "");

    venue->loadProjectFormFile(file);
    AudienceArea* reopened = venue->audAreas->at(0);
    ASSERT_NE(reopened, nullptr);
    const std::vector<AudienceArea::SPLGraphTexture*> back = slotsOf(*reopened);
    ASSERT_EQ(back.size(), slots.size());
    for (std::size_t k = 0; k < back.size(); ++k) {
        ASSERT_TRUE(back[k]->isSet()) << "slot " << k;
        ASSERT_EQ(back[k]->texture->width, kSide);
        ASSERT_EQ(back[k]->texture->height, kSide);
        Texture* expected = fullTexture(static_cast<int>(k));
        EXPECT_EQ(std::memcmp(back[k]->texture->data.get(), expected->data.get(),
                              static_cast<std::size_t>(kSide) * kSide * 4),
                  0)
            << "slot " << k;
        orbscene->sceneRoot->textureList.deleteTexture(expected);
    }

    // And saved again, the same bytes.
    const std::string again = path("large-results-again.prj");
    venue->saveProjectToFile(again);
    EXPECT_EQ(readText(file), readText(again));
}

} // namespace

namespace {

struct DoctypeCase {
    const char* name;
    const char* prolog;
};

class DoctypeProjects : public venue_test::VenueScene, public ::testing::WithParamInterface<DoctypeCase> {};

// With the parser's limits lifted, a DOCTYPE could bring entities that expand without end (or read
// other files): every project file with one is refused before any of it is read, and the venue
// keeps its defaults.
TEST_P(DoctypeProjects, AreRefusedBeforeAnythingIsExpanded)
{
    const std::string saved = path("plain.prj");
    venue->saveProjectToFile(saved);
    std::string text = readText(saved);
    const std::size_t root = text.find("<PlenaroProject");
    ASSERT_NE(root, std::string::npos);
    text.insert(root, GetParam().prolog);
    const std::string file = path("doctype.prj");
    writeText(file, text);
    try {
        venue->loadProjectFormFile(file);
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("DOCTYPE"), std::string::npos) << e.what();
    }
    EXPECT_EQ(venue->projectName, "Unnamed");
}

std::string laughs()
{
    std::string dtd = "<!DOCTYPE PlenaroProject [<!ENTITY l0 \"laughlaughlaughlaughlaugh\">";
    for (int i = 1; i < 40; ++i) {
        dtd += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            dtd += "&l" + std::to_string(i - 1) + ";";
        dtd += "\">";
    }
    return dtd + "]>\n";
}

const std::string laughsProlog = laughs();

INSTANTIATE_TEST_SUITE_P(
    Prologs, DoctypeProjects,
    ::testing::Values(DoctypeCase{"Bare", "<!DOCTYPE PlenaroProject>\n"},
                      DoctypeCase{"ExternalFile", "<!DOCTYPE PlenaroProject SYSTEM \"file:///etc/hostname\">\n"},
                      DoctypeCase{"EntityBomb", laughsProlog.c_str()}),
    [](const ::testing::TestParamInfo<DoctypeCase>& info) { return std::string(info.param.name); });

} // namespace
