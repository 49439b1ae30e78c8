#pragma once

#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// What the three-rack configurations of the Q4N, Q4ND and Q4NB types share: straight/curved
// curvature, their crossover rows, their shown name and channel definitions by the cabinets as
// they stand.
class Q4NFamilyPatchConf : public ThreeRackPatchConf {
public:
    void setDefChannelHLFParams(int controller, int channel) override;
    char getChannelSectTypeParams(int controller, int channel) override;
    int findPatchConfModNo(int cabinets) override;
    char findDefCurvature() override;

protected:
    // nameText is the type's word in the shown name, with its trailing blank; fallbackDefFile
    // answers for a channel definition the type's own file lacks (empty: no second question).
    Q4NFamilyPatchConf(std::string preDefFile, std::string channelDefFile, std::string nameText,
                       std::string fallbackDefFile = "");

    std::string predefinedName(const DefaultConfSelection& loaded) override;
    // The definition file a controller's channels ask, and the cabinet count of their module
    // number: the type's own file and all the served cabinets.
    virtual std::string channelDefFileFor(int controller) const;
    virtual int channelDefCabinetsFor(int controller) const;
    // Whether a channel is handed a definition the files lack (its loader then keeps its settings).
    virtual bool takesMissingDefinition() const { return true; }

private:
    std::string channelDefFileName;
    std::string fallbackChannelDefFileName;
    std::string shownTypeText;
};
