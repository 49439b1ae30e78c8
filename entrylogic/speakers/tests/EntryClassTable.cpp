/*
 * Builds a table that lets test code treat nineteen presenter classes alike: a row pairs a class
 * with the literal names expected of it and with ways to reach its guard, its selected group and
 * its type values. The template entry turns a concrete view class and its guard method into
 * callables that take the common SpeakerEntryViewBase pointer, so the concrete type is known only
 * inside the row. entryClasses keeps the rows in one static vector, built at the first call and
 * handed out by const reference from then on.
 */
#include "support/SpeakerEntryFixture.h"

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

namespace entry_test {
namespace {

// The class's guard is reached by its own name, as the host calls it.
template <class View, auto Guard>
EntryClass entry(std::string className, std::string viewTarget, bool stackWording, bool attemptingDelete)
{
    // The values go by position, so they must keep the order of EntryClass: the two names share a
    // type, as do the two flags, and a swap would still compile. Guard is a template argument,
    // which is why the first lambda can use it without a capture. Both lambdas cast to a
    // reference, so a presenter of another class raises std::bad_cast instead of running a foreign
    // guard.
    return {std::move(className), std::move(viewTarget), &View::getViewTarget, &View::getCreateType,
            [](SpeakerEntryViewBase* v) -> SpeakerGroup* { return (dynamic_cast<View&>(*v).*Guard)(); },
            [](SpeakerEntryViewBase* v) -> SpeakerGroup* { return dynamic_cast<View&>(*v).selectedGroup; },
            &View::typeValues, stackWording, attemptingDelete};
}

} // namespace

// In the dispatcher's registration order; the names are written out, not taken from the classes.
const std::vector<EntryClass>& entryClasses()
{
    // The flags cannot be derived from the names. The first is true just for Q4NStack and
    // Q4NBStack; the second is true for Q4NMStack, Q4NMDStack, Q4NMDMixedStack and three of the
    // mixed arrays; no row sets both.
    static const std::vector<EntryClass> classes{
        entry<Q4NArrayEntryView, &Q4NArrayEntryView::checkFindSelectedQ4N>("Q4NArrayEntryView", "Q4NSpeakerArray", false, false),
        entry<Q4NCArrayEntryView, &Q4NCArrayEntryView::checkFindSelectedQ4NC>("Q4NCArrayEntryView", "Q4NCSpeakerArray", false, false),
        entry<Q4NMArrayEntryView, &Q4NMArrayEntryView::checkFindSelectedQ4NM>("Q4NMArrayEntryView", "Q4NMSpeakerArray", false, false),
        entry<Q4NDArrayEntryView, &Q4NDArrayEntryView::checkFindSelectedQ4ND>("Q4NDArrayEntryView", "Q4NDSpeakerArray", false, false),
        entry<Q4NMDArrayEntryView, &Q4NMDArrayEntryView::checkFindSelectedQ4NMD>("Q4NMDArrayEntryView", "Q4NMDSpeakerArray", false, false),
        entry<Q4NMDMixedArrayEntryView, &Q4NMDMixedArrayEntryView::checkFindSelectedQ4NMDMixed>("Q4NMDMixedArrayEntryView", "Q4NMDMixedSpeakerArray", false, true),
        entry<Q4NDMixedArrayEntryView, &Q4NDMixedArrayEntryView::checkFindSelectedQ4NDMixed>("Q4NDMixedArrayEntryView", "Q4NDMixedSpeakerArray", false, true),
        entry<Q4NCDArrayEntryView, &Q4NCDArrayEntryView::checkFindSelectedQ4NCD>("Q4NCDArrayEntryView", "Q4NCDSpeakerArray", false, false),
        entry<Q4NCDMixedArrayEntryView, &Q4NCDMixedArrayEntryView::checkFindSelectedQ4NCDMixed>("Q4NCDMixedArrayEntryView", "Q4NCDMixedSpeakerArray", false, false),
        entry<Q4NStackEntryView, &Q4NStackEntryView::checkFindSelectedQ4N>("Q4NStackEntryView", "Q4NStack", true, false),
        entry<Q4NMStackEntryView, &Q4NMStackEntryView::checkFindSelectedQ4NM>("Q4NMStackEntryView", "Q4NMStack", false, true),
        entry<Q4NCStackEntryView, &Q4NCStackEntryView::checkFindSelectedQ4NC>("Q4NCStackEntryView", "Q4NCStack", false, false),
        entry<Q4NMDStackEntryView, &Q4NMDStackEntryView::checkFindSelectedQ4NMD>("Q4NMDStackEntryView", "Q4NMDStack", false, true),
        entry<Q4NMDMixedStackEntryView, &Q4NMDMixedStackEntryView::checkFindSelectedQ4NMDMixed>("Q4NMDMixedStackEntryView", "Q4NMDMixedStack", false, true),
        entry<Q4NBArrayEntryView, &Q4NBArrayEntryView::checkFindSelectedQ4NB>("Q4NBArrayEntryView", "Q4NBSpeakerArray", false, false),
        entry<Q4NBDMixedArrayEntryView, &Q4NBDMixedArrayEntryView::checkFindSelectedQ4NBDMixed>("Q4NBDMixedArrayEntryView", "Q4NBDMixedSpeakerArray", false, true),
        entry<Q4NCDStackEntryView, &Q4NCDStackEntryView::checkFindSelectedQ4NCD>("Q4NCDStackEntryView", "Q4NCDStack", false, false),
        entry<Q4NCDMixedStackEntryView, &Q4NCDMixedStackEntryView::checkFindSelectedQ4NCDMixed>("Q4NCDMixedStackEntryView", "Q4NCDMixedStack", false, false),
        entry<Q4NBStackEntryView, &Q4NBStackEntryView::checkFindSelectedQ4NB>("Q4NBStackEntryView", "Q4NBStack", true, false),
    };
    return classes;
}

} // namespace entry_test
