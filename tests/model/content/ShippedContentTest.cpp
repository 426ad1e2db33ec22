// The shipped reference tables: they load cleanly, their rows name rows that exist, every text
// they and the code show has a full translation, and the largest figure the economy reaches
// stays finite with room to spare.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefAchievement.h"
#include "framework/table/RefBoost.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefCEOSkill.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefLanguage.h"
#include "framework/table/RefMap.h"
#include "framework/table/RefMission.h"
#include "framework/table/RefProduct.h"
#include "framework/table/RefShop.h"
#include "framework/table/RefSpin.h"
#include "framework/table/RefTipGift.h"
#include "framework/table/RefTipGuide.h"
#include "framework/table/RefUnits.h"
#include "framework/table/RefUpgrade.h"
#include "framework/table/RefWorld.h"
#include "framework/tools/ToolMgr.h"
#include "model/ModelFixture.h"
#include "support/BuildPaths.h"

namespace catline {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// The worlds table must hold each index from the first to the last, with no gap.
constexpr int kFirstWorld = 100;
constexpr int kLastWorld = 104;
// Multiplies each skill's Add when the worst case is summed, and is the level stored for each CEO
// in the test of the largest figures.
constexpr int kMaxCEOLevel = 5;
// Product rows 1 to 25 must exist, and the test of the largest figures stores carriage levels one
// below this.
constexpr int kMaxLevel = 25;
// Seat rows a carriage may come to hold; generous, the scene sets the real number.
constexpr int kMaxSeats = 40;
// Income times this still has to be finite: a day of time warp, an earn mission, the cash
// that piles up while the player waits.
constexpr double kHeadroom = 1e12;

// The shipped assets, not the test fixtures. The source folders lie beside this one, which the
// translation test relies on to find the code.
fs::path Assets() { return fs::path(CATLINE_ASSETS); }

// A file that cannot be opened reads as empty text, so its table counts 0 rows and fails the size
// check. Binary mode keeps any carriage returns, which RowLines therefore treats as blank.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rows of a table text: non-blank lines from the third on.
size_t RowLines(const std::string& table) {
    std::istringstream in(ReadFile(Assets() / "refdata" / (table + ".txt")));
    std::string line;
    size_t n = 0;
    size_t rows = 0;
    while (std::getline(in, line)) {
        // Skipped before counting, so an empty line among the two heading lines does not turn a
        // heading into a row.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Five non-blank lines make three rows: the first two are headings.
        if (++n >= 3) ++rows;
    }
    return rows;
}

// The placeholders {0}, {1}, ... and "\n" marks of a text, sorted.
std::multiset<std::string> Marks(const std::string& text) {
    // The second alternative matches a backslash followed by the letter n, as tables write a line
    // break, not a real newline character.
    static const std::regex mark(R"(\{\d+\}|\\n)");
    std::multiset<std::string> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark);
         it != std::sregex_iterator(); ++it) {
        // A multiset ignores order but keeps repeats: "{1} of {0}" equals "{0} of {1}", while a
        // text that uses {0} twice differs from one that uses it once.
        marks.insert(it->str());
    }
    return marks;
}

// Runs each test on the shipped tables, loaded anew in SetUp. The economy managers are not started
// here; a test that needs them calls BootModel itself, after storing whatever they should read.
class ShippedContentTest : public testing::ModelFixture {
protected:
    void SetUp() override {
        // The base constructor pointed the root at the model fixtures. SetUp runs after it, so the
        // root has to be moved here before the tables load.
        engine::Assets::SetRoot(Assets());
        engine::LogCapture capture;
        LoadTables();
        // Errors are only collected here; the first test reports them, so a bad row does not fail
        // the other tests by itself.
        for (const engine::LogLine& line : capture.Lines()) {
            if (line.level == LogLevel::Error) errors_.push_back(line.text);
        }
    }

    // If world 100 is missing, the failure is recorded and an empty row is returned, so the caller
    // goes on without dereferencing null.
    static const RefWorld& FirstWorld() {
        const RefWorld* world = RefWorld::cacheMap.Find(kFirstWorld);
        EXPECT_NE(world, nullptr);
        static const RefWorld kNone;
        return world ? *world : kNone;
    }

