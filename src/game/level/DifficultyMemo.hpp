#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Runtime.hpp"

namespace atelier::game {

// getDifficultyValue for difficulty tables, remembering each answer: it is worked out again once
// a table it was read from is written or the player's fractions move. Customers ask for the same
// few values every frame. An answer that failed the assertion is not kept, so bad data fails
// again each time it is asked for.
class DifficultyMemo {
public:
    core::Value valueOf(core::Runtime& rt, const core::Value& v);

private:
    struct Read {
        std::weak_ptr<core::Table> table;  // does not keep the table: expired means changed
        const core::Table* at = nullptr;
        std::uint64_t writes = 0;
    };
    struct Entry {
        std::vector<Read> reads;  // the table asked about first, then every table inside it
        std::uint64_t fractions[2] = {0, 0};
        core::Value value;
    };
    static bool holds(const Entry& e, const core::Table* table, const std::uint64_t (&fractions)[2]);
    static bool readsFrom(const core::TablePtr& table, std::vector<Read>& reads);

    std::vector<Entry> entries_;
    std::size_t nextReplaced_ = 0;
};

}  // namespace atelier::game
