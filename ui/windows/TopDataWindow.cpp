/*
 * Keeps the amounts, income and clock text on a bar in step with the game, and lends the bar's
 * close button to a window that asks for it. InitCtrl looks up the controls and binds the buttons,
 * OnPreOpen fills the labels, and the messages registered by InitMsg drive later changes until
 * ClearMsg. Income is polled in Update instead. closeWindowName links the close button, the clock
 * and the bar's place in the hierarchy: ShowClose sets it and adjusts all three, while
 * OnCloseClick and OnSetTimeGo read it.
 */
#include "ui/windows/TopDataWindow.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPosition.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/Util.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "scene/light/LightProxy.h"
#include "ui/hud/FxCoinProxy.h"

namespace catline {
namespace {

constexpr float kIncomeRefreshSeconds = 1.0f;

// The handler is a template argument, so registering and unregistering build their callbacks from
// the same method and the same object.
template <auto Method>
void Bind(bool on, SendType type, TopDataWindow* self) {
    if (on) {
        Send::RegisterMsg(type, BroadcastCallBack::Of<Method>(self));
    } else {
        Send::UnregisterMsg(type, BroadcastCallBack::Of<Method>(self));
    }
}

}  // namespace

void TopDataWindow::InitCtrl() {
    txtCurrency = Child<engine::Text>("Root/up/BG/Coin/Text");
    txtDiamond = Child<engine::Text>("Root/up/BG/Diamond/Text");
    txtTicket = Child<engine::Text>("Root/up/BG/Ticket/Text");
    txtIncome = Child<engine::Text>("Root/up/BG/Coin/txtIncome");
    imgCoin = Child<engine::Image>("Root/up/BG/Coin/imgIcon");
    imgDiamond = Child<engine::Image>("Root/up/BG/Diamond/imgIcon");
    imgTicket = Child<engine::Image>("Root/up/BG/Ticket/imgIcon");
    btnAddMoney = Child<engine::Button>("Root/up/BG/Coin/BtnAdd");
    btnAddDiamond = Child<engine::Button>("Root/up/BG/Diamond/BtnAdd");
    btnClose = Child<engine::Button>("Root/up/btnClose");
    btnSetting = Child<engine::Button>("Root/up/btnSetting");
    if (engine::Transform* t = transform().Find("Root/up/Time")) timeGo = &t->gameObject();
    txtTime = Child<engine::Text>("Root/up/Time/txtTime");
    // Comes last because it reads the button fields filled above; run earlier, it would find them
    // empty, set its flag and bind nothing.
    InitBtn();
}

void TopDataWindow::InitBtn() {
    // A second pass would add the listeners again, and one tap would then open the shop twice.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (engine::Button* b = btnClose.get()) {
        // Hidden until ShowClose gets a window name, as a tap without one has nothing to close.
        b->gameObject().SetActive(false);
        b->AddListener([this] { OnCloseClick(); });
    }
    for (engine::Button* b : {btnAddMoney.get(), btnAddDiamond.get()}) {
        if (b) b->AddListener([] { WindowMgr::Instance().OpenWindow("ShopWindow"); });
    }
    if (engine::Button* b = btnSetting.get()) {
        b->AddListener([] { WindowMgr::Instance().OpenWindow("SettingWindow"); });
    }
}

void TopDataWindow::OnPreOpen() {
    RefreshGold();
    RefreshDiamond();
    RefreshTicket();
    // Resets the remembered figure so that RefreshIncome gets past its equality check and writes
    // the label even when the income is unchanged.
    shownIncome_ = -1;
    RefreshIncome();
    // The clock as the light has it now, not the layout's text until its next tick.
    if (const LightProxy* light = LightProxy::Find(); light && txtTime.get()) {
        txtTime.get()->SetText(light->clockText());
    }
}

void TopDataWindow::InitMsg() { Subscribe(true); }

void TopDataWindow::ClearMsg() { Subscribe(false); }

