#pragma once

#include <utility>
#include <vector>

namespace kit {

// A list for the length of one call, taken from a stack of spare lists of
// this thread and given back (emptied, its room kept) when it goes, so that a
// walk done many times a frame allocates nothing once warm. A walk that
// starts another inside it (an OnEnable activating another object) takes its
// own list.
template <class T> class ScratchList {
public:
    ScratchList() {
        std::vector<std::vector<T>>& spare = Spare();
        if (!spare.empty()) {
            _list = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~ScratchList() {
        _list.clear();
        Spare().push_back(std::move(_list));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return _list; }
    std::vector<T>* operator->() { return &_list; }

private:
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }

    std::vector<T> _list;
};

} // namespace kit