    std::vector<std::string> errors_;
};

TEST_F(ShippedContentTest, EveryTableLoadsEveryRowWithoutAnError) {
    for (const std::string& e : errors_) ADD_FAILURE() << e;
    // A key repeated under another first cell collapses two rows into one.
    const std::map<std::string, size_t> sizes{
        {"floor", RefFloor::cacheMap.size()},
        {"product", RefProduct::cacheMap.size()},
        {"units", RefUnits::cacheMap.size()},
        {"world", RefWorld::cacheMap.size()},
        {"map", RefMap::cacheMap.size()},
        {"ceo", RefCEO::cacheMap.size()},
        {"ceoskill", RefCEOSkill::cacheMap.size()},
        {"boost", RefBoost::cacheMap.size()},
        {"shop", RefShop::cacheMap.size()},
        {"mission", RefMission::cacheMap.size()},
        {"spin", RefSpin::cacheMap.size()},
        {"upgrade", RefUpgrade::cacheMap.size()},
        {"achievement", RefAchievement::cacheMap.size()},
        {"tipgift", RefTipGift::cacheMap.size()},
        {"tipguide", RefTipGuide::cacheMap.size()},
        {"language", RefLanguage::cacheMap.size()},
    };
    // Compares what was loaded with what the text holds. Ten rows with one key used twice load as
    // nine entries, and a row the loader dropped shows up the same way.
    for (const auto& [table, size] : sizes) {
        EXPECT_GT(size, 0u) << table;
        EXPECT_EQ(size, RowLines(table)) << table << ": a key is used twice";
    }
}

TEST_F(ShippedContentTest, WorldsLinesCarriagesMapsAndSpeedsFitTogether) {
    for (int index = kFirstWorld; index <= kLastWorld; ++index) {
        const RefWorld* world = RefWorld::cacheMap.Find(index);
        ASSERT_NE(world, nullptr) << index;
        EXPECT_GE(world->StartFactory, 1) << index;
        EXPECT_LE(world->StartFactory, world->EndFactory) << index;
    }
    const RefWorld& first = FirstWorld();
    EXPECT_EQ(first.StartFactory, 1);
    EXPECT_GE(first.EndFactory - first.StartFactory + 1, 12);
    int lastLine = 0;
    for (const auto& [index, world] : RefWorld::cacheMap)
        lastLine = std::max(lastLine, world.EndFactory);
    for (int line = 1; line <= lastLine; ++line) {
        const RefMap* map = RefMap::cacheMap.Find(line);
        ASSERT_NE(map, nullptr) << "line " << line << " has no map";
        EXPECT_FALSE(map->MapName.empty()) << line;
        for (int pos = 1; pos <= 10; ++pos) {
            const int n = 10 * (line - 1) + pos;
            const RefFloor* floor = RefFloor::cacheMap.Find(n);
            ASSERT_NE(floor, nullptr) << n;
            EXPECT_EQ(floor->Factory, line) << n;
            EXPECT_EQ(floor->ProductID, pos) << n;
            EXPECT_GE(floor->GrindRate, 1) << n << ": a step of 0 makes upgrades free";
            EXPECT_GE(floor->UnlockTime, 0.0f) << n;
        }
    }
    // Each expected number was found above and keys are unique, so an equal count proves there are
    // no extra carriages. With 12 lines that is 120 rows.
    EXPECT_EQ(RefFloor::cacheMap.size(), static_cast<size_t>(10 * lastLine));
    for (int lv = 1; lv <= kMaxLevel; ++lv) {
        const RefProduct* product = RefProduct::cacheMap.Find(lv);
        ASSERT_NE(product, nullptr) << lv;
        EXPECT_GT(product->Speed, 0.0f) << lv;
    }
}

