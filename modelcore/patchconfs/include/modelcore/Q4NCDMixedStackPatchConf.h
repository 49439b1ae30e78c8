#pragma once

#include <modelcore/Q4NCDMixedPatchConf.h>

#include <string>

// The patch configuration of a ground stack of Q4NC cabinets on a Q4NCD cabinet.
class Q4NCDMixedStackPatchConf : public Q4NCDMixedPatchConf {
public:
    static std::string classType;

    Q4NCDMixedStackPatchConf();
    ~Q4NCDMixedStackPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NCDMixedStackPatchConf(); }

    std::string getClassType() override { return classType; }

protected:
    std::string linkableGroupClass() const override { return "Q4NCDMixedStack"; }
};
