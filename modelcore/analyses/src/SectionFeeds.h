#pragma once
// What every analysis hands the engine about a group's sources: one module per acoustical source
// reference (cabinets in order, one counter across them) and each section's feed over a run of grid
// rows, shared by the SPL distributions, the polar patterns and the spot frequency response.

#include <modelcore/AcousticalSource.h>
#include <modelcore/AcousticalSourceInput.h>
#include <modelcore/AcousticalSourceReference.h>
#include <modelcore/Amplifier.h>
#include <modelcore/Cabinet.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <acoucalc/ModuleData.h>

#include <algorithm>
#include <complex>
#include <numbers>
#include <vector>

namespace section_feeds {

// Fed through an amplifier that a controller channel feeds.
inline bool connected(const AcousticalSource* source)
{
    const AcousticalSourceInput* input = source->sourceInput;
    return input != nullptr && input->patchElement != nullptr && input->patchElement->channel != nullptr;
}

// Calls f(module, reference) for every acoustical source reference of the group, cabinets in order,
// with one module counter across all of them; stops when the modules run out.
template <typename F>
void forEachModule(SpeakerGroup* group, std::vector<ModuleData>& modules, F f)
{
    std::size_t m = 0;
    for (int c = 0; c < group->cabinetsSize(); ++c) {
        Cabinet* cabinet = group->cabinetAt(c);
        if (cabinet == nullptr)
            continue;
        for (AcousticalSourceReference* ref : cabinet->acousticalSrcRefs) {
            if (m >= modules.size())
                return;
            f(modules[m++], ref);
        }
    }
}

// The group's configuration computes its channels over first .. last, then every section of the
// modules gets magnitude and phase (degrees) over those rows; zeros for a section without input and
// for a group without configuration.
inline void fill(SpeakerGroup* group, std::vector<ModuleData>& modules, int first, int last)
{
    if (group == nullptr)
        return;
    const std::size_t count = last >= first ? static_cast<std::size_t>(last - first + 1) : 0;
    PatchConf* conf = group->patchConf;
    if (conf != nullptr)
        conf->calcTransFunc(first, last);
    forEachModule(group, modules, [&](ModuleData& module, AcousticalSourceReference* ref) {
        const std::size_t sections = std::min(module.sections.size(), ref->sources.size());
        for (std::size_t s = 0; s < sections; ++s) {
            SectionData& section = module.sections[s];
            section.magnitude.assign(count, 0.0);
            section.phase.assign(count, 0.0);
            AcousticalSource* source = ref->sources[s];
            if (conf == nullptr || source == nullptr || !connected(source))
                continue;
            const std::vector<std::complex<double>> h = source->getSourceInputFunction();
            // A channel computed over another range leaves the rows it lacks silent.
            const std::size_t n = std::min(count, h.size());
            for (std::size_t j = 0; j < n; ++j) {
                const double magnitude = std::abs(h[j]);
                section.magnitude[j] = magnitude;
                section.phase[j] = magnitude == 0.0 ? 0.0 : std::arg(h[j]) * 180.0 * (1.0 / std::numbers::pi);
            }
        }
    });
}

} // namespace section_feeds
