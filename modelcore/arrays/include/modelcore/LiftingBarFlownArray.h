#pragma once

#include <modelcore/FlownSpeakerArray.h>

#include <libxml/tree.h>

// A flown array on the family's flying grids with their optional lifting bar: the rigging codes
// a user sets, the grid outline and the chain by grid type and bar.
class LiftingBarFlownArray : public FlownSpeakerArray {
public:
    // The bar and the grid type join the chain; MechCalcE for a grid or lifting-bar code the
    // calculator can not take.
    void calculateSaftyLavel() override;

    // Not virtual, hiding the group's: the selected cabinet, highlighting, and the own configuration
    // selected in the venue's list (without the group's patch-view refreshes).
    void selectThis();
    void unselectThis();

    // Rigging codes. The setters store the value unchecked and refresh geometry and rigging
    // views; codes the calculator can not take fail in calculateSaftyLavel.
    void setGridType(char c);
    char getGridType() const { return gridType; }
    void setUsingLiftingBar(bool b);
    bool getUsingLiftingBar() const { return usingLiftingBar; }
    void setLiftingBarPosition(char c);
    char getLiftingBarPosition() const { return liftingBarPosition; }
    void setLiftingBarPickPointsNo(int n);
    int getLiftingBarPickPointsNo() const { return liftingBarPickPointsNo; }
    int getNearestHole() const { return nearestHole; }

    // The codes a project file may bring for this type (what calculateSaftyLavel can describe).
    virtual const RiggingCodeSet& liftingBarCodes() const;

protected:
    explicit LiftingBarFlownArray(const FlownArrayType& type) : FlownSpeakerArray(type) {}

    // By grid position, lifting bar and bar position.
    bool riggingHardwareCorners(double x[4], double y[4], double z[4]) const override;
    // Grid type, grid position, lifting bar, its position and pick points.
    void writeRiggingAttributes(xmlNode* node) override;
    // Nothing after "CabinetsNo".
    void writeAfterCabinetsNo(xmlNode* node) override { (void)node; }
    // The five rigging codes together (all defaults when one is missing); a code the type's
    // calculation can not take fails the load.
    void loadRiggingAttributes(xmlNode* node) override;
};
