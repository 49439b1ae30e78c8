// What the library does when it is loaded and unloaded, in the place of the Windows entry's process
// attach and detach: its logos become bitmap resources and its one Printing object is made; at
// unload print jobs still printing are waited for and both go again. Nothing may escape from here into the loader.

#include <hardcopy/Module.h>
#include <hardcopy/PrintingInterface.h>

#include "Logos.h"

#include <canvas/BitmapResources.h>
#include <printer/PrintJobs.h>

#include <iterator>

namespace {

// Its address is the module handle.
const char moduleAnchor = 0;

const BitmapResource logos[] = {
    {"QB_LOGO_SMALL", hardcopy::logoSmallBmp, hardcopy::logoSmallBmpSize},
    {"QB_LOGO_BIG", hardcopy::logoBigBmp, hardcopy::logoBigBmpSize},
};

struct LibraryLifetime {
    LibraryLifetime() noexcept
    {
        try {
            registerBitmapResources(hardcopy::moduleInstance(), logos, std::size(logos));
            PrintingInterface::createPrintingViews();
        } catch (...) {
            // Out of memory at load: the host finds printingViews null.
        }
    }
    ~LibraryLifetime()
    {
        // A print job still printing runs code of this library: it ends first (it needs no input).
        try {
            waitForPrintJobs();
        } catch (...) {
        }
        try {
            PrintingInterface::destroyPrintingViews();
        } catch (...) {
        }
        try {
            unregisterBitmapResources(hardcopy::moduleInstance());
        } catch (...) {
        }
    }
};

const LibraryLifetime lifetime;

} // namespace

namespace hardcopy {

HINSTANCE moduleInstance()
{
    return const_cast<char*>(&moduleAnchor);
}

} // namespace hardcopy
