/*
 * Wraps the caller's two callbacks into one success and one failure handler for MyAdManager, with
 * a shared flag that lets the first success report through.
 */
#include "ui/common/RewardRequest.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "services/ads/MyAdManager.h"

namespace catline {

void RequestReward(AdType type, std::string_view who, std::function<bool()> stillValid,
                   std::function<void()> grant) {
    // Shared by pointer because a std::function can be copied, and a flag held by value would then
    // count separately in each copy.
    auto granted = std::make_shared<bool>(false);
    const std::string name(who);
    const std::string placement(EnumName(type));
    MyAdManager::Instance().ShowRewardAD(
        type,
        [granted, name, placement, stillValid = std::move(stillValid), grant = std::move(grant)] {
            if (*granted) {
                engine::Log::Warning(name + ": second reward report for " + placement + " ignored");
                return;
            }
            *granted = true;
            // The flag is already set here, so a refused offer still uses up the request.
            if (stillValid && !stillValid()) {
                engine::Log::Warning(name + ": the offer for " + placement +
                                     " is gone, nothing granted");
                return;
            }
            if (grant) grant();
        },
        [name, placement] {
            engine::Log::Info(name + ": advert " + placement + " failed, nothing granted");
        });
}

}  // namespace catline
