/*
 * Holds the player's balances in memory and passes each change through one setter per currency,
 * which updates the field, writes the save and then sends a message. Listeners thus find the new
 * balance already in place. The coin helpers add mission progress on top of the cash setter, while
 * the diamond helpers only change the balance.
 */
#include "model/currency/CurrencyMgr.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/save/NumberText.h"
#include "framework/table/RefEnums.h"
#include "framework/tools/Format.h"

namespace catline {

double CurrencyMgr::ReadStored(std::string_view key) { return LocalSave::GetAmount(key); }

void CurrencyMgr::Init() {
    gold_ = ReadStored(GOLD_KEY);
    diamond_ = ReadStored(DIAMOND_KEY);
    notAdsTicket_ =
        LocalSave::GetIntInRange(NOT_ADS_TICKET_KEY, 0, 0, std::numeric_limits<int32_t>::max());
    InitMsg();
}

void CurrencyMgr::SetGold(double value) {
    // A NaN or infinite balance would be stored as text that reads back as 0: keep the old one.
    if (!std::isfinite(value)) {
        engine::Log::Error("Gold write refused: " + FormatGeneral(value));
        return;
    }
    // Taken before gold_ is overwritten. Going from 100 to 150.5 sends a delta of 50.5 with a
    // balance of 150, since the half rounds to the even number.
    const double delta = value - gold_;
    gold_ = RoundHalfEven(value);
    LocalSave::SetString(GOLD_KEY, FormatDouble0(value));
    Send::SendMsg(SendType::GoldChange, {MsgValue(delta), MsgValue(gold_)});
}

void CurrencyMgr::SetDiamond(double value) {
    if (!std::isfinite(value)) {
        engine::Log::Error("Diamond write refused: " + FormatGeneral(value));
        return;
    }
    diamond_ = RoundHalfEven(value);
    LocalSave::SetString(DIAMOND_KEY, FormatDouble0(diamond_));
    // The message carries no amount, so a listener has to read Diamond() itself.
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::SetNotAdsTicket(int32_t value) {
    notAdsTicket_ = value;
    LocalSave::SetInt(NOT_ADS_TICKET_KEY, value);
    Send::SendMsg(SendType::NotAdsTicketChange);
}

void CurrencyMgr::AddCoin(double value) {
    const double target = gold_ + value;
    SetGold(target);
    // SetGold reports no result, so its finite test is repeated here to keep a refused write from
    // counting as earned.
    if (!std::isfinite(target)) return;
    Send::SendMsg(SendType::MissionValueAdd,
                  {MsgValue(MissionType::Earn), MsgValue(value), MsgValue(int32_t{0})});
}

void CurrencyMgr::MinusCoin(double value) {
    const double target = gold_ - value;
    SetGold(target);
    if (!std::isfinite(target)) return;
    Send::SendMsg(SendType::MissionValueAdd,
                  {MsgValue(MissionType::Spend), MsgValue(std::fabs(value)), MsgValue(int32_t{0})});
}

// A payment can come in as a negative amount, as CEO hires and upgrades do.
void CurrencyMgr::AddDiamond(double value) { SetDiamond(diamond_ + value); }

void CurrencyMgr::MinusDiamond(double value) { SetDiamond(diamond_ - value); }

}  // namespace catline