TEST_F(ShippedContentTest, CeosNameSkillsThatExistAndKeepEveryFactorPositive) {
    EXPECT_GE(RefCEO::cacheMap.size(), 12u);
    std::set<CEOSkillType> covered;
    std::map<CEOSkillType, double> worst;  // every CEO hired and at its top level
    int weights = 0;
    for (const auto& [index, ceo] : RefCEO::cacheMap) {
        EXPECT_FALSE(ceo.Name.empty()) << index;
        EXPECT_FALSE(ceo.Desc.empty()) << index;
        EXPECT_GE(ceo.Probability, 0) << index;
        // A single CEO may have weight 0, but the total must be above 0 or a draw by weight would
        // have nothing to pick.
        weights += ceo.Probability;
        std::stringstream list(ceo.Skills);
        std::string entry;
        int skills = 0;
        while (std::getline(list, entry, ',')) {
            // Skills is a comma-separated list of skill indexes: "3,5" looks up 3 and then 5. The
            // assertion below stops the test before a missing skill is dereferenced.
            const RefCEOSkill* skill = RefCEOSkill::cacheMap.Find(std::stoi(entry));
            ASSERT_NE(skill, nullptr) << "CEO " << index << " names skill " << entry;
            covered.insert(skill->CEOSkillType);
            // Add is signed, and the CEOs sharing a type are summed. Two CEOs with -0.05 each give
            // 2 x -0.05 x 5 = -0.5, which leaves a factor of 0.5.
            worst[skill->CEOSkillType] += skill->Add * kMaxCEOLevel;
            ++skills;
        }
        EXPECT_GT(skills, 0) << index;
    }
    EXPECT_GT(weights, 0);
    EXPECT_EQ(covered.size(), 8u) << "every skill type has a CEO";
    for (const auto& [type, add] : worst) EXPECT_GT(1.0 + add, 0.0) << static_cast<int>(type);
    // The general cut is checked together with each upgrade price cut. Cuts of 0.5 and 0.6 each
    // pass alone, but together they would make the price factor -0.1. A type no CEO has reads as 0
    // here.
    const double cut = worst[CEOSkillType::FactorySpend];
    EXPECT_GT(1.0 + worst[CEOSkillType::UpgradePrice1] + cut, 0.0);
    EXPECT_GT(1.0 + worst[CEOSkillType::UpgradePrice2] + cut, 0.0);
}

