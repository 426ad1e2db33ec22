/*
 * Fills a CEO row from the line that the base call stores first; cells that cannot be read leave
 * 0, empty text or CEOType::None.
 */
#include "framework/table/RefCEO.h"

namespace catline {

void RefCEO::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    Index = GetInt("Index");
    Name = GetString("Name");
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    CEOType = GetEnum<::catline::CEOType>("CEOType");
}

}  // namespace catline
