#include <modelcore/DownFillArray.h>

#include <modelcore/Cabinet.h>
#include <modelcore/SpeakerGroup.h>

#include <cmath>
#include <stdexcept>

namespace downfill {

void applyAttenuation(const std::vector<Cabinet*>& cabinets, bool on)
{
    for (Cabinet* c : cabinets)
        c->setMode('u');
    if (on && !cabinets.empty())
        cabinets.back()->setMode('l');
}

bool covers(const autosplay::BottomCabinetAim& aim)
{
    return aim.depression <= -10.0 || aim.depression - 10.0 <= aim.totalSplay;
}

double stepTiltTowards(double start, double target, const std::function<void(double)>& setTilt)
{
    double tilt = start;
    if (!std::isfinite(target) || !std::isfinite(tilt))
        return tilt;
    for (int step = 0; step < aimingStepLimit; ++step) {
        tilt += tilt - target >= 0.0 ? -0.25 : 0.25;
        setTilt(tilt);
        if (std::fabs(tilt - target) < 0.5)
            break;
    }
    return tilt;
}

void aimByTilt(SpeakerGroup& group, std::span<const SplayAngleEntry> table)
{
    group.setTilt(0.0);
    group.recalcCovStartPoint();
    group.recalcCovStopPoint();
    const int n = group.cabinetsSize();
    double xr = 0.0, zr = 0.0;
    if (n == 0 || !autosplay::referencePoint(group, xr, zr))
        return;
    std::vector<int> idx;
    for (int i = 0; i < n; ++i)
        idx.push_back(group.cabinetAt(i)->getSplayAngleIndex());
    autosplay::BottomCabinetAim aim;
    try {
        aim = autosplay::bottomCabinetAim(table, group.cabinets, idx, n - 1, xr, zr);
    } catch (const std::out_of_range&) {
        return;
    }
    stepTiltTowards(group.getTilt(), aim.totalSplay - aim.depression, [&](double t) { group.setTilt(t); });
}

} // namespace downfill
