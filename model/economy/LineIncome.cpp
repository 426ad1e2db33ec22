#include "model/economy/LineIncome.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "framework/table/RefMap.h"
#include "model/boost/BoostMgr.h"
#include "model/economy/StationTiming.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"

namespace catline {
namespace {

using namespace station;

// Measured on the shipped station at walking speed: from the front of a carriage's queue to
// its door (by position 1 to 10), from the door to a place (by kind; restaurant and bar riders
// fetch a plate or a glass first), and from a stop until the last leaver is out.
constexpr double kWalkToDoor[10] = {1.45, 1.43, 2.74, 0.50, 2.74, 2.77, 0.50, 2.74, 1.46, 1.43};
constexpr double kLeaveSeconds = 2.06;
constexpr double kRowWalkSeconds = 1.4;
// About six in ten of those seat changes pay as a move: the rider drawn may still be on its
// way, and a mover misses the ride fares that fall while it walks (fitted to the station).
constexpr double kChangeShare = 0.6;

double WalkToPlace(CarriageKind kind) {
    switch (kind) {
        case CarriageKind::Restaurant:
            return 2.5;
        case CarriageKind::Bar:
            return 2.1;
        default:
            return 1.2;
    }
}

struct Slot {
    const CarriageInput* floor = nullptr;
    CarriageLayout layout{};
    CarriageKind kind = CarriageKind::Seat;
    double places = 0.0;
    double riders = 0.0;
};

}  // namespace

IncomeConditions CurrentIncomeConditions() {
    IncomeConditions when;
    if (FactoryMgr::HasInstance()) {
        const FactoryMgr& world = FactoryMgr::Instance();
        when.speedBoost = world.BoostOpen;
        when.crewMember = world.IsCrewMember;
    }
    if (BoostMgr::HasInstance()) when.boostMul = BoostMgr::Instance().GetTotalMul();
    return when;
}

int StationLayoutOf(int lineId) {
    const RefMap* map = RefMap::cacheMap.Find(lineId);
    if (map == nullptr) return 1;
    constexpr std::string_view kPrefix = "Factory_";
    const std::string_view name = map->MapName;
    if (name.substr(0, kPrefix.size()) != kPrefix) return 1;
    int layout = 0;
    for (const char c : name.substr(kPrefix.size())) {
        if (c < '0' || c > '9') break;
        layout = layout * 10 + (c - '0');
        if (layout > 1000) return 1;
    }
    return layout >= 1 ? layout : 1;
}

LineInput LineInputOf(const FactoryInfo& line) {
    LineInput in;
    in.layout = StationLayoutOf(line.FactoryID);
    for (const auto& floor : line.FloorDic()) {
        if (floor->Level() < 1) continue;
        const int position = floor->GetFloorID();
        if (position < 1 || position > 10) continue;
        CarriageInput& c = in.carriages[static_cast<size_t>(position - 1)];
        c.inService = true;
        c.rows = floor->SitCount();
        c.gain = floor->gain();
        c.efficiencyMul = floor->efficiencyMul;
        in.conveyorMul = floor->ConveyorSpeedMul;
    }
    return in;
}

LineIncome CountLineIncome(const FactoryInfo& line, const IncomeConditions& when) {
    return CountLineIncome(LineInputOf(line), when);
}

LineIncome CountLineIncome(const LineInput& in, const IncomeConditions& when) {
    LineIncome out;
    std::array<Slot, 10> slots{};
    int unlocked = 0;
    int maxRows = 1;
    const double conveyor = static_cast<double>(in.conveyorMul);
    for (size_t i = 0; i < in.carriages.size(); ++i) {
        const CarriageInput& c = in.carriages[i];
        if (!c.inService) continue;
        Slot& slot = slots[i];
        slot.floor = &c;
        slot.kind = KindOf(in.layout, static_cast<int>(i) + 1);
        slot.layout = LayoutOf(slot.kind);
        const int rows = std::clamp(c.rows, 1, slot.layout.rows);
        maxRows = std::max(maxRows, rows);
        slot.places = static_cast<double>(rows * slot.layout.placesPerRow);
        ++unlocked;
    }
    if (unlocked == 0) return out;
    for (Slot& slot : slots) {
        if (slot.floor == nullptr) continue;
        // A lone carriage, or one with a single row, fills every place; otherwise the draws
        // leave some free.
        const bool full = unlocked == 1 || slot.floor->rows <= 1;
        slot.riders = full ? slot.places : slot.places * kFilledShare;
    }

    const double walkMul = when.speedBoost ? kBoostWalkSpeed / kWalkSpeed : 1.0;
    const double trainMul = (when.speedBoost ? 2.0 : 1.0) * conveyor;
    const double check = (when.crewMember ? kCrewCheckSeconds : kCheckSeconds) / trainMul;
    const double trip = static_cast<double>(TripTrainSeconds()) / trainMul;

    // Each queue sends one rider at a time to its carriage's door; the next goes when the
    // check before it ends. The train leaves when the slowest queue's last rider sits.
    std::array<double, kQueueCount> queue{};
    std::array<double, kQueueCount> lastWalk{};
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (slot.floor == nullptr) continue;
        const int q = kQueueOfDigit[(i + 1) % 10];
        queue[static_cast<size_t>(q)] += slot.riders * (kWalkToDoor[i] / walkMul + check);
        lastWalk[static_cast<size_t>(q)] =
            std::max(lastWalk[static_cast<size_t>(q)], WalkToPlace(slot.kind) / walkMul);
    }
    double boarding = 0.0;
    for (size_t q = 0; q < queue.size(); ++q) {
        if (queue[q] > 0.0) boarding = std::max(boarding, queue[q] + lastWalk[q]);
    }
    // Riders of far rows take longer to get out and to their places.
    out.cycleSeconds =
        (kLeaveSeconds + kRowWalkSeconds * (maxRows - 1)) / walkMul + boarding + trip;

