#pragma once

#include <modelcore/Q4NMDMixedPatchConf.h>

#include <string>

// The patch configuration of a ground stack of Q4NM cabinets on a Q4NMD cabinet, or of two small
// ones sharing it.
class Q4NMDMixedStackPatchConf : public Q4NMDMixedPatchConf {
public:
    static std::string classType;

    Q4NMDMixedStackPatchConf();
    ~Q4NMDMixedStackPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NMDMixedStackPatchConf(); }

    std::string getClassType() override { return classType; }

protected:
    std::string linkableGroupClass() const override { return "Q4NMDMixedStack"; }
    bool linksOnlyTwoWayCabinets() const override { return true; }
};
