/*
 * Keeps two registries: the tree of owned components and the process-wide palette of classes that
 * can be made by name. Each component records its owner and the owner lists it, so inserting and
 * removing change both sides together; free-notification links are likewise held at both ends.
 * Destruction first tells the linked components, then deletes the owned ones, then leaves the
 * owner. The palette is filled by RegisterComponents, and CreateComponent searches it page by
 * page.
 */
#include <qbcomponents/Classes.h>

#include <algorithm>
#include <cstring>

namespace qbc {

namespace {

void erase(std::vector<TComponent*>& list, TComponent* c)
{
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

bool holds(const std::vector<TComponent*>& list, const TComponent* c)
{
    return std::find(list.begin(), list.end(), c) != list.end();
}

struct PalettePageEntry {
    std::string name;
    std::vector<TComponentClass> classes;
};

// The list is built on the first call, so registration works even from another file's static
// initialisers.
std::vector<PalettePageEntry>& palette()
{
    static std::vector<PalettePageEntry> pages;
    return pages;
}

} // namespace

// The owner's Notification with opInsert runs here, before the derived parts of the new component
// are constructed.
TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner != nullptr)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Whoever keeps a pointer to this component forgets it now.
    while (!FFreeNotifies.empty()) {
        // The link is cut at both ends before the call, so the handler finds no trace of it and
        // the loop shrinks on every pass.
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        erase(other->FFreeNotifies, this);
        other->Notification(this, opRemove);
    }
    // Last made goes first; each leaves this list as it goes.
    while (!FComponents.empty())
        delete FComponents.back();
    // Also what ends the owner's delete loop above: it takes this component off the end of that
    // list.
    if (FOwner != nullptr)
        FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw EComponentError("component index " + std::to_string(Index) + " out of range");
    return FComponents[static_cast<std::size_t>(Index)];
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (AComponent == nullptr || AComponent == this || AComponent->FOwner == this)
        return;
    // Leaving the old owner first keeps a component in one list at most; that owner hears opRemove
    // although the component lives on.
    if (AComponent->FOwner != nullptr)
        AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (AComponent == nullptr || AComponent->FOwner != this)
        return;
    // The handler runs while the component is still listed and its owner still set.
    Notification(AComponent, opRemove);
    erase(FComponents, AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (AComponent == nullptr || AComponent == this)
        return;
    if (!holds(FFreeNotifies, AComponent))
        FFreeNotifies.push_back(AComponent);
    if (!holds(AComponent->FFreeNotifies, this))
        AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (AComponent == nullptr)
        return;
    erase(FFreeNotifies, AComponent);
    erase(AComponent->FFreeNotifies, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void RegisterComponents(const std::string& Page, const TComponentClass* Classes, int Count)
{
    if (Classes == nullptr || Count <= 0)
        return;
    auto& pages = palette();
    auto page = std::find_if(pages.begin(), pages.end(), [&](const PalettePageEntry& p) { return p.name == Page; });
    if (page == pages.end()) {
        pages.push_back({Page, {}});
        // push_back may move the pages, so the iterator is taken afresh.
        page = pages.end() - 1;
    }
    for (int i = 0; i < Count; ++i) {
        const TComponentClass& c = Classes[i];
        if (c.ClassName == nullptr || c.Create == nullptr)
            continue;
        // Names are compared within this page only; for a name on two pages, CreateComponent uses
        // the page registered first.
        const bool known = std::any_of(page->classes.begin(), page->classes.end(),
                                       [&](const TComponentClass& k) { return std::strcmp(k.ClassName, c.ClassName) == 0; });
        if (!known)
            page->classes.push_back(c);
    }
}

std::vector<std::string> PalettePages()
{
    std::vector<std::string> names;
    for (const auto& p : palette())
        names.push_back(p.name);
    return names;
}

std::vector<std::string> PaletteClasses(const std::string& Page)
{
    std::vector<std::string> names;
    for (const auto& p : palette()) {
        if (p.name != Page)
            continue;
        for (const auto& c : p.classes)
            names.emplace_back(c.ClassName);
    }
    return names;
}

TComponent* CreateComponent(const std::string& ClassName, TComponent* AOwner)
{
    for (const auto& p : palette()) {
        for (const auto& c : p.classes) {
            if (ClassName == c.ClassName)
                return c.Create(AOwner);
        }
    }
    return nullptr;
}

} // namespace qbc
