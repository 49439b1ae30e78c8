#pragma once

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host spl` is asked for.
struct SplRequest {
    std::string projectFile;
    // Hz; the nearest third-octave centre frequency is calculated.
    double frequency = 1000.0;
    // Folder for the pictures; none are written when empty.
    std::string outDir;
    bool json = false;
    // Keep the project's colour scale even when the levels lie outside it (--scale project);
    // otherwise the scale is fitted to the levels (--scale fit, the default).
    bool projectScale = false;
    // --band LOW HIGH: the band average between these rows of ISO3CenterFreqTable (0: no band).
    int bandLowRow = 0;
    int bandHighRow = 0;
    // --weighting flat|A|C: the engine's code of the band's weighting curve.
    int weightingCode = -3;
    bool weightingGiven = false;
};

// Reads `spl FILE [--freq HZ | --band LOW HIGH [--weighting flat|A|C]] [--out DIR] [--scale fit|project]
// [--json]` (words[0] is "spl"). Throws CommandLineError with the usage problem, also for a frequency
// beyond a sixth of an octave from every third-octave row (no project has a result there).
SplRequest parseSplArgs(const std::vector<std::string>& words);

// Opens the project as the presenter core does, with the acoustic engine made after the venue,
// calculates the single-frequency SPL distribution of the selected groups over the selected
// audience areas, writes each area's texture (3D, enlarged to about 512 pixels) or the 2D graph as
// PNG into outDir, and prints the lowest, highest and mean level of every area. Unless asked to
// keep the project's colour scale, the scale is set to the rows of the scale tables that frame the
// levels (a picture all in one colour shows nothing); the project file is not changed. The engine
// goes with the rest of the system at the end.
int runSpl(const SplRequest& request, const HostRun& host);

// The band-averaged SPL of a request with a band, as runSpl does the single frequency: each area's
// levels, its texture as area-N.png (3D) or the band-average graph as spl-2d-average.png (2D); the
// JSON adds the band and its weighting.
int runSplBand(const SplRequest& request, std::ostream& out);

// DataProc's code of a weighting curve named "flat", "A" or "C"; CommandLineError otherwise.
int weightingCodeOf(const std::string& name);
// "flat", "A" or "C" for a code; "" for another.
std::string weightingName(int code);
