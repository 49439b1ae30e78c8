#pragma once

#include <modelcore/OneRackPatchConf.h>

#include <string>

// What the Q4NM array and the Q4NM and Q4NMD stacks share: the one-rack automatic connection, the
// ten-skipped module numbers, the small-cabinet curvature, their failure text and shown name.
class Q4NMTypePatchConf : public OneRackPatchConf {
public:
    void makeDefaultCtrlConnection() override { makeOneRackConnection(); }
    int findPatchConfModNo(int cabinets) override;
    char findDefCurvature() override;

protected:
    // groups: how many cabinet groups the type has; typeText: its word in the shown name, with
    // the trailing blank.
    Q4NMTypePatchConf(std::string preDefFile, int groups, std::string typeText);

    std::string loadFailureText() const override;
    std::string predefinedName(const DefaultConfSelection& loaded) override { return oneRackName(loaded, shownTypeText); }

private:
    std::string shownTypeText;
};
