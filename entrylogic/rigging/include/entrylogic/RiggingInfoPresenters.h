/*
 * Each class pairs a base that takes the class itself as a parameter with one constexpr row of
 * values, so shared code finds the differences between types in P::typeValues. checkGridType reads
 * gridTypes, the two selection refusals read wording, readCommon reads splayLabels, readRigging
 * reads layout and descriptionText reads modelCode. Class names have to keep the form Code, Kind,
 * RiggingInfoEntryView, because the macros at the end paste them together from GroupTypes.def. The
 * designated initialisers of a row have to keep the order in which RiggingPresenterType declares
 * its members, or the row does not compile.
 */
#pragma once
// The nineteen rigging-information presenters, one per array and stack type: each is its row of
// RiggingInfoFamily.h and its guard; its statics come from FamilyStatics. The dispatcher files each under its
// viewTarget, in the order of the list of group types.

#include <entrylogic/RiggingInfoFamily.h>

#include <modelcore/GroupClasses.h>

#include <string>

// The first template argument hands the class's own row to the shared code at compile time; the
// second is the model type that checkFindSelected returns a pointer to.
class Q4NCArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NCArrayRiggingInfoEntryView, Q4NCSpeakerArray> {
public:
    // With "nc", checkGridType lets 'n' and 'c' through and refuses 'l'. With tableLabel,
    // readCommon gives every cabinet, the first included, the label of its table row as long as
    // its index lies in the table.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NCArrayRiggingInfoEntryView", .viewTarget = "Q4NCSpeakerArray", .modelCode = "Q4NC",
        .gridTypes = "nc", .liftingBar = true, .layout = RiggingLayout::liftingBar,
        .splayLabels = SplayLabels::tableLabel,
    };

    // The stack presenter of the same code has a method of this name too, but that one returns a
    // Q4NCStack pointer, so the class and not the method name settles which group is meant.
    Q4NCSpeakerArray* checkFindSelectedQ4NC() { return checkFindSelected(); }
};

class Q4NMArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NMArrayRiggingInfoEntryView, Q4NMSpeakerArray> {
public:
    // checkGridType compares gridTypes with exactly "ncl" to pick the three-letter message, so the
    // same letters in another order would be accepted but would bring up the two-letter text. Only
    // this row and the Q4NMDMixed array row name a lowCostFrame test, and they name different
    // ones.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NMArrayRiggingInfoEntryView", .viewTarget = "Q4NMSpeakerArray", .modelCode = "Q4NM",
        .gridTypes = "ncl", .liftingBar = true, .lowCostFrame = LowCostFrameTest::afterUnchangedTest,
        .layout = RiggingLayout::liftingBar, .splayLabels = SplayLabels::tableLabel,
    };

    Q4NMSpeakerArray* checkFindSelectedQ4NM() { return checkFindSelected(); }
};

class Q4NArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NArrayRiggingInfoEntryView, Q4NSpeakerArray> {
public:
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NArrayRiggingInfoEntryView", .viewTarget = "Q4NSpeakerArray", .modelCode = "Q4N",
        .splayLabels = SplayLabels::tableLabel,
    };

    Q4NSpeakerArray* checkFindSelectedQ4N() { return checkFindSelected(); }
};

class Q4NMDArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NMDArrayRiggingInfoEntryView, Q4NMDSpeakerArray> {
public:
    // firstAsAngle changes the first cabinet only: readCommon shows its table value less the
    // group's tilt, so a table value of 2.0 with a tilt of -3.0 reads as the angle 5.0. The later
    // cabinets keep their table labels.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NMDArrayRiggingInfoEntryView", .viewTarget = "Q4NMDSpeakerArray", .modelCode = "Q4NMD",
        .gridTypes = "ncl", .liftingBar = true, .layout = RiggingLayout::liftingBar,
        .splayLabels = SplayLabels::firstAsAngle,
    };

    Q4NMDSpeakerArray* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};

class Q4NDArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NDArrayRiggingInfoEntryView, Q4NDSpeakerArray> {
public:
    // It shares the firstAsAngle rule with Q4NMD, but names no grid types, lifting bar or layout.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NDArrayRiggingInfoEntryView", .viewTarget = "Q4NDSpeakerArray", .modelCode = "Q4ND",
        .splayLabels = SplayLabels::firstAsAngle,
    };

    Q4NDSpeakerArray* checkFindSelectedQ4ND() { return checkFindSelected(); }
};

