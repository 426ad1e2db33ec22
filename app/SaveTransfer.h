// SaveTransfer: the program's --export-save and --import-save: the save as a JSON document out,
// and a checked document in, replacing the save after a backup.
#pragma once

#include <string>

#include "app/GameHost.h"

namespace catline {

// Exit codes: 0 done, 1 the save could not be read or written, 2 the document was refused.
int ExportSaveMain(const GameConfig& config, const std::string& file);
int ImportSaveMain(const GameConfig& config, const std::string& file);

}  // namespace catline
