#pragma once

// The nineteen array and stack entry presenters together, for what runs over every type.

#include <entrylogic/Q4NArrayEntryView.h>
#include <entrylogic/Q4NBArrayEntryView.h>
#include <entrylogic/Q4NBDMixedArrayEntryView.h>
#include <entrylogic/Q4NBStackEntryView.h>
#include <entrylogic/Q4NCArrayEntryView.h>
#include <entrylogic/Q4NCDArrayEntryView.h>
#include <entrylogic/Q4NCDMixedArrayEntryView.h>
#include <entrylogic/Q4NCDMixedStackEntryView.h>
#include <entrylogic/Q4NCDStackEntryView.h>
#include <entrylogic/Q4NCStackEntryView.h>
#include <entrylogic/Q4NDArrayEntryView.h>
#include <entrylogic/Q4NDMixedArrayEntryView.h>
#include <entrylogic/Q4NMArrayEntryView.h>
#include <entrylogic/Q4NMDArrayEntryView.h>
#include <entrylogic/Q4NMDMixedArrayEntryView.h>
#include <entrylogic/Q4NMDMixedStackEntryView.h>
#include <entrylogic/Q4NMDStackEntryView.h>
#include <entrylogic/Q4NMStackEntryView.h>
#include <entrylogic/Q4NStackEntryView.h>

// Calls f.template operator()<P>() for each of the nineteen classes, in the order of the list of group types.
template <class F>
void forEachSpeakerEntryPresenter(F&& f)
{
#define PLENARO_GROUP_TYPE(Code, Kind, ...) f.template operator()<Code##Kind##EntryView>();
#include <modelcore/GroupTypes.def>
}