TEST_F(ShippedContentTest, BoostsShopMissionsSpinAndTipsNameWhatExists) {
    std::set<BoostType> kinds;
    std::set<float> multiples;
    for (const auto& [index, boost] : RefBoost::cacheMap) {
        kinds.insert(boost.BoostType);
        // The set refuses a value it already holds, so two boosts with the same Multiple fail here
        // even when their kinds differ.
        EXPECT_TRUE(multiples.insert(boost.Multiple).second) << "Multiple shared: " << index;
        EXPECT_GT(boost.Time, 0) << index;
    }
    // Nine distinct kinds, so that none of the boost manager's nine timers is left without a row.
    EXPECT_EQ(kinds.size(), 9u);

    for (const auto& [id, item] : RefShop::cacheMap) {
        // The game keeps no tasks and sells nothing for an advert: such rows could never be
        // bought. Cash and diamond rows take their price.
        EXPECT_NE(item.UnLockType, UnLockType::Task) << id;
        EXPECT_NE(item.UnLockType, UnLockType::AD) << id;
        if (item.UnLockType != UnLockType::None) {
            EXPECT_GT(item.Param, 0) << id;
        }
        if (item.ItemType == ItemType::Boost) {
            // For a boost, Value is the index of a boost row and not an amount, so it has to be
            // found in that table.
            EXPECT_NE(RefBoost::cacheMap.Find(item.Value), nullptr) << id;
        } else {
            EXPECT_GT(item.Value, 0) << id;
        }
    }

    const RefWorld& first = FirstWorld();
    const int lines = first.EndFactory - first.StartFactory + 1;
    for (const auto& [id, m] : RefMission::cacheMap) {
        EXPECT_GT(m.RewardValue, 0) << id;
        EXPECT_GT(m.Condition, 0) << id;
        switch (m.MissionType) {
            case MissionType::ReachFloor:
                // The mission must name a line of world 100, and as a line holds ten carriages, a
                // higher condition could not be met.
                EXPECT_GE(m.FactorId, first.StartFactory) << id;
                EXPECT_LE(m.FactorId, first.EndFactory) << id;
                EXPECT_LE(m.Condition, 10) << id;
                break;
            case MissionType::ReachFloorAny:
                // Counts carriages over the whole world: with 12 lines the most that can be
                // reached is 120.
                EXPECT_LE(m.Condition, 10 * lines) << id;
                break;
            case MissionType::UnlockFactory:
                EXPECT_LE(m.Condition, lines) << id;
                break;
            default:  // no statistic is kept for the other types: they could never finish
                ADD_FAILURE() << "mission " << id << " can never be completed";
        }
        // A mission that names a line has two values to fill in, {0} and {1}; one without a line
        // has only {0}.
        const size_t args = m.FactorId != 0 ? 2 : 1;
        for (const std::string& mark : Marks(m.Desc)) {
            // The character after the brace is the placeholder's number: "{1}" gives 1, which
            // passes with two values and fails with one.
            EXPECT_LT(static_cast<size_t>(mark[1] - '0'), args) << id << " " << m.Desc;
        }
    }

    int spinWeight = 0;
    for (const auto& [index, spin] : RefSpin::cacheMap) {
        EXPECT_NE(spin.RewardType, RewardType::Item) << index << ": an item prize grants nothing";
        EXPECT_GT(spin.Value, 0) << index;
        spinWeight += spin.Probability;
    }
    EXPECT_GT(spinWeight, 0);

    std::set<TipGiftType> gifts;
    // Other kinds of gift may be absent; only cash and the gold product are required below.
    for (const auto& [index, gift] : RefTipGift::cacheMap) gifts.insert(gift.TipGiftType);
    EXPECT_TRUE(gifts.contains(TipGiftType::Cash));
    EXPECT_TRUE(gifts.contains(TipGiftType::GoldProduct));
    for (const auto& [index, guide] : RefTipGuide::cacheMap) {
        EXPECT_GT(guide.Time, 0.0f) << index << ": a tip without a countdown never shows";
    }
    for (const auto& [index, a] : RefAchievement::cacheMap) {
        EXPECT_NE(RefWorld::cacheMap.Find(a.WorldID), nullptr) << index;
        EXPECT_GT(a.Condition, 0) << index;
        EXPECT_GT(a.Profit, 0.0f) << index;
    }
}

TEST_F(ShippedContentTest, ResearchNamesWorldsAndKeepsItsBonusesInRange) {
    std::set<ProfitType> types;
    std::map<int, std::map<ProfitType, double>> topByWorld;  // common research at Max
    std::map<ProfitType, double> epicTop;
    std::set<int> commonWorlds;
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        EXPECT_GT(row.Max, 0) << index;
        EXPECT_GT(row.Profit, 0.0f) << index;
        EXPECT_GT(row.BaseCost, 0) << index;
        types.insert(row.ProfitType);
        if (row.UpgradeType == UpgradeType::Common) {
            // Common research belongs to a world that must exist, while the other rows carry
            // WorldID 0 and are summed apart from any world.
            EXPECT_NE(RefWorld::cacheMap.Find(row.WorldID), nullptr)
                << "research " << index << " names world " << row.WorldID;
            commonWorlds.insert(row.WorldID);
            // Profit counts per level, so a row with Profit 0.05 and Max 10 adds 0.5. Rows of the
            // same type in one world are summed.
            topByWorld[row.WorldID][row.ProfitType] += row.Profit * row.Max;
        } else {
            EXPECT_EQ(row.WorldID, 0) << index;
            epicTop[row.ProfitType] += row.Profit * row.Max;
        }
    }
    EXPECT_EQ(types.size(), 9u);
    // The game stands in world 100 (a reset returns there): research of other worlds would
    // never unlock.
    EXPECT_EQ(commonWorlds, std::set<int>{kFirstWorld});
    // Research bought in every world counts on a line; the cost cut and the chest interval
    // (180 - 50 x bonus seconds) must stay positive.
    double cut = epicTop[ProfitType::ResearchCost];
    double chest = epicTop[ProfitType::GoldProduct];
    // The epic share is already in both sums, and each world adds its own. The map is not const
    // because looking up a type a world lacks inserts it as 0.
    for (auto& [world, top] : topByWorld) {
        cut += top[ProfitType::ResearchCost];
        chest += top[ProfitType::GoldProduct];
    }
    // Leaves more than a tenth of the research price even with each cut at its maximum.
    EXPECT_LT(cut, 0.9);
    // Holds while the summed bonus stays below 2.4, since 180 - 50 x 2.4 = 60 seconds.
    EXPECT_GT(180.0 - 50.0 * chest, 60.0);
}

