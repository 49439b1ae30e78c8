#include "EntryRegistrations.h"

#include <entrylogic/SpeakerEntryViews.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <modelcore/LinkGroup.h>

#include <array>

namespace {

Speakers* speakers() { return venue != nullptr ? venue->speakers : nullptr; }
SpeakerGroup* selected() { return speakers() != nullptr ? speakers()->selected : nullptr; }

} // namespace

// The speakers folder lists its presenters; each registers under the model class it serves.
SpeakerEntryViews::SpkViewsFactory::SpkViewsFactory()
{
    for (const auto& r : speakerEntryRegistrations())
        registerClass(r.viewTarget, r.creator);
}

SpeakerEntryViews::SpkViewsFactory::~SpkViewsFactory() = default;

SpeakerEntryViews::SpeakerEntryViews() { spkViews.fill(spkViewsFactory); }

SpeakerEntryViews::~SpeakerEntryViews() = default;

SpeakerEntryViewBase* SpeakerEntryViews::registeredView(const std::string& type)
{
    // find, not the subscript: a refused name must not leave an entry behind.
    const auto found = spkViews.find(type);
    if (found == spkViews.end() || found->second == nullptr)
        throw UserInputE("Atempting to use a speaker array type that is not known: \"" + type + "\".",
                         "There is no speaker array of the type \"" + type + "\".");
    return found->second;
}

void SpeakerEntryViews::add(std::string type) { registeredView(type)->add(); }

void SpeakerEntryViews::duplicateSelected() {}

void SpeakerEntryViews::deleteSelected()
{
    handled([&] {
        SpeakerGroup* group = SpeakerEntryViewBase::selectedOrRefuse(
            "Atempting to delete a speaker array while no speaker array is selected.", "No speaker array is selected.");
        if (speakers()->size() < 2)
            return;
        registeredView(group->getClassType())->deleteSelected(true);
    });
}

namespace {

// One kind of link: its list and how a follower takes the kind over from its master.
struct LinkKind {
    LinkGroupList<SpeakerGroup*>* list;
    void (*copy)(SpeakerGroup* follower, SpeakerGroup* master);
};

// The member after the master in a link group the master leads; null when it has no other member.
SpeakerGroup* heirOf(LinkGroup<SpeakerGroup*>& group)
{
    if (group.size() < 2)
        return nullptr;
    SpeakerGroup* master = group.getMaster();
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i] == master)
            return group[(i + 1) % group.size()];
    return nullptr;
}

// The group a presenter's add() made and selected. An add that made none (the model knows no such
// class) must end the swap here: the old groups would otherwise go with nothing in their place.
SpeakerGroup* addedBy(SpeakerEntryViewBase* view, const std::string& type)
{
    SpeakerGroup* before = selected();
    view->add();
    SpeakerGroup* added = selected();
    if (added == nullptr || added == before)
        throw UserInputE("Atempting to add a speaker array of a type the venue can not make: \"" + type + "\".",
                         "There is no speaker array of the type \"" + type + "\".");
    return added;
}

// Selects the group and removes it with the presenter of its class, asking nothing.
void removeGroup(SpeakerGroup* group, SpeakerEntryViewBase* view)
{
    Speakers* s = speakers();
    if (s->getIndexOf(group) < 0)
        return;
    s->select(s->getIndexOf(group));
    view->deleteSelected(false);
}

} // namespace