// One list serves both directions, so a message added here is both registered and unregistered.
void TopDataWindow::Subscribe(bool on) {
    Bind<&TopDataWindow::OnGoldChange>(on, SendType::GoldChange, this);
    Bind<&TopDataWindow::OnDiamondChange>(on, SendType::DiamondChange, this);
    Bind<&TopDataWindow::OnTicketChange>(on, SendType::NotAdsTicketChange, this);
    Bind<&TopDataWindow::OnShowTopClose>(on, SendType::ShowTopClose, this);
    Bind<&TopDataWindow::OnShowFlyCoin>(on, SendType::ShowFlyCoin, this);
    Bind<&TopDataWindow::OnRefreshTime>(on, SendType::RefreshTime, this);
    Bind<&TopDataWindow::OnSetTimeGo>(on, SendType::SetTimeGo, this);
    Bind<&TopDataWindow::OnNotationChange>(on, SendType::NotationChange, this);
}

// Reads the current balance instead of taking it from the message, so OnPreOpen and OnGoldChange
// can share this method.
void TopDataWindow::RefreshGold() {
    if (engine::Text* t = txtCurrency.get())
        t->SetText(ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Gold()));
}

void TopDataWindow::RefreshDiamond() {
    if (engine::Text* t = txtDiamond.get()) {
        t->SetText(ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Diamond()));
    }
}

void TopDataWindow::RefreshTicket() {
    if (engine::Text* t = txtTicket.get()) {
        t->SetText(ToolMgr::Instance().ACNum(CurrencyMgr::Instance().NotAdsTicket()));
    }
}

void TopDataWindow::RefreshIncome() {
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    if (income == shownIncome_) return;
    // Remembered even if the label is missing. After the reset to -1, an income of 0 still counts
    // as a change, which is what hides the label on opening.
    shownIncome_ = income;
    engine::Text* t = txtIncome.get();
    if (!t) return;
    // Nothing to show before the first carriage earns.
    t->gameObject().SetActive(income > 0);
    t->SetText("+" + ToolMgr::Instance().ACNum(income) + "/s");
}

// The income may be the same number in another notation, so this goes through OnPreOpen, which
// clears shownIncome_, rather than calling RefreshIncome alone.
void TopDataWindow::OnNotationChange(MsgArgs) { OnPreOpen(); }

void TopDataWindow::Update() {
    // The income follows upgrades, boosts and research; a second is fresh enough for a label.
    incomeTimer_ += engine::Time::unscaledDeltaTime();
    if (incomeTimer_ < kIncomeRefreshSeconds) return;
    // Starts again from zero and drops the overshoot: with frames of 0.4 s the refresh comes at
    // 1.2 s, and the next one 1.2 s later. Unscaled time keeps this going while the game's time
    // scale is zero.
    incomeTimer_ = 0;
    RefreshIncome();
}

void TopDataWindow::OnShowTopClose(MsgArgs args) {
    // An empty name (the shop closing however it closes) gives the bar its clock back.
    const std::string name =
        !args.empty() && args[0].kind() == MsgKind::Text ? args[0].AsText() : std::string();
    ShowClose(name);
}

void TopDataWindow::ShowClose(const std::string& name) {
    closeWindowName = name;
    if (engine::Button* b = btnClose.get()) b->gameObject().SetActive(!name.empty());
    if (timeGo) timeGo->SetActive(name.empty());
    RaiseOver(name);
}

// An empty name, a window that isn't found and a window without a parent all lead to the second
// half, which puts the bar back if it had been moved.
void TopDataWindow::RaiseOver(const std::string& name) {
    engine::Transform& self = transform();
    BaseWindow* owner = name.empty() ? nullptr : WindowMgr::Instance().GetWindow(name);
    if (owner && owner->transform().parent()) {
        // Home is recorded only on the first move. If a second window claims the bar while it is
        // raised, its parent at that moment is the first window's, and saving that would lose the
        // real home.
        if (!homeParent_) {
            homeParent_ = self.parent();
            homeIndex_ = self.GetSiblingIndex();
        }
        self.SetParent(owner->transform().parent(), false);
        self.SetAsLastSibling();
        return;
    }
    if (homeParent_) {
        self.SetParent(homeParent_, false);
        // The index counts among the home parent's children, so it can be set only after the bar
        // is back under that parent.
        self.SetSiblingIndex(homeIndex_);
        // Null marks the bar as being at home, so a repeated empty name moves nothing and the next
        // claim records the place afresh.
        homeParent_ = nullptr;
    }
}

