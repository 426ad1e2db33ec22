// Passenger life in a booted game: the seated actions with their props and the drink clip's
// cup, faces, emoji, the trail while the speed boost runs, restaurant and bar guests with
// their plates and glasses, the lavatory's washing, seat changes across carriages (through
// the gangways, out of beds) and the neighbour rule of the carriages whose id ends in 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/StationFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/ChairView.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatMoveProxy.h"
#include "scene/passenger/CatSitActionProxy.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/Video_CatEmoji.h"
#include "support/MsgRecorder.h"

namespace catline::test {
namespace {

// Line 1's carriages: 1 and 3 seats, 2 a restaurant, 4 a lavatory, 5 a bar, 6 a sleeper.
constexpr int kLifeRestaurant = 2;
constexpr int kLifeLavatory = 4;
constexpr int kLifeBar = 5;
constexpr int kLifeSleeper = 6;

class PassengerLifeTest : public StationFixture {
protected:
    void SetUp() override { BootStation(11); }

    FloorView& Floor(int id) { return *View().GetFloorViewWithID(id); }
    // Buys seat rows as the panel would: the carriage shows them at once.
    void SetRows(int id, int rows) {
        Line().FloorDic()[static_cast<size_t>(id - 1)]->SetSitCount(rows);
        View().RefreshFloorSitView();
    }

    bool StepUntil(double seconds, const std::function<bool()>& done) {
        return host->UpdateUntil(static_cast<int>(seconds * 60.0), done);
    }
    bool UntilPhase(TrainPhase phase, double seconds = 400.0) {
        return StepUntil(seconds, [&] { return View().Phase() == phase; });
    }

