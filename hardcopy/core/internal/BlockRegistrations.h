#pragma once

#include <hardcopy/ControllerSpecPrnWdgBase.h>
#include <hardcopy/PrintBlocks.h>
#include <hardcopy/SpecPrnWdgBases.h>

#include <modelcore/ObjFactoryTemplate.h>

#include <span>
#include <string>
#include <type_traits>
#include <utility>

// What the block folders hand to core. Core's registries and its table of single blocks take these lists
// when they are built, so core knows the block bases and none of the blocks; a new block class adds its
// row to its folder's list.
namespace hardcopy::detail {

// One block class of a family: the model class it prints (its registry key, read when a registry is filled,
// as the names are made when the library starts) and its creation function.
template <class Spec>
struct BlockRegistration {
    std::string (*viewTarget)();
    Spec* (*create)();
};

// The row of block class `Block`, filed under its getViewTarget() with its create().
template <class Block>
constexpr BlockRegistration<std::remove_pointer_t<decltype(Block::create())>> registrationOf{
    [] { return std::string(Block::getViewTarget()); }, &Block::create};

// Each list in the order its dispatcher's registry files it.
// speakers/src/SpeakerBlockRegistrations.cpp
std::span<const BlockRegistration<SpeakerSpecPrnWdgBase>> speakerBlockRegistrations();
// rigging/src/RiggingBlockRegistrations.cpp
std::span<const BlockRegistration<RiggingGridSpecPrnWdgBase>> riggingGridBlockRegistrations();
std::span<const BlockRegistration<RiggingLoadsSpecPrnWdgBase>> riggingLoadsBlockRegistrations();
std::span<const BlockRegistration<SpkBoundariesSpecPrnWdgBase>> spkBoundariesBlockRegistrations();
// patch/src/ControllerBlockRegistrations.cpp
std::span<const BlockRegistration<ControllerSpecPrnWdgBase>> controllerBlockRegistrations();

// Files the blocks of a folder's list in a registry, in the list's order, as registering does: a name filed
// again keeps the later creator.
template <class Spec>
void fileBlocks(ObjFactoryTemplate<Spec*>& registry, std::span<const BlockRegistration<Spec>> blocks)
{
    for (const BlockRegistration<Spec>& block : blocks)
        registry.creators[block.viewTarget()] = block.create;
}

// The single blocks a folder's families print for the host (PrintBlocks.h); core lists the speaker
// folder's first, then the rigging folder's, then its own.
std::span<const BlockKind> speakerBlockKinds();
std::span<const BlockKind> riggingBlockKinds();

// Binds a group's block through its dispatcher `w`, lays it at the page's corner and draws it; what
// it printed, and the bound block when it is of the family's class `Block` (else null).
template <class Block, class Dispatcher>
std::pair<PrintedBlock, Block*> drawnThrough(Dispatcher& w, TBitmap& page, SpeakerGroup* group)
{
    w.targetBitmap = &page;
    w.setBoSpeakerGroup(group);
    w.measure();
    w.setTop(0);
    w.setLeft(0);
    w.draw();
    PrintedBlock block{.width = w.getWidth(), .height = w.getHeight()};
    auto* spec = dynamic_cast<Block*>(w.boundWdg());
    if (spec != nullptr) {
        block.classType = spec->getClassType();
        block.title = spec->printedTitle();
        block.rows = spec->printedRows();
    }
    return {block, spec};
}

} // namespace hardcopy::detail
