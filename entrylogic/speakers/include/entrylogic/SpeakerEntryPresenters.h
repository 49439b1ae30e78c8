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

// Calls f.template operator()<P>() for each of the nineteen classes.
template <class F>
void forEachSpeakerEntryPresenter(F&& f)
{
    f.template operator()<Q4NArrayEntryView>();
    f.template operator()<Q4NCArrayEntryView>();
    f.template operator()<Q4NMArrayEntryView>();
    f.template operator()<Q4NDArrayEntryView>();
    f.template operator()<Q4NMDArrayEntryView>();
    f.template operator()<Q4NMDMixedArrayEntryView>();
    f.template operator()<Q4NDMixedArrayEntryView>();
    f.template operator()<Q4NCDArrayEntryView>();
    f.template operator()<Q4NCDMixedArrayEntryView>();
    f.template operator()<Q4NStackEntryView>();
    f.template operator()<Q4NMStackEntryView>();
    f.template operator()<Q4NCStackEntryView>();
    f.template operator()<Q4NMDStackEntryView>();
    f.template operator()<Q4NMDMixedStackEntryView>();
    f.template operator()<Q4NBArrayEntryView>();
    f.template operator()<Q4NBDMixedArrayEntryView>();
    f.template operator()<Q4NCDStackEntryView>();
    f.template operator()<Q4NCDMixedStackEntryView>();
    f.template operator()<Q4NBStackEntryView>();
}
