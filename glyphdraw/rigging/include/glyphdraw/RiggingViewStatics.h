#pragma once

#include <string>

// The static members every concrete rigging view has besides its own `classType` and `viewTarget`
// strings (declared in the view, set when the library is loaded): the creator that the view
// factory registers under the view's target, and the two names for the factory's table.
//
//     class Q4NCRiggingArrayView : public RiggingArrayViewBase,
//                                  public RiggingViewStatics<Q4NCRiggingArrayView, RiggingArrayViewBase> {
//     public:
//         static std::string classType;   // "Q4NCRiggingArrayView"
//         static std::string viewTarget;  // "Q4NCSpeakerArray"
//         const std::string& getViewTarget() override { return viewTarget; }
//         void setBoSpeakerGroup(SpeakerGroup* group) override;
//         virtual const std::string& getClassType() { return classType; }
//     };
template <class View, class ViewBase>
struct RiggingViewStatics {
    // A new view made with new; the caller owns it.
    static ViewBase* create() { return new View(); }
    static const std::string& getCreateType() { return View::classType; }
    static const std::string& getCreateViewTarget() { return View::viewTarget; }
};
