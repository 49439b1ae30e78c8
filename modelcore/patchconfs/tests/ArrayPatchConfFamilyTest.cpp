#include "support/Q4NCPatchConfFixture.h"

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NArrayPatchConf.h>
#include <modelcore/Q4NBArrayPatchConf.h>
#include <modelcore/Q4NBDMixedArrayPatchConf.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCDArrayPatchConf.h>
#include <modelcore/Q4NCDMixedArrayPatchConf.h>
#include <modelcore/Q4NDArrayPatchConf.h>
#include <modelcore/Q4NDMixedArrayPatchConf.h>
#include <modelcore/Q4NMArrayPatchConf.h>
#include <modelcore/Q4NMDArrayPatchConf.h>
#include <modelcore/Q4NMDMixedArrayPatchConf.h>
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>

#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using q4ncconf_test::Asked;
using q4ncconf_test::DefAsked;

// What a cabinet type's configurations share, whether the cabinets are flown or stacked.
struct Tuning {
    // Empty for the types without channel definitions.
    std::string channelDefFile;
    double inputLevel;
    std::string curvatures;
    int groupSize;
    // The LF low-pass and HF high-pass rows of the factory tuning.
    int lfRow, hfRow;
    // The section letters the channel definitions are asked with.
    std::string sectionLetters;
};

const Tuning q4nTuning{"Q4NPatchConfChannelDef.xml", 15.0, "CS", 2, 163, 290, "lmhu"};
const Tuning q4ncTuning{"Q4NCPatchConfChannelDef.xml", 10.0, "LH", 2, 171, 296, "lmha0"};
const Tuning q4nmTuning{"", 8.0, "LH", 4, 250, 250, ""};
const Tuning q4ndTuning{"Q4NDPatchConfChannelDef.xml", 15.0, "CS", 2, 163, 290, "lmhu"};
const Tuning q4nmdTuning{"", 8.0, "LH", 4, 256, 256, ""};
// The Q4NCD asks the Q4NC's channel definitions, without the array-only section.
const Tuning q4ncdTuning{"Q4NCPatchConfChannelDef.xml", 10.0, "LH", 2, 171, 296, "lmh0"};
const Tuning q4nbTuning{"Q4NBPatchConfChannelDef.xml", 15.0, "CS", 2, 163, 290, "lmhu"};

// What tells the single-type flown-array configurations apart.
struct FamilyCase : Tuning {
    const char* name;
    std::string preDefFile;
    int maxCabinets;
    // With loadCabinets cabinets: the channels the automatic connection feeds, and one LF and one
    // HF channel among them.
    int loadCabinets;
    std::set<int> fedChannels;
    int lfChannel, hfChannel;
};

const std::vector<FamilyCase> families = {
    {q4nTuning, "Q4NArrayPatchConf", "Q4NArrayPatchConfPreDef.xml", 16, 9, {0, 1, 2, 3, 4, 5}, 0, 5},
    {q4ncTuning, "Q4NCArrayPatchConf", "Q4NCArrayPatchConfPreDef.xml", 16, 9, {0, 1, 2, 3, 4, 5}, 0, 5},
    {q4nmTuning, "Q4NMArrayPatchConf", "Q4NMArrayPatchConfPreDef.xml", 16, 9, {1, 2, 3, 4, 5}, 2, 5},
    {q4ndTuning, "Q4NDArrayPatchConf", "Q4NDArrayPatchConfPreDef.xml", 16, 9, {0, 1, 2}, 0, 2},
    {q4nmdTuning, "Q4NMDArrayPatchConf", "Q4NMDArrayPatchConfPreDef.xml", 7, 7, {0, 1}, 0, 1},
    {q4ncdTuning, "Q4NCDArrayPatchConf", "Q4NCDArrayPatchConfPreDef.xml", 16, 9, {0, 1, 2}, 0, 2},
    {q4nbTuning, "Q4NBArrayPatchConf", "Q4NBArrayPatchConfPreDef.xml", 16, 9, {0, 1, 2, 3, 4, 5}, 0, 5},
};

// The same for the ground stacks, whose cabinet counts are those the stacks allow: 1 to 6, the
// Q4NMD and Q4NCD stacks 1 to 3.
const std::vector<FamilyCase> stackFamilies = {
    {q4nTuning, "Q4NStackPatchConf", "Q4NStackPatchConfPreDef.xml", 6, 6, {0, 1, 2, 3, 4}, 0, 4},
    {q4nmTuning, "Q4NMStackPatchConf", "Q4NMStackPatchConfPreDef.xml", 6, 6, {1, 2, 3, 4}, 2, 4},
    {q4ncTuning, "Q4NCStackPatchConf", "Q4NCStackPatchConfPreDef.xml", 6, 6, {0, 1, 2, 3, 4}, 0, 4},
    {q4nmdTuning, "Q4NMDStackPatchConf", "Q4NMDStackPatchConfPreDef.xml", 3, 3, {1, 2}, 1, 2},
    // The Q4NCD stack loads the array's configurations.
    {q4ncdTuning, "Q4NCDStackPatchConf", "Q4NCDArrayPatchConfPreDef.xml", 3, 3, {0, 1, 2}, 0, 2},
    {q4nbTuning, "Q4NBStackPatchConf", "Q4NBStackPatchConfPreDef.xml", 6, 6, {0, 1, 2, 3, 4}, 0, 4},
};

// The channels of controller 0 that feed some amplifier, by every group and way.
std::set<int> fedChannels(PatchConf& c)
{
    std::set<int> fed;
    for (int g = 0; g < c.getAmpsModsGrpsNo(); ++g)
        for (int way = 0; way < 3; ++way) {
            int ctrl = -1, ch = -1;
            c.getChannel2AmpConnection(ctrl, ch, g, way);
            if (ctrl == 0)
                fed.insert(ch);
        }
    return fed;
}

// The single-type ground stack whose own configuration is of that class; empty for every array's.
std::string stackClassOf(const std::string& confClass)
{
    for (const char* stack : {"Q4NStack", "Q4NMStack", "Q4NCStack", "Q4NMDStack", "Q4NCDStack", "Q4NBStack"})
        if (confClass == std::string(stack) + "PatchConf")
            return stack;
    return {};
}

// A group served by a configuration created by class name: the real stack of the class, added as a
// user adds it and kept in manual design, or the test array with a configuration of the class.
class FamilyScene : public q4ncconf_test::StoreScene {
public:
    ArrayPatchConf* conf = nullptr;
    // The real stack, when the class has one.
    GroundStack* stack = nullptr;

    void bindNew(const std::string& name)
    {
        stack = addStack(name);
        conf = stack != nullptr ? stack->stackPatchConf : make(name, *array);
        ASSERT_NE(conf, nullptr) << name;
        ASSERT_EQ(conf->getClassType(), name);
    }

    // The group the configuration serves.
    SpeakerGroup& group() { return stack != nullptr ? static_cast<SpeakerGroup&>(*stack) : *array; }

    // A new stack of the configuration's class in manual design; null for a class no stack has.
    GroundStack* addStack(const std::string& confClass)
    {
        const std::string cls = stackClassOf(confClass);
        if (cls.empty())
            return nullptr;
        auto* s = dynamic_cast<GroundStack*>(venue->speakers->add(cls));
        EXPECT_NE(s, nullptr) << cls;
        if (s != nullptr)
            s->setManualDesign(true);
        return s;
    }

    // The group at n cabinets: the stack's count (which rebuilds its configuration), or n test cabinets.
    void grow(int n)
    {
        if (stack != nullptr) {
            stack->setCabinetsNo(n);
            ASSERT_EQ(stack->cabinetsSize(), n) << "the stack takes no such count";
        } else {
            array->addCabinets(n - array->cabinetsSize());
        }
    }

