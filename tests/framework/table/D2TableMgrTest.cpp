#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/table/D2TableMgr.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Keeps the order of the rows, so comparing two results checks the order as well as the content.
std::vector<std::string> Keys(const TableRows& rows) {
    std::vector<std::string> keys;
    for (const auto& row : rows.Rows()) keys.push_back(row.key);
    return keys;
}

// Marks a null cell pointer as "<missing>", so an unknown column is not confused with a cell that
// is present but empty.
std::string CellOf(const TableRows& rows, const std::string& key, const std::string& column) {
    const std::string* cell = rows.Find(key).Cell(column);
    return cell ? *cell : "<missing>";
}

TEST(D2TableMgrTest, ReadsColumnsFromLineTwoAndRowsInFileOrder) {
    const TableRows rows =
        D2TableMgr::LoadTableByText("t", "comment\n Id \tName\n3\tc\n1\ta\n2\tb\n");
    // The column name was written with blanks around it, so names are trimmed. The keys 3, 1, 2
    // below show that rows are not sorted.
    EXPECT_EQ(rows.columns, (std::vector<std::string>{"Id", "Name"}));
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(CellOf(rows, "1", "Name"), "a");
    EXPECT_EQ(CellOf(rows, "1", "Nope"), "<missing>");
}

TEST(D2TableMgrTest, LineEndingsAndBlankLinesDoNotChangeTheRows) {
    const std::string plain = "c\nId\tName\n1\ta\n2\tb";
    // In turn: a final line end, empty lines between rows, CRLF line ends, and a UTF-8 byte order
    // mark at the start. A mark left in place would stick to the first line, and a leftover
    // carriage return to the last cell of each line.
    const std::vector<std::string> variants = {
        plain + "\n",
        "c\nId\tName\n1\ta\n\n\n2\tb\n",
        "c\r\nId\tName\r\n1\ta\r\n2\tb\r\n",
        "\xEF\xBB\xBF" + plain,
    };
    const TableRows expected = D2TableMgr::LoadTableByText("t", plain);
    for (const std::string& text : variants) {
        LogCapture capture;
        const TableRows rows = D2TableMgr::LoadTableByText("t", text);
        EXPECT_EQ(Keys(rows), Keys(expected)) << text;
        EXPECT_EQ(rows.columns, expected.columns) << text;
        EXPECT_EQ(CellOf(rows, "2", "Name"), "b") << text;
        EXPECT_EQ(capture.Count(LogLevel::Error), 0) << text;
    }
}

TEST(D2TableMgrTest, WhitespaceLineCountsAsALineButIsSkipped) {
    // The blank line between the rows is line 4, so the short row after it is line 6.
    LogCapture capture;
    const TableRows rows =
        D2TableMgr::LoadTableByText("t", "c\nId\tName\tMore\n1\ta\tx\n \t \r\n2\tb\tx\nlone\n");
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"1", "2"}));
    // The message says that this is an empty row, then names the table and the line. A single cell
    // under three columns is treated that way.
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "这是一个空行,表:t , 行:6"));
}

TEST(D2TableMgrTest, ShortRowsFillMissingCellsAndExtraCellsAreIgnored) {
    LogCapture capture;
    const TableRows rows =
        D2TableMgr::LoadTableByText("t", "c\nId\tA\tB\n1\t x \n2\ta\tb\textra\n");
    // Row 1 has two cells for three columns: A is trimmed to "x", and B reads as empty text and
    // not as missing.
    EXPECT_EQ(CellOf(rows, "1", "A"), "x");
    EXPECT_EQ(CellOf(rows, "1", "B"), "");
    EXPECT_EQ(CellOf(rows, "2", "B"), "b");
    // The fourth cell of this row has no column, so three cells are kept.
    EXPECT_EQ(rows.Find("2").cells->size(), 3u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(D2TableMgrTest, SingleCellRowIsABlankRowOnlyWhenThereAreMoreColumns) {
    {
        LogCapture capture;
        // With two columns, the lone "7" is reported and skipped, and the next row still loads.
        const TableRows rows = D2TableMgr::LoadTableByText("two", "c\nId\tA\n7\n8\tx\n");
        EXPECT_EQ(Keys(rows), (std::vector<std::string>{"8"}));
        EXPECT_TRUE(capture.HasExact(LogLevel::Error, "这是一个空行,表:two , 行:3"));
    }
    {
        LogCapture capture;
        // With one column, a single cell is a complete row, so the same "7" is kept without a
        // message.
        const TableRows rows = D2TableMgr::LoadTableByText("one", "c\nId\n7\n8\n");
        EXPECT_EQ(Keys(rows), (std::vector<std::string>{"7", "8"}));
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
}

TEST(D2TableMgrTest, RepeatedFirstCellKeepsTheEarlierRowAndReportsTheLater) {
    LogCapture capture;
    const TableRows rows =
        D2TableMgr::LoadTableByText("dup", "c\nId\tName\n1\tfirst\n1\tsecond\n2\tb\n");
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(CellOf(rows, "1", "Name"), "first");
    // Stops the test before back() is called on what could be an empty list.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    const std::string& line = capture.Lines().back().text;
    EXPECT_NE(line.find("already been added"), std::string::npos) << line;
    EXPECT_NE(line.find("dup"), std::string::npos) << line;
    EXPECT_NE(line.find("line:4"), std::string::npos) << line;
}

TEST(D2TableMgrTest, RowKeyIsTheUntrimmedFirstCell) {
    // The keys " 1" and "1" differ, so neither is a repeat of the other. The cell itself is
    // trimmed, so looking up " 1" finds a row whose Id reads "1".
    const TableRows rows = D2TableMgr::LoadTableByText("t", "c\nId\tName\n 1\ta\n1\tb\n");
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{" 1", "1"}));
    EXPECT_EQ(CellOf(rows, " 1", "Id"), "1");
}

TEST(D2TableMgrTest, ContentBeforeAnyColumnLineStopsTheParse) {
    // Line 2 holds only blanks, so no column names exist when line 3 arrives.
    LogCapture capture;
    const TableRows rows = D2TableMgr::LoadTableByText("nohead", "c\n \t \n1\ta\n2\tb\n");
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(
        capture.HasExact(LogLevel::Error, "ParseTable fieldCnt null(fieldLine: 2), name: nohead"));
    // Two lines of content follow but only one error is logged, so the parse stops at the first
    // and does not report each row.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(D2TableMgrTest, EmptyAndMissingTextsGiveNoRows) {
    LogCapture capture;
    EXPECT_TRUE(D2TableMgr::LoadTableByText("t", "").empty());
    EXPECT_TRUE(D2TableMgr::LoadTableByText("t", "\n\n\n").empty());
    EXPECT_TRUE(D2TableMgr::LoadTableByText("t", "only a comment").empty());
    // A text that is not there at all gives the same silent, empty result as an empty one.
    EXPECT_TRUE(D2TableMgr::LoadTable("t", std::nullopt).empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(D2TableMgrTest, TableNameDropsTheRowPrefix) {
    // The rest of the name is put in lower case after the prefix is dropped, and a bare prefix
    // leaves an empty name.
    EXPECT_EQ(D2TableMgr::TableName("RefFloor"), "floor");
    EXPECT_EQ(D2TableMgr::TableName("RefCEOSkill"), "ceoskill");
    EXPECT_EQ(D2TableMgr::TableName("Ref"), "");
}

}  // namespace
}  // namespace catline
