#pragma once

#include <modelcore/Q4NCDMixedArrayPatchConf.h>
#include <modelcore/Q4NCDMixedPatchConf.h>

#include <string>

// The patch configuration of a ground stack of Q4NC cabinets on a Q4NCD cabinet.
class Q4NCDMixedStackPatchConf : public Q4NCDMixedPatchConf {
public:
    // "Q4NCDMixedStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values Q4NCDMixedPatchConf builds this type from: the flown array's files, rules and
    // rows, so the two cannot drift apart; only the names differ.
    static constexpr PatchConfType typeValues = [] {
        PatchConfType row = Q4NCDMixedArrayPatchConf::typeValues;
        row.className = "Q4NCDMixedStackPatchConf";
        row.linkableGroupClass = "Q4NCDMixedStack";
        return row;
    }();

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NCDMixedStackPatchConf(); }

    Q4NCDMixedStackPatchConf() : Q4NCDMixedPatchConf(typeValues) {}
};
