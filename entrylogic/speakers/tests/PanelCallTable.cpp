/*
 * Gives tests one uniform set of calls for nineteen presenter classes whose methods differ in
 * name, in arguments and in whether they exist. The template calls asks the compiler what a view
 * class offers and fills a PanelCalls with lambdas that cast the base pointer and forward; an
 * entry the class lacks is left unassigned, so callers test it before use. panelClasses builds the
 * table once, and panelOf searches it by the view target. A presenter passed to a lambda must be
 * of the class its PanelCalls was made for, otherwise the reference cast throws.
 */
#include "support/PanelCalls.h"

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

#include <stdexcept>

namespace entry_test {
namespace {

// The requires tests depend on View, so a missing method makes the condition false instead of
// breaking the build, and if constexpr then drops the branch that would call it. A renamed
// presenter method can therefore make an optional entry vanish silently; the tests that count
// classes are there to notice.
template <class View>
PanelCalls calls(std::string viewTarget)
{
    // Captures nothing, so the lambdas below can hold it by copy and stay valid after this
    // function returns.
    auto as = [](SpeakerEntryViewBase* v) -> View& { return dynamic_cast<View&>(*v); };
    PanelCalls c;
    c.viewTarget = std::move(viewTarget);
    // A class counts as a stack when it can step its sub height, whatever its name says. The same
    // test picks the read-out signatures further down, so the flag and the signatures agree.
    c.stack = requires(View& v) { v.incSubHeight(1.0); };
    // Classes whose duplicateSelected takes a fourth flag can share the patch configuration with
    // the copy. For the others the lambda keeps the same five parameters but drops the last, so
    // asking them to share has no effect and raises no error.
    if constexpr (requires(View& v) { v.duplicateSelected(true, true, true, true); }) {
        c.sharesPatchConf = true;
        c.duplicate = [as](SpeakerEntryViewBase* v, bool li, bool lg, bool lp, bool share) {
            as(v).duplicateSelected(li, lg, lp, share);
        };
    } else {
        c.duplicate = [as](SpeakerEntryViewBase* v, bool li, bool lg, bool lp, bool) { as(v).duplicateSelected(li, lg, lp); };
    }
    c.setNoCab = [as](SpeakerEntryViewBase* v, std::string t) { as(v).setNoCab(t); };
    // The two run read-outs come with the setter: a class without a second run leaves all three
    // unassigned.
    if constexpr (requires(View& v) { v.setNoDownCab(std::string()); }) {
        c.setNoDownCab = [as](SpeakerEntryViewBase* v, std::string t) { as(v).setNoDownCab(t); };
        c.getCabinetsNo = [as](SpeakerEntryViewBase* v, int& n) { as(v).getCabinetsNo(n); };
        c.getDownCabinetsNo = [as](SpeakerEntryViewBase* v, int& n) { as(v).getDownCabinetsNo(n); };
    }
    // Here the same two runs go by other names, so getQ4NCNo and getQ4NCDNo are put behind the
    // common read-outs. Callers can then read both kinds of mixed group alike, while the setter
    // stays separate from setNoDownCab.
    if constexpr (requires(View& v) { v.setNoNCD(std::string()); }) {
        c.setNoNCD = [as](SpeakerEntryViewBase* v, std::string t) { as(v).setNoNCD(t); };
        c.getCabinetsNo = [as](SpeakerEntryViewBase* v, int& n) { as(v).getQ4NCNo(n); };
        c.getDownCabinetsNo = [as](SpeakerEntryViewBase* v, int& n) { as(v).getQ4NCDNo(n); };
    }
    // Both methods must exist for either entry to be filled, so finding the setter is enough to
    // know that the getter can be called.
    if constexpr (requires(View& v, bool b) {
                      v.setAutoAttenuation(true);
                      v.getAutoAttenuation(b);
                  }) {
        c.setAutoAttenuation = [as](SpeakerEntryViewBase* v, bool on) { as(v).setAutoAttenuation(on); };
        c.getAutoAttenuation = [as](SpeakerEntryViewBase* v, bool& on) { as(v).getAutoAttenuation(on); };
    }
    c.setMaxHeight = [as](SpeakerEntryViewBase* v, std::string t) { as(v).setMaxHeight(t); };
    c.setMinHeight = [as](SpeakerEntryViewBase* v, std::string t) { as(v).setMinHeight(t); };
    c.setTopCoord = [as](SpeakerEntryViewBase* v, bool b) { as(v).setTopCoord(b); };
    c.setManualDesign = [as](SpeakerEntryViewBase* v, bool b) { as(v).setManualDesign(b); };
    c.autoDesignArray = [as](SpeakerEntryViewBase* v) { as(v).autoDesignArray(); };
    c.selectSplayAng = [as](SpeakerEntryViewBase* v, int i) { as(v).selectSplayAng(i); };
    c.incSplayAng = [as](SpeakerEntryViewBase* v) { as(v).incSplayAng(); };
    c.decSplayAng = [as](SpeakerEntryViewBase* v) { as(v).decSplayAng(); };
    c.getSplayAngleList = [as](SpeakerEntryViewBase* v, std::vector<std::string>& list, int& sel, std::string& tilt) {
        as(v).getSplayAngleList(list, sel, tilt);
    };
    // The eight texts and four codes are told apart by position alone; exchanging two indexes
    // would compile and put a value in the wrong slot.
    c.mechanics = [as](SpeakerEntryViewBase* v, MechReadOut& m) {
        as(v).getSpkArrayMechParams(m.texts[0], m.texts[1], m.texts[2], m.texts[3], m.texts[4], m.texts[5],
                                    m.texts[6], m.texts[7], m.cogPositionOk, m.codes[0], m.codes[1], m.codes[2],
                                    m.codes[3]);
    };
    // Stacks pass the sub height between z and bottomZ, and the read-out lists differ by that one
    // argument. In the other branch p.subHeight is not passed, so it keeps whatever the caller put
    // there.
    if constexpr (requires(View& v) { v.incSubHeight(1.0); }) {
        c.setSubHeight = [as](SpeakerEntryViewBase* v, std::string t) { as(v).setSubHeight(t); };
        c.incSubHeight = [as](SpeakerEntryViewBase* v, double d) { as(v).incSubHeight(d); };
        c.readOut2D = [as](SpeakerEntryViewBase* v, PanelReadOut& p) {
            as(v).getSpkArrayListSel2D(p.topCoord, p.x, p.z, p.subHeight, p.bottomZ, p.tilt, p.maxHeight, p.minHeight,
                                       p.maxHeightOk, p.minHeightOk, p.covStart, p.covStop, p.manualDesign,
                                       p.splayAngles, p.selectedCabinet);
        };
        // The 3D list adds the group's index and name, y, rotation and the geometry link, but has
        // no selected cabinet: p.selectedCabinet is left as it was.
        c.readOut3D = [as](SpeakerEntryViewBase* v, PanelReadOut& p) {
            as(v).getSpkArrayListSel3D(p.groupIndex, p.groupName, p.topCoord, p.x, p.y, p.z, p.subHeight, p.bottomZ,
                                       p.tilt, p.rotation, p.maxHeight, p.minHeight, p.maxHeightOk, p.minHeightOk,
                                       p.covStart, p.covStop, p.manualDesign, p.splayAngles, p.geometryLinked,
                                       p.geometryMaster);
        };
    } else {
        c.readOut2D = [as](SpeakerEntryViewBase* v, PanelReadOut& p) {
            as(v).getSpkArrayListSel2D(p.topCoord, p.x, p.z, p.bottomZ, p.tilt, p.maxHeight, p.minHeight, p.maxHeightOk,
                                       p.minHeightOk, p.covStart, p.covStop, p.manualDesign, p.splayAngles,
                                       p.selectedCabinet);
        };
        c.readOut3D = [as](SpeakerEntryViewBase* v, PanelReadOut& p) {
            as(v).getSpkArrayListSel3D(p.groupIndex, p.groupName, p.topCoord, p.x, p.y, p.z, p.bottomZ, p.tilt,
                                       p.rotation, p.maxHeight, p.minHeight, p.maxHeightOk, p.minHeightOk, p.covStart,
                                       p.covStop, p.manualDesign, p.splayAngles, p.geometryLinked, p.geometryMaster);
        };
    }
    return c;
}

} // namespace

const std::vector<PanelCalls>& panelClasses()
{
    // The order differs from that of entryClasses, so the two tables must be matched by view
    // target and not by index.
    static const std::vector<PanelCalls> classes{
        calls<Q4NCArrayEntryView>("Q4NCSpeakerArray"),       calls<Q4NMArrayEntryView>("Q4NMSpeakerArray"),
        calls<Q4NArrayEntryView>("Q4NSpeakerArray"),         calls<Q4NMDArrayEntryView>("Q4NMDSpeakerArray"),
        calls<Q4NDArrayEntryView>("Q4NDSpeakerArray"),       calls<Q4NMDMixedArrayEntryView>("Q4NMDMixedSpeakerArray"),
        calls<Q4NDMixedArrayEntryView>("Q4NDMixedSpeakerArray"), calls<Q4NCDArrayEntryView>("Q4NCDSpeakerArray"),
        calls<Q4NCDMixedArrayEntryView>("Q4NCDMixedSpeakerArray"), calls<Q4NBArrayEntryView>("Q4NBSpeakerArray"),
        calls<Q4NBDMixedArrayEntryView>("Q4NBDMixedSpeakerArray"), calls<Q4NStackEntryView>("Q4NStack"),
        calls<Q4NMStackEntryView>("Q4NMStack"),              calls<Q4NCStackEntryView>("Q4NCStack"),
        calls<Q4NMDStackEntryView>("Q4NMDStack"),            calls<Q4NMDMixedStackEntryView>("Q4NMDMixedStack"),
        calls<Q4NCDStackEntryView>("Q4NCDStack"),            calls<Q4NCDMixedStackEntryView>("Q4NCDMixedStack"),
        calls<Q4NBStackEntryView>("Q4NBStack"),
    };
    return classes;
}

// Returns the first row with this exact target. The reference stays valid for the rest of the run
// because the table is static, and an unknown target throws instead of giving back an empty row,
// so a mistyped class name shows up at once.
const PanelCalls& panelOf(const std::string& viewTarget)
{
    for (const PanelCalls& c : panelClasses())
        if (c.viewTarget == viewTarget)
            return c;
    throw std::out_of_range("no presenter serves " + viewTarget);
}

} // namespace entry_test