class Q4NMDMixedArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NMDMixedArrayRiggingInfoEntryView, Q4NMDMixedSpeakerArray> {
public:
    // The low-cost frame test is placed before the unchanged test here and after it for Q4NM, so
    // the two rows can not be swapped or merged.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NMDMixedArrayRiggingInfoEntryView", .viewTarget = "Q4NMDMixedSpeakerArray",
        .modelCode = "Q4NMDMixed", .gridTypes = "ncl", .liftingBar = true,
        .lowCostFrame = LowCostFrameTest::beforeUnchangedTest, .layout = RiggingLayout::liftingBar,
    };

    Q4NMDMixedSpeakerArray* checkFindSelectedQ4NMDMixed() { return checkFindSelected(); }
};

class Q4NDMixedArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NDMixedArrayRiggingInfoEntryView, Q4NDMixedSpeakerArray> {
public:
    // Only the three texts are given; every other member keeps the default of
    // RiggingPresenterType, so a change of a default changes this type.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NDMixedArrayRiggingInfoEntryView", .viewTarget = "Q4NDMixedSpeakerArray",
        .modelCode = "Q4NDMixed",
    };

    Q4NDMixedSpeakerArray* checkFindSelectedQ4NDMixed() { return checkFindSelected(); }
};

class Q4NCDArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NCDArrayRiggingInfoEntryView, Q4NCDSpeakerArray> {
public:
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NCDArrayRiggingInfoEntryView", .viewTarget = "Q4NCDSpeakerArray", .modelCode = "Q4NC",
        .gridTypes = "nc", .liftingBar = true, .layout = RiggingLayout::liftingBar,
        .splayLabels = SplayLabels::tableLabel,
    };

    Q4NCDSpeakerArray* checkFindSelectedQ4NCD() { return checkFindSelected(); }
};

class Q4NCDMixedArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NCDMixedArrayRiggingInfoEntryView, Q4NCDMixedSpeakerArray> {
public:
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NCDMixedArrayRiggingInfoEntryView", .viewTarget = "Q4NCDMixedSpeakerArray",
        .modelCode = "Q4NCDMixed", .gridTypes = "nc", .liftingBar = true, .layout = RiggingLayout::liftingBar,
    };

    Q4NCDMixedSpeakerArray* checkFindSelectedQ4NCDMixed() { return checkFindSelected(); }
};

class Q4NBArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NBArrayRiggingInfoEntryView, Q4NBSpeakerArray> {
public:
    // tableLabel is the one choice this row adds to its texts.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NBArrayRiggingInfoEntryView", .viewTarget = "Q4NBSpeakerArray", .modelCode = "Q4NB",
        .splayLabels = SplayLabels::tableLabel,
    };

    Q4NBSpeakerArray* checkFindSelectedQ4NB() { return checkFindSelected(); }
};

class Q4NBDMixedArrayRiggingInfoEntryView : public RiggingInfoEntryView<Q4NBDMixedArrayRiggingInfoEntryView, Q4NBDMixedSpeakerArray> {
public:
    // As for the Q4ND mixed array, the defaults decide everything but the texts.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NBDMixedArrayRiggingInfoEntryView", .viewTarget = "Q4NBDMixedSpeakerArray",
        .modelCode = "Q4NBDMixed",
    };

    Q4NBDMixedSpeakerArray* checkFindSelectedQ4NBDMixed() { return checkFindSelected(); }
};

class Q4NStackRiggingInfoEntryView : public RiggingInfoEntryView<Q4NStackRiggingInfoEntryView, Q4NStack> {
public:
    // GuardWording::stack makes the refusals speak of a speaker stack; only this row and the Q4NB
    // stack row name it. horizontalForce is set in all eight stack rows and in no array row.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NStackRiggingInfoEntryView", .viewTarget = "Q4NStack", .modelCode = "Q4N",
        .wording = GuardWording::stack, .horizontalForce = true,
    };

    Q4NStack* checkFindSelectedQ4N() { return checkFindSelected(); }
};

class Q4NMStackRiggingInfoEntryView : public RiggingInfoEntryView<Q4NMStackRiggingInfoEntryView, Q4NMStack> {
public:
    // With the grid layout, readRigging asks for the grid type, the nearest hole and the actual
    // angle, but for nothing about a lifting bar.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NMStackRiggingInfoEntryView", .viewTarget = "Q4NMStack", .modelCode = "Q4NM",
        .gridTypes = "nc", .horizontalForce = true, .layout = RiggingLayout::grid,
    };

    Q4NMStack* checkFindSelectedQ4NM() { return checkFindSelected(); }
};

