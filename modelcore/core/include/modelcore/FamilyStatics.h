#pragma once

#include <string>

// The row of a class whose type differs from the others in its names alone.
struct FamilyNames {
    const char* className;
    const char* viewTarget;
};

// The statics of a family's class that a class-name factory creates: its own name (`classType`) and the
// class it serves, draws or prints (`viewTarget`, the key it is registered under), both made from the
// class's row when the library is loaded, the creator and the getters of the two names.
//
//     class Q4NCArrayEntryView : public SpeakerEntryFamilyOf<Q4NCSpeakerArray>,
//                                public FamilyStatics<Q4NCArrayEntryView, SpeakerEntryViewBase> {
//     public:
//         static constexpr SpeakerEntryType typeValues{.className = "Q4NCArrayEntryView",
//                                                      .viewTarget = "Q4NCSpeakerArray", ...};
//     };
//
// `Class::typeValues` names the two: its `className` and `viewTarget` fields. It stands in the class
// itself, where the statics are made; a family whose other values are a source's row gives the class a
// `FamilyNames` of the two.
template <class Class, class Created>
struct FamilyStatics {
    static std::string classType;
    static std::string viewTarget;

    // A new object made with new; the caller owns it.
    static Created* create() { return new Class(); }
    static const std::string& getCreateType() { return classType; }
    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateViewTarget() { return viewTarget; }
};

template <class Class, class Created>
std::string FamilyStatics<Class, Created>::classType{Class::typeValues.className};
template <class Class, class Created>
std::string FamilyStatics<Class, Created>::viewTarget{Class::typeValues.viewTarget};
