#pragma once

#include <hardcopy/PrnWdgDispatcher.h>
#include <hardcopy/SpecPrnWdgBases.h>

#include <modelcore/ObjFactoryTemplate.h>

class SpeakerGroup;

namespace hardcopy::detail {
// The registry of the nineteen speaker blocks, by speaker-group class name.
class SpeakerPrnWdgFactory : public ObjFactoryTemplate<SpeakerSpecPrnWdgBase*> {
public:
    SpeakerPrnWdgFactory();
    ~SpeakerPrnWdgFactory() override;
};
} // namespace hardcopy::detail

// A page's speaker block: the block of the group's class, with its splay-angle list when the page
// asks for it before binding. A group of a class without a block leaves it unbound (0 x 0,
// nothing drawn).
class SpeakerPrnWdg : public PrnWdgDispatcher<SpeakerSpecPrnWdgBase, hardcopy::detail::SpeakerPrnWdgFactory> {
public:
    using SpeakerPrnWdgFactory = hardcopy::detail::SpeakerPrnWdgFactory;

    SpeakerPrnWdg();
    // Unbound, with the same flag and a registry of its own: the object-list page keeps its blocks
    // in a list it fills with copies.
    SpeakerPrnWdg(const SpeakerPrnWdg& other);
    ~SpeakerPrnWdg() override;

    // Binds anew: the old block is deleted first; the new one gets the flag held now, and only now.
    void setBoSpeakerGroup(SpeakerGroup* group);

    // Whether the block adds the group's splay-angle list; the page sets it before binding.
    bool showSplayAngles = false;
};
