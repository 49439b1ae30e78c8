#include <modelcore/Q4NCStack.h>

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Cabinet.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

namespace {

bool highlighting() { return venue != nullptr && venue->speakers != nullptr && venue->speakers->getHighlighting(); }

} // namespace

std::string Q4NCStack::classType = typeValues.className;

SpeakerGroup* Q4NCStack::create() { return new Q4NCStack(); }

Q4NCStack::Q4NCStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NCStack::newCabinet() { return new Q4NCCabinet(); }

void Q4NCStack::selectThis()
{
    if (selCabinet != nullptr)
        selCabinet->selectThis();
    if (highlighting())
        highlight();
    if (venue != nullptr && venue->patchConfs != nullptr && stackPatchConf != nullptr)
        venue->patchConfs->select(venue->patchConfs->getIndexOf(stackPatchConf));
}

void Q4NCStack::unselectThis()
{
    if (selCabinet != nullptr)
        selCabinet->unselectThis();
    if (highlighting())
        unhighlight();
}
