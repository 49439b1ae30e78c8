#pragma once

#include <modelcore/ObjFactoryTemplate.h>

#include <map>
#include <string>

template <class T>
class SpecializationListTemplate;

// One object of every class a factory registers, keyed by the model class name it serves and made
// once when the holder is built. The dispatchers never switch on types: they look the object up
// by the model object's class name. A name that is not registered yields null (and the map keeps
// a null entry under it, as its subscript does).
template <class T>
class SpecializationListTemplate<T*> : public std::map<std::string, T*> {
public:
    SpecializationListTemplate() = default;
    SpecializationListTemplate(const SpecializationListTemplate&) = delete;
    SpecializationListTemplate& operator=(const SpecializationListTemplate&) = delete;

    virtual ~SpecializationListTemplate()
    {
        for (auto& entry : *this)
            delete entry.second;
    }

    // In ascending name order, one create() each. Holders fill their list member in their constructor
    // body: a creator that throws ends the construction, and the list deletes what was made so far.
    void fill(const ObjFactoryTemplate<T*>& factory)
    {
        for (const auto& [name, creator] : factory.creators)
            if (creator != nullptr) {
                T* made = creator();
                auto& slot = (*this)[name];
                delete slot;
                slot = made;
            }
    }
};
