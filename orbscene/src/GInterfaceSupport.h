#pragma once

// The shapes every element group of the facade shares: id and type getters, names and
// named numbers, selection in a child list, and the push/pop stacks.

#include <string>
#include <utility>
#include <vector>

namespace ginterface {

template <class T>
int idOf(const T* e)
{
    return e == nullptr ? -1 : e->ID;
}

template <class T>
int typeOf(const T* e)
{
    return e == nullptr ? -1 : e->type;
}

template <class T>
int setTypeOf(T* e, int t)
{
    if (e == nullptr)
        return -1;
    e->setType(t);
    return 0;
}

template <class T>
int setNameOf(T* e, const char* s)
{
    if (e == nullptr || s == nullptr)
        return 1;
    e->setName(s);
    return 0;
}

template <class T>
int nameOf(T* e, char** out)
{
    if (e == nullptr)
        return 1;
    return e->getName(out);
}

template <class T>
int setDataStringOf(T* e, int i, std::string s)
{
    if (e == nullptr)
        return 1;
    return e->setDataString(i, std::move(s));
}

template <class T>
int setDataDoubleOf(T* e, int i, double v)
{
    if (e == nullptr)
        return 1;
    return e->setDataDouble(i, v);
}

template <class T>
int dataStringOf(const T* e, int i, std::string& out)
{
    if (e == nullptr)
        return 1;
    return e->getDataString(i, out);
}

template <class T>
int dataDoubleOf(const T* e, int i, double& out)
{
    if (e == nullptr)
        return 1;
    return e->getDataDouble(i, out);
}

// The child of that id becomes current; none when there is no such child.
template <class T, class List>
int selectByID(const List& list, int id, T*& current)
{
    current = list.getUnitByID(id);
    return current == nullptr ? 1 : 0;
}

template <class T, class List>
int selectByIndex(const List& list, int i, T*& current)
{
    current = list.getUnitAt(i);
    return current == nullptr ? 1 : 0;
}

template <class T>
int push(std::vector<T*>& stack, T* current)
{
    if (current == nullptr)
        return 1;
    stack.push_back(current);
    return 0;
}

template <class T>
int pop(std::vector<T*>& stack, T*& current)
{
    if (stack.empty())
        return 1;
    current = stack.back();
    stack.pop_back();
    return 0;
}

// Whether the list holds exactly this element: deleting goes by id, and an element of another
// list that shares the id must not delete an unrelated one.
template <class T, class List>
bool holdsElement(const List& list, const T* e)
{
    if (e == nullptr)
        return false;
    for (const auto* u : list.units)
        if (u == e)
            return true;
    return false;
}

} // namespace ginterface
