// SaveTransfer: the program's --export-save and --import-save: the save as a JSON document out,
// and a checked document in, replacing the save after a backup.
#pragma once

#include <string>

#include "app/GameHost.h"

namespace catline {

// No save is this big: a larger file is refused before it is read.
constexpr long long kMaxImportBytes = 16LL * 1024 * 1024;

// Exit codes: 0 done, 1 the save could not be read or written, 2 the document was refused.
// An export to "-" goes to standard output. A file that holds none of the keys every played
// save has is imported only with `force`.
int ExportSaveMain(const GameConfig& config, const std::string& file);
int ImportSaveMain(const GameConfig& config, const std::string& file, bool force);

}  // namespace catline
