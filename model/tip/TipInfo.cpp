/*
 * Provides the default tip icon and builds save keys: "A" with 3 gives "A_3".
 */
#include "model/tip/TipInfo.h"

#include "framework/tools/Format.h"

namespace catline {

std::string TipInfo::GetIconStr(bool /*isBtnIcon*/, int /*factoryID*/) const { return "tip!03"; }

std::string TipInfo::GetSaveKey(std::string_view key, int id) {
    return FormatComposite("{0}_{1}", {key, id});
}

}  // namespace catline