// A new game and a reset game stand in world 100, so it holds every line, and every research
// row the research window lists can be bought there.
TEST_F(ShippedContentTest, World100HoldsEveryLineAndEveryResearchShownCanBeBought) {
    int lastLine = 0;
    // Taken from the carriage table and not from the worlds, so a line that has carriages but lies
    // outside world 100 fails the comparison below.
    for (const auto& [n, row] : RefFloor::cacheMap) lastLine = std::max(lastLine, row.Factory);
    const RefWorld& first = FirstWorld();
    EXPECT_EQ(first.StartFactory, 1);
    EXPECT_EQ(first.EndFactory, lastLine);
    BootModel();
    ASSERT_EQ(FactoryMgr::Instance().CurWorldID(), kFirstWorld);
    size_t shown = 0;
    for (int line = first.StartFactory; line <= first.EndFactory; ++line) {
        // Made current before the lists are fetched, so each list and its unlock state are asked
        // for with that line as the current one.
        FactoryMgr::Instance().SetCurFactoryID(line);
        for (const UpgradeType type : {UpgradeType::Common, UpgradeType::Epic}) {
            for (const UpgradeInfo* item : UpgradeMgr::Instance().GetTypeList(type)) {
                ++shown;
                EXPECT_TRUE(item->IsUnLock())
                    << "research " << item->refUpgrade->Index << " on line " << line;
            }
        }
    }
    // Without this, empty research lists would let the loops pass with nothing checked.
    EXPECT_GT(shown, 0u);
}

