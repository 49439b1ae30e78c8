#pragma once

#include <modelcore/Q4NMTypePatchConf.h>

#include <string>

// The patch configuration of a Q4NM flown array, or of two small ones sharing it.
class Q4NMArrayPatchConf : public Q4NMTypePatchConf {
public:
    static std::string classType;

    Q4NMArrayPatchConf();
    ~Q4NMArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NMArrayPatchConf(); }

    std::string getClassType() override { return classType; }

protected:
    std::string linkableGroupClass() const override { return "Q4NMSpeakerArray"; }
};
