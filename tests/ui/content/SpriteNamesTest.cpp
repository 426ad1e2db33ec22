// Every sprite name the reference tables, the layouts and the code ask for is in the
// "SampleUI" atlas (a missing one would draw as a plain rectangle).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, sep)) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        out.push_back(cell);
    }
    return out;
}

std::set<std::string> AtlasSprites() {
    const auto atlas =
        nlohmann::json::parse(ReadAll(fs::path(CATLINE_ASSETS) / "atlas/SampleUI.json"));
    std::set<std::string> names;
    for (const auto& [name, value] : atlas.at("sprites").items()) names.insert(name);
    return names;
}

// name -> where it was asked for
using Wanted = std::map<std::string, std::string>;

void FromTables(Wanted& wanted) {
    for (const auto& entry : fs::directory_iterator(fs::path(CATLINE_ASSETS) / "refdata")) {
        std::istringstream in(ReadAll(entry.path()));
        std::string line;
        std::getline(in, line);  // description
        std::getline(in, line);
        const std::vector<std::string> header = Split(line, '\t');
        std::vector<size_t> iconColumns;
        for (size_t i = 0; i < header.size(); ++i) {
            if (header[i] == "Icon" || header[i] == "IconStr") iconColumns.push_back(i);
        }
        while (std::getline(in, line)) {
            const std::vector<std::string> cells = Split(line, '\t');
            for (size_t c : iconColumns) {
                if (c < cells.size() && !cells[c].empty())
                    wanted.emplace(cells[c], entry.path().filename().string());
            }
        }
    }
}

void FromLayouts(Wanted& wanted) {
    const std::regex sprite(R"re("sprite"\s*:\s*"SampleUI/([^"]+)")re");
    for (const char* folder : {"ui", "templates"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(CATLINE_ASSETS) / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string text = ReadAll(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), sprite), end; it != end; ++it) {
                wanted.emplace((*it)[1].str(), entry.path().filename().string());
            }
        }
    }
}

// Sprite names written in the game's code: Util::SetSprite(image, "name") and the names kept in
// constants that are handed to it.
void FromCode(Wanted& wanted) {
    const fs::path root = fs::path(CATLINE_ASSETS).parent_path();
    const std::regex call(R"re(SetSprite\([^,;]+,\s*"([^"]+)")re");
    const std::regex constant(R"re(kSprite\w*\s*=\s*"([^"]+)")re");
    for (const char* folder : {"framework", "model", "services", "scene", "ui", "app"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = ReadAll(entry.path());
            for (const std::regex* re : {&call, &constant}) {
                for (std::sregex_iterator it(text.begin(), text.end(), *re), end; it != end; ++it) {
                    wanted.emplace((*it)[1].str(), entry.path().filename().string());
                }
            }
        }
    }
    // Names the code composes: "ranking" + the prestige level (1 to 10, and the next one up
    // in the rebuild window).
    for (int i = 1; i <= 10; ++i) wanted.emplace("ranking" + std::to_string(i), "prestige medals");
}

TEST(SpriteNamesTest, EveryNameTheGameAsksForIsInTheAtlas) {
    const std::set<std::string> atlas = AtlasSprites();
    Wanted wanted;
    FromTables(wanted);
    FromLayouts(wanted);
    FromCode(wanted);
    // The names the windows of the currency bar, the flying reward, tips and tickets use.
    for (const char* name :
         {"coin_02", "coin_34", "diamond_11", "Icon_RemoveAD", "Icon_RemoveAD00", "ads06", "energy",
          "Bonus_5B", "tip!03", "Upgrade_Treasure", "chest_16"}) {
        wanted.emplace(name, "windows");
    }
    EXPECT_GT(wanted.size(), 60u);  // the scan found the tables and layouts
    for (const auto& [name, where] : wanted) {
        EXPECT_TRUE(atlas.count(name))
            << "sprite \"" << name << "\" (asked for by " << where << ") is missing from SampleUI";
    }
}

}  // namespace
