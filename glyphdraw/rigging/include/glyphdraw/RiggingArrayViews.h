#pragma once
// The side views of the flown arrays: ruler, background grid with the centre-of-gravity line, and
// the array's widget fitted to the bitmap below the ruler band, one view class per array type.

#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/SpeakerArrayWdg.h>

#include <modelcore/FamilyStatics.h>

#include <string>

class SpeakerGroup;

namespace rigging_views {

// A side view of groups of class Group drawn by a Widget: the one behaviour of every array and
// stack side view, each with its own names.
template <class View, class Group, class Widget>
class SideRiggingView : public RiggingArrayViewBase, public FamilyStatics<View, RiggingArrayViewBase> {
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

// The side view class `View` of the groups of class `Group`, drawn by a `Widget`: its row is its names.
#define GLYPHDRAW_SIDE_VIEW(View, Group, Widget)                                                         \
    class Group;                                                                                        \
    class View : public rigging_views::SideRiggingView<View, Group, Widget> {                            \
    public:                                                                                             \
        static constexpr FamilyNames typeValues{#View, #Group};                                         \
    };                                                                                                  \
    extern template class rigging_views::SideRiggingView<View, Group, Widget>;

// The side views of the flown and mixed arrays of the list of group types, drawn by their arrays' widgets.
#define PLENARO_FLOWN_ARRAY(Code, Model, Conf, SpeakersPosition, Amplifiers, SideView, ...)                      \
    GLYPHDRAW_SIDE_VIEW(SideView, Model, Code##SpeakerArrayWdg)
#define PLENARO_MIXED_ARRAY PLENARO_FLOWN_ARRAY
#include <modelcore/GroupTypes.def>
