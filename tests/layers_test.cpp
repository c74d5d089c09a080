// The source folders form layers: a folder includes only from itself and the folders below it, so no
// two folders ever include each other.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace orvane {
namespace {

namespace fs = std::filesystem;

// What each folder of src/ may include besides itself, lowest first. knowledge, ai and speech stand side
// by side above db, except that ai reads the knowledge base (the curriculum search, the stored lessons).
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"platform", {}},
    {"db", {"platform"}},
    {"knowledge", {"db", "platform"}},
    {"ai", {"knowledge", "db", "platform"}},
    {"speech", {"db", "platform"}},
    {"commands", {"ai", "knowledge", "speech", "db", "platform"}},
    {"dispatch", {"commands", "ai", "knowledge", "speech", "db", "platform"}},
    {"shell", {"dispatch", "commands", "ai", "knowledge", "speech", "db", "platform"}},
    {"app", {"shell", "dispatch", "commands", "ai", "knowledge", "speech", "db", "platform"}},
};

TEST(Layers, NoFolderIncludesOneAboveIt) {
    const fs::path src = fs::path(ORVANE_SOURCE_DIR) / "src";
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) continue;  // main.cpp
        const std::string folder = relative.begin()->string();
        const auto allowed = kMayInclude.find(folder);
        ASSERT_NE(allowed, kMayInclude.end()) << "src/" << folder << " has no place among the layers";
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.starts_with("#include \"")) continue;
            const std::string target = line.substr(10, line.find('/', 10) - 10);
            if (target == folder || !kMayInclude.contains(target)) continue;
            EXPECT_TRUE(allowed->second.contains(target)) << "src/" << relative.string() << ": " << line;
        }
    }
    EXPECT_GT(files, 100u);
}

}  // namespace
}  // namespace orvane
