#pragma once

#include <modelcore/Q4NCTypePatchConf.h>

#include <string>

// The patch configuration of a Q4NC ground stack.
class Q4NCStackPatchConf : public Q4NCTypePatchConf {
public:
    static std::string classType;

    Q4NCStackPatchConf();
    ~Q4NCStackPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NCStackPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeSixChannelConnection(); }
    int findPatchConfModNo(int cabinets) override;

protected:
    std::string linkableGroupClass() const override { return "Q4NCStack"; }
};
