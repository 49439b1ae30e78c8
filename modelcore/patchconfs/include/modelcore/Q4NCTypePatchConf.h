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

private:
    std::string shownType_;
};
