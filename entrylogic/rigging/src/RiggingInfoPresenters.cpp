#include <entrylogic/RiggingInfoPresenters.h>

// The operations each class has, compiled and exported here.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, ...) template class RiggingInfoEntryView<Code##Kind##RiggingInfoEntryView, Model>;
#include <modelcore/GroupTypes.def>
