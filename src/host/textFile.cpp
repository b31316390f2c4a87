#include "host/textFile.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/Error.hpp"

#ifdef __linux__
#include <fcntl.h>
#include <linux/openat2.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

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
    // One byte past the size looked at: a file that grew meanwhile is read on, up to the limit.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        in.read(text.data() + got, static_cast<std::streamsize>(text.size() - got));
        got += static_cast<std::size_t>(in.gcount());
        if (in.bad()) throw core::Error("cannot be read");
        if (!in) break;  // its end
        // Every byte asked for came: the file grew, and is refused once it holds more than the limit.
        if (got > limit) throw core::Error("grew past the size a data file may hold while it was read");
        text.resize(std::min<std::uintmax_t>(text.size() * 2, limit + 1));
    }
    text.resize(got);
    return text;
}

#if defined(__linux__) && defined(SYS_openat2)

namespace {

int openBelow(int folder, const std::string& relative, std::uint64_t flags) {
    open_how how{};
    how.flags = flags | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    for (;;) {
        const long fd = syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
        if (fd >= 0 || errno != EINTR) return static_cast<int>(fd);
    }
}

struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

}  // namespace

OpenFolder::OpenFolder(const fs::path& folder) : fd_(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

OpenFolder OpenFolder::below(const std::string& relative) const {
    return OpenFolder(fd_ < 0 ? -1 : openBelow(fd_, relative, O_RDONLY | O_DIRECTORY));
}

std::optional<std::vector<OpenFolder::Entry>> OpenFolder::list() const {
    if (fd_ < 0) return std::nullopt;
    std::vector<Entry> out;
    alignas(8) char buffer[8192];
    for (;;) {
        const long got = syscall(SYS_getdents64, fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return out;
        for (long at = 0; at < got;) {
            const auto* d = reinterpret_cast<const dirent64*>(buffer + at);
            at += d->d_reclen;
            if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
            bool folder = d->d_type == DT_DIR;
            // A link, or a file system that does not say: ask what the name leads to.
            if (d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) {
                struct stat st {};
                folder = ::fstatat(fd_, d->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
            }
            out.push_back(Entry{d->d_name, folder});
        }
    }
}

std::optional<bool> OpenFolder::staysBelow(const std::string& relative) const {
    if (fd_ < 0) return std::nullopt;
    const int fd = openBelow(fd_, relative, O_PATH);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // Every step taken before the missing one stayed below, and what is left is plain names.
    if (errno == ENOENT) return true;
    return std::nullopt;
}

std::optional<bool> OpenFolder::holds(const std::string& relative) const {
    if (fd_ < 0) return std::nullopt;
    struct stat st {};
    if (::fstatat(fd_, relative.c_str(), &st, 0) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    return std::nullopt;
}

namespace {

// Not blocking: a FIFO put in place of a data file must not hold the program.
constexpr std::uint64_t kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY;

// The whole text of the regular file open as `fd`, which stays open.
std::optional<std::string> readOpen(int fd, std::uintmax_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > limit) return std::nullopt;
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        // The file grew while it was read: whoever reads it by its path says how far.
        if (got == text.size()) return std::nullopt;
        // All it held when it was looked at has come, in fewer bytes than asked for: that is its end.
        if (got == static_cast<std::size_t>(st.st_size)) break;
    }
    text.resize(got);
    return text;
}

// Closes the files open as `fds`, a run of consecutive numbers at a time.
void closeAll(std::vector<int>& fds) {
    std::sort(fds.begin(), fds.end());
    for (std::size_t i = 0; i < fds.size();) {
        std::size_t j = i + 1;
        while (j < fds.size() && fds[j] == fds[j - 1] + 1) ++j;
        // Every number in the run is a file opened here and not yet closed, so none is another's.
        if (j - i == 1 || ::close_range(static_cast<unsigned>(fds[i]), static_cast<unsigned>(fds[j - 1]), 0) != 0) {
            for (std::size_t k = i; k < j; ++k) ::close(fds[k]);
        }
        i = j;
    }
    fds.clear();
}

}  // namespace

std::optional<std::string> OpenFolder::read(const std::string& relative, std::uintmax_t limit) const {
    if (fd_ < 0) return std::nullopt;
    const int fd = openBelow(fd_, relative, kReadFlags);
    if (fd < 0) return std::nullopt;
    const Closer closer{fd};
    return readOpen(fd, limit);
}

std::vector<std::optional<std::string>> OpenFolder::readAll(const std::vector<std::string>& relatives, std::uintmax_t limit) const {
    std::vector<std::optional<std::string>> out;
    out.reserve(relatives.size());
    // A batch holds few enough files open that the limit on open files is not neared.
    constexpr std::size_t kBatch = 64;
    std::vector<int> open;
    struct CloseAll {
        std::vector<int>& fds;
        ~CloseAll() { closeAll(fds); }
    } closeAtEnd{open};
    for (const std::string& relative : relatives) {
        const int fd = fd_ < 0 ? -1 : openBelow(fd_, relative, kReadFlags);
        if (fd < 0) {
            out.emplace_back();
            continue;
        }
        open.push_back(fd);
        out.push_back(readOpen(fd, limit));
        if (open.size() == kBatch) closeAll(open);
    }
    return out;
}

#else

OpenFolder::OpenFolder(const fs::path&) {}
OpenFolder::~OpenFolder() = default;
OpenFolder::OpenFolder(OpenFolder&&) noexcept {}
OpenFolder OpenFolder::below(const std::string&) const { return OpenFolder(-1); }
std::optional<std::vector<OpenFolder::Entry>> OpenFolder::list() const { return std::nullopt; }
std::optional<bool> OpenFolder::staysBelow(const std::string&) const { return std::nullopt; }
std::optional<std::string> OpenFolder::read(const std::string&, std::uintmax_t) const { return std::nullopt; }
std::vector<std::optional<std::string>> OpenFolder::readAll(const std::vector<std::string>& relatives, std::uintmax_t) const {
    return std::vector<std::optional<std::string>>(relatives.size());
}

#endif

}  // namespace atelier::host
