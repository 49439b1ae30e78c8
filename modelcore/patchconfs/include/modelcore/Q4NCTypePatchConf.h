#pragma once

#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// What the patch configurations of the Q4NC and Q4NCD flown arrays share: the Q4NC channel
// definitions, the sections told by the same filter rows and the shown names, differing in the name.
class Q4NCTypePatchConf : public ThreeRackPatchConf {
public:
    Q4NCTypePatchConf(const char* preDefFile, const char* shownType);
    ~Q4NCTypePatchConf() override;

    void setDefChannelHLFParams(int controller, int channel) override;
    char getChannelSectTypeParams(int controller, int channel) override;
    char findDefCurvature() override;

protected:
    std::string predefinedName(const DefaultConfSelection& loaded) override;
    // The shown name with another type word: module number, word, HF type, curvature.
    static std::string q4ncName(const DefaultConfSelection& loaded, const std::string& shownType);
    // The channel definitions asked, and whether a channel is handed one the file lacks.
    virtual std::string channelDefFile() const { return "Q4NCPatchConfChannelDef.xml"; }
    virtual bool takesMissingDefinition() const { return true; }

private:
    std::string shownType_;
};
