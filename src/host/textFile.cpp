#include "host/textFile.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Error.hpp"

namespace atelier::host {
namespace fs = std::filesystem;

std::string readTextFile(const fs::path& file, std::uintmax_t limit) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec || !fs::exists(status)) throw core::Error("does not exist");
    if (fs::is_directory(status)) throw core::Error("is a folder, not a file");
    if (!fs::is_regular_file(status)) throw core::Error("is not a regular file");
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) throw core::Error("cannot be read: " + ec.message());
    if (size > limit) {
        throw core::Error("holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit >> 20) + " MiB a data file may hold");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw core::Error("cannot be read");
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw core::Error("cannot be read");
    // A file that grew while it was read is cut at the limit rather than read on.
    if (text.size() > limit) throw core::Error("grew past the size a data file may hold while it was read");
    return text;
}

}  // namespace atelier::host