    CatView* SeatedIn(int id) {
        for (CatView* cat : Floor(id).onTrainCatViews) {
            if (cat->state == CatState::Sitting) return cat;
        }
        return nullptr;
    }
    // Every place of the train taken, but those given.
    void FillAllSeatsBut(const std::set<SitView*>& free) {
        for (const auto& [id, view] : View().FloorViews()) {
            for (const auto& chair : view->chairs) {
                for (const auto& sit : chair->sitList) sit->SetUse(!free.count(sit.get()));
            }
        }
    }
    // No random seat change and no periodic pay for the rest of the trip: the test moves cats.
    void Hold() {
        for (const auto& [id, view] : View().FloorViews()) {
            view->time = -1e6f;
            view->gainTime = -1e6f;
        }
    }
    SitView* FirstSeat(int id) { return Floor(id).chairs.front()->sitList.front().get(); }
};

bool LifeShown(const engine::GameObject* go) { return go && go->activeSelf(); }

TEST_F(PassengerLifeTest, EachSitActionShowsItsPropAndTheDrinkClipRaisesAndPutsAwayTheCup) {
    Open(1, 1);
    ASSERT_TRUE(StepUntil(120.0, [&] { return SeatedIn(1) != nullptr; }));
    CatView& cat = *SeatedIn(1);
    CatSitActionProxy& props = *cat.catSitAction;
    ASSERT_TRUE(props.coke && props.book && props.phone && props.switchGo && props.sleepFx);
    struct Case {
        CatSitActionType action;
        const char* state;
        engine::GameObject* shown;
        bool sleeping;
    };
    const Case cases[] = {{CatSitActionType::Read, "Book", props.book, false},
                          {CatSitActionType::Phone, "Phone", props.phone, false},
                          {CatSitActionType::Switch, "Book", props.switchGo, false},
                          {CatSitActionType::Sleep, "Sleep", nullptr, true},
                          {CatSitActionType::Drink, "Drink", props.coke, false},
                          {CatSitActionType::Sit, "Idle", nullptr, false}};
    for (const Case& c : cases) {
        cat.curActionType = c.action;
        cat.ActionOrder(c.action);
        host->Step();
        host->Step();  // the animator takes the trigger on its next step
        SCOPED_TRACE(c.state);
        EXPECT_EQ(cat.animator->CurrentStateName(), c.state);
        for (engine::GameObject* prop : {props.coke, props.book, props.phone, props.switchGo}) {
            EXPECT_EQ(prop->activeSelf(), prop == c.shown) << prop->name();
        }
        EXPECT_EQ(props.sleepFx->IsPlaying(), c.sleeping);
    }

    // The drink: the cup shows from "Drink" (0.3 s) to "DrinkOver" (2.6 s) of each 3 s loop
    // and is raised to the mouth between them.
    cat.curActionType = CatSitActionType::Drink;
    cat.ActionOrder(CatSitActionType::Drink);
    ASSERT_TRUE(StepUntil(1.0, [&] {
        return cat.animator->CurrentStateName() == "Drink" && cat.animator->StateTime() < 0.2f;
    }));
    props.ShowCoke(false);  // as if the last loop had put it away
    const float restY = props.coke->transform().localPosition.y;
    auto at = [&](float seconds) {
        StepUntil(4.0, [&] { return cat.animator->StateTime() >= seconds; });
    };
    EXPECT_FALSE(LifeShown(props.coke));
    at(0.4f);
    EXPECT_TRUE(LifeShown(props.coke));
    at(1.2f);
    EXPECT_GT(props.coke->transform().localPosition.y, restY + 0.2f);
    at(2.7f);
    EXPECT_FALSE(LifeShown(props.coke));
    at(3.4f);
    EXPECT_TRUE(LifeShown(props.coke)) << "the next loop's sip";
    // Events of a clip the cat has moved on from hide nothing of another action.
    cat.curActionType = CatSitActionType::Read;
    cat.ActionOrder(CatSitActionType::Read);
    cat.DrinkAction();
    EXPECT_FALSE(LifeShown(props.coke));
    EXPECT_TRUE(LifeShown(props.book));

    // Leaving puts every prop away and stops the dream bubbles.
    cat.curActionType = CatSitActionType::Sleep;
    cat.ActionOrder(CatSitActionType::Sleep);
    cat.CatLeaveCar(cat.Trans->position());
    for (engine::GameObject* prop : {props.coke, props.book, props.phone, props.switchGo}) {
        EXPECT_FALSE(prop->activeSelf()) << prop->name();
    }
    EXPECT_FALSE(props.sleepFx->IsPlaying());
}

TEST_F(PassengerLifeTest, SeatedCatsActNowAndThenAndLookBadUntilTheySitThenHappy) {
    Open(1, 2);
    auto faceIn = [](const CatView& cat, const auto& list) {
        const float x = cat.catEmoji->Offset();
        return std::any_of(list.begin(), list.end(), [x](float o) { return o == x; });
    };
    std::set<CatView*> seenWaiting;
    std::set<CatSitActionType> actions;
    int wrongFaces = 0;
    int facesShown = -1;
    ASSERT_TRUE(StepUntil(200.0, [&] {
        for (CatView* cat : Floor(1).catViews) {
            if (cat->IsRecycled() || !cat->catEmoji) continue;
            const bool seated = cat->state == CatState::Sitting;
            if (cat->state == CatState::EnterLine || cat->state == CatState::TicketsChecked) {
                wrongFaces += !faceIn(*cat, Video_CatEmoji::kBadOffsets);
                seenWaiting.insert(cat);
            } else if (seated) {
                wrongFaces += !faceIn(*cat, Video_CatEmoji::kHappyOffsets);
                actions.insert(cat->curActionType);
            }
            // The face draws the mesh of the face its offset names; the carriers stay hidden.
            int shown = 0;
            for (engine::Transform* face : cat->catEmoji->transform().children()) {
                shown += face->gameObject().activeSelf();
            }
            facesShown = std::max(facesShown, shown);
            const engine::MeshRenderer* carrier = cat->catEmoji->Carrier(cat->catEmoji->Current());
            wrongFaces += !carrier || cat->catEmoji->Display()->mesh() != carrier->mesh();
        }
        return View().Trips() >= 1;
    }));
    EXPECT_EQ(wrongFaces, 0);
    EXPECT_EQ(facesShown, 0) << "the face draws one mesh; the carriers stay hidden";
    EXPECT_FALSE(seenWaiting.empty());
    // Over a trip of seated cats, most actions come up.
    EXPECT_GE(actions.size(), 4u);
}

TEST_F(PassengerLifeTest, EmojiShowForSeatedCatsButNotAsleepNorInTheSleeper) {
    Open(kLifeSleeper, 1);
    ASSERT_TRUE(UntilPhase(TrainPhase::Accelerating));
    auto emojiPlaying = [](const CatView& cat) {
        int n = 0;
        for (const auto& list : cat.catSitAction->catEmojiDic) {
            for (const engine::ParticleSystem* fx : list) n += fx->IsPlaying();
        }
        return n;
    };
    auto tryEmoji = [&](CatView& cat) {
        for (const auto& list : cat.catSitAction->catEmojiDic) {
            for (engine::ParticleSystem* fx : list) fx->Stop(true, true);
        }
        for (int i = 0; i < 30; ++i) cat.ShowEmoji();
        return emojiPlaying(cat);
    };
    CatView& seated = *SeatedIn(1);
    seated.curActionType = CatSitActionType::Sit;
    seated.ActionOrder(CatSitActionType::Sit);
    host->Step();
    EXPECT_GT(tryEmoji(seated), 0);
    EXPECT_EQ(seated.catSitAction->catEmojiDic[static_cast<size_t>(CarriageType::Seat)].size(), 3u);

    CatView& dozing = *SeatedIn(3);
    dozing.curActionType = CatSitActionType::Sleep;
    dozing.ActionOrder(CatSitActionType::Sleep);
    host->Step();
    host->Step();
    ASSERT_EQ(dozing.animator->CurrentClipName(), "sleep");
    EXPECT_EQ(tryEmoji(dozing), 0);

    CatView& inBed = *SeatedIn(kLifeSleeper);
    ASSERT_TRUE(inBed.targetSit->IsBed());
    EXPECT_EQ(inBed.curActionType, CatSitActionType::Sleep);
    EXPECT_TRUE(inBed.catSitAction->sleepFx->IsPlaying()) << "a cat in bed dreams";
    EXPECT_EQ(tryEmoji(inBed), 0);
    // Lavatory, restaurant and bar guests have their own emoji.
    for (int id : {kLifeRestaurant, kLifeLavatory, kLifeBar}) {
        CatView* guest = SeatedIn(id);
        ASSERT_NE(guest, nullptr) << id;
        EXPECT_GT(tryEmoji(*guest), 0) << id;
    }
}

TEST_F(PassengerLifeTest, TheTrailShowsBehindWalkingCatsOnlyWhileTheSpeedBoostRuns) {
    Open(1, 2);
    auto trails = [&](bool walking) {
        int n = 0;
        for (CatView* cat : Floor(1).catViews) {
            if (cat->IsRecycled() || cat->catMoveProxy->Walking() != walking) continue;
            engine::Transform* trail = cat->Trans->Find("Trail");
            n += trail && trail->gameObject().activeSelf();
        }
        return n;
    };
    auto walkers = [&] {
        int n = 0;
        for (CatView* cat : Floor(1).catViews)
            n += !cat->IsRecycled() && cat->catMoveProxy->Walking();
        return n;
    };
    ASSERT_TRUE(StepUntil(60.0, [&] { return walkers() > 0; }));
    EXPECT_EQ(trails(true), 0);
    FactoryMgr::Instance().OpenBoost();
    host->Step();
    ASSERT_GT(walkers(), 0);
    EXPECT_EQ(trails(true), walkers()) << "a boost that starts mid-walk shows the trail";
    int strayTrails = 0;
    int boostedWalks = 0;
    StepUntil(20.0, [&] {
        strayTrails += trails(false);
        boostedWalks += trails(true);
        return false;
    });
    EXPECT_EQ(strayTrails, 0) << "a cat standing still leaves no trail";
    EXPECT_GT(boostedWalks, 0);
    for (CatView* cat : Floor(1).catViews) {
        if (!cat->IsRecycled() && cat->catMoveProxy->Walking()) {
            EXPECT_FLOAT_EQ(cat->catMoveProxy->Speed, CatMoveProxy::kBoostSpeed);
        }
    }
}

TEST_F(PassengerLifeTest, RestaurantAndBarGuestsFetchTheirItemSitWithItAndGiveItBack) {
    Open(kLifeBar, 1);
    std::map<CatView*, std::vector<CatState>> seen;
    ASSERT_TRUE(StepUntil(400.0, [&] {
        if (View().Phase() == TrainPhase::Accelerating) return true;
        for (int id : {kLifeRestaurant, kLifeBar}) {
            for (CatView* cat : Floor(id).catViews) {
                auto& states = seen[cat];
                if (states.empty() || states.back() != cat->state) states.push_back(cat->state);
            }
        }
        return false;
    }));
    Hold();
    StepUntil(0.5, [] { return false; });  // the last guest puts its plate down
    const std::vector<CatState> road = {CatState::TicketsChecked, CatState::SitPreAction,
                                        CatState::FindSit, CatState::Sitting};
    int walkedTheRoad = 0;
    for (const auto& [cat, states] : seen) {
        walkedTheRoad +=
            std::search(states.begin(), states.end(), road.begin(), road.end()) != states.end();
    }
    EXPECT_GE(walkedTheRoad, 4);
    std::vector<engine::GameObject*> items;
    for (const auto& [id, name] : {std::pair{kLifeRestaurant, "Pancakes"}, {kLifeBar, "goblet"}}) {
        ASSERT_FALSE(Floor(id).onTrainCatViews.empty());
        for (CatView* cat : Floor(id).onTrainCatViews) {
            ASSERT_NE(cat->itemView, nullptr) << id;
            EXPECT_EQ(cat->itemView->name().rfind(name, 0), 0u) << cat->itemView->name();
            // Put down on the table in front of the cat, in the carriage.
            EXPECT_EQ(cat->itemView->transform().parent(), Floor(id).Trans);
            const engine::Vec3 d = cat->itemView->transform().position() - cat->Trans->position();
            EXPECT_NEAR(d.y, 0.6f, 1e-3f);
            EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), 0.7f, 1e-3f);
            items.push_back(cat->itemView);
        }
        // Seat carriages serve nothing.
        for (CatView* cat : Floor(1).onTrainCatViews) EXPECT_EQ(cat->itemView, nullptr);
    }
    // At the next stop the leavers give them back to the pool, carriage after carriage.
    const int trips = View().Trips();
    ASSERT_TRUE(StepUntil(200.0, [&] { return View().Trips() > trips; }));
    StepUntil(0.5, [&] {
        return std::none_of(items.begin(), items.end(),
                            [](const engine::GameObject* item) { return item->activeSelf(); });
    });
    for (engine::GameObject* item : items) EXPECT_FALSE(item->activeSelf());
    for (int id : {kLifeRestaurant, kLifeBar}) {
        for (CatView* cat : Floor(id).catViews) {
            if (cat->state == CatState::LeaveSit) {
                EXPECT_EQ(cat->itemView, nullptr);
            }
        }
    }
}

