#include <modelcore/Q4NCSpeakerArray.h>

#include <modelcore/AutoSplay.h>
#include <modelcore/Q4NCCabinet.h>

#include <vector>

namespace {

const autosplay::SplayDesignType q4ncDesign{"Q4NC", Q4NCCabinet::SplayAngleTableLength};

} // namespace

void Q4NCSpeakerArray::autocalculateSplayAngles()
{
    const int n = cabinetsSize();
    std::vector<int> idx(static_cast<std::size_t>(n), 0);
    aimArray();
    if (n <= 1)
        return;
    recalcCovStartPoint();
    recalcCovStopPoint();

    double xr = 0.0, zr = 0.0;
    const bool hasTarget = autosplay::referencePoint(*this, xr, zr);
    setAllSplayAng(idx);
    // Without a point on the audience there is nothing to aim the bottom cabinet at: the array
    // stays straight rather than opening towards an undefined target.
    if (!hasTarget)
        return;

    idx = autosplay::searchIndexes(q4ncDesign, n, [&](std::vector<int>& indexes, int& last) {
        return coversWholeArea(indexes, last, xr, zr);
    });
    setAllSplayAng(idx);
}

bool Q4NCSpeakerArray::coversWholeArea(std::vector<int>& idx, int& last, double& xr, double& zr)
{
    return autosplay::bottomCabinetCovers(Q4NCCabinet::SplayAngleTable, cabinets, idx, last, xr, zr);
}
