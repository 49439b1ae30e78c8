#pragma once

#include <map>
#include <string>

// A map from a model class name to the function that creates an object of that class; the
// class-name factories of speaker groups, patch configurations, presenters and views are instances.
// T is a pointer to the common base class. A name that is not registered yields no object.
template <class T>
class ObjFactoryTemplate {
public:
    using Creator = T (*)();

    // Ordered by plain string comparison, so walking it visits the classes in name order.
    std::map<std::string, Creator> creators;

    virtual ~ObjFactoryTemplate() = default;

    // A new object of the registered class, owned by the caller; null for an unknown name.
    T create(std::string className)
    {
        auto found = creators.find(className);
        if (found == creators.end() || found->second == nullptr)
            return nullptr;
        return found->second();
    }

protected:
    // Registering a name again replaces its creator.
    void registerClass(const std::string& className, Creator creator) { creators[className] = creator; }
};
