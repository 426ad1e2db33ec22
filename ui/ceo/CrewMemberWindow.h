// CrewMemberWindow: hires the crew member (faster ticket checks for five minutes) after a
// rewarded advert; closing it unwatched grants nothing.
#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"

namespace catline {

class CrewMemberWindow : public BaseWindowWrapper<CrewMemberWindow> {
    ENGINE_COMPONENT(CrewMemberWindow)
public:
    CrewMemberWindow() = default;
    CrewMemberWindow(const CrewMemberWindow& other) : BaseWindowWrapper(other) {}

    engine::Button* btnClose = nullptr;
    engine::Button* btnGet = nullptr;
    engine::Text* txtTime = nullptr;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnGetClick();

private:
    // Each opening is a new offer: a late reward of an earlier one does not close it.
    int64_t offerId_ = 0;
};

}  // namespace catline
