#include <modelcore/Q4NCDStackPatchConf.h>

#include <string>

std::string Q4NCDStackPatchConf::classType = "Q4NCDStackPatchConf";

// The factory tunes the Q4NCD once for arrays and stacks alike: the stack loads the array's file.
Q4NCDStackPatchConf::Q4NCDStackPatchConf() : Q4NCTypePatchConf("Q4NCDArrayPatchConfPreDef.xml", "Q4NCD") {}

Q4NCDStackPatchConf::~Q4NCDStackPatchConf() = default;

int Q4NCDStackPatchConf::findPatchConfModNo(int) { return 4; }
