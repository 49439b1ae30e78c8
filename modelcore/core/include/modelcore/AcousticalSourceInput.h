#pragma once

class Amplifier;

// The input side of an acoustic source: the patch element (amplifier record) that feeds it.
class AcousticalSourceInput {
public:
    // Set by the patch configuration when it connects its amplifiers; null when not fed.
    Amplifier* patchElement = nullptr;

    AcousticalSourceInput() = default;
    AcousticalSourceInput(const AcousticalSourceInput&) = delete;
    AcousticalSourceInput& operator=(const AcousticalSourceInput&) = delete;
    virtual ~AcousticalSourceInput();
};
