#pragma once
// One of the patch-configuration presenters, for the callers that name it alone.
#include <entrylogic/PatchConfPresenters.h>