    // The splay indexes, top cabinet first: set as one design on the stack, cabinet by cabinet on the
    // test array.
    void splayRows(const std::vector<int>& rows)
    {
        if (stack != nullptr) {
            std::vector<int> copy = rows;
            stack->setAllSplayAng(copy);
            return;
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            array->cabinetAt(static_cast<int>(i))->setSplayAngleIndex(rows[i]);
    }

    // n cabinets, all at splay index `splay` (the last at `lastSplay`, when given), amplifiers
    // rebuilt and the factory configuration loaded, as an array does after every change.
    void cabinets(int n, int splay = 0, int lastSplay = -1)
    {
        grow(n);
        std::vector<int> rows(static_cast<std::size_t>(n), splay);
        if (lastSplay >= 0)
            rows.back() = lastSplay;
        splayRows(rows);
        conf->crateAndConnectAmps();
        conf->reloadDefaultConf();
    }
};

class ArrayPatchConfFamily : public FamilyScene, public ::testing::WithParamInterface<FamilyCase> {};

std::string caseName(const ::testing::TestParamInfo<FamilyCase>& info) { return info.param.name; }

// The factory must make every type under its own class name, with its own file and level, or a
// saved project reopens with the wrong configuration (or none).
TEST_P(ArrayPatchConfFamily, FactoryCreatesEachUnderItsName)
{
    const FamilyCase& f = GetParam();
    bindNew(f.name);
    EXPECT_EQ(conf->getClassType(), f.name);
    EXPECT_EQ(conf->preDefFileName, f.preDefFile);
    EXPECT_EQ(conf->defaultInputLevel, f.inputLevel);
    EXPECT_EQ(conf->getCtrlNo(), 1);
    EXPECT_TRUE(conf->isDefaultConfiguration());
    EXPECT_EQ(conf->getGroupSize(), f.groupSize);
    conf->singlePatchMode = true;
    EXPECT_EQ(conf->getGroupSize(), 1);
    conf->singlePatchMode = false;
    conf->inputLevelChoice = 2;
    EXPECT_DOUBLE_EQ(conf->getCtrlInputLevelAsChGain(), f.inputLevel + 20.75);
}

// The shipped data must answer every predefined configuration the type can ask for (every count,
// splay, type and curvature, automatic or chosen) at the first question.
TEST_P(ArrayPatchConfFamily, EveryPredefinedKeyIsAnswered)
{
    const FamilyCase& f = GetParam();
    bindNew(f.name);
    std::set<char> curvaturesSeen;
    for (int n = 1; n <= f.maxCabinets; ++n) {
        grow(n);
        conf->crateAndConnectAmps();
        for (int splay = 0; splay < 8; ++splay) {
            splayRows(std::vector<int>(static_cast<std::size_t>(n), splay));
            for (char type : {'N', 'B', 'C'})
                for (char curvature : "A" + f.curvatures) {
                    choose(*conf, type, curvature);
                    store->asked.clear();
                    ASSERT_NO_THROW(conf->reloadDefaultConf()) << n << " " << splay << type << curvature;
                    ASSERT_EQ(store->asked.size(), 1u) << n << " " << splay << type << curvature;
                    EXPECT_EQ(store->asked[0].file, f.preDefFile);
                    EXPECT_EQ(conf->loadedDefConf.type, type);
                    curvaturesSeen.insert(conf->loadedDefConf.curvature);
                    EXPECT_FALSE(conf->modified);
                }
        }
    }
    EXPECT_EQ(curvaturesSeen, std::set<char>(f.curvatures.begin(), f.curvatures.end()));
}

// Every channel the automatic connection feeds must get a definition for every count and
// curvature; a missing one would leave the channel with whatever it had.
TEST_P(ArrayPatchConfFamily, EveryChannelDefinitionKeyIsAnswered)
{
    const FamilyCase& f = GetParam();
    bindNew(f.name);
    if (f.channelDefFile.empty()) {
        // The types without definitions ask nothing and leave the channel as it is.
        cabinets(f.loadCabinets);
        Channel* ch = conf->controllers[0]->channels[f.lfChannel];
        ch->gain = -7.0;
        for (int c = 0; c < 6; ++c)
            conf->setDefChannelHLFParams(0, c);
        EXPECT_TRUE(store->defs.empty());
        EXPECT_EQ(ch->gain, -7.0);
        return;
    }
    std::set<char> letters;
    for (int n = 1; n <= f.maxCabinets; ++n)
        for (int splay : {0, 7}) {
            cabinets(n, splay);
            for (int ch = 0; ch < 6; ++ch) {
                store->defs.clear();
                conf->setDefChannelHLFParams(0, ch);
                ASSERT_EQ(store->defs.size(), 1u) << n << " " << ch;
                const DefAsked& d = store->defs[0];
                EXPECT_TRUE(d.answered) << n << " " << splay << " " << ch << d.curvature << d.section;
                EXPECT_EQ(d.file, f.channelDefFile);
                EXPECT_EQ(d.type, 'N');
                letters.insert(d.section);
            }
        }
    for (char l : letters)
        EXPECT_NE(f.sectionLetters.find(l), std::string::npos) << l;
    // And the whole table the generator promises, not only what these cabinets happen to reach.
    const std::vector<int> mods =
        f.preDefFile.starts_with("Q4NCD") ? std::vector<int>{4} : std::vector<int>{4, 6, 8, 10, 12, 14, 16};
    for (int modNo : mods)
        for (char curvature : f.curvatures)
            for (char section : f.sectionLetters)
                EXPECT_NE(store->PatchConfigSettings::getChannelDef(f.channelDefFile, modNo, 'N', curvature, section),
                          nullptr)
                    << modNo << curvature << section;
}

// Loading the factory configuration must leave channels whose filters the presenter recognises
// as the sections they feed (each type by its own crossover rows), and a sequence of channels the
// automatic connection uses.
TEST_P(ArrayPatchConfFamily, FactoryConfigurationFitsTheSectionsItFeeds)
{
    const FamilyCase& f = GetParam();
    bindNew(f.name);
    cabinets(f.loadCabinets, 0);
    EXPECT_TRUE(conf->getAutoConnections());
    EXPECT_EQ(fedChannels(*conf), f.fedChannels);
    for (int ch : f.fedChannels)
        EXPECT_EQ(conf->getChannelSectTypeParams(0, ch), conf->getChannelConnSectType(0, ch)) << ch;
    Channel* lf = conf->controllers[0]->channels[f.lfChannel];
    EXPECT_TRUE(lf->lpFilter.enabled);
    EXPECT_EQ(lf->lpFilter.cutOffFreqIndex, f.lfRow);
    Channel* hf = conf->controllers[0]->channels[f.hfChannel];
    EXPECT_FALSE(hf->lpFilter.enabled);
    EXPECT_EQ(hf->hpFilter.cutOffFreqIndex, f.hfRow);
    // Boost and cut move the HF and nothing else.
    const double lfGain = lf->gain;
    const double normal = hf->gain;
    conf->setDefaultConfType('B');
    EXPECT_GT(conf->controllers[0]->channels[f.hfChannel]->gain, normal);
    EXPECT_EQ(conf->controllers[0]->channels[f.lfChannel]->gain, lfGain);
    conf->setDefaultConfType('C');
    EXPECT_LT(conf->controllers[0]->channels[f.hfChannel]->gain, normal);
}

// The element must read back as written, for a predefined and for a modified configuration, or
// the project changes on every save.
TEST_P(ArrayPatchConfFamily, ProjectElementRoundTrips)
{
    const FamilyCase& f = GetParam();
    bindNew(f.name);
    cabinets(std::min(6, f.maxCabinets), 3);
    auto roundTrip = [&] {
        xmlNode* first = conf->createXmlNode();
        const std::string before = text(first);
        xmlFreeNode(first);
        auto* reread = dynamic_cast<ArrayPatchConf*>(venue->patchConfs->add(f.name));
        EXPECT_NE(reread, nullptr);
        if (reread == nullptr)
            return std::make_tuple(before, std::string(), reread);
        reread->speakerGroup = &group();
        xmlDoc* doc = parse(before);
        reread->loadFromXml(xmlDocGetRootElement(doc));
        xmlFreeDoc(doc);
        xmlNode* second = reread->createXmlNode();
        const std::string after = text(second);
        xmlFreeNode(second);
        return std::make_tuple(before, after, reread);
    };
    conf->setDefaultConfType('B');
    auto [before, after, reread] = roundTrip();
    EXPECT_EQ(before, after);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->getPtchConfName(), conf->getPtchConfName());

