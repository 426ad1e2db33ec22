/*
 * Checks how typed values pass through LocalSave into the installed preference store and come
 * back. Most tests write with one accessor and read with another, so the stored form is pinned
 * along with the round trip. LogCapture objects collect the error lines written during their
 * scope, which is how silent defaults are told apart from reported ones. The disk test opens one
 * SQLite path twice to play a restart, while the Serialization tests work on JSON text alone.
 * Tests outside the fixture that need a store install it themselves and put nullptr back at the
 * end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/save/Serialization.h"
#include "support/TempDir.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
using engine::PrefStore;

// Each test starts on its own empty in-memory store, so a key such as Gold, written by several
// tests, cannot carry over from one to the next.
class LocalSaveTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Install(PrefStore::InMemory()); }
    void TearDown() override { Prefs::Install(nullptr); }
};

TEST_F(LocalSaveTest, BoolIsTrueExactlyWhenTheStoredIntIsOne) {
    // With no default given, an absent key reads as false.
    EXPECT_FALSE(LocalSave::GetBool("OpenSound"));
    EXPECT_TRUE(LocalSave::GetBool("OpenSound", true));
    LocalSave::SetBool("OpenSound", true);
    EXPECT_EQ(LocalSave::GetInt("OpenSound"), 1);
    LocalSave::SetBool("OpenSound", false);
    // The default 5 would come back if writing false removed the key; 0 shows that false is stored
    // as a real int.
    EXPECT_EQ(LocalSave::GetInt("OpenSound", 5), 0);

    struct Case {
        int stored;
        bool expected;
    };
    // Each int is read with both defaults. A stored 2 gives false even when the default is true,
    // so a present int never falls back to the default and being nonzero is not enough.
    for (const Case& c : std::vector<Case>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        LocalSave::SetInt("OpenMusic", c.stored);
        EXPECT_EQ(LocalSave::GetBool("OpenMusic", true), c.expected) << c.stored;
        EXPECT_EQ(LocalSave::GetBool("OpenMusic", false), c.expected) << c.stored;
    }
    // Text under the key is "another type": the default.
    LocalSave::SetString("OpenVibrate", "1");
    EXPECT_TRUE(LocalSave::GetBool("OpenVibrate", true));
    EXPECT_FALSE(LocalSave::GetBool("OpenVibrate"));
}

TEST_F(LocalSaveTest, TextKeyReadsAsIntDefaultButExists) {
    LocalSave::SetString("Grade", "3");
    // The text "3" is not converted to the int 3. HasKey looks at presence and not at type, so a
    // true from it does not promise that a typed read returns the stored value.
    EXPECT_EQ(LocalSave::GetInt("Grade"), 0);
    EXPECT_EQ(LocalSave::GetInt("Grade", 8), 8);
    EXPECT_EQ(LocalSave::GetFloat("Grade", 1.5f), 1.5f);
    EXPECT_TRUE(LocalSave::HasKey("Grade"));
    EXPECT_FALSE(LocalSave::HasKey("Other"));
    EXPECT_EQ(LocalSave::GetString("Other"), "");
    EXPECT_EQ(LocalSave::GetString("Other", "x"), "x");
}

TEST_F(LocalSaveTest, LongIsDecimalTextAndMalformedTextReadsAsTheDefault) {
    // This value needs more than 32 bits. Reading it back with GetString shows that longs share
    // the text type with strings, which is why the bad texts below can be planted with SetString.
    LocalSave::SetLong("OfflineDate", -1700000000123);
    EXPECT_EQ(LocalSave::GetString("OfflineDate"), "-1700000000123");
    EXPECT_EQ(LocalSave::GetLong("OfflineDate"), -1700000000123);
    LocalSave::SetLong("OfflineDate", std::numeric_limits<int64_t>::max());
    EXPECT_EQ(LocalSave::GetLong("OfflineDate"), std::numeric_limits<int64_t>::max());
    {
        // The count covers both reads: the absent key returns 4 in silence, and only the int under
        // intKey adds a line.
        LogCapture log;
        EXPECT_EQ(LocalSave::GetLong("absent", 4), 4);
        LocalSave::SetInt("intKey", 12);
        EXPECT_EQ(LocalSave::GetLong("intKey", 4), 4);
        // Another type than asked is a tampered or retyped key: said once.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Has(LogLevel::Error, "\"intKey\" holds an int, not text"));
    }
    // The inputs fail in different ways: a trailing letter, no digits, a leading space, a plus
    // sign, a fraction, and a number above the int64 maximum. Empty text is a malformed value and
    // is logged, unlike an absent key.
    for (const char* bad : {"12a", "", " 5", "+5", "1.0", "99999999999999999999"}) {
        LogCapture log;
        LocalSave::SetString("BoostTotalTime_Boost_x2", bad);
        EXPECT_EQ(LocalSave::GetLong("BoostTotalTime_Boost_x2", 4), 4) << bad;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << bad;
    }
    LogCapture log;
    LocalSave::SetString("OfflineDate", "12a");
    LocalSave::GetLong("OfflineDate");
    // The whole line is pinned: the rejected text comes first, then the reason.
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "12a Error:not a number"));
}

TEST_F(LocalSaveTest, DoubleIsWholeNumberTextWithoutExponent) {
    // A large value is spelled out as 1 and thirty zeros, with no exponent, and that text still
    // reads back as exactly 1e30.
    LocalSave::SetDouble("Gold", 1e30);
    EXPECT_EQ(LocalSave::GetString("Gold"), "1" + std::string(30, '0'));
    EXPECT_EQ(LocalSave::GetDouble("Gold"), 1e30);
    // The fraction is lost on writing: 1234.5 rounds its half up and is stored as 1235.
    LocalSave::SetDouble("Gold", 1234.5);
    EXPECT_EQ(LocalSave::GetString("Gold"), "1235");

    // This capture stays open to the end of the test, so the counts add up: one line for "lots",
    // one for NaN and one for infinity make 3. The last write must leave it at 3.
    LogCapture log;
    LocalSave::SetString("Diamond", "lots");
    EXPECT_EQ(LocalSave::GetDouble("Diamond"), 0.0);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "lots Error:not a number"));

    // A poisoned value never reaches the store: the last good balance stays.
    LocalSave::SetDouble("Gold", std::numeric_limits<double>::quiet_NaN());
    LocalSave::SetDouble("Gold", std::numeric_limits<double>::infinity());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_EQ(LocalSave::GetString("Gold"), "1235");
    // Found by the fuzzer: rounded to 15 digits this would lie above the largest double and read
    // back as 0; the shortest text that reads back keeps it exactly.
    LocalSave::SetDouble("Gold", -std::numeric_limits<double>::max());
    EXPECT_EQ(LocalSave::GetDouble("Gold"), -std::numeric_limits<double>::max());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(LocalSaveTest, ListIsCompactJsonUnderTarget) {
    LocalSave::SetList<int>("ids", {1, 2, 3});
    // The exact text is compared, so added spaces or another member name would fail here even if
    // the list still read back.
    EXPECT_EQ(LocalSave::GetString("ids"), R"({"target":[1,2,3]})");
    EXPECT_EQ(LocalSave::GetList<int>("ids"), (std::vector<int>{1, 2, 3}));
    // The quotes inside the second element must be escaped on writing and restored on reading.
    LocalSave::SetList<std::string>("names", {"a", "b \"q\""});
    EXPECT_EQ(LocalSave::GetList<std::string>("names"), (std::vector<std::string>{"a", "b \"q\""}));
    // An empty list is stored as an empty array, so the key exists afterwards.
    LocalSave::SetList<int>("none", {});
    EXPECT_EQ(LocalSave::GetString("none"), R"({"target":[]})");

    // An absent key and an empty text both mean an empty list and log nothing. GetLong differs
    // here: it reports empty text.
    LogCapture log;
    EXPECT_TRUE(LocalSave::GetList<int>("absent").empty());
    LocalSave::SetString("blank", "");
    EXPECT_TRUE(LocalSave::GetList<int>("blank").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // In turn: text that is no JSON, an array at the root, a target that is no array, an element
    // of the wrong type, and an object without target. The result is an empty list each time, so
    // the log line is what separates these from a list that is really empty.
    for (const char* bad :
         {"not json", "[1,2]", R"({"target":5})", R"({"target":["a"]})", R"({"other":[1]})"}) {
        LogCapture badLog;
        LocalSave::SetString("bad", bad);
        EXPECT_TRUE(LocalSave::GetList<int>("bad").empty()) << bad;
        EXPECT_TRUE(badLog.Has(LogLevel::Error, "list \"bad\"")) << bad;
    }
}

TEST(SerializationTest, DictionaryWritesParallelListsAndReadsTheShorterLength) {
    // The map orders its keys, so "a" is written first although "b" was given first. A key and its
    // value are tied only by having the same position in the two arrays.
    Serialization<std::string, int> written(std::map<std::string, int>{{"b", 2}, {"a", 1}});
    EXPECT_EQ(written.ToJson(), R"({"keys":["a","b"],"values":[1,2]})");

    auto read =
        Serialization<std::string, int>::FromJson(R"({"keys":["x","y","z"],"values":[10,20]})");
    ASSERT_TRUE(read.has_value());
    // Three keys meet two values, so min(3, 2) = 2 pairs are read and "z" is dropped without
    // failing the read.
    EXPECT_EQ(read->ToDictionary(), (std::map<std::string, int>{{"x", 10}, {"y", 20}}));

    // The same rule the other way round: one key and two values give one pair, and the 8 is
    // dropped.
    auto moreValues = Serialization<float, int64_t>::FromJson(R"({"keys":[1.5],"values":[7,8]})");
    ASSERT_TRUE(moreValues.has_value());
    EXPECT_EQ(moreValues->ToDictionary(), (std::map<float, int64_t>{{1.5f, 7}}));
}

TEST(SerializationTest, BrokenDictionaryFailsTheReadWithAnErrorLine) {
    // In turn: a key repeated within the counted pairs, no values array, a number where a string
    // key is expected, and cut-off JSON. Arrays of unequal length are accepted, but a missing
    // array is not, and a failed read returns no value instead of a partial dictionary.
    for (const char* bad : {R"({"keys":["a","a"],"values":[1,2]})", R"({"keys":["a"]})",
                            R"({"keys":[1],"values":[1]})", "{"}) {
        LogCapture log;
        EXPECT_FALSE((Serialization<std::string, int>::FromJson(bad).has_value())) << bad;
        EXPECT_TRUE(log.Has(LogLevel::Error, "Serialization: cannot read dictionary")) << bad;
    }
    // Only the first min(len) pairs count, so a repeat beyond them is no repeat.
    EXPECT_TRUE(
        (Serialization<std::string, int>::FromJson(R"({"keys":["a","b","a"],"values":[1,2]})")
             .has_value()));
}

TEST(LocalSaveDiskTest, DeleteAllThenSaveAllGivesAFirstRunAfterRestart) {
    test::TempDir dir;
    const auto path = dir.path() / "prefs.db";
    Prefs::Install(PrefStore::OpenSqlite(path));
    LocalSave::SetDouble("Gold", 5e20);
    LocalSave::SetBool("BUILD_FLOOR_1_1", true);
    // The values must reach the file first. Without this save, the reopened store could look empty
    // simply because nothing had ever been written.
    ASSERT_TRUE(LocalSave::SaveAll());
    LocalSave::DeleteAll();
    ASSERT_TRUE(LocalSave::SaveAll());

    Prefs::Install(PrefStore::OpenSqlite(path));  // the restart
    // These reads go to a store newly opened on the same path, so they show what the file holds
    // and not what the first store remembered.
    EXPECT_FALSE(LocalSave::HasKey("Gold"));
    EXPECT_EQ(LocalSave::GetDouble("Gold"), 0.0);
    EXPECT_FALSE(LocalSave::GetBool("BUILD_FLOOR_1_1"));
    // No fixture cleans up here, so the store is removed by hand while dir is still alive.
    Prefs::Install(nullptr);
}

TEST_F(LocalSaveTest, IntInRangeClampsAndLogsOnlyWhatItChanged) {
    struct Case {
        const char* key;
        // When false, nothing is written for the key and value is not used, so the read has to
        // fall back on defaultValue.
        bool stored;
        int value, defaultValue, low, high, expected;
    };
    // "Edge" shows that the upper bound itself is allowed. "Inverted" has low 1 above high -1; the
    // stored 3 reads as 1, so low wins when the bounds cross.
    const std::vector<Case> cases = {
        {"Absent", false, 0, 2, 0, 5, 2},
        {"Inside", true, 4, 0, 0, 5, 4},
        {"Low", true, -100, 0, 0, 5, 0},
        {"High", true, 99, 0, 0, 5, 5},
        {"Edge", true, 5, 0, 0, 5, 5},
        {"Inverted", true, 3, 0, 1, -1, 1},
        {"Min", true, std::numeric_limits<int>::min(), 0, 0, std::numeric_limits<int>::max(), 0}};
    for (const Case& c : cases) {
        if (c.stored) LocalSave::SetInt(c.key, c.value);
        // Opened after the write, so that only lines from the read are counted.
        LogCapture log;
        EXPECT_EQ(LocalSave::GetIntInRange(c.key, c.defaultValue, c.low, c.high), c.expected)
            << c.key;
        // Returning the default for an absent key is not a change and stays silent. For "High", 99
        // becomes 5, which is a change and needs exactly one line.
        const bool changed = c.stored && c.value != c.expected;
        EXPECT_EQ(log.Count(LogLevel::Error), changed ? 1 : 0) << c.key;
        if (changed) {
            EXPECT_TRUE(log.HasExact(
                LogLevel::Error, "Stored " + std::string(c.key) + " " + std::to_string(c.value) +
                                     " is out of range, using " + std::to_string(c.expected)))
                << c.key;
        }
        // Reading repairs nothing in the store: the next write does.
        if (c.stored) {
            EXPECT_EQ(LocalSave::GetInt(c.key), c.value) << c.key;
        }
    }
}

}  // namespace
}  // namespace catline

namespace catline {
namespace {

TEST(LocalSaveAmountTest, NegativeOrNotFiniteBalancesReadAsZeroAndEachOddTextIsLogged) {
    engine::Prefs::Install(engine::PrefStore::InMemory());
    // The rows show three outcomes. Negative or unreadable text gives 0 and a line. Readable text
    // in an unusual form, such as 1e308 or 2.5, keeps its value but is still logged. Plain whole
    // numbers pass silently. The -0.5 row is reported as negative and not rounded to zero first.
    const struct {
        const char* text;
        double value;
        const char* logged;  // null: nothing
    } cases[] = {
        {"1234", 1234.0, nullptr},
        {"0", 0.0, nullptr},
        {"-5", 0.0, "Stored Gold -5 is negative, read as 0"},
        {"-0.5", 0.0, "Stored Gold -0.5 is negative, read as 0"},
        {"1e308", 1e308, "Stored Gold 1e308 is not a whole number as the game writes it"},
        {"2.5", 2.5, "Stored Gold 2.5 is not a whole number as the game writes it"},
        {"1e400", 0.0, "1e400 Error:out of range"},
        {"inf", 0.0, "inf Error:not a number"},
        {"nan", 0.0, "nan Error:not a number"},
        {"12x", 0.0, "12x Error:not a number"},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps an earlier row's line from satisfying or spoiling this
        // one.
        engine::LogCapture log;
        LocalSave::SetString("Gold", c.text);
        EXPECT_EQ(LocalSave::GetAmount("Gold"), c.value) << c.text;
        if (c.logged) {
            EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, c.logged)) << c.text;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.text;
        }
    }
    // An absent balance reads as 0, the same value that refused text gives.
    EXPECT_EQ(LocalSave::GetAmount("absent"), 0.0);
    engine::Prefs::Install(nullptr);
}

}  // namespace
}  // namespace catline
