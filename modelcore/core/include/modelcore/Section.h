#pragma once

#include <modelcore/AcousticalSource.h>
#include <modelcore/AcousticalSourceInput.h>

#include <complex>
#include <string>
#include <vector>

class SectionedCabinet;

// One acoustic section (low, mid or high band) of a cabinet: a source whose input is the signal
// that the patch configuration delivers through an amplifier.
class Section : public AcousticalSource, public AcousticalSourceInput {
public:
    std::string name = "Invalid section";
    // The owning cabinet; not owned.
    SectionedCabinet* cabinet = nullptr;

    Section();
    Section(std::string& name, SectionedCabinet* cabinet);
    ~Section() override;

    // A copy of the transfer function of the channel that feeds the section's amplifier; empty
    // when the section is fed by no amplifier or the amplifier by no channel.
    std::vector<std::complex<double>> getSourceInputFunction() override;
};
