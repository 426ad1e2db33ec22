// Animation files with a member of the wrong type: each is logged and read as its default, and
// the rest of the controller loads, where the JSON library threw and ended the start-up.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/anim/AnimClip.h"
#include "engine/log/Log.h"
#include "support/BuildPaths.h"

namespace engine {
namespace {

// Reads the shipped door controller as text, so that a test can spoil one member by plain
// replacement before parsing. A file that cannot be opened gives "", which the caller checks for
// first.
std::string DoorJson() {
    std::ifstream file(std::string(CATLINE_ASSETS) + "/anim/Door.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(AnimMembersTest, AMemberOfTheWrongTypeIsLoggedAndTakesItsDefault) {
    const std::string door = DoorJson();
    ASSERT_FALSE(door.empty());
    // Each pair keeps the text valid JSON and changes only a member's type, so the controller's
    // reader is tested and not the JSON parser. The left side must match the file to the letter,
    // spacing included.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {R"("path":"Door_L")", R"("path":5)"},
        {R"("property":"position")", R"("property":5)"},
        {R"("name":"Door")", R"("name":5)"},
        {R"("name":"OpenDoor","type":"bool")", R"("name":[],"type":"bool")"},
        {R"("name":"isOpen","type":"bool")", R"("name":"isOpen","type":7)"},
        {R"("clip":"door_open","name":"Open")", R"("clip":1,"name":"Open")"},
        {R"("clip":"door_closed","name":"Closed")", R"("clip":"door_closed","name":{})"},
        {R"("default":"Closed")", R"("default":0)"},
        {R"("from":"Closed","to":"Open")", R"("from":2,"to":"Open")"},
        {R"("from":"Close","to":"Closed")", R"("from":"Close","to":false)"},
        {R"("exitTime":true)", R"("exitTime":"yes")"},
        {R"("bool":"OpenDoor","value":true)", R"("bool":"OpenDoor","value":"on")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // A fresh copy for each case, so just one member is wrong at a time.
        std::string text = door;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        // Made anew in each round and before the parse, so a warning from an earlier case cannot
        // satisfy the check below.
        LogCapture log;
        std::shared_ptr<const AnimController> controller;
        EXPECT_NO_THROW(controller = AnimController::Parse(nlohmann::json::parse(text), "Door"));
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->states.empty());
        // Either outcome counts: the member falls back to its default, or the part that holds it
        // is left out, as long as a warning says so.
        EXPECT_TRUE(log.Has(LogLevel::Warning, "its default is used") ||
                    log.Has(LogLevel::Warning, "skipped"))
            << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

}  // namespace
}  // namespace engine
