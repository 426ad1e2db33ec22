// TicketIconProxy: an advert button's icon that shows a ticket while the player holds ad-skip
// tickets (the advert is skipped) and the advert icon otherwise.
#pragma once

#include "engine/core/Component.h"
#include "framework/bus/MsgValue.h"

namespace engine {
class Image;
}

namespace catline {

class TicketIconProxy : public engine::Component {
    ENGINE_COMPONENT(TicketIconProxy)
public:
    static constexpr const char* kSpriteTicket = "Icon_RemoveAD00";
    static constexpr const char* kSpriteAdvert = "ads06";

    TicketIconProxy() = default;
    TicketIconProxy(const TicketIconProxy& other) : Component(other) {}
    ~TicketIconProxy() override;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    void OnTicketChange(MsgArgs) { Refresh(); }
    void Refresh();
    void Unregister();

    engine::Weak<engine::Image> image_;
    bool registered_ = false;
};

}  // namespace catline