// Every text key of the tables, of the code and of the layouts, with the same placeholders.
TEST_F(ShippedContentTest, EveryTextHasAFullTranslation) {
    std::map<std::string, std::string> keys;  // key -> where it comes from
    auto use = [&](const std::string& key, const std::string& where) {
        // Empty texts need no translation. emplace keeps the first source, so a key used in
        // several places is reported under the place that was read first.
        if (!key.empty()) keys.emplace(key, where);
    };
    for (const auto& [i, r] : RefCEO::cacheMap) use(r.Name, "ceo"), use(r.Desc, "ceo");
    for (const auto& [i, r] : RefCEOSkill::cacheMap) use(r.Desc, "ceoskill");
    for (const auto& [i, r] : RefShop::cacheMap) use(r.Desc, "shop");
    for (const auto& [i, r] : RefMission::cacheMap) use(r.Desc, "mission");
    for (const auto& [i, r] : RefUpgrade::cacheMap) use(r.Name, "upgrade"), use(r.Desc, "upgrade");
    for (const auto& [i, r] : RefAchievement::cacheMap) use(r.Desc, "achievement");
    for (const auto& [i, r] : RefTipGift::cacheMap) use(r.Desc, "tipgift");
    for (const auto& [i, r] : RefTipGuide::cacheMap) use(r.Desc, "tipguide");
    // The texts the game shows by key.
    for (const char* key :
         {"Not much cash",
          "Not much diamonds",
          "Not AD Ready,Please Wait!",
          "Get {0} Cash!",
          "Get {0} Boost!",
          "Play for {0}m",
          "Earn {0} cash",
          "Spend {0} cash",
          "RANDOM GIFT",
          "TREASURE CHEST!",
          "Great, we got a treasure chest. You can get a lot of money by selling it!",
          "GO",
          "OK",
          "Stage {0} - MAX",
          "Stage {0}",
          "Profit x{0}",
          "Reward: Passenger profit X{0}",
          "Free",
          "min",
          "LV {0}",
          "Lv{0}",
          "Max",
          "level+{0}",
          "Free Cash",
          "Auto Collect",
          "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!",
          "Speed Up",
          "SPEED UP YOUR TRAIN FOR 3 MIN!"}) {
        use(key, "game");
    }
    // Keys written as literals where the code localises.
    const std::regex call(
        R"((?:Util::SetText\s*\([^,;]*,|ShowTip\s*\(|GetValue\s*\(|GetValueParam\s*\()\s*"((?:[^"\\]|\\.)+)\")");
    // The source folders to search. One that does not exist is skipped, so a renamed folder drops
    // out of the search without a failure and has to be renamed here too.
    for (const char* layer : {"framework", "model", "services", "scene", "ui", "app"}) {
        const fs::path dir = Assets().parent_path() / layer;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = ReadFile(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
                 it != std::sregex_iterator(); ++it) {
                // Group 1 is the literal as typed, with its escapes not decoded: a line break in
                // the code stays a backslash and an n, the form that Marks looks for.
                use((*it)[1].str(), entry.path().filename().string());
            }
        }
    }
    // Labels the layouts localise: a LangProxy with its key, or its label's text.
    std::function<void(const nlohmann::json&, const std::string&)> walk =
        [&](const nlohmann::json& object, const std::string& file) {
            // The key is settled over the whole component list, so the order of components does
            // not matter. A non-empty baseKey replaces a label's text found earlier, and a text
            // found later is ignored because key is already set.
            std::string key;
            bool localised = false;
            for (const auto& c : object.value("components", nlohmann::json::array())) {
                const std::string type = c.value("type", "");
                if (type == "LangProxy") {
                    localised = true;
                    if (!c.value("baseKey", "").empty()) key = c.value("baseKey", "");
                }
                if (type == "Text" && key.empty()) key = c.value("text", "");
            }
            // A label without a LangProxy is shown as it stands and needs no language row. Its
            // children are still searched.
            if (localised) use(key, file);
            for (const auto& child : object.value("children", nlohmann::json::array())) {
                walk(child, file);
            }
        };
    for (const auto& entry : fs::directory_iterator(Assets() / "ui")) {
        if (entry.path().extension() != ".json") continue;
        // Parsing without exceptions turns broken JSON into a discarded value. The first value()
        // call in walk then throws, which gtest reports as a failure.
        walk(nlohmann::json::parse(ReadFile(entry.path()), nullptr, false),
             entry.path().filename().string());
    }

    for (const auto& [key, where] : keys) {
        const RefLanguage* row = RefLanguage::cacheMap.Find(key);
        if (row == nullptr) {
            ADD_FAILURE() << "no language row for \"" << key << "\" (" << where << ")";
            // Goes on to the next key, so one run lists each missing row instead of stopping at
            // the first.
            continue;
        }
        const std::vector<std::pair<const char*, const std::string*>> columns{
            {"CN", &row->CN}, {"DE", &row->DE},      {"ES", &row->ES}, {"FR", &row->FR},
            {"ID", &row->ID}, {"IT", &row->IT},      {"JA", &row->JA}, {"KO", &row->KO},
            {"PT", &row->PT}, {"RU", &row->RU},      {"TH", &row->TH}, {"TR", &row->TR},
            {"VI", &row->VI}, {"ZH_TW", &row->ZH_TW}};
        for (const auto& [name, text] : columns) {
            EXPECT_FALSE(text->empty()) << name << " of \"" << key << "\"";
            // The key's own marks are the yardstick: a translation of "Stage {0} - MAX" must hold
            // {0} exactly once, at whatever position its grammar needs.
            EXPECT_EQ(Marks(*text), Marks(key)) << name << " of \"" << key << "\": " << *text;
        }
    }
}

// Every carriage fully levelled and rebuilt, every research and CEO at the top: the largest
// cost, price and income stay finite with headroom, and ACNum still has a suffix for them.
TEST_F(ShippedContentTest, TheLargestFiguresStayFiniteAndHaveASuffix) {
    for (const auto& [n, row] : RefFloor::cacheMap) {
        const std::string suffix = "_" + std::to_string(n) + "_" + std::to_string(row.Factory);
        // Level 24, one short of the top, so that an upgrade is still ahead when GetUpgradeCost is
        // asked below.
        LocalSave::SetInt("FLOOR_LEVEL" + suffix, kMaxLevel - 1);
        // The rebuild count follows the position in the line: 1 for the first carriage, 10 for the
        // last.
        LocalSave::SetInt("FLOOR_PRESTIGE_LEVEL" + suffix, row.ProductID);
        LocalSave::SetInt("FLOOR_SIT_COUNT" + suffix, kMaxSeats);
    }
    int lastLine = 0;
    for (const auto& [index, world] : RefWorld::cacheMap)
        lastLine = std::max(lastLine, world.EndFactory);
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        if (row.ProfitType == ProfitType::ResearchCost) continue;  // cuts costs: leave it out
        const int line = row.UpgradeType == UpgradeType::Epic ? 0 : lastLine;
        LocalSave::SetInt(std::to_string(index) + "_" + std::to_string(line) + "_UpgradeLv",
                          row.Max);
    }
    for (const auto& [index, row] : RefCEO::cacheMap) {
        LocalSave::SetInt("CEOLv_" + std::to_string(index), kMaxCEOLevel);
    }
    LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", lastLine);
    BootModel();

    float achievements = 0.0f;  // every achievement of a line claimed
    // Claimed rewards add up and do not multiply: x1.5 and x2 together make 3.5.
    for (const auto& [index, row] : RefAchievement::cacheMap) achievements += row.Profit;
    double largest = 0.0;
    for (const auto& line : FactoryMgr::Instance().FactoryDic()) {
        for (const auto& floor : line->FloorDic()) {
            // The lower bound of 1 keeps a small achievement sum from shrinking the income under
            // test. The boost factor is applied on top of it.
            const double income = floor->GetPerSecondIncome() * std::max(1.0f, achievements) *
                                  FloorInfo::INCOME_BOOST_MUL;
            for (const double figure : {floor->GetUpgradeCost(), floor->GetUnlockSitPrice(),
                                        floor->GetUnlockCost(), income}) {
                // A double ends near 1.8e308, so with the headroom of 1e12 a figure has to stay
                // below about 1.8e296.
                EXPECT_TRUE(std::isfinite(figure * kHeadroom)) << floor->GetRefFloor()->FloorID;
                largest = std::max(largest, figure);
            }
        }
    }
    for (const auto& [type, items] : UpgradeMgr::Instance().upgradeDic) {
        for (const UpgradeInfo& item : items) {
            if (item.refUpgrade->UpgradeType != UpgradeType::Common) continue;
            EXPECT_TRUE(std::isfinite(item.GetCost() * kHeadroom)) << item.refUpgrade->Index;
            largest = std::max(largest, item.GetCost());
        }
    }
    // Shows that the stored levels took effect. Had the managers started from a new game, the
    // figures would be small and the checks above would prove little.
    ASSERT_GT(largest, 1e100);
    // ACNum divides by 1000 until below 1000; the suffix of that unit has to exist.
    int unit = 0;
    // Counts the divisions: 2500000 becomes 2500 and then 2.5, which is unit 2. The figure is
    // above 1e100 and the headroom adds 1e12, so the unit asked for is at least 37.
    for (double v = largest * kHeadroom; v >= 1000.0; v /= 1000.0) ++unit;
    EXPECT_FALSE(ToolMgr::Instance().GetUnit(unit).empty())
        << "no suffix for 1000^" << unit << " (" << largest << ")";
}

}  // namespace
}  // namespace catline
