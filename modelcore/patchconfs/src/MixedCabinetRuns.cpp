#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/SpeakerGroup.h>

#include <algorithm>

CabinetRuns cabinetRunsOf(const SpeakerGroup* group)
{
    if (group == nullptr)
        return {};
    const int n = group->cabinetsSize();
    // The amplifiers must feed every cabinet the group holds, whatever its counts say.
    const int down = std::clamp(group->downRunCabinets(), 0, n);
    return {n - down, down};
}
