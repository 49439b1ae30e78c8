#pragma once

#include <cstdint>

// When the entity tree's objects and sub-entities were put in their places, measured against the
// stores of the scene roots' flat lists: a world lists, when it is next read, exactly what was in
// the tree at its last store, so that a store itself costs nothing.
namespace tree_stamp {

// The count of stores of any world so far: what an object or entity put in place now is stamped
// with.
std::uint64_t now();
// Counts one store and gives its number: everything stamped before it is below it.
std::uint64_t store();
// An object or entity already in a tree is about to be put elsewhere: every world whose list is
// still to be made makes it first, while the tree is still as it was stored.
void beforeMove();

} // namespace tree_stamp
