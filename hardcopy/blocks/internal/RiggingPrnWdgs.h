#pragma once

#include <hardcopy/PrnWdgDispatcher.h>
#include <hardcopy/SpecPrnWdgBases.h>

#include <modelcore/ObjFactoryTemplate.h>

#include <string>

class SpeakerGroup;

namespace hardcopy::detail {

// The registries of the nineteen rigging-grid, rigging-loads and boundaries blocks, by
// speaker-group class name.
class RiggingGridPrnWdgFactory : public ObjFactoryTemplate<RiggingGridSpecPrnWdgBase*> {
public:
    RiggingGridPrnWdgFactory();
    ~RiggingGridPrnWdgFactory() override;
};
class RiggingLoadsPrnWdgFactory : public ObjFactoryTemplate<RiggingLoadsSpecPrnWdgBase*> {
public:
    RiggingLoadsPrnWdgFactory();
    ~RiggingLoadsPrnWdgFactory() override;
};
class SpkBoundariesPrnWdgFactory : public ObjFactoryTemplate<SpkBoundariesSpecPrnWdgBase*> {
public:
    SpkBoundariesPrnWdgFactory();
    ~SpkBoundariesPrnWdgFactory() override;
};

// A dispatcher bound to a speaker group: binding anew deletes the block bound before, then makes
// the block of the group's class (none for null or a class without one) and binds it. Held by
// value on the rigging page only, never copied.
template <class Spec, class Factory>
class GroupPrnWdgDispatcher : public PrnWdgDispatcher<Spec, Factory> {
public:
    GroupPrnWdgDispatcher() = default;
    GroupPrnWdgDispatcher(const GroupPrnWdgDispatcher&) = delete;
    GroupPrnWdgDispatcher& operator=(const GroupPrnWdgDispatcher&) = delete;

    void setBoSpeakerGroup(SpeakerGroup* group);
};

} // namespace hardcopy::detail

// The rigging page's grid block of the selected group.
class RiggingGridPrnWdg
    : public hardcopy::detail::GroupPrnWdgDispatcher<RiggingGridSpecPrnWdgBase, hardcopy::detail::RiggingGridPrnWdgFactory> {
public:
    using RiggingGridPrnWdgFactory = hardcopy::detail::RiggingGridPrnWdgFactory;
    RiggingGridPrnWdg();
    ~RiggingGridPrnWdg() override;
};

// The rigging page's loads block of the selected group.
class RiggingLoadsPrnWdg
    : public hardcopy::detail::GroupPrnWdgDispatcher<RiggingLoadsSpecPrnWdgBase, hardcopy::detail::RiggingLoadsPrnWdgFactory> {
public:
    using RiggingLoadsPrnWdgFactory = hardcopy::detail::RiggingLoadsPrnWdgFactory;
    RiggingLoadsPrnWdg();
    ~RiggingLoadsPrnWdg() override;
};

// The rigging page's boundaries block of the selected group.
class SpkBoundariesPrnWdg
    : public hardcopy::detail::GroupPrnWdgDispatcher<SpkBoundariesSpecPrnWdgBase,
                                                     hardcopy::detail::SpkBoundariesPrnWdgFactory> {
public:
    using SpkBoundariesPrnWdgFactory = hardcopy::detail::SpkBoundariesPrnWdgFactory;
    SpkBoundariesPrnWdg();
    ~SpkBoundariesPrnWdg() override;
};