TEST_F(PassengerLifeTest, ALavatoryGuestWashesItsHandsEarnsAndThenFindsASeatElsewhere) {
    Open(kLifeLavatory, 4);
    SetRows(kLifeLavatory, 5);  // the toilets and the first washing spot
    ASSERT_EQ(Floor(kLifeLavatory).handwashings.size(), 2u);
    ASSERT_TRUE(UntilPhase(TrainPhase::Accelerating));
    Hold();
    FloorView& lav = Floor(kLifeLavatory);
    CatView* cat = SeatedIn(kLifeLavatory);
    ASSERT_NE(cat, nullptr);
    SitView* toilet = cat->targetSit;
    ASSERT_TRUE(toilet->IsToilet());
    // The only free place of the train besides the washing spot: one seat of carriage 1.
    SitView* seat = FirstSeat(1);
    SitView* wash = lav.handwashings.front()->sitList.front().get();
    FillAllSeatsBut({seat, wash, toilet});
    testing::MsgRecorder paid(SendType::FloorEarnCoin);
    testing::MsgRecorder texts(SendType::FlyText);
    cat->TryFindCanUseSit(false);
    EXPECT_EQ(cat->state, CatState::SitOverAction);
    EXPECT_EQ(cat->targetSit, wash);
    EXPECT_FALSE(toilet->InUse);
    ASSERT_TRUE(StepUntil(10.0, [&] { return cat->state == CatState::Sitting; }));
    host->Step();
    EXPECT_EQ(cat->animator->CurrentStateName(), "Wash");
    ASSERT_NE(wash->waterFx, nullptr);
    EXPECT_TRUE(wash->waterFx->IsPlaying());
    ASSERT_EQ(paid.count(), 1u) << "washed hands pay once";
    EXPECT_EQ(paid.last()[0].AsInt(), kLifeLavatory);
    EXPECT_EQ(texts.count(), 0u) << "the fare floats once, over its carriage";
    // Two seconds later it looks through the whole train and takes the free seat.
    ASSERT_TRUE(StepUntil(3.0, [&] { return cat->state != CatState::Sitting; }));
    EXPECT_FALSE(wash->InUse);
    EXPECT_FALSE(wash->waterFx->IsPlaying());
    EXPECT_EQ(cat->targetSit, seat);
    EXPECT_EQ(cat->floorView, &Floor(1));
    EXPECT_EQ(std::count(lav.catViews.begin(), lav.catViews.end(), cat), 0);
    EXPECT_EQ(std::count(Floor(1).onTrainCatViews.begin(), Floor(1).onTrainCatViews.end(), cat), 1);
    ASSERT_TRUE(StepUntil(20.0, [&] { return cat->state == CatState::Sitting; }));
    // At the stop it leaves by its new carriage's door like every rider.
    ASSERT_TRUE(UntilPhase(TrainPhase::Standing, 100.0));
    EXPECT_EQ(cat->state, CatState::LeaveSit);
}

