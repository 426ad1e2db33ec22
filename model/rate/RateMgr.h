#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"

namespace catline {

// Asks the player once, at a fixed point of early progress, to rate the game; the answer is
// stored so the prompt never comes back (not after a world reset either).
class RateMgr : public Singleton<RateMgr> {
public:
    static constexpr std::string_view RATE_ANSWERED_KEY = "RateAnswered";
    static constexpr std::string_view RATE_WINDOW = "RateWindow";

    // Registers ShowRate.
    void Init();
    void InitMsg();
    void Clear();
    void ClearMsg();

    // Opens the rating window when carriage n reaching level L is the prompt's point and the
    // player has not answered yet; whether it opened.
    bool TryShow(int floorID, int level);
    // The player's answer: stored; yes opens the store's rating flow.
    void Answer(bool yes);
    // The store's rating flow (the publisher's component, installed at start-up).
    void ShowRate();
    bool Answered() const { return answered_; }

    // How ShowRate reaches the store; start-up installs the publisher's component.
    static void SetStoreRating(std::function<void()> storeRating);

    // Carriage number to the level at which the prompt opens.
    const std::unordered_map<int, int> floorLvDic = {{1, 15}};

private:
    void OnShowRate(MsgArgs args);

    bool answered_ = false;
    static inline std::function<void()> storeRating_;
};

}  // namespace catline
