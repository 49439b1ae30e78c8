/*
 * Keeps the connections in a map that feed() fills and getChannel2AmpConnection() answers from.
 * The other overrides return fixed values or do nothing, apart from the class name, so no call to
 * them alters the wiring.
 */
#pragma once
// A patch configuration whose amplifier inputs are wired by hand, with real controllers, for the
// controller page's blocks.

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hardcopy::test {

class WiredPatchConf : public PatchConf {
public:
    // (group, section type) -> (controller index, channel index).
    std::map<std::pair<int, int>, std::pair<int, int>> wiring;
    // Returned by getClassType(); being public, it lets a test present the object under another
    // class name.
    std::string className = "WiredPatchConf";

    explicit WiredPatchConf(int groups, int controllerCount = 1)
    {
        ampsModsGrpsNo = groups;
        setCtrlNo(controllerCount);
    }
    // Feeding the same pair again replaces its entry; the indices are not checked against the
    // group or controller counts.
    void feed(int group, int type, int controller, int channel) { wiring[{group, type}] = {controller, channel}; }

    std::string getClassType() override { return className; }
    int getGroupSize() override { return 2; }
    void crateAndConnectAmps() override {}
    void makeDefaultCtrlConnection() override {}
    void setChannel2AmpConnection(int, int, int, int) override {}
    void getChannel2AmpConnection(int& controller, int& channel, int group, int type) override
    {
        // Looked up with find, because operator[] would insert {0, 0} and make an unwired input
        // look fed by controller 0, channel 0. After feed(0, 1, 0, 2), group 0 type 1 gives 0 and
        // 2, while an unfed pair gives -1 and -1.
        const auto it = wiring.find({group, type});
        controller = it == wiring.end() ? -1 : it->second.first;
        channel = it == wiring.end() ? -1 : it->second.second;
    }
    void setChannel2AmpConnection(int, int, int) override {}
    void delChannel2AmpConnection(int, int) override {}
    void setDefChannelHLFParams(int, int) override {}
    char getChannelConnSectType(int, int) override { return 'u'; }
    char getChannelSectTypeParams(int, int) override { return 'u'; }
    // The two leading blanks belong to the returned name.
    std::string getPtchConfName() override { return "  Wired"; }
    double getCtrlInputLevel() override { return 0.0; }
    double getCtrlInputLevelAsChGain() override { return 0.0; }
    xmlNode* createFullXmlNode() override { return nullptr; }
    xmlNode* createXmlNode() override { return nullptr; }
    int loadFromXml(xmlNode*) override { return 0; }
    void storeCtrlAndConSetInXmlNode(xmlNode*) override {}
    bool restoreCtrlAndConSetFromXmlNode(xmlNode*) override { return false; }
    void loadDefaultConfIfNecesary(bool) override {}
};

} // namespace hardcopy::test
