/*
 * Keeps one image in step with the ad-skip ticket count. Awake finds the image and subscribes to
 * the ticket message; enabling the object and each message both end in Refresh, which picks the
 * sprite.
 */
#include "ui/proxy/TicketIconProxy.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/bus/Send.h"
#include "framework/window/Util.h"
#include "model/currency/CurrencyMgr.h"

namespace catline {

TicketIconProxy::~TicketIconProxy() { Unregister(); }

void TicketIconProxy::Awake() {
    image_ = gameObject().GetComponent<engine::Image>();
    // The copy constructor leaves this flag out, so a cloned proxy starts unregistered and
    // subscribes for itself.
    if (registered_) return;
    registered_ = true;
    Send::RegisterMsg(SendType::NotAdsTicketChange,
                      BroadcastCallBack::Of<&TicketIconProxy::OnTicketChange>(this));
}

void TicketIconProxy::OnDestroy() { Unregister(); }

void TicketIconProxy::Unregister() {
    if (!registered_) return;
    registered_ = false;
    Send::UnregisterMsg(SendType::NotAdsTicketChange,
                        BroadcastCallBack::Of<&TicketIconProxy::OnTicketChange>(this));
}

void TicketIconProxy::Refresh() {
    engine::Image* image = image_.get();
    // No image was found, or it is already gone.
    if (!image) return;
    const char* want = CurrencyMgr::Instance().NotAdsTicket() > 0 ? kSpriteTicket : kSpriteAdvert;
    // Only a change of icon loads a sprite.
    if (!image->sprite() || image->sprite()->name != want) Util::SetSprite(image, want);
}

}  // namespace catline
