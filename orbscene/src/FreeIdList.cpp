#include <orbscene/FreeIdList.h>

#include <iterator>
#include <utility>

FreeIdList::FreeIdList(const FreeIdList& other) : runs_(other.runs_), size_(other.size_)
{
    rebuildIndex();
}

FreeIdList& FreeIdList::operator=(const FreeIdList& other)
{
    if (this != &other) {
        runs_ = other.runs_;
        size_ = other.size_;
        rebuildIndex();
    }
    return *this;
}

// Moving a std::list or std::map keeps iterators valid, so the index moves along.
FreeIdList::FreeIdList(FreeIdList&& other) noexcept
    : runs_(std::move(other.runs_)), byLow_(std::move(other.byLow_)), size_(other.size_)
{
    other.runs_.clear();
    other.byLow_.clear();
    other.size_ = 0;
}

FreeIdList& FreeIdList::operator=(FreeIdList&& other) noexcept
{
    if (this != &other) {
        runs_ = std::move(other.runs_);
        byLow_ = std::move(other.byLow_);
        size_ = other.size_;
        other.runs_.clear();
        other.byLow_.clear();
        other.size_ = 0;
    }
    return *this;
}

int FreeIdList::back() const
{
    return runs_.empty() ? 0 : runs_.back().hi;
}

int FreeIdList::takeBack()
{
    if (runs_.empty())
        return 0;
    Run& r = runs_.back();
    int id = r.hi;
    if (r.lo == r.hi) {
        byLow_.erase(r.lo);
        runs_.pop_back();
    } else {
        --r.hi;
    }
    --size_;
    return id;
}

void FreeIdList::pushBack(int id)
{
    remove(id);
    pushRange(id, id);
}

void FreeIdList::pushRange(int lo, int hi)
{
    if (lo > hi)
        return;
    size_ += static_cast<std::int64_t>(hi) - lo + 1;
    if (!runs_.empty() && runs_.back().hi < INT_MAX && runs_.back().hi + 1 == lo) {
        runs_.back().hi = hi;
        return;
    }
    runs_.push_back(Run{lo, hi});
    byLow_[lo] = std::prev(runs_.end());
}

FreeIdList::RunList::iterator FreeIdList::findRun(int id)
{
    auto it = byLow_.upper_bound(id);
    if (it == byLow_.begin())
        return runs_.end();
    --it;
    return it->second->hi >= id ? it->second : runs_.end();
}

bool FreeIdList::remove(int id)
{
    auto r = findRun(id);
    if (r == runs_.end())
        return false;
    if (r->lo == r->hi) {
        byLow_.erase(r->lo);
        runs_.erase(r);
    } else if (id == r->lo) {
        byLow_.erase(r->lo);
        ++r->lo;
        byLow_[r->lo] = r;
    } else if (id == r->hi) {
        --r->hi;
    } else {
        // Splitting keeps the list order: lo .. id-1 stays where it was, id+1 .. hi follows it.
        auto tail = runs_.insert(std::next(r), Run{id + 1, r->hi});
        byLow_[id + 1] = tail;
        r->hi = id - 1;
    }
    --size_;
    return true;
}

bool FreeIdList::contains(int id) const
{
    auto it = byLow_.upper_bound(id);
    if (it == byLow_.begin())
        return false;
    --it;
    return it->second->hi >= id;
}

void FreeIdList::clear()
{
    runs_.clear();
    byLow_.clear();
    size_ = 0;
}

std::vector<int> FreeIdList::toVector(std::size_t limit) const
{
    std::vector<int> ids;
    for (const Run& r : runs_) {
        for (std::int64_t v = r.lo; v <= r.hi; ++v) {
            if (ids.size() >= limit)
                return ids;
            ids.push_back(static_cast<int>(v));
        }
    }
    return ids;
}

bool FreeIdList::operator==(const std::vector<int>& ids) const
{
    if (static_cast<std::int64_t>(ids.size()) != size_)
        return false;
    std::size_t k = 0;
    for (const Run& r : runs_)
        for (std::int64_t v = r.lo; v <= r.hi; ++v)
            if (ids[k++] != v)
                return false;
    return true;
}

void FreeIdList::rebuildIndex()
{
    byLow_.clear();
    for (auto it = runs_.begin(); it != runs_.end(); ++it)
        byLow_[it->lo] = it;
}
