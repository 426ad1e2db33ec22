/*
 * Turns a message type of the bus into readable text. A single switch maps the enumerators to
 * string literals spelled exactly like them, so the returned pointer stays valid for the whole run
 * and must not be freed. There is no state and no required call order. Send passes the enumerator
 * itself to the bus, so these texts play no part in how Send registers or sends a message.
 */
#include "framework/bus/SendType.h"

namespace catline {

const char* SendTypeName(SendType type) {
    // There is no default case on purpose of checking: compilers that warn about unhandled
    // enumerators can then point out a type that was added to SendType but not here. A default
    // would silence that warning.
    switch (type) {
        case SendType::TimeUpdate: return "TimeUpdate";
        case SendType::LoadingProgress: return "LoadingProgress";
        // The text repeats the enumerator letter by letter, so a search for "SignChange" finds
        // nothing here. The literal does not follow a rename of the enumerator; both have to be
        // changed together.
        case SendType::SignChane: return "SignChane";
        case SendType::GradeChange: return "GradeChange";
        case SendType::ExpChange: return "ExpChange";
        case SendType::GoldChange: return "GoldChange";
        case SendType::ScoreChange: return "ScoreChange";
        case SendType::RoleChange: return "RoleChange";
        case SendType::SignDayChange: return "SignDayChange";
        // This case and the next write "UnLock" with a capital L, while FloorUnlock,
        // UnlockFloorSuccess and UnlockAllView do not. A case-sensitive search for one form misses
        // the other.
        case SendType::TryUnLockItem: return "TryUnLockItem";
        case SendType::UnLockItemSuccess: return "UnLockItemSuccess";
        case SendType::UseItemChange: return "UseItemChange";
        case SendType::TaskComplete: return "TaskComplete";
        case SendType::TaskValueChange: return "TaskValueChange";
        case SendType::ProductProgressChange: return "ProductProgressChange";
        case SendType::FactoryChange: return "FactoryChange";
        case SendType::FloorEarnCoin: return "FloorEarnCoin";
        case SendType::DiamondChange: return "DiamondChange";
        case SendType::TrySetTotalSecondIncome: return "TrySetTotalSecondIncome";
        // MissionValueAdd and MissionValueChange are separate types. Send::RegisterMsg takes one
        // type per call, so a handler that wants both needs two registrations and two matching
        // removals.
        case SendType::MissionValueAdd: return "MissionValueAdd";
        case SendType::FloorUnlock: return "FloorUnlock";
        case SendType::FloorUpgrade: return "FloorUpgrade";
        case SendType::ProductMoveComplete: return "ProductMoveComplete";
        case SendType::ShowRate: return "ShowRate";
        case SendType::CheckUnlockTimeChange: return "CheckUnlockTimeChange";
        case SendType::FactoryCoinChange: return "FactoryCoinChange";
        case SendType::ProductInfoChange: return "ProductInfoChange";
        case SendType::CameraToLastLockFloor: return "CameraToLastLockFloor";
        case SendType::CEOUpgrade: return "CEOUpgrade";
        case SendType::TotalBoostMulChange: return "TotalBoostMulChange";
        case SendType::BoostBackpackChange: return "BoostBackpackChange";
        case SendType::BoostTime: return "BoostTime";
        case SendType::ShowTopClose: return "ShowTopClose";
        case SendType::ShowFlyCoin: return "ShowFlyCoin";
        case SendType::MissionComplete: return "MissionComplete";
        case SendType::MissionValueChange: return "MissionValueChange";
        case SendType::MissionTip: return "MissionTip";
        case SendType::FactoryCoinCollect: return "FactoryCoinCollect";
        // OpenAutoCollect and AutoCollectOpen hold the same words in another order but are
        // different messages; check which one is meant before registering or sending.
        case SendType::OpenAutoCollect: return "OpenAutoCollect";
        case SendType::OpenBoost: return "OpenBoost";
        case SendType::AutoCollectOpen: return "AutoCollectOpen";
        case SendType::SpeedBoostOpen: return "SpeedBoostOpen";
        case SendType::OfflineTimeGain: return "OfflineTimeGain";
        case SendType::SaveGame: return "SaveGame";
        case SendType::ShowFlyReward: return "ShowFlyReward";
        case SendType::HideFlyReward: return "HideFlyReward";
        case SendType::HidePortal: return "HidePortal";
        case SendType::RefreshNewWorld: return "RefreshNewWorld";
        case SendType::WorldChange: return "WorldChange";
        case SendType::ShowPortal: return "ShowPortal";
        case SendType::HideTopPanel: return "HideTopPanel";
        case SendType::ShowTopPanel: return "ShowTopPanel";
        case SendType::CameraClosetChange: return "CameraClosetChange";
        case SendType::NextFactory: return "NextFactory";
        case SendType::PreFactory: return "PreFactory";
        case SendType::ShowNewFloor: return "ShowNewFloor";
        case SendType::RefreshFloorView: return "RefreshFloorView";
        // Distinct from FloorUnlock above: a handler bound to one type is not thereby bound to the
        // other.
        case SendType::UnlockFloorSuccess: return "UnlockFloorSuccess";
        case SendType::UnlockAllView: return "UnlockAllView";
        case SendType::FloorPrestigeUpgrade: return "FloorPrestigeUpgrade";
        case SendType::ResearchRefresh: return "ResearchRefresh";
        case SendType::AchievementProfitChange: return "AchievementProfitChange";
        case SendType::AchievementCanComplete: return "AchievementCanComplete";
        case SendType::AddAchievement: return "AddAchievement";
        case SendType::ShowTip: return "ShowTip";
        // LanguageMgr::SetCurLang sends this without arguments once the new language number is
        // set, and an initialised LangProxy answers it by rendering its label again.
        case SendType::LangChange: return "LangChange";
        case SendType::TryResetTipNew: return "TryResetTipNew";
        case SendType::TryResetTipGuide: return "TryResetTipGuide";
        case SendType::RefreshAllFloorGain: return "RefreshAllFloorGain";
        // This text is also the tail of "RefreshNewWorld", so compare whole names rather than
        // searching for a part.
        case SendType::NewWorld: return "NewWorld";
        case SendType::ResetWorldLevelChange: return "ResetWorldLevelChange";
        case SendType::TryResetWorld: return "TryResetWorld";
        case SendType::ShowNextWorld: return "ShowNextWorld";
        case SendType::FocusOn: return "FocusOn";
        case SendType::RefreshDaily: return "RefreshDaily";
        case SendType::RefreshSecondTime: return "RefreshSecondTime";
        case SendType::RewadPlusCountChange: return "RewadPlusCountChange";
        case SendType::CloseFloorUI: return "CloseFloorUI";
        case SendType::CheckCarIsReady: return "CheckCarIsReady";
        case SendType::FxPlay: return "FxPlay";
        case SendType::FlyText: return "FlyText";
        case SendType::CheckCatIsLeave: return "CheckCatIsLeave";
        case SendType::RefreshTime: return "RefreshTime";
        case SendType::BuildFloor: return "BuildFloor";
        case SendType::TrainSpeedChange: return "TrainSpeedChange";
        case SendType::SetTimeGo: return "SetTimeGo";
        case SendType::OpenMusicChange: return "OpenMusicChange";
        case SendType::NotAdsTicketChange: return "NotAdsTicketChange";
        case SendType::FixedTime: return "FixedTime";
        case SendType::CrewMemberOpen: return "CrewMemberOpen";
        // Also the beginning of "CrewMemberOpen"; a prefix match on this text would catch both
        // types.
        case SendType::CrewMember: return "CrewMember";
        case SendType::CatTryGoLine: return "CatTryGoLine";
        case SendType::RefreshFloorSitView: return "RefreshFloorSitView";
        case SendType::FinishGuideLine: return "FinishGuideLine";
        case SendType::LineGuide: return "LineGuide";
        case SendType::CameraOffestMove: return "CameraOffestMove";
        case SendType::NotationChange: return "NotationChange";
    }
    // Reached when the value matches no case, for instance a number cast to SendType. The result
    // is empty text rather than null, so it can be appended to a string as it is, and callers must
    // test for emptiness, not for null.
    return "";
}

}  // namespace catline
