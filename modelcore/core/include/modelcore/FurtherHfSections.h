#pragma once

class Amplifier;

// A cabinet with HF sections beyond SectionedCabinet's own, fed by the amplifier that feeds its HF section.
// The patch configurations hand that amplifier on through this interface without knowing the cabinet
// class. The class takes it as a second base, so the virtual operations of its cabinet base stay as they are.
class FurtherHfSections {
public:
    // Null leaves the further sections unfed.
    virtual void feedFurtherHfSections(Amplifier* hfAmplifier) = 0;

protected:
    ~FurtherHfSections() = default;
};
