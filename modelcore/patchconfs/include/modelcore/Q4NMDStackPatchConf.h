#pragma once

#include <modelcore/Q4NMTypePatchConf.h>

#include <string>

// The patch configuration of a Q4NMD ground stack, or of two small ones sharing it.
class Q4NMDStackPatchConf : public Q4NMTypePatchConf {
public:
    static std::string classType;

    Q4NMDStackPatchConf();
    ~Q4NMDStackPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NMDStackPatchConf(); }

    std::string getClassType() override { return classType; }

protected:
    std::string linkableGroupClass() const override { return "Q4NMDStack"; }
};
