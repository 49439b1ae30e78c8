/*
 * Holds the distance and level limits of a graph's axes and stores them as attributes of the
 * graph's element. The setters pass each value through finite(), which throws a ChartgenE naming
 * the graph before anything is assigned, so a refused value leaves the old limit in place.
 */
#include <chartgen/LevelDistanceAxes.h>

#include <chartgen/ChartgenE.h>

#include <basetools/XmlProp.h>

#include <cmath>
#include <string>

double LevelDistanceAxes::finite(double v, const char* what) const
{
    if (!std::isfinite(v))
        throw ChartgenE(std::string(graphName) + ": " + what + " must be a finite number");
    return v;
}

void LevelDistanceAxes::setMinDist(double metres) { minDist = finite(metres, "the minimum distance"); }
void LevelDistanceAxes::setMaxDist(double metres) { maxDist = finite(metres, "the maximum distance"); }
void LevelDistanceAxes::setMinAmpl(double dB) { minAmpl = finite(dB, "the minimum level"); }
void LevelDistanceAxes::setMaxAmpl(double dB) { maxAmpl = finite(dB, "the maximum level"); }

void LevelDistanceAxes::writeAxes(xmlNode* node) const
{
    // readAxes looks up these same five names, so a renamed attribute has to change in both
    // methods.
    xmlSetFloatProp(node, "MinDist", minDist);
    xmlSetFloatProp(node, "MaxDist", maxDist);
    xmlSetFloatProp(node, "MinAmpl", minAmpl);
    xmlSetFloatProp(node, "MaxAmpl", maxAmpl);
    xmlSetFloatProp(node, "AmplDistance", amplDistance);
}

void LevelDistanceAxes::readAxes(xmlNode* node)
{
    minDist = xmlGetFloatProp(node, "MinDist");
    maxDist = xmlGetFloatProp(node, "MaxDist");
    minAmpl = xmlGetFloatProp(node, "MinAmpl");
    maxAmpl = xmlGetFloatProp(node, "MaxAmpl");
    amplDistance = xmlGetFloatProp(node, "AmplDistance");
}
