#pragma once

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>

// Reads `patch-glyphs OUTDIR` (words[0] is the command); CommandLineError otherwise. Gives OUTDIR.
std::string parsePatchGlyphsArgs(const std::vector<std::string>& words);

// Writes the library's ten amplifier and arrow glyphs as OUTDIR/<member>.png (the folder made when
// missing) and prints each with its size. A glyph the library could not load is named and the
// command fails once the others are written.
int runPatchGlyphs(const std::string& outDir, const HostRun& host);
