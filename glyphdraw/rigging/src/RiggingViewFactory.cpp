/*
 * Ties each view target to the functions that create its grid view and its side view. One table,
 * filled by macro from the list of group types, serves both the lookup by target string and the
 * two nested factories, which register their create functions from it. As both factories read the
 * same rows, the two views of a group answer to the same key.
 */
#include <glyphdraw/RiggingViewFactory.h>

#include <glyphdraw/RiggingArrayViews.h>
#include <glyphdraw/RiggingGridViews.h>
#include <glyphdraw/StackRiggingGridViews.h>
#include <glyphdraw/StackRiggingViews.h>

#include <stdexcept>

const std::vector<RiggingViewRow>& riggingViewRows()
{
    // Built at the first call, so that a factory made while the library loads finds it.
    static const std::vector<RiggingViewRow> rows = {
    // The flown and mixed arrays first, then the ground stacks, each in the order of the list of group types.
#define PLENARO_FLOWN_ARRAY(Code, Model, Conf, SpeakersPosition, Amplifiers, SideView, ...)                      \
    riggingViewRow<Code##RiggingGridView, SideView>(),
#define PLENARO_MIXED_ARRAY PLENARO_FLOWN_ARRAY
#include <modelcore/GroupTypes.def>
#define PLENARO_GROUND_STACK(Code, Model, Conf, SpeakersPosition, Amplifiers, SideView, ...)                     \
    riggingViewRow<Code##StackRiggingGridView, SideView>(),
#include <modelcore/GroupTypes.def>
    };
    return rows;
}

// The result points into the static table, so callers need not free it and may keep it. Rows
// without a target are passed over, and an unknown target gives null.
const RiggingViewRow* riggingViewRowOf(const std::string& viewTarget)
{
    for (const RiggingViewRow& row : riggingViewRows())
        if (row.viewTarget != nullptr && row.viewTarget() == viewTarget)
            return &row;
    return nullptr;
}

RiggingViewFactory::RiggingGridView::RiggingGridView(const std::vector<RiggingViewRow>& rows)
{
    for (const RiggingViewRow& row : rows) {
        // Stops a row with a null function before it is called or registered; the exception also
        // ends the construction of the enclosing RiggingViewFactory.
        if (row.viewTarget == nullptr || row.createGridView == nullptr)
            throw std::invalid_argument("a rigging view row without its grid view");
        registerClass(row.viewTarget(), row.createGridView);
    }
}

RiggingViewFactory::RiggingArrayView::RiggingArrayView(const std::vector<RiggingViewRow>& rows)
{
    for (const RiggingViewRow& row : rows) {
        if (row.viewTarget == nullptr || row.createSideView == nullptr)
            throw std::invalid_argument("a rigging view row without its side view");
        registerClass(row.viewTarget(), row.createSideView);
    }
}

RiggingViewFactory::RiggingViewFactory(const std::vector<RiggingViewRow>& rows)
    : riggingGridView(rows), riggingArrayView(rows)
{
}
