/*
 * Builds call argument lists in recycled vectors, which the constructor takes from a per-thread
 * pool and the destructor empties and offers back.
 */
#include "core/CallArgs.hpp"

#include <vector>

namespace atelier::core {

namespace {

constexpr std::size_t kKeptLists = 16;
constexpr std::size_t kKeptRoom = 16;

// Never destroyed: a call may come late in the process's end.
std::vector<Values>& spareLists() {
    static thread_local auto* lists = new std::vector<Values>();
    return *lists;
}

}  // namespace

CallArgs::CallArgs(Object* self, const Values& args) {
    std::vector<Values>& spare = spareLists();
    if (!spare.empty()) {
        values_ = std::move(spare.back());
        spare.pop_back();
    }
    values_.reserve(args.size() + 1);
    values_.emplace_back(self);
    values_.insert(values_.end(), args.begin(), args.end());
}

CallArgs::~CallArgs() {
    values_.clear();
    std::vector<Values>& spare = spareLists();
    // Clearing keeps the capacity, which is what makes a list worth keeping; one with room for
    // more than 16 values is freed instead.
    if (spare.size() < kKeptLists && values_.capacity() <= kKeptRoom) spare.push_back(std::move(values_));
}

}  // namespace atelier::core