void SpeakerEntryViews::sawapType(std::string type)
{
    // Everything that can refuse does so before the venue changes.
    SpeakerGroup* old = SpeakerEntryViewBase::selectedOrRefuse(
        "Atempting to change the type of a speaker array while no speaker array is selected.",
        "No speaker array is selected.");
    SpeakerEntryViewBase* newView = registeredView(type);
    SpeakerEntryViewBase* oldView = registeredView(old->getClassType());
    Speakers* s = speakers();
    Speakers::LinkGrps& links = s->linkGrps;

    XmlNodePtr oldNode(old->createXmlNode());
    const std::array<LinkKind, 3> kinds{{
        {&links.geometryLinks, [](SpeakerGroup* f, SpeakerGroup* m) { f->copyGeometryFrom(m); }},
        {&links.inputLinks, [](SpeakerGroup* f, SpeakerGroup* m) { f->copyInputLevelFrom(m); }},
        {&links.patchConfLinks, [](SpeakerGroup* f, SpeakerGroup* m) { f->copyPatchConfFrom(m); }},
    }};
    std::array<bool, 3> led{};
    SpeakerGroup* heir = nullptr;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        LinkGroup<SpeakerGroup*>* group = kinds[k].list->findGroup(old);
        if (group == nullptr || group->getMaster() != old)
            continue;
        led[k] = true;
        if (heir == nullptr)
            heir = heirOf(*group);
    }
    XmlNodePtr heirNode(heir != nullptr ? heir->createXmlNode() : nullptr);

    // The replacements are made and filled while the old groups still stand, so a failure on the
    // way leaves the user's groups as they were.
    SpeakerGroup* replacement = nullptr;
    SpeakerGroup* heirReplacement = nullptr;
    try {
        replacement = addedBy(newView, type);
        const std::string name = replacement->getName();
        replacement->copyFromXmlNode(oldNode.get());
        replacement->setName(name);
        if (heir != nullptr) {
            heirReplacement = addedBy(newView, type);
            heirReplacement->copyFromXmlNode(heirNode.get());
        }
    } catch (...) {
        if (heirReplacement != nullptr)
            removeGroup(heirReplacement, newView);
        if (replacement != nullptr)
            removeGroup(replacement, newView);
        if (s->getIndexOf(old) >= 0)
            s->select(s->getIndexOf(old));
        throw;
    }

    if (heir != nullptr)
        removeGroup(heir, oldView);
    removeGroup(old, oldView);

    if (heirReplacement != nullptr)
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (led[k]) {
                kinds[k].copy(heirReplacement, replacement);
                kinds[k].list->link(heirReplacement, replacement);
            }
    s->select(s->getIndexOf(replacement));
}

void SpeakerEntryViews::select(int index)
{
    handled([&] {
        Speakers* s = speakers();
        if (s == nullptr)
            return;
        if (s->selected != nullptr && index == s->getSelectedIndex())
            return;
        s->select(index);
    });
}

void SpeakerEntryViews::setSpeakerHighligthing(bool on)
{
    handled([&] {
        if (speakers() != nullptr)
            speakers()->setHighlighting(on);
    });
}

void SpeakerEntryViews::setName(std::string name)
{
    handled([&] {
        SpeakerGroup* group = SpeakerEntryViewBase::selectedOrRefuse(
            "Atempting to set proprieties of a speaker array while no speaker array is selected.",
            "No speaker array is selected.");
        if (group->getName() != name)
            group->setName(name);
    });
}

void SpeakerEntryViews::getSpkArrayList(std::vector<std::string>& names)
{
    Speakers* s = speakers();
    const int n = s != nullptr ? s->size() : 0;
    names.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        names[static_cast<std::size_t>(i)] = s->at(i)->getName();
}

void SpeakerEntryViews::getSpkArrayListSel(int& index, std::string& name)
{
    SpeakerGroup* group = selected();
    if (group == nullptr)
        return;
    index = speakers()->getSelectedIndex();
    name = group->getName();
}

void SpeakerEntryViews::getSelectedType(std::string& type)
{
    type = SpeakerEntryViewBase::selectedOrRefuse(
               "Atempting to read the type of the selected speaker array while no speaker array is selected.",
               "No speaker array is selected.")
               ->getClassType();
}

void SpeakerEntryViews::getSpecializedView(std::string type, SpeakerEntryViewBase*& view) { view = spkViews[type]; }
