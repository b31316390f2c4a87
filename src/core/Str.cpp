#include "core/Str.hpp"

#include <mutex>
#include <unordered_map>

namespace atelier::core {
namespace {

// The intern pool only ever grows and never changes what a text maps to, so sharing it between
// runtimes cannot make one runtime observe another: it is a cache of immutable values.
struct InternPool {
    std::mutex mutex;
    std::unordered_map<std::string_view, std::shared_ptr<const Str::Data>> entries;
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
    auto it = p.entries.find(text);
    if (it != p.entries.end()) return it->second;
    auto data = std::make_shared<const Str::Data>(Str::Data{std::string(text), h, true});
    p.entries.emplace(std::string_view(data->text), data);
    return data;
}

}  // namespace

std::size_t internedCount() {
    InternPool& p = pool();
    std::lock_guard lock(p.mutex);
    return p.entries.size();
}

Str::Str() {
    static const std::shared_ptr<const Data> empty = makeData(std::string_view());
    data_ = empty;
}

Str::Str(std::string_view text) : data_(makeData(text)) {}

}  // namespace atelier::core
