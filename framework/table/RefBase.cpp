/*
 * Keeps the row under conversion in one static view and turns its cells into single values,
 * logging the ones that cannot be read. LoadByLine has to run before the getters, because they
 * find cells through that shared view and the messages print the line number it stored. A missing
 * column or unreadable cell does not stop the row: the getter logs it and returns zero, false or
 * empty text.
 */
#include "framework/table/RefBase.h"

#include "engine/log/Log.h"

namespace catline {

RowView RefBase::lineValue{};

// Replaces the view for all row objects at once, so a row must read its columns before the next
// row is loaded.
void RefBase::LoadByLine(const RowView& value, int lineNumber) {
    lineValue = value;
    line = lineNumber;
}

void RefBase::LogNotANumber(std::string_view key, std::string_view cell) const {
    engine::Log::Warning("Table " + std::string(GetTypeName()) + " line " + std::to_string(line) +
                         " column " + std::string(key) + ": \"" + std::string(cell) +
                         "\" is not a number; 0 is used");
}

void RefBase::LogCellError(std::string_view key, std::string_view cell) const {
    engine::Log::Error("表\"" + std::string(GetTypeName()) + "\"：第" + std::to_string(line) +
                       "行第" + std::string(key) + "列数据填写错误: " + std::string(cell));
}

void RefBase::LogEnumError(std::string_view key, std::string_view typeName, std::string_view cell) {
    engine::Log::Error("字段名" + std::string(key) + ":填写错误 " + std::string(typeName) +
                       "枚举不存在" + std::string(cell) + "这个值, 将返回一个默认值");
}

void RefBase::LogListTextError(std::string_view text, bool empty) {
    if (empty) {
        engine::Log::Error("原字符串" + std::string(text) + "：为空");
    } else {
        engine::Log::Error("字符串转换失败,原字符串为" + std::string(text));
    }
}

void RefBase::LogParseValueError(std::string_view typeName, std::string_view element,
                                 std::string_view failure) {
    engine::Log::Error("ParseValue type:" + std::string(typeName) +
                       ", value:" + std::string(element) + ", failed: " + std::string(failure));
}

void RefBase::LogMissingRef(std::string_view className, std::string_view key) {
    engine::Log::Error("error " + std::string(className) + " key:" + std::string(key));
}

int32_t RefBase::GetInt(std::string_view key) const {
    const std::string* cell = FindCell(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return 0;
    }
    int32_t value = 0;
    // The parser also fails on overflow, so a cell "3000000000" logs a warning and reads as 0.
    if (ParseInt32Text(*cell, value)) return value;
    // Read as 0 all the same; a blank cell is a plain 0, anything else is a broken table.
    if (!cell->empty()) LogNotANumber(key, *cell);
    return 0;
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string* cell = FindCell(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return 0.0f;
    }
    float value = 0.0f;
    if (ParseFloatText(*cell, value)) return value;
    if (!cell->empty()) LogNotANumber(key, *cell);
    return 0.0f;
}

bool RefBase::GetBool(std::string_view key) const {
    const std::string* cell = FindCell(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return false;
    }
    // A blank cell is a quiet false; other text, even "1" or a lone space, goes to the parser and
    // is logged as an error when refused.
    if (cell->empty()) return false;
    bool value = false;
    if (ParseBoolText(*cell, value)) return value;
    LogCellError(key, *cell);
    return false;
}

std::string RefBase::GetString(std::string_view key) const {
    const std::string* cell = FindCell(key);
    if (cell == nullptr) {
        LogCellError(key, "");
        return {};
    }
    // A copy of the cell as written, white space included, so it outlives the view.
    return *cell;
}

}  // namespace catline
