// The rows of the nineteen array and stack types for the speaker panel's shared operations: the
// limits and texts of their cabinet counts, their duplicate, cabinet selection and splay steps,
// and how their panels show splay angles. The texts are the system's own, spelling included.

#include <entrylogic/SpeakerOpsRows.h>

#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>


namespace speaker_ops {
namespace {

using Kind = CountCheck::Kind;
using When = CountCheck::When;

// Details.
constexpr const char* A1 = "Atempting to set an invalid number of cabinets in a speaker array.";
constexpr const char* A2 = "Attempting to set an invalid number of cabinets in a speaker array.";
constexpr const char* A3 = "Atempting to set an invalid number of cabinets in a speaker Stack.";
constexpr const char* A4 = "Atempting to set an invalid number of Q4NCDs in this speaker array.";

// Messages.
constexpr const char* M16 = "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 16";
constexpr const char* M16b = "Invalid number of cabinets. The number of cabints must be an integer between 1 and 16";
constexpr const char* M4q = "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 4";
constexpr const char* M4 = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 4";
constexpr const char* M6 = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6";
constexpr const char* M6s = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6.";
constexpr const char* M6q = "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 6";
constexpr const char* M3s = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 3.";
constexpr const char* M15 = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 15";
constexpr const char* M15b = "Invalid number of cabinets. The number of cabints must be an integer between 1 and 15";
constexpr const char* M5 = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 5";
constexpr const char* M5b = "Invalid number of cabinets. The number of cabints must be an integer between 1 and 5";
constexpr const char* M0 = "Invalid number of cabinets.";
constexpr const char* MC15 = "Invalid number of cabinets. The number of Q4NCs must be an integer between 1 and 15.";
constexpr const char* MC5 = "Invalid number of cabinets. The number of Q4NCs must be an integer between 1 and 5.";
constexpr const char* T16 = "Invalid number of cabinets. The total number of cabinets in this array cannot exceed 16.";
constexpr const char* T6 = "Invalid number of cabinets. The total number of cabinets in this stack cannot exceed 6.";
constexpr const char* D12 = "Invalid number of cabinets. The number of cabinets must be either 1 or 2";
constexpr const char* DF12 = "Invalid number of cabinets. The number of down fill cabinets must be either 1 or 2";
constexpr const char* D1 = "Invalid number of cabinets. The number of cabinets must be 1.";
constexpr const char* DI2 = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 2.";
constexpr const char* NCD2 = "Invalid number of Q4NCDs. The number of Q4NCDs must be either 1 or 2.";
constexpr const char* NCD1 = "Invalid number of Q4NCDs. The number of Q4NCDs must be 1.";

// Whole pairs.
constexpr const char* lowDetail = "Too many cabinets!";
constexpr const char* lowMessage = "An array using the low cost Q4NM frame can only support up to 12 cabinets.";
constexpr const char* td16Detail = "The total size of an array cannot exceed 16 cabinets.";
constexpr const char* td16Message = "Total number of cabinets cannot exceed 16";
constexpr const char* tdd16Detail = "The total size of this array cannot exceed 16 cabinets.";
constexpr const char* tdd16Message = "Total number of cabinets cannot exceed 16.";
constexpr const char* tooMany = "Too many cabinets.";
constexpr const char* tc16Message = "This array can hold no more than 16 cabinets in total.";
constexpr const char* tc6Message = "This stack can hold no more than 6 cabinets in total.";

constexpr CountCheck guard{.kind = Kind::guard};
constexpr CountCheck range(int low, int high, const char* detail, const char* message, bool callback = true,
                           When when = When::always)
{
    return {.kind = Kind::range, .low = low, .high = high, .detail = detail, .message = message,
            .callback = callback, .when = when};
}
constexpr CountCheck total(int high, const char* detail, const char* message, bool callback)
{
    return {.kind = Kind::total, .high = high, .detail = detail, .message = message, .callback = callback};
}
constexpr CountCheck lowCost(When when = When::always)
{
    return {.kind = Kind::lowCostFrame, .high = 12, .detail = lowDetail, .message = lowMessage, .callback = true,
            .when = when};
}

// setNoCab, by class.
constexpr CountCheck rangeThenGuard16[] = {range(1, 16, A1, M16), guard};
constexpr CountCheck q4nmArrayCount[] = {guard, range(1, 4, A1, M4q, true, When::paired),
                                         range(1, 16, A1, M16b, true, When::unpaired), lowCost(When::unpaired)};
constexpr CountCheck q4nmdArrayCount[] = {guard, range(1, 6, A1, M6)};
constexpr CountCheck rangeThenGuard4[] = {range(1, 4, A1, M4), guard};
constexpr CountCheck q4nmdMixedArrayCount[] = {guard, range(1, 15, A1, M15b, true, When::paired),
                                               range(1, 15, A2, M15b, true, When::unpaired), total(16, A2, T16, true),
                                               lowCost()};
constexpr CountCheck downMixedArrayCount[] = {range(1, 15, A2, M15), guard, total(16, td16Detail, td16Message, false)};
constexpr CountCheck q4ncdMixedArrayCount[] = {range(1, 15, A1, MC15), guard, total(16, tooMany, tc16Message, false)};
constexpr CountCheck stackCount6[] = {range(1, 6, A3, M6s), guard};
constexpr CountCheck q4nmStackCount[] = {guard, range(1, 6, A1, M6s)};
constexpr CountCheck q4ncStackCount[] = {range(1, 6, A1, M6q), guard};
constexpr CountCheck q4nmdStackCount[] = {guard, range(1, 3, A1, M3s)};
constexpr CountCheck q4nmdMixedStackCount[] = {guard, range(1, 5, A1, M5b, true, When::paired),
                                               range(1, 5, A2, M5b, true, When::unpaired), total(6, A2, T6, true)};
constexpr CountCheck q4ncdStackCount[] = {range(1, 3, A1, M3s), guard};
constexpr CountCheck q4ncdMixedStackCount[] = {range(1, 5, A1, MC5), guard, total(6, tooMany, tc6Message, false)};

// setNoDownCab. The Q4NMD mixed array's down cabinets hang from the same frame as its main run, so
// the frame's rating applies to them too.
constexpr CountCheck q4nmdMixedArrayDown[] = {guard, range(1, 2, A2, D12, true, When::paired),
                                              range(1, 2, A2, DF12, true, When::unpaired), total(16, A2, T16, true),
                                              lowCost()};
constexpr CountCheck downMixedArrayDown[] = {guard, total(16, tdd16Detail, tdd16Message, false), range(1, 2, A2, DI2)};
constexpr CountCheck q4nmdMixedStackDown[] = {guard, range(1, 1, A2, D1, true, When::paired),
                                              range(1, 2, A2, DF12, true, When::unpaired), total(6, A2, T6, true)};

// setNoNCD.
constexpr CountCheck q4ncdMixedArrayNcd[] = {range(1, 2, A4, NCD2), guard, total(16, tooMany, tc16Message, false)};
constexpr CountCheck q4ncdMixedStackNcd[] = {range(1, 1, A4, NCD1), guard, total(6, tooMany, tc6Message, false)};

constexpr CountEntry count(const char* detail, const char* message, std::span<const CountCheck> checks,
                           CountRun run = CountRun::main)
{
    return {.parseDetail = detail, .parseMessage = message, .checks = checks, .run = run};
}

// Cabinet selection.
constexpr const char* s1Detail = "While selecting cabinet, an impropper index has been suplied.";
constexpr const char* s1Message = "The selected cabinet dose not exist.";
constexpr const char* s2Detail = "While selecting cabinet, an impropper index has been supplied.";
constexpr const char* s2Message = "The selected cabinet does not exist.";
constexpr const char* s3Detail = s1Detail;
constexpr const char* s3Message = s2Message;

// Splay steps without a selected cabinet.
constexpr const char* t1Detail =
    "Atempting to set proprieties of a speaker array cabinet while no speaker array cabinet is selected.";
constexpr const char* t1Message = "No speaker array moduole is selected.";
constexpr const char* t2Detail = t1Detail;
constexpr const char* t2Message = "No speaker array module is selected.";
constexpr const char* t3Detail =
    "Attempting to set proprieties of a speaker array cabinet while no speaker array cabinet is selected.";
constexpr const char* t3Message = t2Message;
constexpr const char* t4Detail =
    "Atempting to set proprieties of a speaker Stack cabinet while no speaker Stack cabinet is selected.";
constexpr const char* t4Message = "No speaker Stack moduole is selected.";

template <class Mixed>
void setMixedAttenuation(SpeakerGroup* group, bool on)
{
    static_cast<Mixed*>(group)->setAutoAttenuation(on);
}
template <class Mixed>
bool mixedAttenuation(SpeakerGroup* group)
{
    return static_cast<Mixed*>(group)->getAutoAttenuation();
}

} // namespace

constexpr SpeakerOpsRow q4ncArray{
    .modelClass = "Q4NCSpeakerArray", .cabinets = count(A1, M16, rangeThenGuard16),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
    .listRule = SplayListRule::table, .listTable = Q4NCCabinet::typeValues.flown,
};
constexpr SpeakerOpsRow q4nmArray{
    .modelClass = "Q4NMSpeakerArray", .cabinets = count(A1, M16, q4nmArrayCount),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
    .listRule = SplayListRule::table, .listTable = Q4NMCabinet::typeValues.flown,
};
constexpr SpeakerOpsRow q4nArray{
    .modelClass = "Q4NSpeakerArray", .cabinets = count(A1, M16, rangeThenGuard16),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
    .listRule = SplayListRule::table, .listTable = Q4NCabinet::typeValues.flown,
};
constexpr SpeakerOpsRow q4nmdArray{
    .modelClass = "Q4NMDSpeakerArray", .cabinets = count(A1, M6, q4nmdArrayCount),
    .clampsCabinetSelection = true, .stepDetail = t2Detail, .stepMessage = t2Message,
    .listRule = SplayListRule::topCabinetAngle, .listTable = Q4NMDCabinet::typeValues.flown,
};
constexpr SpeakerOpsRow q4ndArray{
    .modelClass = "Q4NDSpeakerArray", .cabinets = count(A1, M4, rangeThenGuard4),
    .clampsCabinetSelection = true, .stepDetail = t2Detail, .stepMessage = t2Message,
    .listRule = SplayListRule::topCabinetAngle, .listTable = Q4NDCabinet::typeValues.flown,
};
constexpr SpeakerOpsRow q4nmdMixedArray{
    .modelClass = "Q4NMDMixedSpeakerArray", .cabinets = count(A2, M15, q4nmdMixedArrayCount),
    .downCabinets = count(A2, D12, q4nmdMixedArrayDown, CountRun::down),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
};
constexpr SpeakerOpsRow q4ndMixedArray{
    .modelClass = "Q4NDMixedSpeakerArray", .cabinets = count(A2, M15, downMixedArrayCount),
    .downCabinets = count(A2, DI2, downMixedArrayDown, CountRun::down),
    .setAutoAttenuation = &setMixedAttenuation<Q4NDMixedSpeakerArray>,
    .getAutoAttenuation = &mixedAttenuation<Q4NDMixedSpeakerArray>,
    .selectDetail = s2Detail, .selectMessage = s2Message, .stepDetail = t3Detail, .stepMessage = t3Message,
};
constexpr SpeakerOpsRow q4ncdArray{
    .modelClass = "Q4NCDSpeakerArray", .cabinets = count(A1, M4, rangeThenGuard4),
    .selectDetail = s3Detail, .selectMessage = s3Message, .stepDetail = t1Detail, .stepMessage = t1Message,
    .listRule = SplayListRule::table, .listTable = Q4NCDCabinet::typeValues.flown,
};
constexpr SpeakerOpsRow q4ncdMixedArray{
    .modelClass = "Q4NCDMixedSpeakerArray", .cabinets = count(A1, M0, q4ncdMixedArrayCount),
    .ncdCabinets = count(A4, NCD2, q4ncdMixedArrayNcd, CountRun::down),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
};
constexpr SpeakerOpsRow q4nbArray{
    .modelClass = "Q4NBSpeakerArray", .cabinets = count(A1, M16, rangeThenGuard16),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
    .listRule = SplayListRule::table, .listTable = Q4NBCabinet::typeValues.flown,
};
constexpr SpeakerOpsRow q4nbdMixedArray{
    .modelClass = "Q4NBDMixedSpeakerArray", .cabinets = count(A2, M15, downMixedArrayCount),
    .downCabinets = count(A2, DI2, downMixedArrayDown, CountRun::down),
    .setAutoAttenuation = &setMixedAttenuation<Q4NBDMixedSpeakerArray>,
    .getAutoAttenuation = &mixedAttenuation<Q4NBDMixedSpeakerArray>,
    .selectDetail = s2Detail, .selectMessage = s2Message, .stepDetail = t3Detail, .stepMessage = t3Message,
};
constexpr SpeakerOpsRow q4nStack{
    .modelClass = "Q4NStack", .stack = true, .cabinets = count(A3, M6s, stackCount6),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t4Detail, .stepMessage = t4Message,
    .listsAnyGroup = true,
};
constexpr SpeakerOpsRow q4nmStack{
    .modelClass = "Q4NMStack", .stack = true, .cabinets = count(A2, M6s, q4nmStackCount),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
};
constexpr SpeakerOpsRow q4ncStack{
    .modelClass = "Q4NCStack", .stack = true, .cabinets = count(A1, M6q, q4ncStackCount),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
};
constexpr SpeakerOpsRow q4nmdStack{
    .modelClass = "Q4NMDStack", .stack = true, .cabinets = count(A2, M3s, q4nmdStackCount),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
};
constexpr SpeakerOpsRow q4nmdMixedStack{
    .modelClass = "Q4NMDMixedStack", .stack = true, .cabinets = count(A2, M5, q4nmdMixedStackCount),
    .downCabinets = count(A2, D12, q4nmdMixedStackDown, CountRun::down),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
};
constexpr SpeakerOpsRow q4ncdStack{
    .modelClass = "Q4NCDStack", .stack = true, .cabinets = count(A1, M3s, q4ncdStackCount),
    .selectDetail = s3Detail, .selectMessage = s3Message, .stepDetail = t1Detail, .stepMessage = t1Message,
};
constexpr SpeakerOpsRow q4ncdMixedStack{
    .modelClass = "Q4NCDMixedStack", .stack = true, .cabinets = count(A1, M0, q4ncdMixedStackCount),
    .ncdCabinets = count(A4, NCD1, q4ncdMixedStackNcd, CountRun::down),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t1Detail, .stepMessage = t1Message,
};
constexpr SpeakerOpsRow q4nbStack{
    .modelClass = "Q4NBStack", .stack = true, .cabinets = count(A3, M6s, stackCount6),
    .selectDetail = s1Detail, .selectMessage = s1Message, .stepDetail = t4Detail, .stepMessage = t4Message,
};

} // namespace speaker_ops
