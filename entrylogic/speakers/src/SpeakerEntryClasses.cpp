/*
 * Supplies the out-of-class parts of the nineteen presenter classes: two static names, a
 * constructor and a factory method apiece. The names and the constructor argument come from the
 * class's own typeValues row, so the blocks are alike in form and the behaviour that differs by
 * type lies in the rows. Registration pairs a class's getViewTarget() with the address of its
 * create(), and a presenter made that way hands its row to the shared base when it is constructed.
 * The strings are namespace-level statics, so static initializers in other translation units must
 * not count on finding them filled.
 */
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

// Each class builds its own name first, then the name of the model class it serves.

std::string Q4NArrayEntryView::classType = typeValues.className;
// The row keeps this name as a plain character pointer, and the shared base reads that pointer
// when it adds a group or looks for followers. This string is a second form of the same name, so
// both must come from the row and never be typed in by hand.
std::string Q4NArrayEntryView::viewTarget = typeValues.viewTarget;
// The row is passed as an argument, which is how one base implementation serves all the classes:
// it sees the type's texts and operations through the row alone.
Q4NArrayEntryView::Q4NArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
// Each call makes a new presenter and keeps no pointer to it, so whoever calls has to take charge
// of deleting it.
SpeakerEntryViewBase* Q4NArrayEntryView::create() { return new Q4NArrayEntryView; }

// An initializer of a static member is looked up in the scope of its class, so the word typeValues
// names a different row here than in the block above. When a block is copied for another type, the
// class qualifier on each line is what has to change.
std::string Q4NCArrayEntryView::classType = typeValues.className;
std::string Q4NCArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NCArrayEntryView::Q4NCArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NCArrayEntryView::create() { return new Q4NCArrayEntryView; }

std::string Q4NMArrayEntryView::classType = typeValues.className;
std::string Q4NMArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NMArrayEntryView::Q4NMArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NMArrayEntryView::create() { return new Q4NMArrayEntryView; }

std::string Q4NDArrayEntryView::classType = typeValues.className;
std::string Q4NDArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NDArrayEntryView::Q4NDArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NDArrayEntryView::create() { return new Q4NDArrayEntryView; }

std::string Q4NMDArrayEntryView::classType = typeValues.className;
std::string Q4NMDArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NMDArrayEntryView::Q4NMDArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NMDArrayEntryView::create() { return new Q4NMDArrayEntryView; }

// A mixed type has a second cabinet run. Its row must fill the downCabinets entry, because an
// entry left at its default counts as not offered and setNoDownCab then returns without a refusal.
std::string Q4NMDMixedArrayEntryView::classType = typeValues.className;
std::string Q4NMDMixedArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NMDMixedArrayEntryView::Q4NMDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NMDMixedArrayEntryView::create() { return new Q4NMDMixedArrayEntryView; }

std::string Q4NDMixedArrayEntryView::classType = typeValues.className;
std::string Q4NDMixedArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NDMixedArrayEntryView::Q4NDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NDMixedArrayEntryView::create() { return new Q4NDMixedArrayEntryView; }

std::string Q4NCDArrayEntryView::classType = typeValues.className;
std::string Q4NCDArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NCDArrayEntryView::Q4NCDArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NCDArrayEntryView::create() { return new Q4NCDArrayEntryView; }

// The ncdCabinets entry follows the same rule for this type: setNoNCD ignores the text unless the
// row gives the entry a parse refusal.
std::string Q4NCDMixedArrayEntryView::classType = typeValues.className;
std::string Q4NCDMixedArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NCDMixedArrayEntryView::Q4NCDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NCDMixedArrayEntryView::create() { return new Q4NCDMixedArrayEntryView; }

// SpeakerEntryType defaults its guard, deletion and duplication texts to the array versions. A
// stack's row therefore has to name the stack texts itself, or the user would be told about an
// array.
std::string Q4NStackEntryView::classType = typeValues.className;
std::string Q4NStackEntryView::viewTarget = typeValues.viewTarget;
Q4NStackEntryView::Q4NStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NStackEntryView::create() { return new Q4NStackEntryView; }

std::string Q4NMStackEntryView::classType = typeValues.className;
std::string Q4NMStackEntryView::viewTarget = typeValues.viewTarget;
Q4NMStackEntryView::Q4NMStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NMStackEntryView::create() { return new Q4NMStackEntryView; }

std::string Q4NCStackEntryView::classType = typeValues.className;
std::string Q4NCStackEntryView::viewTarget = typeValues.viewTarget;
Q4NCStackEntryView::Q4NCStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NCStackEntryView::create() { return new Q4NCStackEntryView; }

std::string Q4NMDStackEntryView::classType = typeValues.className;
std::string Q4NMDStackEntryView::viewTarget = typeValues.viewTarget;
Q4NMDStackEntryView::Q4NMDStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NMDStackEntryView::create() { return new Q4NMDStackEntryView; }

std::string Q4NMDMixedStackEntryView::classType = typeValues.className;
std::string Q4NMDMixedStackEntryView::viewTarget = typeValues.viewTarget;
Q4NMDMixedStackEntryView::Q4NMDMixedStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NMDMixedStackEntryView::create() { return new Q4NMDMixedStackEntryView; }

// The order of the blocks has no effect on registration, which follows the list of group types. It
// only fixes the order in which the strings are initialized inside this translation unit.
std::string Q4NBArrayEntryView::classType = typeValues.className;
std::string Q4NBArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NBArrayEntryView::Q4NBArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NBArrayEntryView::create() { return new Q4NBArrayEntryView; }

std::string Q4NBDMixedArrayEntryView::classType = typeValues.className;
std::string Q4NBDMixedArrayEntryView::viewTarget = typeValues.viewTarget;
Q4NBDMixedArrayEntryView::Q4NBDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NBDMixedArrayEntryView::create() { return new Q4NBDMixedArrayEntryView; }

std::string Q4NCDStackEntryView::classType = typeValues.className;
std::string Q4NCDStackEntryView::viewTarget = typeValues.viewTarget;
Q4NCDStackEntryView::Q4NCDStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NCDStackEntryView::create() { return new Q4NCDStackEntryView; }

std::string Q4NCDMixedStackEntryView::classType = typeValues.className;
std::string Q4NCDMixedStackEntryView::viewTarget = typeValues.viewTarget;
Q4NCDMixedStackEntryView::Q4NCDMixedStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NCDMixedStackEntryView::create() { return new Q4NCDMixedStackEntryView; }

std::string Q4NBStackEntryView::classType = typeValues.className;
std::string Q4NBStackEntryView::viewTarget = typeValues.viewTarget;
Q4NBStackEntryView::Q4NBStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}
SpeakerEntryViewBase* Q4NBStackEntryView::create() { return new Q4NBStackEntryView; }
