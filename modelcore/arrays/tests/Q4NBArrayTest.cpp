// What is the Q4NB's own: its reference naming one of five data files by index, and its patch
// configuration feeding all four HF sections of a cabinet from the group's HF amplifier.

#include "support/FlownArrayScene.h"

#include <modelcore/Amplifier.h>
#include <modelcore/Q4NBArrayPatchConf.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NBSpeakerArray.h>

#include <prefstore/Settings.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using flown_test::FlownArrayScene;

class Q4NBArray : public FlownArrayScene {
public:
    std::string arrayClass() const override { return Q4NBSpeakerArray::classType; }

    Q4NBArrayPatchConf& conf() { return dynamic_cast<Q4NBArrayPatchConf&>(*array->ownPatchConf); }

    // Every HF section of every cabinet must be fed by its group's HF amplifier, which drives
    // the first HF section.
    void expectEveryHfFedByItsGroup()
    {
        Q4NBArrayPatchConf& c = conf();
        int fed = 0;
        for (int g = 0; g < c.getAmpsModsGrpsNo(); ++g) {
            Amplifier* hf = c.ampsCabinetsGroups[g].amps[2];
            ASSERT_NE(hf, nullptr) << g;
            for (int place = 0; place < 2; ++place) {
                auto* cab = dynamic_cast<Q4NBCabinet*>(c.ampsCabinetsGroups[g].cabinets[place]);
                if (cab == nullptr)
                    continue;
                ++fed;
                EXPECT_EQ(cab->hfSection->patchElement, hf) << g;
                for (const auto& s : cab->furtherHfSections())
                    EXPECT_EQ(s->patchElement, hf) << g;
                EXPECT_EQ(place == 0 ? hf->firstLoad : hf->secondLoad, cab->hfSection) << g;
            }
        }
        EXPECT_EQ(fed, array->cabinetsSize());
    }
};

// A further HF section without amplifier plays nothing; one left on an amplifier record the
// rebuild moved reads freed memory.
TEST_F(Q4NBArray, FurtherHfSectionsShareTheGroupsHfAmplifier)
{
    expectEveryHfFedByItsGroup();
    array->setManualDesign(true);
    array->setCabinetsNo(5);
    expectEveryHfFedByItsGroup();
    conf().singlePatchMode = true;
    conf().crateAndConnectAmps();
    expectEveryHfFedByItsGroup();
}

// A reference names its data file by index: 0 and 1 the first Q4NB file, 2 to 5 the further ones,
// any other index none rather than some other setting.
TEST_F(Q4NBArray, ReferenceIndexNamesItsDataFile)
{
    for (int s = 19; s <= 23; ++s)
        settings->stringAt(s) = "q4nb-" + std::to_string(s);
    struct Case {
        int index;
        std::string path;
    };
    const Case cases[] = {{0, "q4nb-19"}, {1, "q4nb-19"}, {2, "q4nb-20"}, {3, "q4nb-21"},
                          {4, "q4nb-22"}, {5, "q4nb-23"}, {6, ""},        {-1, ""}};
    for (const Case& c : cases) {
        Q4NBCabinetRef ref(c.index);
        EXPECT_EQ(ref.getFileIndex(), c.index);
        EXPECT_EQ(ref.getDataFilePath(), c.path) << c.index;
    }
    EXPECT_EQ(Q4NBCabinetRef().getDataFilePath(), "q4nb-19");
    // The cabinets of an array read the first file.
    EXPECT_EQ(array->cabinetAt(0)->acousticalSrcRefs.at(0)->getDataFilePath(), "q4nb-19");
}

// No mode attenuates a Q4NB section: the bottom cabinet of a down-fill hang plays at full level.
TEST_F(Q4NBArray, LowerModeLeavesEverySectionAlone)
{
    auto* cab = dynamic_cast<Q4NBCabinet*>(array->cabinetAt(0));
    ASSERT_NE(cab, nullptr);
    std::vector<Section*> sections = {cab->lfSection, cab->mfSection, cab->hfSection};
    for (const auto& s : cab->furtherHfSections())
        sections.push_back(s.get());
    ASSERT_EQ(sections.size(), 6u);
    std::vector<std::vector<std::complex<double>>> normal;
    for (Section* s : sections)
        normal.push_back(s->getSourceInputFunction());
    cab->setMode('l');
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i]->name, i == 0 ? "LF" : (i == 1 ? "MF" : "HF"));
        EXPECT_EQ(sections[i]->getSourceInputFunction(), normal[i]) << i;
    }
}

} // namespace
