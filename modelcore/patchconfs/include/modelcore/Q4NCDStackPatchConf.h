#pragma once

#include <modelcore/Q4NCTypePatchConf.h>

#include <string>

// The patch configuration of a Q4NCD ground stack.
class Q4NCDStackPatchConf : public Q4NCTypePatchConf {
public:
    static std::string classType;

    Q4NCDStackPatchConf();
    ~Q4NCDStackPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NCDStackPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeThreeChannelConnection(); }
    // Always 4, as for the Q4NCD array.
    int findPatchConfModNo(int cabinets) override;

protected:
    std::string linkableGroupClass() const override { return "Q4NCDStack"; }
};
