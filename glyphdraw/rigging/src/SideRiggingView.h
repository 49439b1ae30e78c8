#pragma once
// The one behaviour of every array and stack side view, for the files that name the views.

#include <glyphdraw/RiggingArrayViews.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <canvas/Graphics.h>

#include <cmath>
#include <limits>

namespace rigging_views {

template <class View, class Group, class Widget>
SideRiggingView<View, Group, Widget>::SideRiggingView()
{
    children.attach(&widget);
    widget.singleCabinetMode = false;
}

template <class View, class Group, class Widget>
SideRiggingView<View, Group, Widget>::~SideRiggingView() = default;

template <class View, class Group, class Widget>
void SideRiggingView<View, Group, Widget>::setBoSpeakerGroup(SpeakerGroup* group)
{
    boGroup = dynamic_cast<Group*>(group);
    if constexpr (requires(Widget& w, Group* g) { w.setBoStack(g); })
        widget.setBoStack(boGroup);
    else
        widget.setBoSpeakerArray(boGroup);
    // Without a group of its class the view shows ruler and grid only.
    if (boGroup == nullptr)
        children.deatach(&widget);
    else
        children.attach(&widget);
}

template <class View, class Group, class Widget>
void SideRiggingView<View, Group, Widget>::doCalculateSizes()
{
    Context* c = getContext();
    const int width = c != nullptr && c->bitmap != nullptr ? c->bitmap->Width() : 0;
    const int height = c != nullptr && c->bitmap != nullptr ? c->bitmap->Height() : 0;
    const double r = topRuler.getMinConstraints().y;
    const int top = static_cast<int>(r);
    const int h = static_cast<int>(height - r);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Called on the view's own class, so a mixed array's own count of both runs is the one read.
    if (boGroup == nullptr || boGroup->cabinetsSize() <= 0 || width <= 0 || h <= 0) {
        // No picture to fit: the grid's non-finite bounds make it draw nothing, and the ruler's
        // empty range no label; the widget is left out of this picture.
        RectD none{nan, nan, nan, nan};
        backgroundGrid.setBounds(none);
        RectD rb = topRuler.getBounds();
        rb.minX = rb.maxX = nan;
        topRuler.setBounds(rb);
        children.deatach(&widget);
        return;
    }
    children.attach(&widget);
    widget.calculateScaling(0, top, width, h);
    double sx = 1.0, sy = 1.0;
    widget.getScaling(sx, sy);
    const RectD b = widget.getBounds();

    RectD rb = topRuler.getBounds();
    rb.minX = b.minX;
    rb.maxX = b.maxX;
    topRuler.setX(widget.getX());
    topRuler.setY(0.0);
    topRuler.setScaling(sx, 1.0);
    topRuler.setBounds(rb);

    backgroundGrid.setX(widget.getX());
    backgroundGrid.setY(widget.getY());
    backgroundGrid.setScaling(sx, sy);
    backgroundGrid.setBounds(b);
    backgroundGrid.cogX = boGroup->getCOGXCoord();
}

} // namespace rigging_views

// The instance of the shared behaviour one view class is.
#define GLYPHDRAW_SIDE_VIEW_INSTANCE(View, Group, Widget) template class rigging_views::SideRiggingView<View, Group, Widget>;
