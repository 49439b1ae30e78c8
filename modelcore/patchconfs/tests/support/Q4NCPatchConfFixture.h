#pragma once
// A venue with a flown test array of Q4NC-like cabinets, its Q4NCArrayPatchConf bound as the array
// types bind theirs, and the settings store reading the shipped factory data, watched by a store
// that records every predefined configuration asked for and can be told to lack some.

#include <SpeakerGroupFixture.h>

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCArrayPatchConf.h>

#include <prefstore/PatchConfigSettings.h>

#include <libxml/parser.h>

#include <functional>
#include <string>
#include <vector>

namespace q4ncconf_test {

// One question to the store.
struct Asked {
    std::string file;
    int modNo;
    char type;
    char curvature;
    bool operator==(const Asked&) const = default;
};

// One channel-definition question and whether the store answered it.
struct DefAsked {
    std::string file;
    int modNo;
    char type;
    char curvature;
    char section;
    bool answered;
};

// The real store on the shipped data folder, recording the predefined and channel-definition
// questions; `lacks` and `lacksDef` make it answer null for the keys or files they accept,
// `userFails` makes user-defined lookups throw.
class RecordingStore : public PatchConfigSettings {
public:
    std::vector<Asked> asked;
    std::function<bool(const Asked&)> lacks;
    std::vector<DefAsked> defs;
    std::function<bool(const std::string&)> lacksDef;
    bool userFails = false;

    RecordingStore(const std::string& configFolder)
        : PatchConfigSettings(configFolder, std::string(PLENARO_TEST_DATA_DIR))
    {
    }

    xmlNode* getPreDefSetting(std::string file, int modNo, char type, char curvature) override
    {
        const Asked a{file, modNo, type, curvature};
        asked.push_back(a);
        if (lacks && lacks(a))
            return nullptr;
        return PatchConfigSettings::getPreDefSetting(file, modNo, type, curvature);
    }

    xmlNode* getChannelDef(std::string file, int modNo, char type, char curvature, char section) override
    {
        xmlNode* node = nullptr;
        if (!lacksDef || !lacksDef(file))
            node = PatchConfigSettings::getChannelDef(file, modNo, type, curvature, section);
        defs.push_back({file, modNo, type, curvature, section, node != nullptr});
        return node;
    }

    xmlNode* getUserDefSetting(std::string name, std::string& classType) override
    {
        if (userFails)
            throw PatchConfigE("the library is unreadable");
        return PatchConfigSettings::getUserDefSetting(name, classType);
    }
};

// A venue of test groups with the recording store installed, and configurations created by class
// name through the venue's factory.
class StoreScene : public group_test::GroupScene {
public:
    RecordingStore* store = nullptr;

    void SetUp() override
    {
        GroupScene::SetUp();
        if (HasFatalFailure())
            return;
        store = new RecordingStore(path("config"));
        patchConfigSettings = store;
    }

    void TearDown() override
    {
        patchConfigSettings = nullptr;
        delete store;
        store = nullptr;
        GroupScene::TearDown();
    }

    // As an array's init does: the group and the configuration know each other.
    static void bind(group_test::TestArray& a, ArrayPatchConf& c)
    {
        a.patchConf = &c;
        c.speakerGroup = &a;
        c.speakerGroups.push_back(&a);
    }

    // The configuration of class `name` created through the venue's factory, serving `group`;
    // null when the factory knows no such array configuration.
    ArrayPatchConf* make(const std::string& name, group_test::TestArray& group)
    {
        auto* c = dynamic_cast<ArrayPatchConf*>(venue->patchConfs->add(name));
        if (c != nullptr)
            bind(group, *c);
        return c;
    }

    // The type and curvature as the user chooses them; 'A' is the automatic curvature.
    static void choose(ArrayPatchConf& c, char type, char curvature)
    {
        c.requestedDefConf.type = type;
        c.requestedDefConf.curvature = curvature;
        c.requestedDefConf.autoCurvature = curvature == 'A';
    }

    // The element as the project file holds it.
    static std::string text(xmlNode* node)
    {
        xmlBuffer* buffer = xmlBufferCreate();
        xmlNodeDump(buffer, nullptr, node, 0, 0);
        std::string s(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
        xmlBufferFree(buffer);
        return s;
    }

    // The element text parsed into a document the caller frees; its root is the element.
    static xmlDoc* parse(const std::string& s)
    {
        return xmlReadMemory(s.data(), static_cast<int>(s.size()), "conf.xml", nullptr, XML_PARSE_NONET);
    }
};

// The same with the test array served by a Q4NCArrayPatchConf.
class Q4NCConfScene : public StoreScene {
public:
    Q4NCArrayPatchConf* conf = nullptr;

    void SetUp() override
    {
        StoreScene::SetUp();
        if (HasFatalFailure())
            return;
        conf = static_cast<Q4NCArrayPatchConf*>(venue->patchConfs->add("Q4NCArrayPatchConf"));
        ASSERT_NE(conf, nullptr);
        bind(*array, *conf);
    }

    // n cabinets, the last with splay index `lastSplay`, amplifiers rebuilt and the factory
    // configuration loaded, as an array does after every change of its cabinets.
    void cabinets(int n, int lastSplay = 0)
    {
        array->addCabinets(n - array->cabinetsSize());
        array->cabinetAt(n - 1)->setSplayAngleIndex(lastSplay);
        conf->crateAndConnectAmps();
        conf->reloadDefaultConf();
    }
};

} // namespace q4ncconf_test
