/*
 * Adds the lifting bar and the choice of grid to a flown array. The setters store one setting and
 * then call riggingChanged; the stored letters are later turned into calculator elements and box
 * corners by the base class.
 */
#include <modelcore/LiftingBarFlownArray.h>

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Cabinet.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

namespace {

// The checks run from left to right, so a missing venue or speaker list counts as not
// highlighting.
bool highlighting() { return venue != nullptr && venue->speakers != nullptr && venue->speakers->getHighlighting(); }

} // namespace

const RiggingCodeSet& LiftingBarFlownArray::liftingBarCodes() const
{
    // Built on the first call and shared by all arrays of this class. The values are positional
    // and must follow the field order of RiggingCodeSet.
    static const RiggingCodeSet codes{"nc", "fr", "fr", 2, 'n', 'f', false, 'r', 1};
    return codes;
}

void LiftingBarFlownArray::calculateSaftyLavel() { calculateLiftingBarGridSafety(type.rigging.cabinet); }

void LiftingBarFlownArray::selectThis()
{
    if (selCabinet != nullptr)
        selCabinet->selectThis();
    if (highlighting())
        highlight();
    if (venue != nullptr && venue->patchConfs != nullptr && ownPatchConf != nullptr)
        venue->patchConfs->select(venue->patchConfs->getIndexOf(ownPatchConf));
}

// The selected configuration is left alone; only the cabinet and the highlight are undone.
void LiftingBarFlownArray::unselectThis()
{
    if (selCabinet != nullptr)
        selCabinet->unselectThis();
    if (highlighting())
        unhighlight();
}

void LiftingBarFlownArray::setGridType(char c)
{
    // Here the letter should be 'n' or 'c', since q4ncGridElement throws for others when the chain
    // is next built.
    gridType = c;
    riggingChanged();
}

void LiftingBarFlownArray::setUsingLiftingBar(bool b)
{
    usingLiftingBar = b;
    riggingChanged();
}

void LiftingBarFlownArray::setLiftingBarPosition(char c)
{
    liftingBarPosition = c;
    riggingChanged();
}

void LiftingBarFlownArray::setLiftingBarPickPointsNo(int n)
{
    liftingBarPickPointsNo = n;
    riggingChanged();
}

bool LiftingBarFlownArray::riggingHardwareCorners(double x[4], double y[4], double z[4]) const
{
    return liftingBarGridCorners(x, y, z);
}

void LiftingBarFlownArray::writeRiggingAttributes(xmlNode* node) { writeLiftingBarGridAttributes(node); }

void LiftingBarFlownArray::loadRiggingAttributes(xmlNode* node) { loadRiggingCodes(node, liftingBarCodes()); }
