#pragma once

#include <modelcore/OneRackPatchConf.h>

// What the Q4NM array and the Q4NM and Q4NMD stacks share: the one-rack automatic connection.
class Q4NMTypePatchConf : public OneRackPatchConf {
public:
    void makeDefaultCtrlConnection() override { makeOneRackConnection(); }

protected:
    explicit Q4NMTypePatchConf(const PatchConfType& type) : OneRackPatchConf(type) {}
};
