#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <vector>

// The ids a child list has given back, handed out again most recently released first.
//
// Kept as runs of consecutive ids rather than one entry per id, so that a loaded child
// with a very large stored id (which frees every id below it) costs one entry, not billions.
// Read as a plain list it is the sequence of ids in the order they were added; the last
// entry is the one handed out next.
class FreeIdList {
public:
    FreeIdList() = default;
    FreeIdList(const FreeIdList& other);
    FreeIdList& operator=(const FreeIdList& other);
    FreeIdList(FreeIdList&& other) noexcept;
    FreeIdList& operator=(FreeIdList&& other) noexcept;
    ~FreeIdList() = default;

    bool empty() const { return size_ == 0; }
    // Number of ids held (may exceed what an int counts on a list that claimed a huge id).
    std::int64_t size() const { return size_; }
    // The id handed out next; 0 when empty.
    int back() const;
    // Removes and returns the id handed out next; 0 when empty.
    int takeBack();
    // Puts one id on top; an id already held moves to the top instead of being held twice.
    void pushBack(int id);
    // Appends lo, lo + 1, ..., hi in that order (so hi comes out first). The ids must not be held.
    void pushRange(int lo, int hi);
    // Takes the id out wherever it stands; false when it is not held.
    bool remove(int id);
    bool contains(int id) const;
    void clear();
    // The ids in list order (first added first), at most limit of them.
    std::vector<int> toVector(std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

    bool operator==(const std::vector<int>& ids) const;

private:
    struct Run {
        int lo;
        int hi;
    };
    using RunList = std::list<Run>;

    RunList::iterator findRun(int id);
    void rebuildIndex();

    RunList runs_;                                // in list order
    std::map<int, RunList::iterator> byLow_;      // run lookup by its lowest id
    std::int64_t size_ = 0;
};
