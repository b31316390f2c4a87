// Feeds arbitrary bytes to the level builder as a level description, on the test fixtures'
// small content folder, and plays a few seconds of what it builds. Content errors are
// expected; crashes, hangs, leaks and sanitizer reports are not.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/Table.hpp"
#include "host/Engine.hpp"
#include "host/Frame.hpp"
#include "host/content/Content.hpp"
#include "host/level/LevelHost.hpp"

using namespace atelier;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() / ("atelier-levelFuzz-" + std::to_string(getpid()) + ".tbl");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    host::Engine engine(1, host::ContentSettings{ATELIER_FUZZ_LEVEL_DATA});
    core::Runtime& rt = engine.runtime();
    host::LevelRequest request;
    request.info = host::LevelInfo{2, 1, 1, 0};
    request.spec = core::Table::of({{"scores", core::Table::list({100, 200, 300, 400, 500})}});
    request.location = "shop";
    request.descriptionFile = file;
    try {
        rt.service<host::LevelHost>().load(request, engine.content().modules());
        for (int i = 0; i < 50; ++i) rt.service<host::Frame>().tick(100);
    } catch (const std::exception&) {
    }
    return 0;
}
