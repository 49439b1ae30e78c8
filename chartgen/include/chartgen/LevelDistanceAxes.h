#pragma once

#include <libxml/tree.h>

// The axes of the 2D project's level graphs: distance along the section (m along the venue's x) and
// level (dB), with the spacing of the level grid. Each graph keeps its own rule for a spacing that is
// not a positive number.
class LevelDistanceAxes {
public:
    // ChartgenE, naming the graph, for a value that is not finite.
    void setMinDist(double metres);
    void setMaxDist(double metres);
    double getMinDist() const { return minDist; }
    double getMaxDist() const { return maxDist; }
    void setMinAmpl(double dB);
    void setMaxAmpl(double dB);
    double getMinAmpl() const { return minAmpl; }
    double getMaxAmpl() const { return maxAmpl; }
    double getAmplDistance() const { return amplDistance; }

protected:
    // `graphName` begins the graph's error texts ("2D SPL graph").
    explicit LevelDistanceAxes(const char* graphName) : graphName(graphName) {}

    // The attributes MinDist, MaxDist, MinAmpl, MaxAmpl and AmplDistance of the graph's element, in that
    // order; reading takes them as written (XmlPropE for one missing or unreadable), the graph checks them.
    void writeAxes(xmlNode* node) const;
    void readAxes(xmlNode* node);

    double minDist = 0.0;
    double maxDist = 100.0;
    double minAmpl = 40.0;
    double maxAmpl = 130.0;
    double amplDistance = 5.0;

private:
    // `v`, or ChartgenE "<graph>: <what> must be a finite number".
    double finite(double v, const char* what) const;

    const char* graphName;
};
