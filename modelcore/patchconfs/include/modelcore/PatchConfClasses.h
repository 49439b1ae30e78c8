#pragma once
// Every patch-configuration class the list of group types names (<modelcore/GroupTypes.def>), for the code
// made from the list: a class the list names that is missing here stops that code compiling.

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
