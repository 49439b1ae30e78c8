// The rows of the nineteen array and stack presenters, one per type: the guard's, deleting's and
// duplicating's texts, and the speaker panel's shared operations (the limits and texts of the cabinet
// counts, the cabinet selection and splay steps, how the panel shows splay angles). The names come from
// the list of group types. The texts are the system's own, spelling included.

#include <entrylogic/SpeakerEntryPresenters.h>

#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>

namespace {

using speaker_ops::CountCheck;
using speaker_ops::CountEntry;
using speaker_ops::CountRun;
using speaker_ops::SplayListRule;
using Kind = CountCheck::Kind;
using When = CountCheck::When;

// What a cabinet count refuses: the technical details, which name the kind of group ("Atempting" as most
// types spell it).
constexpr const char* arrayCountDetail = "Atempting to set an invalid number of cabinets in a speaker array.";
// Differs from arrayCountDetail by one letter. Several types use both: the Q4NMD stack gives this
// one as its parse detail and the other in its range check, so folding the two into one constant
// would change what those types report.
constexpr const char* arrayCountDetailAttempting =
    "Attempting to set an invalid number of cabinets in a speaker array.";
constexpr const char* stackCountDetail = "Atempting to set an invalid number of cabinets in a speaker Stack.";
constexpr const char* ncdCountDetail = "Atempting to set an invalid number of Q4NCDs in this speaker array.";

// The user's messages of a count out of its range, by the range and how the text spells it ("nuber of
// cabints", "number of cabints", with a full stop).
constexpr const char* between1And16Nuber =
    "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 16";
// The limits stand in the wording as well as in the checks, and nothing ties the two together. A
// range changed from 16 to another number needs another message too, and the constant may be
// shared: between1And16Nuber serves the Q4N, Q4NC, Q4NM and Q4NB arrays.
constexpr const char* between1And16Cabints =
    "Invalid number of cabinets. The number of cabints must be an integer between 1 and 16";
constexpr const char* between1And4Nuber =
    "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 4";
constexpr const char* between1And4 =
    "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 4";
constexpr const char* between1And6 =
    "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6";
// Same words as between1And6 but for the full stop. The Q4NMD array shows the text without it; the
// Q4N, Q4NB and Q4NM stacks show this one.
constexpr const char* between1And6Stop =
    "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6.";
constexpr const char* between1And6Nuber =
    "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 6";
constexpr const char* between1And3Stop =
    "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 3.";
constexpr const char* between1And15 =
    "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 15";
constexpr const char* between1And15Cabints =
    "Invalid number of cabinets. The number of cabints must be an integer between 1 and 15";
constexpr const char* between1And5 =
    "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 5";
constexpr const char* between1And5Cabints =
    "Invalid number of cabinets. The number of cabints must be an integer between 1 and 5";
constexpr const char* between1And2Stop =
    "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 2.";
// Names no limits, and serves only as the parse message of the main count in the two Q4NCD mixed
// rows. Once there is a number to compare, their range checks answer with the Q4NC texts that
// follow.
constexpr const char* invalidCount = "Invalid number of cabinets.";
constexpr const char* between1And15Q4NCs =
    "Invalid number of cabinets. The number of Q4NCs must be an integer between 1 and 15.";
constexpr const char* between1And5Q4NCs =
    "Invalid number of cabinets. The number of Q4NCs must be an integer between 1 and 5.";
// For a sum, not a single count: 15 main cabinets lie within 1 to 15 and 2 down cabinets within 1
// to 2, yet together they make 17, which is over 16.
constexpr const char* arrayTotalAtMost16 =
    "Invalid number of cabinets. The total number of cabinets in this array cannot exceed 16.";
constexpr const char* stackTotalAtMost6 =
    "Invalid number of cabinets. The total number of cabinets in this stack cannot exceed 6.";
// Serves the Q4NMD mixed array in pairs, and both Q4NMD mixed types as the parse message of the
// down count. The unpaired range checks use the down fill text below instead.
constexpr const char* eitherOneOrTwo = "Invalid number of cabinets. The number of cabinets must be either 1 or 2";
constexpr const char* downFillEitherOneOrTwo =
    "Invalid number of cabinets. The number of down fill cabinets must be either 1 or 2";
constexpr const char* mustBeOne = "Invalid number of cabinets. The number of cabinets must be 1.";
constexpr const char* q4ncdsEitherOneOrTwo = "Invalid number of Q4NCDs. The number of Q4NCDs must be either 1 or 2.";
constexpr const char* q4ncdsMustBeOne = "Invalid number of Q4NCDs. The number of Q4NCDs must be 1.";

// The refusals of a total over the group's limit and of the low-cost frame's, detail and message.
constexpr const char* lowCostFrameDetail = "Too many cabinets!";
// The 12 written here is the same limit as the high value in lowCost(); the two have to change
// together.
constexpr const char* lowCostFrameMessage =
    "An array using the low cost Q4NM frame can only support up to 12 cabinets.";
constexpr const char* arrayTotalDetail = "The total size of an array cannot exceed 16 cabinets.";
constexpr const char* arrayTotalMessage = "Total number of cabinets cannot exceed 16";
// The mixed arrays with auto attenuation use the "an array" pair when the main count breaks the
// total and this "this array" pair when the down count does, so the text tells which entry was
// refused.
constexpr const char* thisArrayTotalDetail = "The total size of this array cannot exceed 16 cabinets.";
constexpr const char* thisArrayTotalMessage = "Total number of cabinets cannot exceed 16.";
// Shared by the total checks of the Q4NCD mixed array and the Q4NCD mixed stack; the message
// beside it carries the limit, 16 or 6.
constexpr const char* tooManyCabinets = "Too many cabinets.";
constexpr const char* arrayHoldsAtMost16 = "This array can hold no more than 16 cabinets in total.";
constexpr const char* stackHoldsAtMost6 = "This stack can hold no more than 6 cabinets in total.";

// Carries no limits or texts, only its kind, so one constant can stand in every list. Its place
// among the other checks differs by type: the Q4NM and Q4NMD lists put it first, most others after
// the range.
constexpr CountCheck guard{.kind = Kind::guard};
// Builds a check with both limits given. The callback defaults to true and the check to both
// pairings, so most lists name only the limits and texts; a list that tells paired from unpaired
// has to spell out the callback to reach the last argument.
constexpr CountCheck range(int low, int high, const char* detail, const char* message, bool callback = true,
                           When when = When::always)
{
    return {.kind = Kind::range, .low = low, .high = high, .detail = detail, .message = message,
            .callback = callback, .when = when};
}
// Sets no low limit and leaves when at its default, since a sum is bounded only from above here.
// The callback has no default on purpose of use: the Q4NMD mixed lists pass true, the other mixed
// lists false, and each new list has to choose.
constexpr CountCheck total(int high, const char* detail, const char* message, bool callback)
{
    return {.kind = Kind::total, .high = high, .detail = detail, .message = message, .callback = callback};
}
// Takes nothing but the pairing, because the limit of 12 and both texts are the same for each type
// that uses the frame.
constexpr CountCheck lowCost(When when = When::always)
{
    return {.kind = Kind::lowCostFrame, .high = 12, .detail = lowCostFrameDetail, .message = lowCostFrameMessage,
            .callback = true, .when = when};
}

// setNoCab, by class.
constexpr CountCheck rangeThenGuard16[] = {range(1, 16, arrayCountDetail, between1And16Nuber), guard};
// Paired and unpaired groups have different limits, so the two ranges exclude each other through
// when. A count of 10 breaks the paired range of 1 to 4 but lies within the unpaired 1 to 16. The
// frame check is needed only unpaired: a paired count of at most 4 can't reach 12, while an
// unpaired 14 passes the range and still exceeds the frame's limit.
constexpr CountCheck q4nmArrayCount[] = {guard, range(1, 4, arrayCountDetail, between1And4Nuber, true, When::paired),
                                         range(1, 16, arrayCountDetail, between1And16Cabints, true, When::unpaired),
                                         lowCost(When::unpaired)};
constexpr CountCheck q4nmdArrayCount[] = {guard, range(1, 6, arrayCountDetail, between1And6)};
// Shared by the Q4ND and Q4NCD arrays, so a new limit or text here changes both.
constexpr CountCheck rangeThenGuard4[] = {range(1, 4, arrayCountDetail, between1And4), guard};
// Both ranges have the same limits and message; they are separate only because the technical
// detail is spelled differently for paired and unpaired groups. The frame check applies in both
// cases, unlike in the Q4NM array, because a paired count may go up to 15 here and so past 12.
constexpr CountCheck q4nmdMixedArrayCount[] = {
    guard, range(1, 15, arrayCountDetail, between1And15Cabints, true, When::paired),
    range(1, 15, arrayCountDetailAttempting, between1And15Cabints, true, When::unpaired),
    total(16, arrayCountDetailAttempting, arrayTotalAtMost16, true), lowCost()};
// Shared by the Q4ND and Q4NBD mixed arrays. The range stops at 15, not 16, which leaves room for
// at least one down cabinet within the total of 16.
constexpr CountCheck downMixedArrayCount[] = {range(1, 15, arrayCountDetailAttempting, between1And15), guard,
                                              total(16, arrayTotalDetail, arrayTotalMessage, false)};
// The same limits as the other mixed arrays, 15 for the run and 16 for the total, but the range
// message speaks of Q4NCs, as the group's other cabinets are counted by an entry of their own.
constexpr CountCheck q4ncdMixedArrayCount[] = {range(1, 15, arrayCountDetail, between1And15Q4NCs), guard,
                                               total(16, tooManyCabinets, arrayHoldsAtMost16, false)};
// Shared by the Q4N and Q4NB stacks, the two types whose details say "speaker Stack"; the other
// stacks below refuse a count with the array's detail.
constexpr CountCheck stackCount6[] = {range(1, 6, stackCountDetail, between1And6Stop), guard};
constexpr CountCheck q4nmStackCount[] = {guard, range(1, 6, arrayCountDetail, between1And6Stop)};
constexpr CountCheck q4ncStackCount[] = {range(1, 6, arrayCountDetail, between1And6Nuber), guard};
constexpr CountCheck q4nmdStackCount[] = {guard, range(1, 3, arrayCountDetail, between1And3Stop)};
// The stack's counterpart of the mixed array's list: 1 to 5 in the run and 6 in total, so 5 with 1
// down cabinet just fits and 5 with 2 makes 7. There is no frame check, since a limit of 12 could
// never be reached under a total of 6.
constexpr CountCheck q4nmdMixedStackCount[] = {
    guard, range(1, 5, arrayCountDetail, between1And5Cabints, true, When::paired),
    range(1, 5, arrayCountDetailAttempting, between1And5Cabints, true, When::unpaired),
    total(6, arrayCountDetailAttempting, stackTotalAtMost6, true)};
// Same limits and texts as q4nmdStackCount, but with the range ahead of the guard, so the two
// lists are not interchangeable.
constexpr CountCheck q4ncdStackCount[] = {range(1, 3, arrayCountDetail, between1And3Stop), guard};
constexpr CountCheck q4ncdMixedStackCount[] = {range(1, 5, arrayCountDetail, between1And5Q4NCs), guard,
                                               total(6, tooManyCabinets, stackHoldsAtMost6, false)};

// setNoDownCab. The Q4NMD mixed array's down cabinets hang from the same frame as its main run, so
// the frame's rating applies to them too.
constexpr CountCheck q4nmdMixedArrayDown[] = {
    guard, range(1, 2, arrayCountDetailAttempting, eitherOneOrTwo, true, When::paired),
    range(1, 2, arrayCountDetailAttempting, downFillEitherOneOrTwo, true, When::unpaired),
    total(16, arrayCountDetailAttempting, arrayTotalAtMost16, true), lowCost()};
// The total stands ahead of the range here, unlike in the other lists. With 15 main cabinets, a
// down count of 3 breaks both, as 18 is over 16 and 3 is over 2; the order of the list settles
// which refusal comes first.
constexpr CountCheck downMixedArrayDown[] = {guard, total(16, thisArrayTotalDetail, thisArrayTotalMessage, false),
                                             range(1, 2, arrayCountDetailAttempting, between1And2Stop)};
// Paired groups allow exactly one down cabinet, written as a range from 1 to 1, and unpaired
// groups one or two. The total of 6 still matters for the unpaired case: 5 in the run and 2 down
// are each in range but make 7.
constexpr CountCheck q4nmdMixedStackDown[] = {
    guard, range(1, 1, arrayCountDetailAttempting, mustBeOne, true, When::paired),
    range(1, 2, arrayCountDetailAttempting, downFillEitherOneOrTwo, true, When::unpaired),
    total(6, arrayCountDetailAttempting, stackTotalAtMost6, true)};

// setNoNCD.
constexpr CountCheck q4ncdMixedArrayNcd[] = {range(1, 2, ncdCountDetail, q4ncdsEitherOneOrTwo), guard,
                                             total(16, tooManyCabinets, arrayHoldsAtMost16, false)};
// Exactly one Q4NCD is allowed, so 5 Q4NCs and 1 Q4NCD come to the limit of 6 precisely.
constexpr CountCheck q4ncdMixedStackNcd[] = {range(1, 1, ncdCountDetail, q4ncdsMustBeOne), guard,
                                             total(6, tooManyCabinets, stackHoldsAtMost6, false)};

// The entry keeps a span, not a copy, of the checks. Pass one of the named arrays above, which
// live as long as the program; a list built in the call would be gone before the row is read. The
// parse texts are separate from those in the checks and often differ from them.
constexpr CountEntry count(const char* detail, const char* message, std::span<const CountCheck> checks,
                           CountRun run = CountRun::main)
{
    return {.parseDetail = detail, .parseMessage = message, .checks = checks, .run = run};
}

// Selecting a cabinet by an index outside the group, detail and message, as each type spells them.
constexpr const char* selectIndexDetailSuplied = "While selecting cabinet, an impropper index has been suplied.";
// Used by the two mixed arrays with auto attenuation; the other rows that set a select detail use
// the spelling above. Detail and message vary independently: the Q4NCD array joins "suplied" to
// the message that says "does not".
constexpr const char* selectIndexDetail = "While selecting cabinet, an impropper index has been supplied.";
constexpr const char* noSuchCabinetDose = "The selected cabinet dose not exist.";
constexpr const char* noSuchCabinet = "The selected cabinet does not exist.";

// A splay step without a selected cabinet, detail and message.
constexpr const char* arrayStepDetail =
    "Atempting to set proprieties of a speaker array cabinet while no speaker array cabinet is selected.";
constexpr const char* arrayStepDetailAttempting =
    "Attempting to set proprieties of a speaker array cabinet while no speaker array cabinet is selected.";
// Only the Q4N and Q4NB stacks use the stack's step texts. The remaining stacks use the array's,
// so the texts can't be inferred from the stack flag.
constexpr const char* stackStepDetail =
    "Atempting to set proprieties of a speaker Stack cabinet while no speaker Stack cabinet is selected.";
constexpr const char* noArrayModuole = "No speaker array moduole is selected.";
constexpr const char* noArrayModule = "No speaker array module is selected.";
constexpr const char* noStackModuole = "No speaker Stack moduole is selected.";

// A template so that each mixed class yields a plain function with the one signature the row's
// pointer takes. The row is what ties the function to its class.
template <class Mixed>
void setMixedAttenuation(SpeakerGroup* group, bool on)
{
    // The cast is not checked at run time: the group must be non-null and really a Mixed. That
    // holds only while each row names its own model class as the template argument.
    static_cast<Mixed*>(group)->setAutoAttenuation(on);
}
template <class Mixed>
bool mixedAttenuation(SpeakerGroup* group)
{
    // The same precondition as in the setter; both pointers of a row must be made from the same
    // class.
    return static_cast<Mixed*>(group)->getAutoAttenuation();
}

// The rows by type code and kind; the names are filled in from the list of group types below. A field
// left out keeps its default: the arrays' guard, delete and duplicate texts, no down or Q4NCD count, no
// auto attenuation, the placement rule of the splay list.
namespace rows {

using namespace entry_texts;

// The table comes from the type's own cabinet class, so a row copied for another type needs its
// listTable changed as well: a table of a sibling cabinet may compile just as well and show the
// wrong angles.
constexpr SpeakerEntryType Q4NArray{
    .operations = {.cabinets = count(arrayCountDetail, between1And16Nuber, rangeThenGuard16),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole,
                   .listRule = SplayListRule::table, .listTable = Q4NCabinet::typeValues.flown},
};
constexpr SpeakerEntryType Q4NCArray{
    .operations = {.cabinets = count(arrayCountDetail, between1And16Nuber, rangeThenGuard16),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole,
                   .listRule = SplayListRule::table, .listTable = Q4NCCabinet::typeValues.flown},
};
constexpr SpeakerEntryType Q4NMArray{
    .operations = {.cabinets = count(arrayCountDetail, between1And16Nuber, q4nmArrayCount),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole,
                   .listRule = SplayListRule::table, .listTable = Q4NMCabinet::typeValues.flown},
};
// This row and the Q4NMD array's are the only ones to clamp the cabinet selection, and the only
// ones to leave out the select texts. They also share the top cabinet rule for the splay list,
// which is given the flown table too.
constexpr SpeakerEntryType Q4NDArray{
    .operations = {.cabinets = count(arrayCountDetail, between1And4, rangeThenGuard4),
                   .clampsCabinetSelection = true, .stepDetail = arrayStepDetail, .stepMessage = noArrayModule,
                   .listRule = SplayListRule::topCabinetAngle, .listTable = Q4NDCabinet::typeValues.flown},
};
constexpr SpeakerEntryType Q4NMDArray{
    .operations = {.cabinets = count(arrayCountDetail, between1And6, q4nmdArrayCount),
                   .clampsCabinetSelection = true, .stepDetail = arrayStepDetail, .stepMessage = noArrayModule,
                   .listRule = SplayListRule::topCabinetAngle, .listTable = Q4NMDCabinet::typeValues.flown},
};
// Has a down count but no auto attenuation functions, so a down count doesn't imply them; the Q4ND
// and Q4NBD mixed arrays set both.
constexpr SpeakerEntryType Q4NMDMixedArray{
    .deletion = &arrayDeleteAttempting, .duplication = &arrayDuplicateAttempting,
    .operations = {.cabinets = count(arrayCountDetailAttempting, between1And15, q4nmdMixedArrayCount),
                   .downCabinets = count(arrayCountDetailAttempting, eitherOneOrTwo, q4nmdMixedArrayDown,
                                         CountRun::down),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole},
};
constexpr SpeakerEntryType Q4NDMixedArray{
    .deletion = &arrayDeleteAttempting, .duplication = &arrayDuplicateAttempting,
    .operations = {.cabinets = count(arrayCountDetailAttempting, between1And15, downMixedArrayCount),
                   .downCabinets = count(arrayCountDetailAttempting, between1And2Stop, downMixedArrayDown,
                                         CountRun::down),
                   .setAutoAttenuation = &setMixedAttenuation<Q4NDMixedSpeakerArray>,
                   .getAutoAttenuation = &mixedAttenuation<Q4NDMixedSpeakerArray>,
                   .selectDetail = selectIndexDetail, .selectMessage = noSuchCabinet,
                   .stepDetail = arrayStepDetailAttempting, .stepMessage = noArrayModule},
};
constexpr SpeakerEntryType Q4NCDArray{
    .operations = {.cabinets = count(arrayCountDetail, between1And4, rangeThenGuard4),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinet,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole,
                   .listRule = SplayListRule::table, .listTable = Q4NCDCabinet::typeValues.flown},
};
// The second count goes into ncdCabinets instead of downCabinets, with its own texts, but is still
// marked as the down run. Without that argument count() would mark it as the main run.
constexpr SpeakerEntryType Q4NCDMixedArray{
    .operations = {.cabinets = count(arrayCountDetail, invalidCount, q4ncdMixedArrayCount),
                   .ncdCabinets = count(ncdCountDetail, q4ncdsEitherOneOrTwo, q4ncdMixedArrayNcd, CountRun::down),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole},
};
// The only row that sets listsAnyGroup; the Q4NB stack's row is otherwise the same.
constexpr SpeakerEntryType Q4NStack{
    .guard = &stackGuard, .deletion = &stackDelete, .duplication = &stackDuplicate,
    .operations = {.stack = true, .cabinets = count(stackCountDetail, between1And6Stop, stackCount6),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = stackStepDetail, .stepMessage = noStackModuole, .listsAnyGroup = true},
};
// The stack flag is set on its own, while the texts are the array's: the guard is left at its
// default and the delete, duplicate and step texts are the array ones.
constexpr SpeakerEntryType Q4NMStack{
    .deletion = &arrayDeleteAttempting, .duplication = &arrayDuplicateAttempting,
    .operations = {.stack = true, .cabinets = count(arrayCountDetailAttempting, between1And6Stop, q4nmStackCount),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole},
};
constexpr SpeakerEntryType Q4NCStack{
    .operations = {.stack = true, .cabinets = count(arrayCountDetail, between1And6Nuber, q4ncStackCount),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole},
};
constexpr SpeakerEntryType Q4NMDStack{
    .deletion = &arrayDeleteAttempting, .duplication = &arrayDuplicateAttempting,
    .operations = {.stack = true, .cabinets = count(arrayCountDetailAttempting, between1And3Stop, q4nmdStackCount),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole},
};
constexpr SpeakerEntryType Q4NMDMixedStack{
    .deletion = &arrayDeleteAttempting, .duplication = &arrayDuplicateAttempting,
    .operations = {.stack = true, .cabinets = count(arrayCountDetailAttempting, between1And5, q4nmdMixedStackCount),
                   .downCabinets = count(arrayCountDetailAttempting, eitherOneOrTwo, q4nmdMixedStackDown,
                                         CountRun::down),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole},
};
constexpr SpeakerEntryType Q4NBArray{
    .operations = {.cabinets = count(arrayCountDetail, between1And16Nuber, rangeThenGuard16),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole,
                   .listRule = SplayListRule::table, .listTable = Q4NBCabinet::typeValues.flown},
};
// Matches the Q4ND mixed array's row except for the class given to the two attenuation functions,
// so a change to one row usually concerns the other.
constexpr SpeakerEntryType Q4NBDMixedArray{
    .deletion = &arrayDeleteAttempting, .duplication = &arrayDuplicateAttempting,
    .operations = {.cabinets = count(arrayCountDetailAttempting, between1And15, downMixedArrayCount),
                   .downCabinets = count(arrayCountDetailAttempting, between1And2Stop, downMixedArrayDown,
                                         CountRun::down),
                   .setAutoAttenuation = &setMixedAttenuation<Q4NBDMixedSpeakerArray>,
                   .getAutoAttenuation = &mixedAttenuation<Q4NBDMixedSpeakerArray>,
                   .selectDetail = selectIndexDetail, .selectMessage = noSuchCabinet,
                   .stepDetail = arrayStepDetailAttempting, .stepMessage = noArrayModule},
};
constexpr SpeakerEntryType Q4NCDStack{
    .operations = {.stack = true, .cabinets = count(arrayCountDetail, between1And3Stop, q4ncdStackCount),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinet,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole},
};
constexpr SpeakerEntryType Q4NCDMixedStack{
    .operations = {.stack = true, .cabinets = count(arrayCountDetail, invalidCount, q4ncdMixedStackCount),
                   .ncdCabinets = count(ncdCountDetail, q4ncdsMustBeOne, q4ncdMixedStackNcd, CountRun::down),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = arrayStepDetail, .stepMessage = noArrayModuole},
};
constexpr SpeakerEntryType Q4NBStack{
    .guard = &stackGuard, .deletion = &stackDelete, .duplication = &stackDuplicate,
    .operations = {.stack = true, .cabinets = count(stackCountDetail, between1And6Stop, stackCount6),
                   .selectDetail = selectIndexDetailSuplied, .selectMessage = noSuchCabinetDose,
                   .stepDetail = stackStepDetail, .stepMessage = noStackModuole},
};

} // namespace rows

// A type's row with the presenter's and the model class's names.
constexpr SpeakerEntryType named(SpeakerEntryType row, const char* className, const char* modelClass)
{
    // The row comes in by value, so the names go into a copy and the constant in rows stays
    // without them. The pointers are kept as they are, so the names must be string literals or
    // live as long; the macro below makes them with #, which turns code Q4N and kind Array into
    // "Q4NArrayEntryView".
    row.className = className;
    row.viewTarget = modelClass;
    // The operations carry the model class a second time, because they are a struct of their own
    // inside the row; both fields have to name the same class.
    row.operations.modelClass = modelClass;
    // The function must stay usable at compile time: the definitions below are constinit, so an
    // initializer that needed run-time work would not compile. Each entry of the list also needs a
    // row of the same code and kind in rows, or the build fails, whereas a row without an entry is
    // simply never picked up.
    return row;
}

} // namespace

// Each class's row with the names the list of group types gives it, made before any code of the library runs.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, ...)                                                               \
    constinit const SpeakerEntryType Code##Kind##EntryView::typeValues =                                         \
        named(rows::Code##Kind, #Code #Kind "EntryView", #Model);
#include <modelcore/GroupTypes.def>
