#pragma once

#include <complex>
#include <vector>

class AcousticalSourceInput;

// Something that radiates sound: its input signal over the analyses' frequency grid.
class AcousticalSource {
public:
    // The source's input part; the concrete source points it at its own.
    AcousticalSourceInput* sourceInput = nullptr;

    AcousticalSource() = default;
    AcousticalSource(const AcousticalSource&) = delete;
    AcousticalSource& operator=(const AcousticalSource&) = delete;
    virtual ~AcousticalSource();

    virtual std::vector<std::complex<double>> getSourceInputFunction() = 0;
};
