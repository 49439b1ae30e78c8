/*
 * Builds the side-view widgets of the speaker arrays: the cabinets and the grids and bars of their
 * rigging. setBoSpeakerArray first has bindCabinets match the cabinet widgets to the array, then
 * places the rigging by the array's grid position, grid type and lifting bar settings. At layout
 * the side view calls calculateScaling, which fits the array's outline into a pixel area through
 * fitOutline. Three templates cover the variants of rigging, and the instantiations at the end
 * produce them for each array class. Local y points up, so the scaling in y is negative.
 */
#include <glyphdraw/SpeakerArrayWdg.h>

#include "CabinetBinding.h"

#include <modelcore/Q4NBCabinet.h>
#include <modelcore/GroupClasses.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>
#include <modelcore/SectionedCabinet.h>

#include <cmath>

namespace rigging_widgets {

// Sets position, scaling and bounds so that the outline, enlarged by a tenth, fits into the pixel
// area. Outline x 0 to 1, z 0 to 2 in a 330 × 220 area: w = 1.1, h = 2.2, so the height decides
// and s = 100, x0 = 110, y0 = 211. The bounds become x −1.1 to 2.2 and y −0.09 to 2.11.
void fitOutline(ShapeBase& shape, int left, int top, int width, int height, double minX, double maxX, double minZ,
                double maxZ)
{
    const double w = (maxX - minX) * 1.1;
    const double h = (maxZ - minZ) * 1.1;
    // An empty area or an outline without finite, positive extent leaves the shape's earlier
    // placement untouched, and keeps the divisions below from a zero divisor.
    if (width <= 0 || height <= 0 || !std::isfinite(w) || !std::isfinite(h) || !std::isfinite(maxZ) ||
        !std::isfinite(minX) || w <= 0.0 || h <= 0.0)
        return;
    double s = 0.0;
    double x0 = 0.0;
    // The outline is compared with the area by proportion. If it is the taller one, the height
    // sets the scale and the spare width is split in halves; otherwise the width sets it and minX
    // lands at 5 % of the width. One scale for both axes keeps the proportions.
    if (h / w >= static_cast<double>(height) / static_cast<double>(width)) {
        s = height / h;
        x0 = (width - w * s) * 0.5 - minX * s;
    } else {
        s = width / w;
        x0 = -minX * s + width * 0.05;
    }
    // A point z is drawn at y0 − z · s, so maxZ lands at 5 % of the height below the top edge.
    const double y0 = maxZ * s + height * 0.05;
    shape.setX(left + x0);
    shape.setY(top + y0);
    // Pixel rows count downwards while z counts upwards, hence the minus sign.
    shape.setScaling(s, -s);
    ShapeBase::RectD b;
    // The bounds are the whole pixel area in local units, not the outline, so the ruler and the
    // grid that receive them reach to the edges. left and top are not part of x0 and y0 and so do
    // not shift them.
    b.minX = -x0 / s;
    b.maxX = b.minX + width / s;
    b.maxY = y0 / s;
    b.minY = b.maxY - height / s;
    shape.setBounds(b);
}

template <class Owner, class Array, class Cabinets>
SpeakerArrayWdgBase<Owner, Array, Cabinets>::~SpeakerArrayWdgBase()
{
    // The cabinet widgets are created by bindCabinets and belong to this object, so they are
    // deleted here, while the list that refers to them still exists.
    while (!cabinets.empty())
        dropLastCabinet();
}

template <class Owner, class Array, class Cabinets>
void SpeakerArrayWdgBase<Owner, Array, Cabinets>::dropLastCabinet()
{
    // The cast is valid because the list is filled only with widgets from Cabinets::make and
    // makeSingle. Detaching comes before the delete, so the list never holds a pointer to a
    // deleted widget.
    auto* last = static_cast<CabinetWidget*>(cabinets.back());
    cabinets.deatach(last);
    delete last;
}

template <class Owner, class Array, class Cabinets>
void SpeakerArrayWdgBase<Owner, Array, Cabinets>::bindCabinets(Array* a)
{
    array = a;
    if (a == nullptr) {
        // Nothing to show: no cabinet widget stays bound to a cabinet of an earlier array.
        while (!cabinets.empty())
            dropLastCabinet();
        return;
    }
    // Called on the member's own class, so a mixed array's own count of both runs is the one read.
    const int n = a->cabinetsSize();
    // In this mode there is exactly one widget, whatever the number of cabinets, and the rotation
    // is left alone. With an empty array that widget is bound to null by the loop at the end.
    if (singleCabinetMode) {
        if (cabinets.empty())
            cabinets.attach(Cabinets::makeSingle());
        while (cabinets.size() > 1)
            dropLastCabinet();
    } else {
        // make receives the cabinet it is to show, so with recreate set a widget made for the
        // cabinet that stood there before is not reused.
        if constexpr (Cabinets::recreate)
            while (!cabinets.empty())
                dropLastCabinet();
        // The current size is also the index of the next cabinet: with 2 widgets and n = 4,
        // widgets are added for cabinets 2 and 3. If there are too many, they are dropped from the
        // end, and the remaining ones keep their index.
        while (static_cast<int>(cabinets.size()) < n)
            cabinets.attach(Cabinets::make(a->cabinetAt(static_cast<int>(cabinets.size()))));
        while (static_cast<int>(cabinets.size()) > n)
            dropLastCabinet();
        this->setRotation(a->getTilt());
    }
    // Kept widgets are bound again as well as new ones, since the array may have changed while its
    // count stayed the same.
    for (std::size_t i = 0; i < cabinets.size(); ++i) {
        Cabinet* c = static_cast<int>(i) < n ? a->cabinetAt(static_cast<int>(i)) : nullptr;
        Cabinets::bind(static_cast<CabinetWidget*>(cabinets[i]), c);
    }
}

template <class Owner, class Array, class Cabinets>
void SpeakerArrayWdgBase<Owner, Array, Cabinets>::calculateScaling(int left, int top, int width, int height)
{
    // Without an array the earlier position and scaling stay in force.
    if (array == nullptr)
        return;
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    // The view is from the side, so only x and z go into the fit; the y range is fetched because
    // the call fills all six values.
    array->getLocalSpkBoundaries(minX, maxX, minY, maxY, minZ, maxZ);
    fitOutline(*this, left, top, width, height, minX, maxX, minZ, maxZ);
}

namespace {

// Bar x by grid position P and bar position L, in the order ('f','r'), ('r','r'), ('f','f'),
// ('r','f'); false for any other pair.
bool barPlacement(char p, char l, const double (&xs)[4], double& x, bool& frontMounted)
{
    // The index follows the order of the xs table: grid 'r' with bar 'f' is row 3 and takes xs[3].
    // An unknown pair leaves x and frontMounted unchanged, so callers must look at the result
    // first.
    const int row = p == 'f' && l == 'r' ? 0 : p == 'r' && l == 'r' ? 1 : p == 'f' && l == 'f' ? 2
                  : p == 'r' && l == 'f'                         ? 3
                                                                 : -1;
    if (row < 0)
        return false;
    x = xs[row];
    frontMounted = l == 'f';
    return true;
}

// The lifting bar that belongs to the grid just placed.
template <class Array, class Bar>
void placeLiftingBar(ShapeBase::ChildrenList<ShapeBase*>& rigging, Bar& bar, Array* a, char p, double y,
                     const double (&xs)[4])
{
    if (!a->getUsingLiftingBar()) {
        rigging.deatach(&bar);
        return;
    }
    rigging.attach(&bar);
    bar.setY(y);
    // This bar gets the hole number less one, unlike the lightweight bar, which gets it as it is.
    bar.setPickPoints(a->getLiftingBarPickPointsNo(), a->getNearestHole() - 1);
    double x = 0.0;
    bool front = false;
    // Without a known position the bar is taken out again instead of being drawn at an x left from
    // an earlier array.
    if (!barPlacement(p, a->getLiftingBarPosition(), xs, x, front)) {
        rigging.deatach(&bar);
        return;
    }
    bar.setX(x);
    bar.setFrontMounted(front);
}

// A grid at the front or rear pick point, or detached at any other position.
template <class List, class Grid>
void placeGrid(List& rigging, Grid& grid, char p, double frontX, double rearX)
{
    // Attached first because a previous array may have had the grid removed; an unknown position
    // removes it again and leaves its x and mounting as they were.
    rigging.attach(&grid);
    if (p == 'f') {
        grid.setX(frontX);
        grid.setFrontMountedCabinet(true);
    } else if (p == 'r') {
        grid.setX(rearX);
        grid.setFrontMountedCabinet(false);
    } else {
        rigging.deatach(&grid);
    }
}

} // namespace

template <class Owner, class Array, class Cabinets>
CGroupSpeakerArrayWdg<Owner, Array, Cabinets>::CGroupSpeakerArrayWdg()
{
    // draw visits lists in the order of registration, so the rigging list comes ahead of what
    // registerCabinets adds. The grid is attached once here and stays; only the lifting bar comes
    // and goes.
    this->registerChildrenList(rigging);
    this->registerCabinets();
    rigging.attach(&grid);
}

template <class Owner, class Array, class Cabinets>
CGroupSpeakerArrayWdg<Owner, Array, Cabinets>::~CGroupSpeakerArrayWdg() = default;

template <class Owner, class Array, class Cabinets>
void CGroupSpeakerArrayWdg<Owner, Array, Cabinets>::setBoSpeakerArray(Array* a)
{
    // The cabinets are updated even for a null array, which clears them; then the bar goes too,
    // but the grid remains attached.
    this->bindCabinets(a);
    if (a == nullptr) {
        rigging.deatach(&liftingBar);
        return;
    }
    const char p = a->getGridPosition();
    if (p == 'f') {
        grid.setX(-0.00304);
        grid.setFrontMountedCabinet(true);
    } else if (p == 'r') {
        grid.setX(0.24696);
        grid.setFrontMountedCabinet(false);
    } else {
        // For any other position the grid stays visible at x = 0 and keeps the mounting side of
        // the previous call.
        grid.setX(0.0);
    }
    grid.setY(0.004);
    // The bar moves with the grid: from 'f' to 'r' the grid goes from −0.00304 to 0.24696, a step
    // of 0.25, and so do both pairs, −0.10604 to 0.14396 and −0.81004 to −0.56004. A change to one
    // set of numbers needs the same change in the others.
    static constexpr double barX[4] = {-0.10604, 0.14396, -0.81004, -0.56004};
    placeLiftingBar(rigging, liftingBar, a, p, 0.105, barX);
}

template <class Owner, class Array, class Cabinets, class Grid, class Bar, double combinationGridY>
MGroupSpeakerArrayWdg<Owner, Array, Cabinets, Grid, Bar, combinationGridY>::MGroupSpeakerArrayWdg()
{
    // No grid or bar is attached yet, as the choice between them depends on the grid type that
    // setBoSpeakerArray reads.
    this->registerChildrenList(rigging);
    this->registerCabinets();
}

template <class Owner, class Array, class Cabinets, class Grid, class Bar, double combinationGridY>
MGroupSpeakerArrayWdg<Owner, Array, Cabinets, Grid, Bar, combinationGridY>::~MGroupSpeakerArrayWdg() = default;

template <class Owner, class Array, class Cabinets, class Grid, class Bar, double combinationGridY>
void MGroupSpeakerArrayWdg<Owner, Array, Cabinets, Grid, Bar, combinationGridY>::detachAllRigging()
{
    // lightWeightBar is not among these; setBoSpeakerArray detaches it on its own at the start of
    // each call.
    rigging.deatach(&grid);
    rigging.deatach(&liftingBar);
    rigging.deatach(&combinationGrid);
    rigging.deatach(&combinationLiftingBar);
}

template <class Owner, class Array, class Cabinets, class Grid, class Bar, double combinationGridY>
void MGroupSpeakerArrayWdg<Owner, Array, Cabinets, Grid, Bar, combinationGridY>::setBoSpeakerArray(Array* a)
{
    // Done before the null test and the switch, so that no path but case 'l' leaves this bar
    // attached.
    rigging.deatach(&lightWeightBar);
    this->bindCabinets(a);
    if (a == nullptr) {
        detachAllRigging();
        return;
    }
    const char p = a->getGridPosition();
    switch (a->getGridType()) {
    case 'c': {
        // The parts of the other grid type are removed first, since the previous array may have
        // used them; case 'n' does the same the other way round.
        rigging.deatach(&grid);
        rigging.deatach(&liftingBar);
        placeGrid(rigging, combinationGrid, p, 0.015, 0.2);
        combinationGrid.setY(combinationGridY);
        // The steps between 'f' and 'r' agree with the grid's, which moves from 0.015 to 0.2: each
        // pair differs by 0.185, as −0.103 and 0.082 do. The same holds for the table in case 'n'.
        static constexpr double barX[4] = {-0.103, 0.082, -0.807, -0.622};
        placeLiftingBar(rigging, combinationLiftingBar, a, p, 0.1045, barX);
        break;
    }
    case 'n': {
        rigging.deatach(&combinationGrid);
        rigging.deatach(&combinationLiftingBar);
        placeGrid(rigging, grid, p, 0.015, 0.2);
        grid.setY(0.0035);
        static constexpr double barX[4] = {-0.078, 0.107, -0.607, -0.422};
        placeLiftingBar(rigging, liftingBar, a, p, 0.0845, barX);
        break;
    }
    case 'l':
        detachAllRigging();
        rigging.attach(&lightWeightBar);
        // The nearest hole counts only with a single pick point; any other number of pick points
        // passes −2.
        lightWeightBar.setUsedSuspensionHole(a->getLiftingBarPickPointsNo() == 1 ? a->getNearestHole() : -2);
        break;
    default:
        // An unknown grid type shows the cabinets without rigging.
        detachAllRigging();
        break;
    }
}

template <class Owner, class Array, class Cabinets, class Grid>
PlainGroupSpeakerArrayWdg<Owner, Array, Cabinets, Grid>::PlainGroupSpeakerArrayWdg()
{
    this->registerChildrenList(gridList);
    this->registerCabinets();
    // This variant has a grid but no lifting bar, and the grid stays attached from here on, even
    // when the array is null.
    gridList.attach(&grid);
}

template <class Owner, class Array, class Cabinets, class Grid>
PlainGroupSpeakerArrayWdg<Owner, Array, Cabinets, Grid>::~PlainGroupSpeakerArrayWdg() = default;

template <class Owner, class Array, class Cabinets, class Grid>
void PlainGroupSpeakerArrayWdg<Owner, Array, Cabinets, Grid>::setBoSpeakerArray(Array* a)
{
    this->bindCabinets(a);
    if (a == nullptr)
        return;
    const char p = a->getGridPosition();
    if (p == 'f') {
        grid.setX(0.0);
        grid.setFrontMountedCabinet(true);
    } else if (p == 'r') {
        grid.setX(0.2401);
        grid.setFrontMountedCabinet(false);
    } else {
        // The same x as for 'f', but the mounting side remains that of the previous call.
        grid.setX(0.0);
    }
    grid.setY(0.0095);
}

// The shared part of every member, for the calls from outside this file.
template class SpeakerArrayWdgBase<Q4NSpeakerArrayWdg, Q4NSpeakerArray, OneCabinetType<Q4NCabinetWdg, Q4NCabinet>>;
// The member definitions are visible in this file only, so a new array class needs an entry here
// and one in the second list, or calls from other files will not link.
template class SpeakerArrayWdgBase<Q4NCSpeakerArrayWdg, Q4NCSpeakerArray, OneCabinetType<Q4NCCabinetWdg, Q4NCCabinet>>;
template class SpeakerArrayWdgBase<Q4NMSpeakerArrayWdg, Q4NMSpeakerArray, OneCabinetType<Q4NMCabinetWdg, Q4NMCabinet>>;
template class SpeakerArrayWdgBase<Q4NDSpeakerArrayWdg, Q4NDSpeakerArray, OneCabinetType<Q4NDCabinetWdg, Q4NDCabinet>>;
template class SpeakerArrayWdgBase<Q4NMDSpeakerArrayWdg, Q4NMDSpeakerArray,
                                   OneCabinetType<Q4NMDCabinetWdg, Q4NMDCabinet>>;
template class SpeakerArrayWdgBase<Q4NCDSpeakerArrayWdg, Q4NCDSpeakerArray,
                                   OneCabinetType<Q4NCDCabinetWdg, Q4NCDCabinet>>;
template class SpeakerArrayWdgBase<Q4NBSpeakerArrayWdg, Q4NBSpeakerArray, OneCabinetType<Q4NBCabinetWdg, Q4NBCabinet>>;
// The mixed arrays bind through TwoCabinetTypes, which names two widget classes, as their cabinets
// are of two kinds.
template class SpeakerArrayWdgBase<Q4NMDMixedSpeakerArrayWdg, Q4NMDMixedSpeakerArray,
                                   TwoCabinetTypes<Q4NMCabinetWdg, Q4NMDCabinetWdg, q4nmCabinetName>>;
template class SpeakerArrayWdgBase<Q4NDMixedSpeakerArrayWdg, Q4NDMixedSpeakerArray,
                                   TwoCabinetTypes<Q4NCabinetWdg, Q4NDCabinetWdg, q4nCabinetName>>;
template class SpeakerArrayWdgBase<Q4NCDMixedSpeakerArrayWdg, Q4NCDMixedSpeakerArray,
                                   TwoCabinetTypes<Q4NCCabinetWdg, Q4NCDCabinetWdg, q4ncCabinetName>>;
template class SpeakerArrayWdgBase<Q4NBDMixedSpeakerArrayWdg, Q4NBDMixedSpeakerArray,
                                   TwoCabinetTypes<Q4NBCabinetWdg, Q4NDCabinetWdg, q4nbCabinetName>>;

template class PlainGroupSpeakerArrayWdg<Q4NSpeakerArrayWdg, Q4NSpeakerArray, OneCabinetType<Q4NCabinetWdg, Q4NCabinet>,
                                         Q4NArrayGridWdg>;
template class CGroupSpeakerArrayWdg<Q4NCSpeakerArrayWdg, Q4NCSpeakerArray, OneCabinetType<Q4NCCabinetWdg, Q4NCCabinet>>;
template class MGroupSpeakerArrayWdg<Q4NMSpeakerArrayWdg, Q4NMSpeakerArray, OneCabinetType<Q4NMCabinetWdg, Q4NMCabinet>,
                                     Q4NMArrayGridWdg, Q4NMArrayLiftingBarWdg, 0.024>;
template class PlainGroupSpeakerArrayWdg<Q4NDSpeakerArrayWdg, Q4NDSpeakerArray,
                                         OneCabinetType<Q4NDCabinetWdg, Q4NDCabinet>, Q4NDArrayGridWdg>;
// The last argument is the y at which case 'c' places the combination grid: 0.01875 here, 0.024 in
// the other two instances of this template.
template class MGroupSpeakerArrayWdg<Q4NMDSpeakerArrayWdg, Q4NMDSpeakerArray,
                                     OneCabinetType<Q4NMDCabinetWdg, Q4NMDCabinet>, Q4NMDArrayGridWdg,
                                     Q4NMDArrayLiftingBarWdg, 0.01875>;
template class CGroupSpeakerArrayWdg<Q4NCDSpeakerArrayWdg, Q4NCDSpeakerArray,
                                     OneCabinetType<Q4NCDCabinetWdg, Q4NCDCabinet>>;
template class PlainGroupSpeakerArrayWdg<Q4NBSpeakerArrayWdg, Q4NBSpeakerArray,
                                         OneCabinetType<Q4NBCabinetWdg, Q4NBCabinet>, Q4NBArrayGridWdg>;
template class MGroupSpeakerArrayWdg<Q4NMDMixedSpeakerArrayWdg, Q4NMDMixedSpeakerArray,
                                     TwoCabinetTypes<Q4NMCabinetWdg, Q4NMDCabinetWdg, q4nmCabinetName>,
                                     Q4NMDMixedArrayGridWdg, Q4NMDMixedArrayLiftingBarWdg, 0.024>;
template class PlainGroupSpeakerArrayWdg<Q4NDMixedSpeakerArrayWdg, Q4NDMixedSpeakerArray,
                                         TwoCabinetTypes<Q4NCabinetWdg, Q4NDCabinetWdg, q4nCabinetName>,
                                         Q4NDMixedArrayGridWdg>;
template class CGroupSpeakerArrayWdg<Q4NCDMixedSpeakerArrayWdg, Q4NCDMixedSpeakerArray,
                                     TwoCabinetTypes<Q4NCCabinetWdg, Q4NCDCabinetWdg, q4ncCabinetName>>;
template class PlainGroupSpeakerArrayWdg<Q4NBDMixedSpeakerArrayWdg, Q4NBDMixedSpeakerArray,
                                         TwoCabinetTypes<Q4NBCabinetWdg, Q4NDCabinetWdg, q4nbCabinetName>,
                                         Q4NBDMixedArrayGridWdg>;

} // namespace rigging_widgets