    // Fares: one on sitting down, one per ride interval on the way for each rider then in
    // the carriage, and one for each rider who changes to a free place next door on the way
    // (paid where it sits down again). The way is followed in small steps, so that riders
    // moving on leave their ride fares to the carriage they moved to.
    std::array<double, 10> fares{};
    std::array<double, 10> riders{};
    std::array<double, 10> ticksDone{};
    auto usable = [&](int index) {
        return index >= 0 && index < 10 && slots[static_cast<size_t>(index)].floor != nullptr;
    };
    auto roomIn = [&](int index) {
        return usable(index)
                   ? slots[static_cast<size_t>(index)].places - riders[static_cast<size_t>(index)]
                   : 0.0;
    };
    for (size_t i = 0; i < slots.size(); ++i) {
        riders[i] = slots[i].riders;
        fares[i] = slots[i].riders;
    }
    constexpr int kSteps = 96;
    const double changePerStep = kChangeShare * trip /
                                 static_cast<double>(kSeatChangeSeconds - kSeatChangeMeanDraw) /
                                 kSteps;
    const double tripTrain = static_cast<double>(TripTrainSeconds());
    for (int step = 1; step <= kSteps; ++step) {
        for (int i = 0; i < 10; ++i) {
            if (!usable(i) || riders[static_cast<size_t>(i)] <= 0.0) continue;
            // Only places left free by the draws can take a rider that moves.
            const int next = (i + 1) % 10 == 8 ? i - 1 : i + 1;
            int to = -1;
            if (roomIn(next) >= 1.0) {
                to = next;
            } else if (roomIn(i - 1) >= 1.0) {
                to = i - 1;
            }
            if (to < 0) continue;
            const double moved = std::min(changePerStep, riders[static_cast<size_t>(i)]);
            riders[static_cast<size_t>(i)] -= moved;
            riders[static_cast<size_t>(to)] += moved;
            fares[static_cast<size_t>(to)] += moved;
        }
        const double done = tripTrain * step / kSteps;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].floor == nullptr) continue;
            const double ticks =
                std::floor(done * static_cast<double>(slots[i].floor->efficiencyMul) /
                           static_cast<double>(kRideFareSeconds));
            if (ticks > ticksDone[i]) {
                fares[i] += (ticks - ticksDone[i]) * riders[i];
                ticksDone[i] = ticks;
            }
        }
    }

    const double fareMul =
        static_cast<double>(when.boostMul) * (when.speedBoost ? kSpeedBoostFareMul : 1.0);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (slot.floor == nullptr) continue;
        CarriageIncome& c = out.carriages[i];
        c.riders = slot.riders;
        c.faresPerCycle = fares[i];
        c.cashPerSecond = fares[i] * slot.floor->gain * fareMul / out.cycleSeconds;
        out.faresPerSecond += fares[i] / out.cycleSeconds;
        out.cashPerSecond += c.cashPerSecond;
    }
    return out;
}

}  // namespace catline
