#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/SpeakerGroup.h>

#include <algorithm>

CabinetRuns cabinetRunsOf(const SpeakerGroup* group)
{
    if (group == nullptr)
        return {};
    const int n = group->cabinetsSize();
    const auto* runs = dynamic_cast<const MixedCabinetRuns*>(group);
    if (runs == nullptr)
        return {n, 0};
    // The amplifiers must feed every cabinet the group holds, whatever its counts say.
    const int down = std::clamp(runs->downRunCabinets(), 0, n);
    return {n - down, down};
}
