#pragma once
// Objects, components and the component palette: what the controls take of the Windows class
// library's base classes, under its names, in the namespace qbc.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qbc {

// The root of every control; ClassName is the name the palette and form files know it by.
class TObject {
public:
    static constexpr const char* StaticClassName = "TObject";
    virtual ~TObject() = default;
    virtual const char* ClassName() const { return StaticClassName; }
};

// An event handler taking the object that fires it; empty means unassigned.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A failure of the control layer itself (a control made before the toolkit is up, a bad index).
class EComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum TOperation { opInsert, opRemove };

// Something with an owner. An owner deletes the components it owns when it goes; a component
// that goes first leaves its owner's list. Owned components are made with new.
class TComponent : public TObject {
public:
    static constexpr const char* StaticClassName = "TComponent";
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    const char* ClassName() const override { return StaticClassName; }

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // Throws EComponentError outside 0 .. ComponentCount() - 1.
    TComponent* Components(int Index) const;

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);

    // AComponent hears (Notification with opRemove) when this component goes, and the other way
    // round; this is how a control keeps a pointer to a control it does not own.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

protected:
    // Runs while AComponent is being destroyed (only its address may be used) or inserted.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
};

// A class on the palette: its name and how to make one with an owner.
struct TComponentClass {
    const char* ClassName;
    TComponent* (*Create)(TComponent* AOwner);
};

template <class T>
TComponent* ConstructComponent(TComponent* AOwner)
{
    return new T(AOwner);
}

// The palette entry of T.
template <class T>
constexpr TComponentClass ClassOf()
{
    return TComponentClass{T::StaticClassName, &ConstructComponent<T>};
}

// Puts Count classes on the palette page; a class registered again keeps its first place.
void RegisterComponents(const std::string& Page, const TComponentClass* Classes, int Count);
// The pages in the order they were first used, and the class names of one page in order.
std::vector<std::string> PalettePages();
std::vector<std::string> PaletteClasses(const std::string& Page);
// Makes a registered class by name; nullptr when no page holds it.
TComponent* CreateComponent(const std::string& ClassName, TComponent* AOwner);

} // namespace qbc
