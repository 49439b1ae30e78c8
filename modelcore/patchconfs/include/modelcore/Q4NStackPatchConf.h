#pragma once

#include <modelcore/Q4NFamilyPatchConf.h>

#include <string>

// The patch configuration of a Q4N ground stack.
class Q4NStackPatchConf : public Q4NFamilyPatchConf {
public:
    static std::string classType;

    Q4NStackPatchConf();
    ~Q4NStackPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NStackPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeSixChannelConnection(); }

protected:
    std::string linkableGroupClass() const override { return "Q4NStack"; }
    std::string groupWord() const override { return "Stack"; }
};
