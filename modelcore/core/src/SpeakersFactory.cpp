#include "FamilyRegistrations.h"

#include <modelcore/Speakers.h>

#include <algorithm>
#include <array>

namespace {

// The places of the types in the registration, as the list of group types gives them: each of 1 to 19 once.
constexpr std::array speakersPositions{
#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, SpeakersPosition, ...) SpeakersPosition,
#include <modelcore/GroupTypes.def>
};

consteval bool eachPlaceOnce()
{
    std::array sorted = speakersPositions;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] != static_cast<int>(i) + 1)
            return false;
    return true;
}
static_assert(eachPlaceOnce(), "the SpeakersPosition column numbers the types from 1, each once");

} // namespace

// The speaker-group classes register here, each under its own class name, in the places the list of group
// types gives them: the flown arrays, the mixed flown arrays, then the ground stacks. A name that is not
// registered yields no group.
Speakers::SpeakersFactory::SpeakersFactory()
{
    std::vector<FamilyRegistration<SpeakerGroup*>> rows;
    for (auto list : {flownArrayRegistrations, mixedArrayRegistrations, stackRegistrations})
        for (auto& r : list())
            rows.push_back(std::move(r));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    for (const auto& r : rows)
        registerClass(r.className, r.creator);
}
