#pragma once

#include <hardcopy/ControllerBlock.h>

#include <ostream>
#include <string>

// The controller block of a patch configuration, as `print-block FILE controller OUT.png
// --patch-conf N --controller K` draws it.
struct ControllerBlockReport {
    int patchConf = 0;
    int controller = 0;
    std::string patchConfClass;
    hardcopy::PrintedControllerBlock block;
    // The PNG written; empty when the configuration's class has no controller block.
    std::string png;
};

// Draws controller `controllerNo` (from 1) of patch configuration `patchConfNo` (from 1, as `info`
// numbers them) of the open venue as the controller page does: on a page bitmap prepared as a page
// of the current printer set-up's geometry is, bound, measured, numbered K and drawn at (0, 0); writes
// the block's rectangle as PNG to `outPng` (nothing for a class without a block, which prints
// nothing). Throws std::runtime_error when N or K names nothing in the project (exit 1).
ControllerBlockReport controllerBlock(int patchConfNo, int controllerNo, const std::string& outPng);

// One JSON object: `patchConf`, `controller`, `patchConfClass`, `classType`, `width`, `height`,
// `title`, `channels` (`title`, `rows` [{`label`, `value`}], `discColour` (0x00BBGGRR) and `disc`
// (its name), `filters` (`title`, `rows`)) and `png` (null when none was written).
void printControllerBlockJson(const ControllerBlockReport& report, std::ostream& out);
// "wrote OUT.png (W x H): Controller K, 6 channels", or that the class has no block.
void printControllerBlockText(const ControllerBlockReport& report, std::ostream& out);
