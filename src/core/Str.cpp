#include "core/Str.hpp"

#include <mutex>
#include <unordered_map>

namespace atelier::core {
namespace {

// The intern pool never changes what a text maps to while the text is held, so sharing it
// between runtimes cannot make one runtime observe another: it is a cache of immutable values.
// It holds its texts weakly: a text nobody holds any more leaves the pool, so texts that data
// makes and drops (keys of a parsed file, a fuzzer's inputs) do not pile up.
struct InternPool {
    struct Entry {
        std::weak_ptr<const Str::Data> data;
        const Str::Data* raw;
    };
    std::mutex mutex;
    std::unordered_map<std::string_view, Entry> entries;
    InternStats stats;
};

InternPool& pool() {
    static InternPool* p = new InternPool();  // never destroyed: names outlive every static user
    return *p;
}

std::shared_ptr<const Str::Data> makeData(std::string_view text) {
    const std::size_t h = std::hash<std::string_view>{}(text);
    if (text.size() > kInternLimit) {
        return std::make_shared<const Str::Data>(Str::Data{std::string(text), h, false});
    }
    InternPool& p = pool();
    std::lock_guard lock(p.mutex);
    ++p.stats.lookups;
    auto it = p.entries.find(text);
    if (it != p.entries.end()) {
        if (std::shared_ptr<const Str::Data> held = it->second.data.lock()) return held;
        p.entries.erase(it);  // its last holder is on the way out; this text starts anew
    }
    std::shared_ptr<const Str::Data> data(new Str::Data{std::string(text), h, true}, [](const Str::Data* d) {
        InternPool& pl = pool();
        {
            std::lock_guard l(pl.mutex);
            auto found = pl.entries.find(std::string_view(d->text));
            if (found != pl.entries.end() && found->second.raw == d) pl.entries.erase(found);
        }
        delete d;
    });
    p.entries.emplace(std::string_view(data->text), InternPool::Entry{data, data.get()});
    ++p.stats.added;
    return data;
}

}  // namespace

std::size_t internedCount() {
    InternPool& p = pool();
    std::lock_guard lock(p.mutex);
    return p.entries.size();
}

InternStats internStats() {
    InternPool& p = pool();
    std::lock_guard lock(p.mutex);
    return p.stats;
}

Str::Str() {
    static const std::shared_ptr<const Data> empty = makeData(std::string_view());
    data_ = empty;
}

Str::Str(std::string_view text) : data_(makeData(text)) {}

}  // namespace atelier::core
