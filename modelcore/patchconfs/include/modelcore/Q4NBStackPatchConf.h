#pragma once

#include <modelcore/Q4NFamilyPatchConf.h>

#include <string>

// The patch configuration of a Q4NB ground stack.
class Q4NBStackPatchConf : public Q4NFamilyPatchConf {
public:
    static std::string classType;

    Q4NBStackPatchConf();
    ~Q4NBStackPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NBStackPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeSixChannelConnection(); }
    // The base's groups, and each group's HF amplifier also feeding the further HF sections of its
    // cabinets, as in the array.
    void crateAndConnectAmps() override;

protected:
    std::string linkableGroupClass() const override { return "Q4NBStack"; }
    std::string groupWord() const override { return "Stack"; }
};