    const int last = conf->getAmpsModsGrpsNo() - 1;
    conf->setChannel2AmpConnection(0, 4, last, 0);
    conf->setIsModified();
    auto [modBefore, modAfter, modReread] = roundTrip();
    EXPECT_EQ(modBefore, modAfter);
    ASSERT_NE(modReread, nullptr);
    int c = -1, ch = -1;
    modReread->getChannel2AmpConnection(c, ch, last, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(ch, 4);
    EXPECT_FALSE(modReread->isDefaultConfiguration());
}

// A configuration kept in the user's library must come back the same on another group of its class,
// and through the project file as a user-defined reference; it is offered to no other class (an
// array's configuration never to the stack of the same cabinets).
TEST_P(ArrayPatchConfFamily, UserDefinedConfigurationRoundTrips)
{
    const FamilyCase& f = GetParam();
    bindNew(f.name);
    const int n = std::min(4, f.maxCabinets);
    cabinets(n, 2);
    const int last = conf->getAmpsModsGrpsNo() - 1;
    conf->setChannel2AmpConnection(0, 5, last, 0);
    conf->controllers[0]->channels[5]->gain = -4.5;
    conf->setIsModified();
    conf->saveUserDefinedConf("Mine");
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_FALSE(conf->modified);
    EXPECT_EQ(conf->getPtchConfName(), "  Mine");
    xmlNode* full = conf->createFullXmlNode();
    const std::string saved = text(full);
    xmlFreeNode(full);

    // Another group of the class: a second stack with its own configuration, or a second test array.
    SpeakerGroup* other = nullptr;
    ArrayPatchConf* applied = nullptr;
    if (GroundStack* otherStack = addStack(f.name)) {
        otherStack->setCabinetsNo(n);
        other = otherStack;
        applied = otherStack->stackPatchConf;
        EXPECT_NE(applied, conf);
    } else {
        auto* otherArray = static_cast<group_test::TestArray*>(venue->speakers->add("TestArray"));
        ASSERT_NE(otherArray, nullptr);
        otherArray->addCabinets(n);
        other = otherArray;
        applied = make(f.name, *otherArray);
    }
    ASSERT_NE(applied, nullptr);
    ASSERT_EQ(other->cabinetsSize(), n);
    applied->crateAndConnectAmps();
    applied->reloadDefaultConf();
    applied->setUserDefinedConf("Mine");
    EXPECT_EQ(applied->getPtchConfName(), "  Mine");
    EXPECT_FALSE(applied->isDefaultConfiguration());
    full = applied->createFullXmlNode();
    EXPECT_EQ(text(full), saved);
    xmlFreeNode(full);
    int c = -1, ch = -1;
    applied->getChannel2AmpConnection(c, ch, last, 0);
    EXPECT_EQ(ch, 5);
    EXPECT_EQ(applied->controllers[0]->channels[5]->gain, -4.5);

    xmlNode* element = applied->createXmlNode();
    const std::string written = text(element);
    xmlFreeNode(element);
    auto* reread = dynamic_cast<ArrayPatchConf*>(venue->patchConfs->add(f.name));
    ASSERT_NE(reread, nullptr);
    reread->speakerGroup = other;
    xmlDoc* doc = parse(written);
    reread->loadFromXml(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_EQ(reread->getPtchConfName(), "  Mine");
    element = reread->createXmlNode();
    EXPECT_EQ(text(element), written);
    xmlFreeNode(element);

    std::string sibling = f.name;
    const auto kind = sibling.find("Array");
    sibling.replace(kind != std::string::npos ? kind : sibling.find("Stack"), 5,
                    kind != std::string::npos ? "Stack" : "Array");
    EXPECT_EQ(store->getUserDefSetting("Mine", sibling), nullptr) << sibling;
}

INSTANTIATE_TEST_SUITE_P(SingleTypeArrays, ArrayPatchConfFamily, ::testing::ValuesIn(families), caseName);
INSTANTIATE_TEST_SUITE_P(SingleTypeStacks, ArrayPatchConfFamily, ::testing::ValuesIn(stackFamilies), caseName);

// The mixed type that behaves as the single ones on a group that tells no runs (all main run):
// one controller, one predefined file, no channel definitions. The others load two files into
// two controllers and have their own tests (MixedPatchConfTest.cpp).
const std::vector<FamilyCase> mixedFamilies = {
    {q4nmTuning, "Q4NMDMixedStackPatchConf", "Q4NMDMixedStackPatchConfPreDef.xml", 6, 6, {1, 2, 3, 4}, 2, 4},
};
INSTANTIATE_TEST_SUITE_P(MixedTypes, ArrayPatchConfFamily, ::testing::ValuesIn(mixedFamilies), caseName);

// A name that no class registered must give no configuration rather than some other one.
TEST_F(FamilyScene, UnregisteredNameGivesNothing)
{
    EXPECT_EQ(venue->patchConfs->add("Q4NXArrayPatchConf"), nullptr);
    EXPECT_EQ(venue->patchConfs->add(""), nullptr);
}

// A group's init asks for its own class: a configuration of it at the list's end, or for a class no
// one registered nothing, with the list as it was.
TEST_F(FamilyScene, AddOfClassGivesThatClassOrNothing)
{
    const int before = venue->patchConfs->size();
    EXPECT_EQ(ArrayPatchConf::addOfClass("Q4NXArrayPatchConf"), nullptr);
    EXPECT_EQ(venue->patchConfs->size(), before);
    ArrayPatchConf* conf = ArrayPatchConf::addOfClass("Q4NCArrayPatchConf");
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(conf->getClassType(), "Q4NCArrayPatchConf");
    EXPECT_EQ(venue->patchConfs->getIndexOf(conf), before);
    EXPECT_EQ(venue->patchConfs->size(), before + 1);
}

// One row per module-number rule case.
struct ModNoCase {
    const char* name;
    const char* cls;
    int cabinets;
    int modNo;
};

class ModuleNumberRule : public FamilyScene, public ::testing::WithParamInterface<ModNoCase> {};

// A wrong module number loads the tuning of another array length.
TEST_P(ModuleNumberRule, FollowsTheCabinetCount)
{
    bindNew(GetParam().cls);
    EXPECT_EQ(conf->findPatchConfModNo(GetParam().cabinets), GetParam().modNo);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ModuleNumberRule,
    ::testing::Values(
        ModNoCase{"Q4N_1", "Q4NArrayPatchConf", 1, 4}, ModNoCase{"Q4N_3", "Q4NArrayPatchConf", 3, 4},
        ModNoCase{"Q4N_5", "Q4NArrayPatchConf", 5, 6}, ModNoCase{"Q4N_16", "Q4NArrayPatchConf", 16, 16},
        ModNoCase{"Q4NC_1", "Q4NCArrayPatchConf", 1, 4}, ModNoCase{"Q4NC_15", "Q4NCArrayPatchConf", 15, 16},
        ModNoCase{"Q4ND_4", "Q4NDArrayPatchConf", 4, 4}, ModNoCase{"Q4ND_7", "Q4NDArrayPatchConf", 7, 8},
        ModNoCase{"Q4NB_2", "Q4NBArrayPatchConf", 2, 4}, ModNoCase{"Q4NB_11", "Q4NBArrayPatchConf", 11, 12},
        ModNoCase{"Q4NCD_1", "Q4NCDArrayPatchConf", 1, 4}, ModNoCase{"Q4NCD_9", "Q4NCDArrayPatchConf", 9, 4},
        ModNoCase{"Q4NCD_16", "Q4NCDArrayPatchConf", 16, 4}, ModNoCase{"Q4NM_1", "Q4NMArrayPatchConf", 1, 2},
        ModNoCase{"Q4NM_9", "Q4NMArrayPatchConf", 9, 12}, ModNoCase{"Q4NM_10", "Q4NMArrayPatchConf", 10, 12},
        ModNoCase{"Q4NM_13", "Q4NMArrayPatchConf", 13, 14}, ModNoCase{"Q4NMD_1", "Q4NMDArrayPatchConf", 1, 1},
        ModNoCase{"Q4NMD_5", "Q4NMDArrayPatchConf", 5, 5}, ModNoCase{"Q4NMD_7", "Q4NMDArrayPatchConf", 7, 7},
        ModNoCase{"Q4NStack_1", "Q4NStackPatchConf", 1, 4}, ModNoCase{"Q4NStack_5", "Q4NStackPatchConf", 5, 6},
        ModNoCase{"Q4NMStack_1", "Q4NMStackPatchConf", 1, 2}, ModNoCase{"Q4NMStack_5", "Q4NMStackPatchConf", 5, 6},
        ModNoCase{"Q4NCStack_3", "Q4NCStackPatchConf", 3, 4}, ModNoCase{"Q4NCStack_6", "Q4NCStackPatchConf", 6, 6},
        // Unlike the Q4NMD array, the Q4NMD stack rounds up to an even number.
        ModNoCase{"Q4NMDStack_1", "Q4NMDStackPatchConf", 1, 2}, ModNoCase{"Q4NMDStack_3", "Q4NMDStackPatchConf", 3, 4},
        ModNoCase{"Q4NCDStack_1", "Q4NCDStackPatchConf", 1, 4}, ModNoCase{"Q4NCDStack_3", "Q4NCDStackPatchConf", 3, 4},
        ModNoCase{"Q4NBStack_2", "Q4NBStackPatchConf", 2, 4}, ModNoCase{"Q4NBStack_6", "Q4NBStackPatchConf", 6, 6},
        ModNoCase{"Q4NDMixed_1", "Q4NDMixedArrayPatchConf", 1, 4},
        ModNoCase{"Q4NDMixed_0", "Q4NDMixedArrayPatchConf", 0, 4},
        ModNoCase{"Q4NBDMixed_9", "Q4NBDMixedArrayPatchConf", 9, 10},
        ModNoCase{"Q4NCDMixed_7", "Q4NCDMixedArrayPatchConf", 7, 8},
        ModNoCase{"Q4NCDMixedStack_5", "Q4NCDMixedStackPatchConf", 5, 6},
        ModNoCase{"Q4NMDMixed_9", "Q4NMDMixedArrayPatchConf", 9, 12},
        ModNoCase{"Q4NMDMixedStack_3", "Q4NMDMixedStackPatchConf", 3, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The rules the one-rack types will use, checked as free functions.
TEST(PatchConfRules, EvenTenSkippedRoundsUpAndSkipsTen)
{
    const std::vector<std::pair<int, int>> rows = {{1, 2},   {2, 2},   {3, 4},   {8, 8},  {9, 12},
                                                   {10, 12}, {11, 12}, {12, 12}, {13, 14}};
    for (auto [n, m] : rows)
        EXPECT_EQ(patchconfrules::evenTenSkipped(n), m) << n;
}

// One row per curvature case: the cabinets' splay indexes, bottom last.
struct CurvatureCase {
    const char* name;
    const char* cls;
    std::vector<int> splays;
    char curvature;
};

class CurvatureRule : public FamilyScene, public ::testing::WithParamInterface<CurvatureCase> {};

// A wrong letter loads the tuning of another array shape.
TEST_P(CurvatureRule, FollowsTheSplayAngles)
{
    const CurvatureCase& c = GetParam();
    bindNew(c.cls);
    grow(static_cast<int>(c.splays.size()));
    splayRows(c.splays);
    EXPECT_EQ(conf->findDefCurvature(), c.curvature);
}

std::vector<int> splays(int n, int value, std::vector<std::pair<int, int>> set = {})
{
    std::vector<int> s(static_cast<std::size_t>(n), value);
    for (auto [i, v] : set)
        s[static_cast<std::size_t>(i)] = v;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CurvatureRule,
    ::testing::Values(CurvatureCase{"Q4N_8AnySplayCurved", "Q4NArrayPatchConf", splays(8, 0), 'C'},
                      // Nine cabinets: four of the eight below the top at 0 is half: straight.
                      CurvatureCase{"Q4N_9FourStraight", "Q4NArrayPatchConf",
                                    splays(9, 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), 'S'},
                      CurvatureCase{"Q4N_9ThreeStraight", "Q4NArrayPatchConf",
                                    splays(9, 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 'C'},
                      CurvatureCase{"Q4N_9TopStraightOnly", "Q4NArrayPatchConf", splays(9, 3, {{0, 0}}), 'C'},
                      CurvatureCase{"Q4ND_16Straight", "Q4NDArrayPatchConf", splays(16, 0), 'S'},
                      CurvatureCase{"Q4NB_12Curved", "Q4NBArrayPatchConf", splays(12, 4), 'C'},
                      CurvatureCase{"Q4NCD_6High", "Q4NCDArrayPatchConf", splays(6, 0, {{5, 6}}), 'H'},
                      CurvatureCase{"Q4NCD_6Low", "Q4NCDArrayPatchConf", splays(6, 0, {{5, 5}}), 'L'},
                      CurvatureCase{"Q4NCD_12High", "Q4NCDArrayPatchConf", splays(12, 0, {{11, 7}}), 'H'},
                      CurvatureCase{"Q4NCD_16Low", "Q4NCDArrayPatchConf", splays(16, 7), 'L'},
                      CurvatureCase{"Q4NCD_17Unknown", "Q4NCDArrayPatchConf", splays(17, 7), 'U'},
                      CurvatureCase{"Q4NM_1Low", "Q4NMArrayPatchConf", splays(1, 7), 'L'},
                      CurvatureCase{"Q4NM_2High", "Q4NMArrayPatchConf", splays(2, 0), 'H'},
                      CurvatureCase{"Q4NM_4High", "Q4NMArrayPatchConf", splays(4, 0, {{3, 5}}), 'H'},
                      CurvatureCase{"Q4NM_16Low", "Q4NMArrayPatchConf", splays(16, 7), 'L'},
                      CurvatureCase{"Q4NMD_3Low", "Q4NMDArrayPatchConf", splays(3, 0, {{2, 4}}), 'L'},
                      CurvatureCase{"Q4NMD_6High", "Q4NMDArrayPatchConf", splays(6, 0, {{5, 6}}), 'H'},
                      // The mixed stacks' configurations on the test group, as the other stacks' (the
                      // mixed arrays' are judged on the real arrays below, the real mixed stacks in
                      // MixedPatchConfTest).
                      CurvatureCase{"Q4NCDMixedStack_6High", "Q4NCDMixedStackPatchConf", splays(6, 0, {{5, 6}}),
                                    'H'},
                      CurvatureCase{"Q4NMDMixedStack_6Low", "Q4NMDMixedStackPatchConf", splays(6, 0, {{5, 5}}),
                                    'L'},
                      // A stack is never long enough to be called straight.
                      CurvatureCase{"Q4NStack_6Straight", "Q4NStackPatchConf", splays(6, 0), 'C'},
                      CurvatureCase{"Q4NBStack_6Straight", "Q4NBStackPatchConf", splays(6, 0), 'C'},
                      CurvatureCase{"Q4NCStack_6High", "Q4NCStackPatchConf", splays(6, 0, {{5, 6}}), 'H'},
                      CurvatureCase{"Q4NCStack_6Low", "Q4NCStackPatchConf", splays(6, 0, {{5, 5}}), 'L'},
                      CurvatureCase{"Q4NCDStack_3High", "Q4NCDStackPatchConf", splays(3, 0, {{2, 6}}), 'H'},
                      CurvatureCase{"Q4NMStack_2High", "Q4NMStackPatchConf", splays(2, 0), 'H'},
                      CurvatureCase{"Q4NMStack_4Low", "Q4NMStackPatchConf", splays(4, 0, {{3, 4}}), 'L'},
                      CurvatureCase{"Q4NMDStack_1Low", "Q4NMDStackPatchConf", splays(1, 7), 'L'},
                      CurvatureCase{"Q4NMDStack_3High", "Q4NMDStackPatchConf", splays(3, 0, {{2, 5}}), 'H'}),
    [](const auto& info) { return std::string(info.param.name); });

// One row per curvature of a real mixed array: its runs, its cabinets' splay rows (top first, the
// down run last) and the letter.
struct MixedCurvatureCase {
    const char* name;
    const char* arrayClass;
    int main;
    int down;
    std::vector<int> rows;
    char curvature;
};

// The mixed array with these runs and rows, in manual design; its own configuration.
ArrayPatchConf* realMixedArray(const char* arrayClass, int main, int down, const std::vector<int>& rows)
{
    auto* a = dynamic_cast<FlownSpeakerArray*>(venue->speakers->add(arrayClass));
    EXPECT_NE(a, nullptr) << arrayClass;
    if (a == nullptr)
        return nullptr;
    a->setManualDesign(true);
    a->setCabinetsNo(main);
    a->setDownCabinetsNo(down);
    EXPECT_EQ(a->cabinetsSize(), main + down);
    std::vector<int> copy = rows;
    a->setAllSplayAng(copy);
    return a->ownPatchConf;
}

class MixedCurvatureRule : public FamilyScene, public ::testing::WithParamInterface<MixedCurvatureCase> {};

// The mixed types judge all their cabinets, the down run included: a wrong letter loads the tuning of
// another array shape.
TEST_P(MixedCurvatureRule, JudgesBothRuns)
{
    const MixedCurvatureCase& c = GetParam();
    ArrayPatchConf* mixed = realMixedArray(c.arrayClass, c.main, c.down, c.rows);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->findDefCurvature(), c.curvature);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MixedCurvatureRule,
    ::testing::Values(
        MixedCurvatureCase{"Q4NDMixed_9Plus1Straight", "Q4NDMixedSpeakerArray", 9, 1, splays(10, 0, {{9, 1}}), 'S'},
        // Three straight main cabinets of the nine below the top are too few; with the down run's three
        // they are enough.
        MixedCurvatureCase{"Q4NDMixed_7Plus3StraightByTheDownRun", "Q4NDMixedSpeakerArray", 7, 3,
                           {0, 0, 0, 0, 2, 2, 2, 0, 0, 0}, 'S'},
        MixedCurvatureCase{"Q4NDMixed_7Plus3Curved", "Q4NDMixedSpeakerArray", 7, 3, {0, 0, 0, 0, 2, 2, 2, 1, 1, 0},
                           'C'},
        MixedCurvatureCase{"Q4NBDMixed_8Plus1Curved", "Q4NBDMixedSpeakerArray", 8, 1, splays(9, 2, {{0, 0}, {8, 1}}),
                           'C'},
        MixedCurvatureCase{"Q4NCDMixed_15Plus3Unknown", "Q4NCDMixedSpeakerArray", 15, 3,
                           splays(18, 7, {{0, 0}, {15, 0}, {16, 0}, {17, 0}}), 'U'},
        MixedCurvatureCase{"Q4NCDMixed_5Plus1High", "Q4NCDMixedSpeakerArray", 5, 1, {0, 0, 0, 0, 0, 6}, 'H'},
        MixedCurvatureCase{"Q4NCDMixed_5Plus1Low", "Q4NCDMixedSpeakerArray", 5, 1, {0, 0, 0, 0, 0, 5}, 'L'},
        MixedCurvatureCase{"Q4NMDMixed_1Plus1High", "Q4NMDMixedSpeakerArray", 1, 1, {0, 1}, 'H'},
        MixedCurvatureCase{"Q4NMDMixed_4Plus1Low", "Q4NMDMixedSpeakerArray", 4, 1, {0, 0, 0, 0, 1}, 'L'}),
    [](const auto& info) { return std::string(info.param.name); });

// The small-cabinet rule, by count and last splay index.
TEST_F(FamilyScene, SmallCabinetCurvatureByCountAndLastSplay)
{
    struct Row {
        int n;
        int last;
        char letter;
    };
    const std::vector<Row> rows = {{1, 7, 'L'}, {2, 0, 'H'}, {3, 4, 'L'},  {4, 5, 'H'},  {5, 5, 'L'},
                                   {6, 6, 'H'}, {7, 6, 'L'}, {12, 7, 'H'}, {13, 7, 'L'}, {17, 7, 'L'}};
    EXPECT_EQ(patchconfrules::smallCabinetCurvature(nullptr), 'U');
    EXPECT_EQ(patchconfrules::straightOrCurved(nullptr), 'U');
    // Rows by growing count: the array only gains cabinets.
    for (const Row& r : rows) {
        array->addCabinets(r.n - array->cabinetsSize());
        array->cabinetAt(r.n - 1)->setSplayAngleIndex(r.last);
        EXPECT_EQ(patchconfrules::smallCabinetCurvature(array), r.letter) << r.n << " " << r.last;
    }
}

// The three-channel types feed every group alike; a six-channel connection would leave their
// factory tuning (three channels) driving the wrong amplifiers.
TEST_F(FamilyScene, ThreeChannelTypesFeedEveryGroupAlike)
{
    // The arrays at six cabinets in three groups; the Q4NCD stack at its largest, three cabinets.
    for (const auto& [name, n] : {std::pair{"Q4NDArrayPatchConf", 6}, std::pair{"Q4NCDArrayPatchConf", 6},
                                  std::pair{"Q4NCDStackPatchConf", 3}}) {
        bindNew(name);
        cabinets(n);
        const int groups = conf->getAmpsModsGrpsNo();
        if (n == 6) {
            ASSERT_EQ(groups, 3) << name;
        } else {
            ASSERT_GE(groups, 1) << name;
        }
        for (int g = 0; g < groups; ++g)
            for (int way = 0; way < 3; ++way) {
                int c = -1, ch = -1;
                conf->getChannel2AmpConnection(c, ch, g, way);
                EXPECT_EQ(c, 0) << name << g << way;
                EXPECT_EQ(ch, way) << name << g << way;
            }
        EXPECT_TRUE(conf->getAutoConnections());
        EXPECT_TRUE(conf->patchDiagramChanged);
        EXPECT_EQ(conf->getChannelConnSectType(0, 3), '0');
    }
}

// The six-channel types of the Q4N family shade the lowest groups as the Q4NC does.
TEST_F(FamilyScene, SixChannelTypesShadeTheLowestGroups)
{
    for (const char* name : {"Q4NArrayPatchConf", "Q4NBArrayPatchConf"}) {
        bindNew(name);
        cabinets(16);
        const std::vector<std::tuple<int, int, int>> rows = {{7, 1, 1}, {6, 1, 1}, {5, 1, 2}, {0, 1, 2},
                                                             {7, 2, 3}, {6, 2, 4}, {5, 2, 4}, {4, 2, 5}};
        for (auto [g, way, channel] : rows) {
            int c = -1, ch = -1;
            conf->getChannel2AmpConnection(c, ch, g, way);
            EXPECT_EQ(ch, channel) << name << g << way;
        }
        EXPECT_LT(conf->controllers[0]->channels[3]->gain, conf->controllers[0]->channels[5]->gain) << name;
    }
}

// One row per shown name.
struct NameCase {
    const char* name;
    const char* cls;
    int cabinets;
    int splay;
    char type;
    const char* shown;
};

class ShownName : public FamilyScene, public ::testing::WithParamInterface<NameCase> {};

// The name is what the user picks configurations by; it must tell type, length and shape.
TEST_P(ShownName, NamesTheLoadedConfiguration)
{
    const NameCase& c = GetParam();
    bindNew(c.cls);
    cabinets(c.cabinets, c.splay);
    conf->setDefaultConfType(c.type);
    EXPECT_EQ(conf->getPtchConfName(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShownName,
    ::testing::Values(NameCase{"Q4NStraight", "Q4NArrayPatchConf", 12, 0, 'N', "  0D12Q4N HF NORMAL"},
                      NameCase{"Q4NCurved", "Q4NArrayPatchConf", 7, 0, 'B', "  8Q4N HF BOOST"},
                      NameCase{"Q4ND", "Q4NDArrayPatchConf", 5, 2, 'C', "  6Q4ND HF CUT"},
                      NameCase{"Q4NB", "Q4NBArrayPatchConf", 10, 0, 'B', "  0D10Orrowin HF BOOST"},
                      NameCase{"Q4NCDHigh", "Q4NCDArrayPatchConf", 3, 7, 'N', "  4Q4NCD HF Norm HC"},
                      NameCase{"Q4NCDLow", "Q4NCDArrayPatchConf", 3, 2, 'C', "  4Q4NCD HF Cut LC"},
                      NameCase{"Q4NMHigh", "Q4NMArrayPatchConf", 9, 7, 'B', "  12Q4NM HICRV"},
                      NameCase{"Q4NMLow", "Q4NMArrayPatchConf", 1, 7, 'N', "  2Q4NM LOCRV"},
                      NameCase{"Q4NMD", "Q4NMDArrayPatchConf", 5, 0, 'C', "  5Q4NMD LOCRV"},
                      NameCase{"Q4NStack", "Q4NStackPatchConf", 5, 0, 'B', "  6Q4N HF BOOST"},
                      NameCase{"Q4NBStack", "Q4NBStackPatchConf", 2, 0, 'C', "  4Orrowin HF CUT"},
                      NameCase{"Q4NCStack", "Q4NCStackPatchConf", 6, 6, 'B', "  6Q4NC HF Boost HC"},
                      NameCase{"Q4NCDStack", "Q4NCDStackPatchConf", 3, 2, 'N', "  4Q4NCD HF Norm LC"},
                      NameCase{"Q4NMStack", "Q4NMStackPatchConf", 6, 6, 'N', "  6Q4NM HICRV"},
                      NameCase{"Q4NMDStack", "Q4NMDStackPatchConf", 3, 0, 'N', "  4Q4NMD LOCRV"}),
    [](const auto& info) { return std::string(info.param.name); });

// One row per shown name of a real mixed array: its runs and rows, the type chosen, the name.
struct MixedNameCase {
    const char* name;
    const char* arrayClass;
    int main;
    int down;
    std::vector<int> rows;
    char type;
    const char* shown;
};

class MixedShownName : public FamilyScene, public ::testing::WithParamInterface<MixedNameCase> {};

// The mixed names tell the main run's length (the Q4NC/Q4NCD's both runs), the type and the shape.
TEST_P(MixedShownName, NamesTheLoadedConfiguration)
{
    const MixedNameCase& c = GetParam();
    ArrayPatchConf* mixed = realMixedArray(c.arrayClass, c.main, c.down, c.rows);
    ASSERT_NE(mixed, nullptr);
    mixed->setDefaultConfType(c.type);
    EXPECT_EQ(mixed->getPtchConfName(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MixedShownName,
    ::testing::Values(MixedNameCase{"Q4NDMixed", "Q4NDMixedSpeakerArray", 5, 1, {0, 0, 0, 0, 0, 1}, 'C',
                                    "  6Q4N/Q4ND HF CUT"},
                      MixedNameCase{"Q4NBDMixed", "Q4NBDMixedSpeakerArray", 10, 1, splays(11, 0, {{10, 1}}), 'N',
                                    "  0D10Orrowin/Q4ND HF NORMAL"},
                      MixedNameCase{"Q4NCDMixed", "Q4NCDMixedSpeakerArray", 7, 1, splays(8, 7, {{0, 0}}), 'B',
                                    "  8Q4NC/4Q4NCD HF Boost HC"},
                      MixedNameCase{"Q4NMDMixed", "Q4NMDMixedSpeakerArray", 5, 1, {0, 0, 0, 0, 0, 1}, 'N',
                                    "  5Q4NM Q4NMD LOCRV"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each type names its own failure, spelling included; the user sees it as it is.
TEST_F(FamilyScene, FailedLoadGivesTheTypesMessage)
{
    const std::string text1 =
        "The requested factory default patch configuraion could not be loaded. Please try a different one.";
    const std::string text2 =
        "The requested factory default patch configuration could not be loaded. Please try a different one.";
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"Q4NArrayPatchConf", text1},  {"Q4NDArrayPatchConf", text2}, {"Q4NCDArrayPatchConf", text1},
        {"Q4NBArrayPatchConf", text1}, {"Q4NMArrayPatchConf", text2}, {"Q4NMDArrayPatchConf", text1},
        {"Q4NStackPatchConf", text1},  {"Q4NMStackPatchConf", text2}, {"Q4NCStackPatchConf", text1},
        {"Q4NMDStackPatchConf", text2}, {"Q4NCDStackPatchConf", text1}, {"Q4NBStackPatchConf", text1},
        {"Q4NMDMixedArrayPatchConf", text1}, {"Q4NDMixedArrayPatchConf", text1},
        {"Q4NCDMixedArrayPatchConf", text1}, {"Q4NMDMixedStackPatchConf", text1},
        {"Q4NBDMixedArrayPatchConf", text1}, {"Q4NCDMixedStackPatchConf", text1}};
    for (const auto& [name, message] : rows) {
        bindNew(name);
        // The Q4NMD and Q4NCD stacks stand three cabinets at most.
        const std::string cls = name;
        cabinets(cls == "Q4NMDStackPatchConf" || cls == "Q4NCDStackPatchConf" ? 3 : 4);
        store->lacks = [](const Asked&) { return true; };
        try {
            conf->reloadDefaultConf();
            ADD_FAILURE() << name << " loaded from an empty store";
        } catch (const PatchConfigE& e) {
            EXPECT_EQ(e.what(), message) << name;
        }
        store->lacks = nullptr;
    }
}

// A channel definition the Q4NB file lacks comes from the shared default file, so the channel is
// not left with stale filters.
TEST_F(FamilyScene, Q4NBAsksTheDefaultDefinitionsForWhatItsOwnLack)
{
    bindNew("Q4NBArrayPatchConf");
    cabinets(9, 0);
    store->lacksDef = [](const std::string& file) { return file == "Q4NBPatchConfChannelDef.xml"; };
    conf->controllers[0]->channels[0]->lpFilter.cutOffFreqIndex = 5;
    store->defs.clear();
    conf->setDefChannelHLFParams(0, 0);
    ASSERT_EQ(store->defs.size(), 2u);
    EXPECT_EQ(store->defs[0].file, "Q4NBPatchConfChannelDef.xml");
    EXPECT_EQ(store->defs[1].file, "DefaultPatchConfChannelDef.xml");
    EXPECT_EQ(store->defs[1].curvature, 'S');
    EXPECT_EQ(store->defs[1].section, 'l');
    EXPECT_TRUE(store->defs[1].answered);
    EXPECT_EQ(conf->controllers[0]->channels[0]->lpFilter.cutOffFreqIndex, 163);
}

// The Q4N types ask by the cabinets as they stand, with an unfed or mixed channel taken as 'u';
// the Q4NCD asks the Q4NC definitions by the requested count.
TEST_F(FamilyScene, ChannelDefinitionKeys)
{
    bindNew("Q4NDArrayPatchConf");
    cabinets(7, 2);
    conf->setChannel2AmpConnection(0, 1, 0, 0);
    store->defs.clear();
    for (int ch : {0, 1, 4})
        conf->setDefChannelHLFParams(0, ch);
    ASSERT_EQ(store->defs.size(), 3u);
    EXPECT_EQ(store->defs[0].modNo, 8);
    EXPECT_EQ(store->defs[0].curvature, 'C');
    EXPECT_EQ(store->defs[0].section, 'l');
    EXPECT_EQ(store->defs[1].section, 'u');
    EXPECT_EQ(store->defs[2].section, 'u');

    bindNew("Q4NCDArrayPatchConf");
    cabinets(7, 0, 7);
    store->defs.clear();
    conf->setDefChannelHLFParams(0, 2);
    conf->setDefChannelHLFParams(0, 5);
    ASSERT_EQ(store->defs.size(), 2u);
    EXPECT_EQ(store->defs[0].file, "Q4NCPatchConfChannelDef.xml");
    EXPECT_EQ(store->defs[0].modNo, 4);
    EXPECT_EQ(store->defs[0].curvature, 'H');
    EXPECT_EQ(store->defs[0].section, 'h');
    EXPECT_EQ(store->defs[1].section, '0');
}

// A Q4NM or Q4NMD configuration of a real array or stack of its class, optionally shared with a
// second group of that class as its pair (the test array only where a test wires the configuration
// by hand).
class OneRackScene : public FamilyScene {
public:
    SpeakerGroup* first = nullptr;
    SpeakerGroup* second = nullptr;

    OneRackPatchConf* oneRack() { return static_cast<OneRackPatchConf*>(conf); }

    // The configuration of `name` for n cabinets, shared with a second array of s (none for 0).
    void build(const char* name, int n, int s, bool single = false)
    {
        const std::string cls = name;
        if (cls == "Q4NMArrayPatchConf" || cls == "Q4NMDArrayPatchConf") {
            const std::string arrayClass = cls == "Q4NMArrayPatchConf" ? "Q4NMSpeakerArray" : "Q4NMDSpeakerArray";
            auto* a = dynamic_cast<PairedFlownSpeakerArray*>(venue->speakers->add(arrayClass));
            ASSERT_NE(a, nullptr) << arrayClass;
            a->setCabinetsNo(n);
            first = a;
            conf = a->ownPatchConf;
            if (s > 0) {
                PairedFlownSpeakerArray* b = a->addPartner();
                ASSERT_NE(b, nullptr);
                b->setCabinetsNo(s);
                second = b;
            }
        } else if (GroundStack* a = addStack(cls)) {
            a->setCabinetsNo(n);
            ASSERT_EQ(a->cabinetsSize(), n);
            stack = a;
            first = a;
            conf = a->stackPatchConf;
            if (s > 0) {
                GroundStack* b = a->addPartner();
                ASSERT_NE(b, nullptr) << cls;
                b->setCabinetsNo(s);
                ASSERT_EQ(b->cabinetsSize(), s);
                second = b;
            }
        } else {
            // A class no real group has yet: test arrays in its place.
            buildOnTestArray(name, n);
            if (s > 0) {
                auto* b = static_cast<group_test::TestArray*>(venue->speakers->add("TestArray"));
                b->addCabinets(s);
                oneRack()->secondSpeakerGroup = b;
                second = b;
            }
        }
        conf->singlePatchMode = single;
        conf->crateAndConnectAmps();
    }

    // As build, on the test array whose cabinets only the test changes.
    void buildOnTestArray(const char* name, int n)
    {
        bindNew(name);
        array->addCabinets(n - array->cabinetsSize());
        first = array;
        conf->crateAndConnectAmps();
    }

    static void resize(SpeakerGroup* g, int n)
    {
        if (auto* s = dynamic_cast<GroundStack*>(g))
            s->setCabinetsNo(n);
        else
            dynamic_cast<FlownSpeakerArray*>(g)->setCabinetsNo(n);
    }

    SectionedCabinet* cabinet(SpeakerGroup* a, int i) { return dynamic_cast<SectionedCabinet*>(a->cabinetAt(i)); }

    // LF and HF channel of controller 0 feeding a group.
    std::pair<int, int> channels(int group)
    {
        int c = -1, lf = -1, hf = -1;
        conf->getChannel2AmpConnection(c, lf, group, 0);
        conf->getChannel2AmpConnection(c, hf, group, 1);
        return {lf, hf};
    }
};

// Fours with the short group first, the rack from the bottom group: a wrong grouping feeds
// cabinets from the wrong amplifier and the rack view shows another wiring.
TEST_F(OneRackScene, SixCabinetsMakeAShortGroupFirst)
{
    build("Q4NMArrayPatchConf", 6, 0);
    OneRackPatchConf& c = *oneRack();
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 2);
    EXPECT_EQ(c.amplifiers.size(), 4u);
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[0], cabinet(first, 0));
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[1], cabinet(first, 1));
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[2], nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.ampsCabinetsGroups[1].cabinets[i], cabinet(first, 2 + i));
    EXPECT_EQ(c.ampRacks[0][0][0], c.ampsCabinetsGroups[1].amps[0]);
    EXPECT_EQ(c.ampRacks[0][1][0], c.ampsCabinetsGroups[1].amps[1]);
    EXPECT_EQ(c.ampRacks[0][0][1], c.ampsCabinetsGroups[0].amps[0]);
    EXPECT_EQ(c.ampRacks[0][0][2], nullptr);
    EXPECT_EQ(c.ampsCabinetsGroups[1].amps[0]->groupParity, 1);
    // Every cabinet knows its amplifiers, and each output place its cabinet.
    EXPECT_EQ(cabinet(first, 5)->lfSection->patchElement, c.ampsCabinetsGroups[1].amps[0]);
    EXPECT_EQ(cabinet(first, 5)->hfSection->patchElement, c.ampsCabinetsGroups[1].amps[1]);
    EXPECT_EQ(c.ampsCabinetsGroups[1].amps[1]->fourthLoad, cabinet(first, 5)->hfSection);
    EXPECT_EQ(c.ampsCabinetsGroups[0].amps[0]->thirdLoad, nullptr);
}

// Two small arrays share one configuration group by group; too long a first array shares
// nothing, and the second array's cabinets must then point at no amplifier.
TEST_F(OneRackScene, SecondArrayIsPairedOnlyWhenBothAreSmall)
{
    build("Q4NMArrayPatchConf", 3, 2);
    OneRackPatchConf& c = *oneRack();
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 2);
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[2], cabinet(first, 2));
    EXPECT_EQ(c.ampsCabinetsGroups[1].cabinets[1], cabinet(second, 1));
    EXPECT_EQ(cabinet(second, 0)->hfSection->patchElement, c.ampsCabinetsGroups[1].amps[1]);

    c.singlePatchMode = true;
    c.crateAndConnectAmps();
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 3);
    EXPECT_EQ(c.ampsCabinetsGroups[1].cabinets[1], cabinet(second, 1));
    EXPECT_EQ(c.ampsCabinetsGroups[2].cabinets[0], cabinet(first, 2));
    EXPECT_EQ(c.ampsCabinetsGroups[2].cabinets[1], nullptr);
    EXPECT_EQ(c.ampRacks[0][0][0], nullptr);

    c.singlePatchMode = false;
    resize(first, 5);
    c.crateAndConnectAmps();
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 2);
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[0], cabinet(first, 0));
    EXPECT_EQ(c.ampsCabinetsGroups[1].cabinets[3], cabinet(first, 4));
    EXPECT_EQ(cabinet(second, 0)->lfSection->patchElement, nullptr);
    EXPECT_EQ(cabinet(second, 1)->hfSection->patchElement, nullptr);
}

// Rebuilding the groups keeps the connections of the records that stay, so a cabinet added to a
// user's wiring does not silently unwire the rest.
TEST_F(OneRackScene, RebuildKeepsSurvivingConnections)
{
    buildOnTestArray("Q4NMArrayPatchConf", 5);
    conf->setChannel2AmpConnection(0, 4, 1, 2);
    array->addCabinets(4);
    conf->crateAndConnectAmps();
    ASSERT_EQ(conf->getAmpsModsGrpsNo(), 3);
    int c = -1, ch = -1;
    conf->getChannel2AmpConnection(c, ch, 1, 1);
    EXPECT_EQ(ch, 4);
    // Way 2 is the HF amplifier too; no fourth way exists.
    conf->getChannel2AmpConnection(c, ch, 1, 2);
    EXPECT_EQ(ch, 4);
    conf->getChannel2AmpConnection(c, ch, 1, 3);
    EXPECT_EQ(ch, -1);
}

// One row per automatic connection of the one-rack types: LF and HF channel by group.
struct OneRackConnectionCase {
    const char* name;
    const char* cls;
    int cabinets;
    int second;
    bool single;
    std::vector<std::pair<int, int>> channels;
};

class OneRackConnection : public OneRackScene, public ::testing::WithParamInterface<OneRackConnectionCase> {};

// The factory tunings are made for these channels; another wiring plays the wrong filters.
TEST_P(OneRackConnection, FeedsTheChannelsTheTuningIsMadeFor)
{
    const OneRackConnectionCase& k = GetParam();
    build(k.cls, k.cabinets, k.second, k.single);
    conf->makeDefaultCtrlConnection();
    ASSERT_EQ(conf->getAmpsModsGrpsNo(), static_cast<int>(k.channels.size()));
    for (int g = 0; g < conf->getAmpsModsGrpsNo(); ++g)
        EXPECT_EQ(channels(g), k.channels[static_cast<std::size_t>(g)]) << g;
    EXPECT_TRUE(conf->getAutoConnections());
    EXPECT_TRUE(conf->modified);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneRackConnection,
    ::testing::Values(
        OneRackConnectionCase{"Q4NM16", "Q4NMArrayPatchConf", 16, 0, false, {{2, 5}, {2, 5}, {2, 4}, {1, 3}}},
        OneRackConnectionCase{"Q4NMSingle9",
                              "Q4NMArrayPatchConf",
                              9,
                              0,
                              true,
                              {{2, 5}, {2, 4}, {2, 4}, {2, 4}, {2, 4}, {1, 3}, {1, 3}, {1, 3}, {1, 3}}},
        OneRackConnectionCase{"Q4NMAlone3", "Q4NMArrayPatchConf", 3, 0, false, {{1, 2}}},
        OneRackConnectionCase{"Q4NMPaired", "Q4NMArrayPatchConf", 3, 2, false, {{1, 2}, {4, 5}}},
        OneRackConnectionCase{"Q4NMDPaired", "Q4NMDArrayPatchConf", 2, 3, false, {{0, 1}, {2, 3}}},
        // Alone, both groups of a long Q4NMD array are fed, the second from the first array's
        // channels (no group of the second array exists).
        OneRackConnectionCase{"Q4NMDAlone7", "Q4NMDArrayPatchConf", 7, 0, false, {{0, 1}, {0, 1}}},
        OneRackConnectionCase{"Q4NMDLongWithSecond", "Q4NMDArrayPatchConf", 3, 6, false, {{0, 1}}},
        // Four groups at most: the Q4NMD's table holds no more, so single patch mode stops there.
        OneRackConnectionCase{
            "Q4NMDSingle7Capped", "Q4NMDArrayPatchConf", 7, 0, true, {{1, 3}, {1, 3}, {1, 3}, {1, 3}}},
        OneRackConnectionCase{"Q4NMStack6", "Q4NMStackPatchConf", 6, 0, false, {{2, 4}, {1, 3}}},
        OneRackConnectionCase{"Q4NMStackPaired", "Q4NMStackPatchConf", 3, 2, false, {{1, 2}, {4, 5}}},
        // The Q4NMD stack is wired as the Q4NM types, not as the Q4NMD array.
        OneRackConnectionCase{"Q4NMDStackAlone3", "Q4NMDStackPatchConf", 3, 0, false, {{1, 2}}},
        OneRackConnectionCase{"Q4NMDStackPaired", "Q4NMDStackPatchConf", 2, 3, false, {{1, 2}, {4, 5}}},
        OneRackConnectionCase{"Q4NMDStackSingle3", "Q4NMDStackPatchConf", 3, 0, true, {{1, 3}, {1, 3}, {1, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The Q4NMD's pair connection is made once per cabinet it feeds; each call tells the views.
TEST_F(OneRackScene, Q4NMDRepeatsEachPairPerCabinet)
{
    build("Q4NMDArrayPatchConf", 3, 2);
    group_test::Fired::reset();
    conf->makeDefaultCtrlConnection();
    EXPECT_EQ(group_test::Fired::patchConfSel, 2 * (3 + 2));
}

// The Q4NM stack reads way 2 as unconnected while setting it still feeds the HF amplifier; the
// other one-rack types read it as the HF.
TEST_F(OneRackScene, OnlyTheQ4NMStackReadsWayTwoAsUnconnected)
{
    for (const char* name : {"Q4NMStackPatchConf", "Q4NMArrayPatchConf", "Q4NMDStackPatchConf"}) {
        build(name, 3, 0);
        conf->setChannel2AmpConnection(0, 5, 0, 2);
        const bool stack = std::string(name) == "Q4NMStackPatchConf";
        int c = -1, ch = -1;
        conf->getChannel2AmpConnection(c, ch, 0, 1);
        EXPECT_EQ(ch, 5) << name;
        conf->getChannel2AmpConnection(c, ch, 0, 2);
        EXPECT_EQ(ch, stack ? -1 : 5) << name;
        EXPECT_EQ(c, stack ? -1 : 0) << name;
        conf->delChannel2AmpConnection(0, 2);
        conf->getChannel2AmpConnection(c, ch, 0, 1);
        EXPECT_EQ(ch, -1) << name;
    }
}

// The warning for a lost user configuration names the group as the user knows it: "Stack" for
// the Q4N and Q4NB stacks, "array" for every other type, stacks included.
TEST_F(FamilyScene, LostUserConfigurationWarningNamesTheGroupKind)
{
    static std::string lastWarning;
    callBacks->showWarningMessageSlot = [](std::string t) {
        lastWarning = t;
        return 1;
    };
    venue->is2D = false;
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"Q4NStackPatchConf", "Stack"}, {"Q4NBStackPatchConf", "Stack"},  {"Q4NCStackPatchConf", "array"},
        {"Q4NMStackPatchConf", "array"}, {"Q4NMDStackPatchConf", "array"}, {"Q4NCDStackPatchConf", "array"}};
    for (const auto& [name, word] : rows) {
        bindNew(name);
        group().setName("Left");
        cabinets(2);
        store->userFails = true;
        lastWarning.clear();
        xmlDoc* doc = parse(
            R"(<PatchConfiguration IsReference="1" DefaultConfig="0" UserDefConfigName="Gone"/>)");
        conf->loadFromXml(xmlDocGetRootElement(doc));
        xmlFreeDoc(doc);
        store->userFails = false;
        EXPECT_EQ(lastWarning, "The user defined patch configuration 'Gone' could not be loaded. The 'Left' speaker " +
                                   std::string(word) + " will have a factory predefined patch configuration.")
            << name;
        EXPECT_TRUE(conf->isDefaultConfiguration()) << name;
    }
}

// A Q4NB stack's HF amplifier drives all four HF sections of each cabinet of its group; a further
// section left on no amplifier plays nothing, one left on a moved record reads freed memory.
TEST_F(FamilyScene, Q4NBStackFeedsEveryHfSectionOfItsCabinets)
{
    auto* q4nb = dynamic_cast<GroundStack*>(venue->speakers->add("Q4NBStack"));
    ASSERT_NE(q4nb, nullptr);
    auto* c = dynamic_cast<ThreeRackPatchConf*>(q4nb->stackPatchConf);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(q4nb->cabinetsSize(), 6);
    for (bool single : {false, true}) {
        c->singlePatchMode = single;
        c->crateAndConnectAmps();
        int fed = 0;
        for (int g = 0; g < c->getAmpsModsGrpsNo(); ++g)
            for (SectionedCabinet* cabinet : c->ampsCabinetsGroups[g].cabinets)
                if (auto* cab = dynamic_cast<Q4NBCabinet*>(cabinet)) {
                    ++fed;
                    for (const auto& section : cab->furtherHfSections())
                        EXPECT_EQ(section->patchElement, c->ampsCabinetsGroups[g].amps[2]) << g;
                }
        EXPECT_EQ(fed, q4nb->cabinetsSize()) << single;
    }
}

// A row field its layout never reads would be ignored without a word, and one a layout needs left
// out would fail only when the type is used: each layout's check, which the registration applies to
// every row at compile time, takes the shipped rows and refuses each such row.
TEST(PatchConfRowFit, LayoutsRefuseFieldsTheyNeverReadAndNeedWhatTheyRead)
{
    using Fits = std::function<bool(const PatchConfType&)>;
    const Fits threeRacks = &ThreeRackPatchConf::fitsLayout;
    const Fits mixed = &MixedThreeRackPatchConf::fitsLayout;
    const Fits q4ncdMixed = &Q4NCDMixedPatchConf::fitsLayout;
    const Fits oneRack = &OneRackPatchConf::fitsLayout;
    struct Case {
        const char* name;
        Fits fits;
        const PatchConfType& row;
        std::function<void(PatchConfType&)> change;
    };
    const Case cases[] = {
        {"a mixed row with a wiring", mixed, Q4NDMixedArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.wiring = PatchConfType::Wiring::SixChannels; }},
        {"a mixed row without its down run", mixed, Q4NBDMixedArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.downRun.preDefFile = nullptr; }},
        {"a mixed row of two served controllers", mixed, Q4NDMixedArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.servedControllers = 2; }},
        {"a mixed row storing two controllers", mixed, Q4NDMixedArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.storedControllerOffset = 0; }},
        {"a mixed row with an alternative", mixed, Q4NDMixedArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.alternative.preDefFile = "Alt.xml"; }},
        {"the Q4NC/Q4NCD row with a wiring", q4ncdMixed, Q4NCDMixedArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.wiring = PatchConfType::Wiring::ThreeChannels; }},
        {"the Q4NC/Q4NCD row without its alternative", q4ncdMixed, Q4NCDMixedArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.alternative.preDefFile = nullptr; }},
        {"a three-rack row without a wiring", threeRacks, Q4NArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.wiring = PatchConfType::Wiring::ByLayout; }},
        {"a three-rack row with a down run", threeRacks, Q4NCDArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.downRun.mainRunDefCount = true; }},
        {"a three-rack row with a one-rack flag", threeRacks, Q4NBArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.way2ReadsUnconnected = true; }},
        {"a one-rack row with a wiring", oneRack, Q4NMArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.wiring = PatchConfType::Wiring::SixChannels; }},
        {"a one-rack row with a three-rack channel rule", oneRack, Q4NMDMixedArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.channelDefs = PatchConfType::ChannelDefs::ByServedCabinets; }},
        {"a one-rack row keeping a channel without definition", oneRack, Q4NMDArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.takesMissingDefinition = false; }},
        {"a one-rack row with a down run", oneRack, Q4NMArrayPatchConf::typeValues,
         [](PatchConfType& r) { r.downRun.channelDefFile = "Down.xml"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.fits(c.row)) << "the shipped row fits";
        PatchConfType changed = c.row;
        c.change(changed);
        EXPECT_FALSE(c.fits(changed));
    }
}

} // namespace
