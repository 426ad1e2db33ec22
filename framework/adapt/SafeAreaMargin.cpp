/*
 * Reads the safe area once at start and moves the RectTransform's edges inward from its anchors,
 * which are left as they are. Each side adds its safe-area gap, if switched on, to its own fixed
 * offset. Without a RectTransform nothing happens.
 */
#include "framework/adapt/SafeAreaMargin.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/resources/Fields.h"
#include "engine/ui/RectTransform.h"

namespace catline {

void SafeAreaMargin::Start() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    const engine::ScreenRect area = engine::Display::SafeArea();
    const float w = static_cast<float>(engine::Display::width());
    const float h = static_cast<float>(engine::Display::height());
    // The switch removes only the safe-area part. With area.x 44 and an extra 10, left is 54, or
    // 10 when switched off.
    const float left = (useLeftMargin ? area.x : 0) + additionalOffset[0];
    const float bottom = (useBottomMargin ? area.y : 0) + additionalOffset[1];
    const float right = (useRightMargin ? w - (area.x + area.width) : 0) + additionalOffset[2];
    const float top = (useTopMargin ? h - (area.y + area.height) : 0) + additionalOffset[3];
    // The upper right corner moves inward in the negative direction, hence the signs: a right
    // margin of 30 becomes -30.
    rt->SetOffsets({left, bottom}, {-right, -top});
}

void SafeAreaMargin::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    engine::ReadField(fields, "useTopMargin", useTopMargin);
    engine::ReadField(fields, "useBottomMargin", useBottomMargin);
    engine::ReadField(fields, "useLeftMargin", useLeftMargin);
    engine::ReadField(fields, "useRightMargin", useRightMargin);
    // Four numbers: left, bottom, right, top.
    if (fields.is_object() && fields.contains("additionalOffset") &&
        fields["additionalOffset"].is_array() && fields["additionalOffset"].size() == 4) {
        for (int i = 0; i < 4; ++i) {
            // An entry that is not a number leaves that side's current value, while the other
            // entries are still read.
            if (fields["additionalOffset"][i].is_number()) {
                additionalOffset[i] = fields["additionalOffset"][i].get<float>();
            }
        }
    }
}

}  // namespace catline