class Q4NCStackRiggingInfoEntryView : public RiggingInfoEntryView<Q4NCStackRiggingInfoEntryView, Q4NCStack> {
public:
    // liftingBar and layout are separate choices. The bar is on here while the layout is grid, so
    // readRigging leaves the three lifting-bar fields of its record as they were.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NCStackRiggingInfoEntryView", .viewTarget = "Q4NCStack", .modelCode = "Q4NC",
        .gridTypes = "nc", .liftingBar = true, .horizontalForce = true, .layout = RiggingLayout::grid,
    };

    Q4NCStack* checkFindSelectedQ4NC() { return checkFindSelected(); }
};

class Q4NMDStackRiggingInfoEntryView : public RiggingInfoEntryView<Q4NMDStackRiggingInfoEntryView, Q4NMDStack> {
public:
    // The stack accepts 'n' and 'c' only, while the Q4NMD array accepts 'l' as well.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NMDStackRiggingInfoEntryView", .viewTarget = "Q4NMDStack", .modelCode = "Q4NMD",
        .gridTypes = "nc", .horizontalForce = true, .layout = RiggingLayout::grid,
    };

    Q4NMDStack* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};

class Q4NMDMixedStackRiggingInfoEntryView : public RiggingInfoEntryView<Q4NMDMixedStackRiggingInfoEntryView, Q4NMDMixedStack> {
public:
    // The opposite pairing to the Q4NC stack: liftingBar is not named, yet the layout is
    // liftingBar, so readRigging passes the bar fields to the presenter.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NMDMixedStackRiggingInfoEntryView", .viewTarget = "Q4NMDMixedStack",
        .modelCode = "Q4NMDMixed", .gridTypes = "nc", .horizontalForce = true,
        .layout = RiggingLayout::liftingBar,
    };

    Q4NMDMixedStack* checkFindSelectedQ4NMDMixed() { return checkFindSelected(); }
};

class Q4NCDStackRiggingInfoEntryView : public RiggingInfoEntryView<Q4NCDStackRiggingInfoEntryView, Q4NCDStack> {
public:
    // The short code "Q4NC" again, as for the Q4NCD array.
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NCDStackRiggingInfoEntryView", .viewTarget = "Q4NCDStack", .modelCode = "Q4NC",
        .gridTypes = "nc", .horizontalForce = true, .layout = RiggingLayout::liftingBar,
    };

    Q4NCDStack* checkFindSelectedQ4NCD() { return checkFindSelected(); }
};

class Q4NCDMixedStackRiggingInfoEntryView : public RiggingInfoEntryView<Q4NCDMixedStackRiggingInfoEntryView, Q4NCDMixedStack> {
public:
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NCDMixedStackRiggingInfoEntryView", .viewTarget = "Q4NCDMixedStack",
        .modelCode = "Q4NCDMixed", .gridTypes = "nc", .horizontalForce = true,
        .layout = RiggingLayout::liftingBar,
    };

    Q4NCDMixedStack* checkFindSelectedQ4NCDMixed() { return checkFindSelected(); }
};

class Q4NBStackRiggingInfoEntryView : public RiggingInfoEntryView<Q4NBStackRiggingInfoEntryView, Q4NBStack> {
public:
    // Same choices as the Q4N stack, under the code "Q4NB".
    static constexpr RiggingPresenterType typeValues{
        .className = "Q4NBStackRiggingInfoEntryView", .viewTarget = "Q4NBStack", .modelCode = "Q4NB",
        .wording = GuardWording::stack, .horizontalForce = true,
    };

    Q4NBStack* checkFindSelectedQ4NB() { return checkFindSelected(); }
};

// Calls f.template operator()<P>() for each of the nineteen classes, in the order of the list of group types.
template <class F>
void forEachRiggingPresenter(F&& f)
{
// A list entry with Code Q4NC and Kind Array pastes to Q4NCArrayRiggingInfoEntryView. The template
// keyword is needed because the type of f is a template parameter. The macro gets another body
// just below, so GroupTypes.def has to undefine it after each use.
#define PLENARO_GROUP_TYPE(Code, Kind, ...) f.template operator()<Code##Kind##RiggingInfoEntryView>();
#include <modelcore/GroupTypes.def>
}

// Every operation of every class is made once, in the library.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, ...)                                                              \
    extern template class RiggingInfoEntryView<Code##Kind##RiggingInfoEntryView, Model>;
#include <modelcore/GroupTypes.def>