TEST_F(PassengerLifeTest, WithoutAFreeWashingSpotOrSeatALavatoryGuestMovesOnOrStays) {
    Open(kLifeLavatory + 1, 4);
    SetRows(kLifeLavatory, 5);
    ASSERT_TRUE(UntilPhase(TrainPhase::Accelerating));
    Hold();
    FloorView& lav = Floor(kLifeLavatory);
    CatView& cat = *SeatedIn(kLifeLavatory);
    SitView* toilet = cat.targetSit;
    // Washing spot taken, one seat free in the next carriage: straight there.
    SitView* next = FirstSeat(kLifeLavatory + 1);
    FillAllSeatsBut({next});
    toilet->SetUse(true);
    cat.TryFindCanUseSit(false);
    EXPECT_EQ(cat.targetSit, next);
    EXPECT_EQ(cat.floorView, &Floor(kLifeLavatory + 1));
    EXPECT_FALSE(toilet->InUse);
    ASSERT_TRUE(StepUntil(20.0, [&] { return cat.state == CatState::Sitting; }));
    // Nothing free at all: it stays where it is.
    FillAllSeatsBut({});
    cat.TryFindCanUseSit(false);
    EXPECT_EQ(cat.state, CatState::Sitting);
    EXPECT_EQ(cat.targetSit, next);
    // After washing with nowhere to go, it stays on the washing spot, seated.
    CatView& washer = *SeatedIn(kLifeLavatory);
    SitView* spot = lav.handwashings.front()->sitList.front().get();
    FillAllSeatsBut({spot});
    washer.targetSit->SetUse(true);
    ASSERT_TRUE(washer.targetSit->IsToilet());
    washer.TryFindCanUseSit(false);
    ASSERT_EQ(washer.targetSit, spot);
    ASSERT_TRUE(StepUntil(10.0, [&] { return washer.state == CatState::Sitting; }));
    StepUntil(4.0, [] { return false; });
    EXPECT_EQ(washer.state, CatState::Sitting);
    EXPECT_EQ(washer.targetSit, spot);
    EXPECT_EQ(washer.floorView, &lav);
}

