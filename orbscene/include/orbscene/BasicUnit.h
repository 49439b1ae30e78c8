#pragma once

#include <orbscene/FreeIdList.h>
#include <orbscene/TreeStamp.h>
#include <orbscene/arbData.h>

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

// The base of every scene and model unit: its identity, its named numbers, its parent
// and an ordered list of child units numbered from 1.
//
// T is the type of the children, Parent the type of this unit's parent, Owner the type
// handed to each child as its parent (void where none). The template deletes no child on
// its own destruction: a class that owns its children calls deleteAllUnits itself.
// Nothing here throws of its own; refusals are return codes.
template <class T, class Parent, class Owner>
class BasicUnit {
public:
    std::vector<T*> units;
    FreeIdList freeIDs;
    std::vector<arbData> arbDataList;
    Parent* parent = nullptr;
    Owner* owner = nullptr;
    int count = 0;
    int lastID = 0;
    int ID = 0;
    int type = 0;
    std::string name = "none";

    // Identity ------------------------------------------------------------

    int getID() const { return ID; }
    void setID(int id) { ID = id; }
    int getType() const { return type; }
    void setType(int t) { type = t; }

    int getName(char** out)
    {
        if (out == nullptr)
            return 1;
        *out = name.data();
        return 0;
    }

    void setName(const char* s)
    {
        if (s != nullptr)
            name = s;
    }

    // Named numbers -------------------------------------------------------

    int setDataString(int i, std::string s)
    {
        if (i < 0)
            return 1;
        growDataTo(i);
        arbDataList[static_cast<std::size_t>(i)].text = std::move(s);
        return 0;
    }

    int setDataDouble(int i, double v)
    {
        if (i < 0)
            return 1;
        growDataTo(i);
        arbDataList[static_cast<std::size_t>(i)].value = v;
        return 0;
    }

    int getDataString(int i, std::string& out) const
    {
        if (!hasData(i))
            return 1;
        out = arbDataList[static_cast<std::size_t>(i)].text;
        return 0;
    }

    int getDataDouble(int i, double& out) const
    {
        if (!hasData(i))
            return 1;
        out = arbDataList[static_cast<std::size_t>(i)].value;
        return 0;
    }

    // Child list: look-ups ------------------------------------------------

    T* getUnitAt(int i) const
    {
        if (i < 0 || static_cast<std::size_t>(i) >= units.size())
            return nullptr;
        return units[static_cast<std::size_t>(i)];
    }

    int getIDAt(int i) const
    {
        T* u = getUnitAt(i);
        return u == nullptr ? -1 : u->ID;
    }

    int findIndexByID(int id) const
    {
        for (std::size_t i = 0; i < units.size(); ++i)
            if (units[i]->ID == id)
                return static_cast<int>(i);
        return -1;
    }

    T* getUnitByID(int id) const { return getUnitAt(findIndexByID(id)); }

    // Child list: ids -----------------------------------------------------

    // Next id for a new child: the most recently released one, else one above the highest.
    // 0 when every positive int is taken.
    int allocateID()
    {
        if (!freeIDs.empty())
            return freeIDs.takeBack();
        if (lastID == INT_MAX)
            return 0;
        return ++lastID;
    }

    // Gives an id back. An id that was never handed out (below 1 or above the highest) is
    // ignored, and one given back twice is held once, so that no id can be handed out twice.
    void releaseID(int id)
    {
        if (id < 1 || id > lastID)
            return;
        if (freeIDs.contains(id)) {
            freeIDs.pushBack(id);
            return;
        }
        if (id == lastID)
            --lastID;
        else
            freeIDs.pushBack(id);
    }

    // Reserves a stored id for a child being loaded; the id, or 0 when it cannot be had.
    int claimID(int id)
    {
        if (freeIDs.remove(id))
            return id;
        if (id <= lastID)
            return 0;
        if (id - 1 > lastID)
            freeIDs.pushRange(lastID + 1, id - 1);
        lastID = id;
        return id;
    }

    // Child list: adding --------------------------------------------------

    T* createUnit()
    {
        int id = allocateID();
        if (id == 0)
            return nullptr;
        T* u = new T();
        u->setID(id);
        adopt(u, units.size());
        return u;
    }

    T* createUnitWithID(int id)
    {
        if (claimID(id) == 0)
            return nullptr;
        T* u = new T();
        u->setID(id);
        adopt(u, units.size());
        return u;
    }

    int appendUnit(T* u)
    {
        if (u == nullptr)
            return 1;
        int id = allocateID();
        if (id == 0)
            return 1;
        u->setID(id);
        adopt(u, units.size());
        return 0;
    }

    int appendUnitAsIs(T* u)
    {
        if (u == nullptr)
            return 1;
        adopt(u, units.size());
        return 0;
    }

    int insertUnit(T* u, int pos)
    {
        if (u == nullptr || pos < 0 || pos > count)
            return 1;
        int id = allocateID();
        if (id == 0)
            return 1;
        u->setID(id);
        adopt(u, static_cast<std::size_t>(pos));
        return 0;
    }

    int insertUnitAsIs(T* u, int pos)
    {
        if (u == nullptr || pos < 0 || pos >= count)
            return 1;
        adopt(u, static_cast<std::size_t>(pos));
        return 0;
    }

    // Child list: deleting ------------------------------------------------

    int deleteUnit(int id)
    {
        int i = findIndexByID(id);
        if (i < 0 || static_cast<std::size_t>(i) >= units.size())
            return 1;
        releaseID(id);
        T* u = units[static_cast<std::size_t>(i)];
        units.erase(units.begin() + i);
        count = static_cast<int>(units.size());
        delete u;
        return 0;
    }

    int deleteAllUnits()
    {
        if (units.empty())
            return 2;
        // Taken out first so that a child's destructor never sees a half-emptied list.
        std::vector<T*> doomed;
        doomed.swap(units);
        count = 0;
        lastID = 0;
        freeIDs.clear();
        for (T* u : doomed)
            delete u;
        return 0;
    }

private:
    void growDataTo(int i)
    {
        if (static_cast<std::size_t>(i) >= arbDataList.size())
            arbDataList.resize(static_cast<std::size_t>(i) + 1);
    }

    bool hasData(int i) const { return i >= 0 && static_cast<std::size_t>(i) < arbDataList.size(); }

    void adopt(T* u, std::size_t pos)
    {
        // The entity tree's objects and sub-entities carry when they were put in place, for the
        // flat lists of the scene roots.
        if constexpr (requires { u->attachStamp; }) {
            // A root is its own parent.
            const void* from = u->parent;
            if (from != nullptr && from != static_cast<const void*>(u) && from != static_cast<const void*>(owner))
                tree_stamp::beforeMove();
            u->attachStamp = tree_stamp::now();
        }
        units.insert(units.begin() + static_cast<std::ptrdiff_t>(pos), u);
        count = static_cast<int>(units.size());
        if constexpr (!std::is_void_v<Owner>) {
            if (owner != nullptr)
                u->parent = owner;
        }
    }
};
