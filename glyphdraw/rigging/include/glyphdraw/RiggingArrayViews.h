#pragma once
// The side views of the flown arrays: ruler, background grid with the centre-of-gravity line, and
// the array's widget fitted to the bitmap below the ruler band, one view class per array type.

#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/RiggingViewStatics.h>
#include <glyphdraw/SpeakerArrayWdg.h>

#include <string>

class SpeakerGroup;

namespace rigging_views {

// A side view of groups of class Group drawn by a Widget: the one behaviour of every array and
// stack side view, each with its own names.
template <class View, class Group, class Widget>
class SideRiggingView : public RiggingArrayViewBase, public RiggingViewStatics<View, RiggingArrayViewBase> {
public:
    SideRiggingView();
    ~SideRiggingView() override;

    const std::string& getViewTarget() override { return View::viewTarget; }
    virtual const std::string& getClassType() { return View::classType; }

    // The group as the view's class, null for another class or none; the widget is bound to it.
    void setBoSpeakerGroup(SpeakerGroup* group) override;

    Group* getBoGroup() const { return boGroup; }

    Widget widget;

protected:
    void doCalculateSizes() override;

private:
    Group* boGroup = nullptr;
};

} // namespace rigging_views

#define GLYPHDRAW_SIDE_VIEW(View, Group, Widget)                                                         \
    class Group;                                                                                        \
    class View : public rigging_views::SideRiggingView<View, Group, Widget> {                            \
    public:                                                                                             \
        static std::string classType;                                                                   \
        static std::string viewTarget;                                                                  \
    };                                                                                                  \
    extern template class rigging_views::SideRiggingView<View, Group, Widget>

GLYPHDRAW_SIDE_VIEW(Q4NRiggingArrayView, Q4NSpeakerArray, Q4NSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NCRiggingArrayView, Q4NCSpeakerArray, Q4NCSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NMRiggingArrayView, Q4NMSpeakerArray, Q4NMSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NDRiggingArrayView, Q4NDSpeakerArray, Q4NDSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NMDRiggingArrayView, Q4NMDSpeakerArray, Q4NMDSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NCDRiggingArrayView, Q4NCDSpeakerArray, Q4NCDSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NBRiggingArrayView, Q4NBSpeakerArray, Q4NBSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NMDMixedRiggingArrayView, Q4NMDMixedSpeakerArray, Q4NMDMixedSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NDMixedRiggingArrayView, Q4NDMixedSpeakerArray, Q4NDMixedSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NCDMixedRiggingArrayView, Q4NCDMixedSpeakerArray, Q4NCDMixedSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW(Q4NBDMixedRiggingArrayView, Q4NBDMixedSpeakerArray, Q4NBDMixedSpeakerArrayWdg);
