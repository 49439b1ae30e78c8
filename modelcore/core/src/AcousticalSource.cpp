/*
 * Ties a section to the channel that feeds it, and turns a world point into distance and angles
 * seen from a source reference.
 */
#include <modelcore/AcousticalSource.h>
#include <modelcore/AcousticalSourceInput.h>
#include <modelcore/AcousticalSourceReference.h>
#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Section.h>

AcousticalSource::~AcousticalSource() = default;

AcousticalSourceInput::~AcousticalSourceInput() = default;

// The section starts as its own input, so getSourceInputFunction() reads the section's own patch
// while `sourceInput` is left alone.
Section::Section() { sourceInput = this; }

Section::Section(std::string& n, SectionedCabinet* c) : name(n), cabinet(c) { sourceInput = this; }

Section::~Section() = default;

std::vector<std::complex<double>> Section::getSourceInputFunction()
{
    // A break anywhere in the chain from input to patch element to channel gives an empty vector.
    if (sourceInput == nullptr || sourceInput->patchElement == nullptr || sourceInput->patchElement->channel == nullptr)
        return {};
    return sourceInput->patchElement->channel->transFunc;
}

AcousticalSourceReference::~AcousticalSourceReference() { sources.clear(); }

// A null output pointer is skipped. The angles arrive in radians and leave in degrees: pi/2
// becomes 90.
void AcousticalSourceReference::transPointFromWorldToDPT(double x, double y, double z, double* distance, double* phi,
                                                         double* theta)
{
    double p = 0.0, t = 0.0;
    coordSystem.getPhiThetaToPoint(x, y, z, &p, &t);
    if (distance != nullptr)
        *distance = coordSystem.getDistanceToPoint(x, y, z);
    if (phi != nullptr)
        *phi = p * degreesPerRadian;
    if (theta != nullptr)
        *theta = t * degreesPerRadian;
}
