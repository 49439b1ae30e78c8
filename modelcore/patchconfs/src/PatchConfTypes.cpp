#include <modelcore/Q4NArrayPatchConf.h>
#include <modelcore/Q4NBArrayPatchConf.h>
#include <modelcore/Q4NBDMixedArrayPatchConf.h>
#include <modelcore/Q4NBStackPatchConf.h>
#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCDArrayPatchConf.h>
#include <modelcore/Q4NCDMixedArrayPatchConf.h>
#include <modelcore/Q4NCDMixedStackPatchConf.h>
#include <modelcore/Q4NCDStackPatchConf.h>
#include <modelcore/Q4NCStackPatchConf.h>
#include <modelcore/Q4NDArrayPatchConf.h>
#include <modelcore/Q4NDMixedArrayPatchConf.h>
#include <modelcore/Q4NMArrayPatchConf.h>
#include <modelcore/Q4NMDArrayPatchConf.h>
#include <modelcore/Q4NMDMixedArrayPatchConf.h>
#include <modelcore/Q4NMDMixedStackPatchConf.h>
#include <modelcore/Q4NMDStackPatchConf.h>
#include <modelcore/Q4NMStackPatchConf.h>
#include <modelcore/Q4NStackPatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <string>

// The class names, made from the rows when the library is loaded.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, ...) std::string Conf::classType = Conf::typeValues.className;
#include <modelcore/GroupTypes.def>

void Q4NMDArrayPatchConf::makeDefaultCtrlConnection()
{
    if (singlePatchMode) {
        makeOneRackConnection();
        return;
    }
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    if (paired()) {
        for (int i = 0; i < n; ++i) {
            setChannel2AmpConnection(0, 0, 0, 0);
            setChannel2AmpConnection(0, 1, 0, 1);
        }
        for (int i = secondCabinets(); i > 0; --i) {
            setChannel2AmpConnection(0, 2, 1, 0);
            setChannel2AmpConnection(0, 3, 1, 1);
        }
    } else {
        // Alone, every group of the array is the first array's: none of its cabinets stays
        // silent, and no second-array channel is wired to a group the second array lacks.
        for (int g = 0; g < ampsModsGrpsNo; ++g) {
            setChannel2AmpConnection(0, 0, g, 0);
            setChannel2AmpConnection(0, 1, g, 1);
        }
    }
    patchDiagramChanged = true;
    autoConnections = true;
    modified = true;
}
