// AdsHandler: the advert mediation service as the advert component sees it (start, readiness,
// show) and the events it raises back, always on the main thread.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace catline {

// A list of listeners raised together; a listener removed while the event is raised is skipped.
class AdEvent {
public:
    using Id = int;

    Id Add(std::function<void()> listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void Remove(Id id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
        }
    }
    void Raise() {
        // Listeners may add or remove listeners: walk a copy of the ids.
        std::vector<Id> ids;
        ids.reserve(listeners_.size());
        for (const Entry& e : listeners_) ids.push_back(e.id);
        for (Id id : ids) {
            for (const Entry& e : listeners_) {
                if (e.id != id) continue;
                std::function<void()> call = e.call;
                if (call) call();
                break;
            }
        }
    }
    size_t Count() const { return listeners_.size(); }

private:
    struct Entry {
        Id id;
        std::function<void()> call;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

// The mediation handler behind the advert component.
class AdsHandler {
public:
    virtual ~AdsHandler() = default;

    // Starts the service; adverts load from then on.
    virtual void Start() = 0;
    // Once per frame with the real (unscaled) frame time.
    virtual void Update(float realSeconds) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Shows a loaded advert; a failure comes back through the failed events.
    virtual void ShowReward(std::string_view placement) = 0;
    virtual void ShowInterstitial() = 0;

    AdEvent interstitialClosed;
    AdEvent interstitialFailed;
    AdEvent rewardClosed;
    AdEvent rewardEarned;
    AdEvent rewardFailed;
};

}  // namespace catline