TEST_F(PassengerLifeTest, NeighbourSeatsComeFromTheNextCarriageButAnEighthLooksOnlyBack) {
    Open(10, 1);
    ASSERT_TRUE(UntilPhase(TrainPhase::Cruising, 600.0));
    struct Case {
        int from;
        std::vector<int> free;  // carriages with one free seat
        bool overall;
        int expected;  // 0: none
    };
    const Case cases[] = {
        {7, {8, 6}, false, 8},                       // the next carriage first
        {7, {6}, false, 6},                          // then the one before
        {8, {9, 7}, false, 7},                       // an eighth looks back, not forward
        {8, {9}, false, 0},                          // and never finds the ninth's seat
        {9, {10, 8}, false, 10},                     // a ninth looks forward as usual
        {10, {9}, false, 9},                         // the last has no next
        {1, {3}, false, 0},                          // only neighbours on a random change
        {1, {2}, false, 2},      {8, {9}, true, 9},  // a washed guest looks through every carriage
        {5, {9, 3}, true, 3},                        // in order
        {5, {}, true, 0},
    };
    for (const Case& c : cases) {
        std::set<SitView*> free;
        for (int id : c.free) free.insert(FirstSeat(id));
        FillAllSeatsBut(free);
        SitView* got = View().GetCanUseSit(&Floor(c.from), c.overall);
        const int gotId = got ? got->floorView->FloorId() : 0;
        EXPECT_EQ(gotId, c.expected) << "from " << c.from << (c.overall ? " overall" : "");
    }
}