void TopDataWindow::OnCloseClick() {
    if (closeWindowName.empty()) return;
    // A copy is needed because ShowClose overwrites closeWindowName, and the name is still wanted
    // for CloseWindow.
    const std::string name = closeWindowName;
    // The bar returns home before the window closes, so it no longer sits beside that window when
    // CloseWindow runs.
    ShowClose(std::string());
    WindowMgr::Instance().CloseWindow(name);
}

void TopDataWindow::OnRefreshTime(MsgArgs args) {
    if (args[0].kind() != MsgKind::Text) return;
    if (engine::Text* t = txtTime.get()) t->SetText(args[0].AsText());
}

void TopDataWindow::OnSetTimeGo(MsgArgs args) {
    // The shop's close button keeps the clock's place while it shows.
    if (timeGo && args[0].kind() == MsgKind::Bool) {
        // Both conditions must hold: a message with true leaves the clock hidden while
        // closeWindowName is, say, "ShopWindow".
        timeGo->SetActive(args[0].AsBool() && closeWindowName.empty());
    }
}

engine::Image* TopDataWindow::FlyTarget(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Diamond:
            return imgDiamond.get();
        case CurrencyType::NotAdsTicket:
            return imgTicket.get();
        default:
            return imgCoin.get();
    }
}

void TopDataWindow::OnShowFlyCoin(MsgArgs args) {
    if (args[0].kind() != MsgKind::Enum || args[1].kind() != MsgKind::Vec3) return;
    const CurrencyType type = args[0].AsEnum<CurrencyType>();
    const int count = args[2].kind() == MsgKind::Int ? args[2].AsInt() : 1;
    // Must pair with FlyTarget: both treat other currencies as coins, so the flying sprite matches
    // the icon it lands on.
    const char* sprite = type == CurrencyType::Diamond        ? kSpriteDiamond
                         : type == CurrencyType::NotAdsTicket ? kSpriteTicket
                                                              : kSpriteCoin;
    SoundMgr::Instance().PlaySound(sounds::Coin);
    // Over the windows but under the system layer: an advert's screen covers them.
    engine::Canvas* layer = UIRootTwoD::Instance().tipCanvas;
    if (!layer) return;
    // The start comes as a screen pixel; the target is the bar icon, seen from the tips layer.
    const engine::Vec3 startPixel = args[1].AsVec3();
    const engine::Vec2 start = layer->ScreenToCanvas({startPixel.x, startPixel.y});
    // Stays at the layer's zero point if the icon is missing; the icons still fly, just not to the
    // bar.
    engine::Vec2 target{};
    if (engine::Image* icon = FlyTarget(type); icon && icon->rectTransform()) {
        target = engine::CanvasPositionOf(*icon->rectTransform(), *layer);
    }
    // At most 50 icons fly however large the count: 200 gives 50, 3 gives 3, and zero or less
    // gives none, though the sound has already played.
    for (int i = 0; i < std::min(count, 50); ++i) {
        engine::GameObject* fly = ObjectPool::Instance().Get(
            std::string_view("Particle"), std::string_view("FxFly"), &layer->transform(), false);
        if (!fly) {
            engine::Log::Error("FxFly is null");
            return;
        }
        FxCoinProxy& proxy = Util::AddMissingComponent<FxCoinProxy>(*fly);
        proxy.SetData(sprite);
        proxy.Spawn({start.x, start.y, 0}, {target.x, target.y, 0}, kFlyRadius, kFlySize);
    }
}

}  // namespace catline
