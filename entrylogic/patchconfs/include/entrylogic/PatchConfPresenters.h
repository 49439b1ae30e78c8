#pragma once
// The nineteen patch-configuration presenters, one per configuration type: the rows of what their types
// differ in, side by side, then the thin classes, made from the list of group types. A class is its row
// (`typeValues`, with the names the list gives), its statics, its guard under its own name
// (checkFindSelectedQ4NC ...) and the options its row has (PatchConfFamilyEntryView.h).

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/GroupClasses.h>
#include <modelcore/PatchConfClasses.h>

// The rows, by type code and kind. A field left out keeps the family's value: the texts with their typos,
// the curvatures 'L' and 'H', the module counts 4 to 16, one or two controllers.
namespace patchconf_rows {

// The row of a type whose presenter handles its own replication and whose guard gives the configuration
// (the stacks' and the Q4NB types'), made from the row of a type it answers as: the curvature comes
// after the kind in 3D on those only.
constexpr PatchConfViewType handlingReplication(PatchConfViewType row)
{
    row.curvatureBeforeKindIn3D = false;
    row.replicationHandled = true;
    row.guardGivesConf = true;
    return row;
}

// Refusals several rows give word for word where they differ from the family's texts.
inline constexpr PatchConfRefusal unknownKindMessageSpelt{
    "Atempting to set a patch configuration type wich dose not exist.",
    "This patch configuration type does not exist."};
inline constexpr PatchConfRefusal userDefinedModulesAttempting{
    "Attempting to change the number of modules for a user defined patch configuration.",
    "The number of modules can not be changed for a user defined patch configuration."};
inline constexpr PatchConfRefusal predefinedControllersMessageSpelt{
    "Atempting to change the number of controllers on a predefined patch configuration.",
    "The number of controllers can not be changed on a predefined patch configuration. "
    "Please save the configuration as user defined configuration first."};
inline constexpr PatchConfRefusal oneOrTwoControllersInThis{
    "Atempting to change the number of controllers to something different than 1 or 2 controllers.",
    "There can only be 1 or 2 controllers in this patch configuration."};

// A Q4N flown array.
inline constexpr PatchConfViewType Q4NArray{
    .curvatures = {'S', 'C'},
    .curvatureBeforeKindIn3D = true,
};
// A Q4NC flown array.
inline constexpr PatchConfViewType Q4NCArray{
    .curvatureBeforeKindIn3D = true,
};
// A Q4NM flown array, which a second small array may share.
inline constexpr PatchConfViewType Q4NMArray{
    .moduleCounts = {2, 4, 6, 8, 10, 12, 14, 16},
    .linksOfSelectedGroup = true,
    .curvatureBeforeKindIn3D = true,
};
// A Q4ND flown array.
inline constexpr PatchConfViewType Q4NDArray{
    .unknownKind = unknownKindMessageSpelt,
    .userDefinedModules = userDefinedModulesAttempting,
    .predefinedControllers = predefinedControllersMessageSpelt,
    .controllerRange = oneOrTwoControllersInThis,
    .curvatures = {'S', 'C'},
    .curvatureBeforeKindIn3D = true,
    .autoAttenuation = {.present = true, .replicates = true},
};
// A Q4NM flown array with Q4NMD down-fill cabinets.
inline constexpr PatchConfViewType Q4NMDArray{
    .moduleCounts = {1, 2},
    .linksOfSelectedGroup = true,
    .curvatureBeforeKindIn3D = true,
    .autoAttenuation = {.present = true, .replicates = true},
};
// A flown array of Q4NM cabinets with a Q4NMD down run.
inline constexpr PatchConfViewType Q4NMDMixedArray{
    .unknownKind = unknownKindMessageSpelt,
    .userDefinedModules = {"Atempting to change the number of modules for a user defined patch configuration.",
                           "The number of modules can not be changed for a user defined patch configuration."},
    .predefinedControllers = predefinedControllersMessageSpelt,
    .controllerRange = oneOrTwoControllersInThis,
    .moduleCounts = {2, 4, 6, 8, 10, 12, 14, 16},
    .linksOfSelectedGroup = true,
    .curvatureBeforeKindIn3D = true,
    .autoAttenuation = {.present = true, .replicates = true},
    .nmdDelay = {.present = true},
};
// A flown array of Q4N cabinets with a Q4ND down run.
inline constexpr PatchConfViewType Q4NDMixedArray{
    .noSelection = {"Attempting to set proprieties of a patch configuration while no speaker array is selected.",
                    "No speaker array is selected."},
    .wrongType = {"Attempting to set proprieties of a patch configuration while the wrong type of patch "
                  "configuration is selected.",
                  "The wrong type of speaker array is selected."},
    .unknownKind = {"Attempting to set a patch configuration type which does not exist.",
                    "This patch configuration type does not exist."},
    .userDefinedModules = userDefinedModulesAttempting,
    .predefinedControllers = {"Attempting to change the number of controllers on a predefined patch configuration.",
                              "The number of controllers can not be changed on a predefined patch configuration. "
                              "Please save the configuration as user defined configuration first."},
    .controllerRange = {"Attempting to change the number of controllers to something different than 2 or 3.",
                        "There can only be 2 or 3 controllers in this patch configuration."},
    .curvatures = {'S', 'C'},
    .minControllers = 2, .maxControllers = 3,
    .curvatureBeforeKindIn3D = true,
    .autoAttenuation = {.present = true, .replicates = true},
    .delayTracking = {.present = true, .replicates = true},
};
// A Q4NCD flown array.
inline constexpr PatchConfViewType Q4NCDArray{
    .curvatureBeforeKindIn3D = true,
    .autoAttenuation = {.present = true, .replicates = true, .quiet = false},
};
// A flown array of Q4NC cabinets with Q4NCD cabinets below.
inline constexpr PatchConfViewType Q4NCDMixedArray{
    .predefinedControllers = predefinedControllersMessageSpelt,
    .controllerRange = {"Atempting to change the number of controllers to something different than 1 or 3 controllers.",
                        "There can only be 1 or 3 controllers in a patch configuration."},
    .maxControllers = 3,
    .curvatureBeforeKindIn3D = true,
    .autoAttenuation = {.present = true, .replicates = true, .quiet = false},
    .delayTracking = {.present = true},
    .altControllerConfig = {.present = true, .replicates = true},
};
// A Q4N ground stack.
inline constexpr PatchConfViewType Q4NStack{
    .noSelection = {"Atempting to set proprieties of a patch configuration while no speaker Stack is selected.",
                    "No speaker Stack is selected."},
    .wrongType = {"Atempting to set proprieties of a patch configuration while the wrong type of patch "
                  "configuration is selected.",
                  "The wrong type of speaker Stack is selected."},
    .curvatures = {'S', 'C'},
    .replicationHandled = true,
    .guardGivesConf = true,
};
// A Q4NM ground stack, which a second stack may share.
inline constexpr PatchConfViewType Q4NMStack{
    .moduleCounts = {2, 4, 6, 8, 10, 12, 14, 16},
    .linksOfSelectedGroup = true,
    .replicationHandled = true,
    .guardGivesConf = true,
};
// A Q4NC ground stack.
inline constexpr PatchConfViewType Q4NCStack{
    .replicationHandled = true,
    .guardGivesConf = true,
};
// A Q4NMD ground stack, which a second stack may share.
inline constexpr PatchConfViewType Q4NMDStack{
    .moduleCounts = {2, 4, 6, 8, 10, 12, 14, 16},
    .linksOfSelectedGroup = true,
    .replicationHandled = true,
    .guardGivesConf = true,
};
// A ground stack of Q4NM cabinets with Q4NMD cabinets, which a second stack may share: the mixed array's row.
inline constexpr PatchConfViewType Q4NMDMixedStack = handlingReplication(Q4NMDMixedArray);
// A Q4NB flown array.
inline constexpr PatchConfViewType Q4NBArray{
    .curvatures = {'S', 'C'},
    .replicationHandled = true,
    .guardGivesConf = true,
};
// A flown array of Q4NB cabinets with a Q4ND down run: the Q4N/Q4ND array's row, whose automatic attenuation
// reads the current configuration.
inline constexpr PatchConfViewType Q4NBDMixedArray = [] {
    PatchConfViewType row = handlingReplication(Q4NDMixedArray);
    row.autoAttenuation.getterNeedsCurrentConf = true;
    return row;
}();
// A Q4NCD ground stack.
inline constexpr PatchConfViewType Q4NCDStack{
    .replicationHandled = true,
    .autoAttenuation = {.present = true, .replicates = true, .quiet = false},
    .guardGivesConf = true,
};
// A ground stack of Q4NC cabinets with Q4NCD cabinets: the mixed array's row.
inline constexpr PatchConfViewType Q4NCDMixedStack = handlingReplication(Q4NCDMixedArray);
// A Q4NB ground stack: the Q4N stack's row.
inline constexpr PatchConfViewType Q4NBStack = Q4NStack;

} // namespace patchconf_rows

#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, ...)                                                        \
    class Code##Kind##PatchConfEntryView                                                                         \
        : public PatchConfPresenterOf<Code##Kind##PatchConfEntryView, Model, Conf, patchconf_rows::Code##Kind> { \
    public:                                                                                                      \
        static constexpr PatchConfViewType typeValues =                                                          \
            namedPatchConfViewType<Conf>(patchconf_rows::Code##Kind, #Code #Kind "PatchConfEntryView", #Conf);  \
        Guarded checkFindSelected##Code() { return guard(); }                                                    \
    };
#include <modelcore/GroupTypes.def>

// Calls f.template operator()<P>() for each of the nineteen classes, in the order of the list of group types.
template <class F>
void forEachPatchConfPresenter(F&& f)
{
#define PLENARO_GROUP_TYPE(Code, Kind, ...) f.template operator()<Code##Kind##PatchConfEntryView>();
#include <modelcore/GroupTypes.def>
}
