/*
 * Checks how the text of one table cell becomes an int, float, bool, string, enum or list, and
 * what is logged on the way. OneCell builds a one-row table around the text and loads that row
 * into a Probe, whose accessors the tests call while a LogCapture collects messages. Bad numbers
 * turn into 0 in silence, while bad bools, enum names and list elements also log an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/table/D2TableMgr.h"
#include "framework/table/RefBase.h"
#include "framework/table/RefEnums.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Exposes the accessors on one cell "V" of a one-row table.
class Probe : public RefBase {
public:
    // This name stands between the quotes in the cell errors, so kCellError and kMissingError must
    // change with it.
    std::string_view GetTypeName() const override { return "Probe"; }
    using RefBase::GetBool;
    using RefBase::GetFloat;
    using RefBase::GetInt;
    using RefBase::GetString;
    template <class E>
    E Enum(std::string_view key) const {
        return GetEnum<E>(key);
    }
    template <class T>
    std::vector<T> List(std::string_view key) const {
        return GetList<T>(key);
    }
};

// Holds a table whose only row has the cell `v` in column V, and a probe looking at it.
struct OneCell {
    // The text has a first line, then the column names, then the data row, which is therefore
    // View(0). The line number 9 is passed by hand and comes back in the expected error texts.
    explicit OneCell(const std::string& v)
        : rows(D2TableMgr::LoadTableByText("probe", "c\nK\tV\n7\t" + v + "\n")) {
        probe.LoadByLine(rows.View(0), 9);
    }
    // ClearData is static and so acts on state shared beyond this probe. Keep one OneCell alive at
    // a time, as each clears that state when it goes.
    ~OneCell() { RefBase::ClearData(); }
    TableRows rows;
    Probe probe;
};

const std::string kCellError = "表\"Probe\"：第9行第V列数据填写错误: ";
const std::string kMissingError = "表\"Probe\"：第9行第Missing列数据填写错误: ";

TEST(RefBaseTest, GetIntIsLenient) {
    struct Case {
        std::string cell;
        int32_t expected;
    };
    // A number must fill the whole cell and fit int32_t: 2147483648 is one too large and gives 0,
    // not the maximum. The minimum is written as a subtraction because the literal 2147483648 does
    // not fit in an int32_t.
    const std::vector<Case> cases = {
        {"42", 42},
        {"-7", -7},
        {"+5", 5},
        {"", 0},
        {"abc", 0},
        {"2.5", 0},
        {"1e3", 0},
        {"12abc", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"+-1", 0},
    };
    for (const Case& c : cases) {
        // Opened before OneCell so that errors logged while the row loads count too.
        LogCapture capture;
        OneCell one(c.cell);
        EXPECT_EQ(one.probe.GetInt("V"), c.expected) << c.cell;
        EXPECT_EQ(capture.Count(LogLevel::Error), 0) << c.cell;
    }
}

TEST(RefBaseTest, GetFloatIsLenientInTheEnUsCulture) {
    struct Case {
        std::string cell;
        float expected;
    };
    // Commas after a digit are dropped without a check of the group size, so "1,5" is 15, but a
    // leading comma spoils the number. 1e39 is beyond the float range and gives 0 rather than
    // infinity.
    const std::vector<Case> cases = {
        {"1.5", 1.5f},        {"-0.25", -0.25f},  {".5", 0.5f},   {"3.", 3.0f},    {"1e3", 1000.0f},
        {"1,000.5", 1000.5f}, {"1,5", 15.0f},     {"", 0.0f},     {"abc", 0.0f},   {"1.2.3", 0.0f},
        {"NaN", 0.0f},        {"Infinity", 0.0f}, {"1e39", 0.0f}, {"1e-50", 0.0f}, {",5", 0.0f},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        OneCell one(c.cell);
        EXPECT_FLOAT_EQ(one.probe.GetFloat("V"), c.expected) << c.cell;
        EXPECT_EQ(capture.Count(LogLevel::Error), 0) << c.cell;
    }
}

TEST(RefBaseTest, GetBoolAcceptsOnlyTrueAndFalse) {
    struct Case {
        std::string cell;
        bool expected;
        bool error;
    };
    const std::vector<Case> cases = {
        {"true", true, false}, {"FALSE", false, false}, {"True", true, false},
        {"", false, false},    {"1", false, true},      {"yes", false, true},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        OneCell one(c.cell);
        EXPECT_EQ(one.probe.GetBool("V"), c.expected) << c.cell;
        EXPECT_EQ(capture.HasExact(LogLevel::Error, kCellError + c.cell), c.error) << c.cell;
    }
}

TEST(RefBaseTest, MissingColumnLogsTheCellErrorAndGivesTheFallback) {
    OneCell one("x");
    // Opened after the row is loaded, because the count of six and the loop over all lines leave
    // room for nothing but the accessors' own messages.
    LogCapture capture;
    EXPECT_EQ(one.probe.GetInt("Missing"), 0);
    EXPECT_EQ(one.probe.GetFloat("Missing"), 0.0f);
    EXPECT_FALSE(one.probe.GetBool("Missing"));
    EXPECT_EQ(one.probe.GetString("Missing"), "");
    EXPECT_EQ(one.probe.Enum<BoostType>("Missing"), BoostType::Boost_x2);
    EXPECT_TRUE(one.probe.List<int32_t>("Missing").empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 6);
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.text, kMissingError);
}

TEST(RefBaseTest, GetStringGivesTheTrimmedCell) {
    // The \r is what a CRLF file leaves at the end of a row. It is trimmed with the outer spaces,
    // while the inner space stays.
    OneCell one("  two words \r");
    EXPECT_EQ(one.probe.GetString("V"), "two words");
}

TEST(RefBaseTest, GetEnumReadsNamesInAnyCaseOrMemberNumbers) {
    const std::string enumError = "字段名V:填写错误 BoostType枚举不存在";
    struct Case {
        std::string cell;
        BoostType expected;
        bool error;
    };
    // A number must belong to a member, so 99 and -1 are refused, and so is a comma-joined pair.
    // An empty cell gives the default without an error.
    const std::vector<Case> cases = {
        {"boost_x4", BoostType::Boost_x4, false}, {"BOOST_X1000", BoostType::Boost_x1000, false},
        {"3", BoostType::Boost_x10, false},       {"", BoostType::Boost_x2, false},
        {"Boost_x3", BoostType::Boost_x2, true},  {"99", BoostType::Boost_x2, true},
        {"-1", BoostType::Boost_x2, true},        {"Boost_x2,Boost_x4", BoostType::Boost_x2, true},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        OneCell one(c.cell);
        EXPECT_EQ(one.probe.Enum<BoostType>("V"), c.expected) << c.cell;
        EXPECT_EQ(
            capture.HasExact(LogLevel::Error, enumError + c.cell + "这个值, 将返回一个默认值"),
            c.error)
            << c.cell;
    }
}

TEST(RefBaseTest, GetListConvertsEachElementStrictly) {
    {
        // The empty element keeps its place as 0 without an error, so later elements do not shift.
        OneCell one("1; 2 ;;4");
        LogCapture capture;
        EXPECT_EQ(one.probe.List<int32_t>("V"), (std::vector<int32_t>{1, 2, 0, 4}));
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
    {
        // GetInt reads such text as 0 in silence, but a list reports x twice: once for the element
        // and once for the whole cell. The list still has three elements.
        OneCell one("1;x;3");
        LogCapture capture;
        EXPECT_EQ(one.probe.List<int32_t>("V"), (std::vector<int32_t>{1, 0, 3}));
        EXPECT_TRUE(capture.HasExact(LogLevel::Error,
                                     "ParseValue type:Int32, value:x, failed: Input string was "
                                     "not in a correct format."));
        EXPECT_TRUE(capture.HasExact(LogLevel::Error, kCellError + "1;x;3"));
    }
    {
        OneCell one("boost_x5;Nope");
        LogCapture capture;
        EXPECT_EQ(one.probe.List<BoostType>("V"),
                  (std::vector<BoostType>{BoostType::Boost_x5, BoostType::Boost_x2}));
        EXPECT_TRUE(capture.Has(LogLevel::Error, "ParseValue type:BoostType, value:Nope"));
    }
    {
        OneCell one("0;1.5;;x");
        LogCapture capture;
        EXPECT_EQ(one.probe.List<float>("V"), (std::vector<float>{0.0f, 1.5f, 0.0f, 0.0f}));
        EXPECT_TRUE(capture.Has(LogLevel::Error, "ParseValue type:Single, value:x"));
    }
    {
        // A trailing separator adds an empty last element.
        OneCell one("a; b ;");
        EXPECT_EQ(one.probe.List<std::string>("V"), (std::vector<std::string>{"a", "b", ""}));
    }
    {
        OneCell one("");
        LogCapture capture;
        EXPECT_TRUE(one.probe.List<int32_t>("V").empty());
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
}

TEST(RefBaseTest, GetListOfTextUsesTheGivenSeparator) {
    LogCapture capture;
    EXPECT_EQ(RefBase::GetList<int64_t>("5|9000000000", '|'),
              (std::vector<int64_t>{5, 9000000000}));
    EXPECT_EQ(RefBase::GetList<bool>("true|False", '|'), (std::vector<bool>{true, false}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);

    // Empty text is an error in this overload, while an empty cell read through its key is not.
    EXPECT_TRUE(RefBase::GetList<int32_t>("", '|').empty());
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "原字符串：为空"));

    EXPECT_EQ(RefBase::GetList<bool>("true|maybe", '|'), (std::vector<bool>{true, false}));
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "字符串转换失败,原字符串为true|maybe"));
}

}  // namespace
}  // namespace catline
