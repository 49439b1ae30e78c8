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
        // The flown arrays: grid view, then side view, one row a type.
        riggingViewRow<Q4NRiggingGridView, Q4NRiggingArrayView>(),
        riggingViewRow<Q4NCRiggingGridView, Q4NCRiggingArrayView>(),
        riggingViewRow<Q4NMRiggingGridView, Q4NMRiggingArrayView>(),
        riggingViewRow<Q4NDRiggingGridView, Q4NDRiggingArrayView>(),
        riggingViewRow<Q4NMDRiggingGridView, Q4NMDRiggingArrayView>(),
        riggingViewRow<Q4NMDMixedRiggingGridView, Q4NMDMixedRiggingArrayView>(),
        riggingViewRow<Q4NDMixedRiggingGridView, Q4NDMixedRiggingArrayView>(),
        riggingViewRow<Q4NCDRiggingGridView, Q4NCDRiggingArrayView>(),
        riggingViewRow<Q4NCDMixedRiggingGridView, Q4NCDMixedRiggingArrayView>(),
        riggingViewRow<Q4NBRiggingGridView, Q4NBRiggingArrayView>(),
        riggingViewRow<Q4NBDMixedRiggingGridView, Q4NBDMixedRiggingArrayView>(),
        // The ground stacks.
        riggingViewRow<Q4NStackRiggingGridView, Q4NRiggingStackView>(),
        riggingViewRow<Q4NMStackRiggingGridView, Q4NMRiggingStackView>(),
        riggingViewRow<Q4NCStackRiggingGridView, Q4NCRiggingStackView>(),
        riggingViewRow<Q4NMDStackRiggingGridView, Q4NMDRiggingStackView>(),
        riggingViewRow<Q4NMDMixedStackRiggingGridView, Q4NMDMixedRiggingStackView>(),
        riggingViewRow<Q4NCDStackRiggingGridView, Q4NCDRiggingStackView>(),
        riggingViewRow<Q4NCDMixedStackRiggingGridView, Q4NCDMixedStackRiggingArrayView>(),
        riggingViewRow<Q4NBStackRiggingGridView, Q4NBRiggingStackView>(),
    };
    return rows;
}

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
