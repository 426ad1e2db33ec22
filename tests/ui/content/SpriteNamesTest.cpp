// Every sprite name the reference tables, the layouts and the code ask for is in the
// "SampleUI" atlas (a missing one would draw as a plain rectangle).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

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

// A cursor over a text for the few fixed patterns below, matched by hand: std::regex took
// seconds to search the layouts and the sources.
struct SpriteScan {
    const std::string& text;
    size_t at;

    void Spaces() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    void Word() {
        while (at < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) {
            ++at;
        }
    }
    bool Take(std::string_view literal) {
        if (text.compare(at, literal.size(), literal) != 0) return false;
        at += literal.size();
        return true;
    }
    // One or more characters up to the next double quote, which is passed.
    bool Quoted(std::string& out) {
        const size_t close = text.find('"', at);
        if (close == std::string::npos || close == at) return false;
        out = text.substr(at, close - at);
        at = close + 1;
        return true;
    }
};

// Calls `match` at every place `start` occurs in `text`, with a cursor just after it; `match`
// returns the name found there, or an empty one.
template <typename Match>
void EverySpriteAfter(const std::string& text, std::string_view start, Match match, Wanted& wanted,
                      const std::string& where) {
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        SpriteScan scan{text, at + start.size()};
        std::string name = match(scan);
        if (!name.empty()) wanted.emplace(std::move(name), where);
    }
}

// "sprite" : "SampleUI/NAME"
void FromLayouts(Wanted& wanted) {
    for (const char* folder : {"ui", "templates"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(CATLINE_ASSETS) / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string text = ReadAll(entry.path());
            EverySpriteAfter(
                text, "\"sprite\"",
                [](SpriteScan& scan) {
                    std::string name;
                    scan.Spaces();
                    if (!scan.Take(":")) return name;
                    scan.Spaces();
                    if (scan.Take("\"SampleUI/")) scan.Quoted(name);
                    return name;
                },
                wanted, entry.path().filename().string());
        }
    }
}

// Sprite names written in the game's code: Util::SetSprite(image, "name") and the names kept in
// constants that are handed to it.
void FromCode(Wanted& wanted) {
    const fs::path root = fs::path(CATLINE_ASSETS).parent_path();
    for (const char* folder : {"framework", "model", "services", "scene", "ui", "app"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = ReadAll(entry.path());
            const std::string where = entry.path().filename().string();
            // SetSprite(ANYTHING BUT , OR ;, "NAME"
            EverySpriteAfter(
                text, "SetSprite(",
                [](SpriteScan& scan) {
                    std::string name;
                    const size_t comma = scan.text.find_first_of(",;", scan.at);
                    if (comma == std::string::npos || comma == scan.at || scan.text[comma] != ',') {
                        return name;
                    }
                    scan.at = comma + 1;
                    scan.Spaces();
                    if (scan.Take("\"")) scan.Quoted(name);
                    return name;
                },
                wanted, where);
            // kSpriteWORD = "NAME"
            EverySpriteAfter(
                text, "kSprite",
                [](SpriteScan& scan) {
                    std::string name;
                    scan.Word();
                    scan.Spaces();
                    if (!scan.Take("=")) return name;
                    scan.Spaces();
                    if (scan.Take("\"")) scan.Quoted(name);
                    return name;
                },
                wanted, where);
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
