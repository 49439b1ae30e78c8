#pragma once

#include <modelcore/Q4NMTypePatchConf.h>

#include <string>

// The patch configuration of a Q4NM ground stack, or of two small ones sharing it.
class Q4NMStackPatchConf : public Q4NMTypePatchConf {
public:
    static std::string classType;

    Q4NMStackPatchConf();
    ~Q4NMStackPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NMStackPatchConf(); }

    std::string getClassType() override { return classType; }
    // Unlike the other one-rack types, way 2 reads as unconnected (setting it still feeds the HF
    // amplifier).
    void getChannel2AmpConnection(int& controller, int& channel, int group, int way) override;

protected:
    std::string linkableGroupClass() const override { return "Q4NMStack"; }
};
