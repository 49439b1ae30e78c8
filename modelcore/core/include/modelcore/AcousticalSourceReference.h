#pragma once

#include <orbscene/Entity.h>

#include <string>
#include <vector>

class AcousticalSource;

// The frame in which acoustic sources radiate (one per cabinet): turns a venue point into
// distance and angles and names the acoustic data file of its cabinet type.
class AcousticalSourceReference : public Entity {
public:
    // The sections radiating in this frame; not owned.
    std::vector<AcousticalSource*> sources;

    AcousticalSourceReference() = default;
    ~AcousticalSourceReference() override;

    virtual std::string getDataFilePath() = 0;

    // Distance (metres) and the direction angles (degrees) of a world point seen from the frame.
    void transPointFromWorldToDPT(double x, double y, double z, double* distance, double* phi, double* theta);
    // The factor from the frame's radians to the degrees transPointFromWorldToDPT gives.
    static constexpr double degreesPerRadian = 57.29577951308232;
};
