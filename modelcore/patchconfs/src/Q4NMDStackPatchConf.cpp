#include <modelcore/Q4NMDStackPatchConf.h>

#include <string>

std::string Q4NMDStackPatchConf::classType = "Q4NMDStackPatchConf";

// Four groups: the stack holds three cabinets at most.
Q4NMDStackPatchConf::Q4NMDStackPatchConf() : Q4NMTypePatchConf("Q4NMDStackPatchConfPreDef.xml", 4, "Q4NMD ") {}

Q4NMDStackPatchConf::~Q4NMDStackPatchConf() = default;
