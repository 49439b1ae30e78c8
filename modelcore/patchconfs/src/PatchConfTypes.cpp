#include <modelcore/PatchConfClasses.h>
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