TEST_F(PassengerLifeTest, ARiderChangingCarriageWalksThroughTheGangwayAndOutOfBedBesideIt) {
    Open(kLifeSleeper + 1, 1);
    ASSERT_TRUE(UntilPhase(TrainPhase::Accelerating, 600.0));
    Hold();
    const engine::Transform& line = *View().Trans;
    // The carriage walls' platform side, in the line's frame.
    const float wallX = line.InverseTransformPoint(Floor(1).doorPosTran->position()).x - 0.5f;
    struct Move {
        int from, to;
    };
    for (const Move m : {Move{1, 2}, Move{3, 2}, Move{kLifeSleeper, kLifeSleeper + 1}}) {
        SCOPED_TRACE(m.from);
        CatView* cat = SeatedIn(m.from);
        ASSERT_NE(cat, nullptr);
        SitView* target = FirstSeat(m.to);
        const bool fromBed = cat->targetSit->IsBed();
        const engine::Vec3 bedDown = cat->targetSit->downTrans->position();
        FillAllSeatsBut({target});
        cat->TryFindCanUseSit(false);
        ASSERT_EQ(cat->targetSit, target);
        if (fromBed) {
            const engine::Vec3 p = cat->Trans->position();
            EXPECT_NEAR(p.x, bedDown.x, 1e-3f);
            EXPECT_NEAR(p.z, bedDown.z, 1e-3f);
        }
        float widest = -1e9f;
        ASSERT_TRUE(StepUntil(15.0, [&] {
            widest = std::max(widest, line.InverseTransformPoint(cat->Trans->position()).x);
            return cat->state == CatState::Sitting;
        })) << "the cat never reached its new place";
        EXPECT_LT(widest, wallX) << "it walked out of the train";
        EXPECT_NE(View().Phase(), TrainPhase::Standing);
    }
}

}  // namespace
}  // namespace catline::test
