// StationTiming: the station's timings and carriage layouts, shared by the scene that plays
// them and by the income the model works out from them, so the two cannot drift apart.
#pragma once

namespace catline::station {

// The train: it speeds up at kTrainAccel units per s^2 to kTrainTopSpeed, runs twice the
// platform's length and brakes at the same rate (all in train time: research and the speed
// boost run it faster).
inline constexpr float kTrainAccel = 2.0f;
inline constexpr float kTrainTopSpeed = 15.0f;
inline constexpr float kPlatformLength = 217.1f;
// Seconds of train time from departure to the stop.
inline constexpr float TripTrainSeconds() {
    const float ramp = kTrainTopSpeed / kTrainAccel;
    return 2.0f * ramp + (2.0f * kPlatformLength / kTrainTopSpeed - ramp);
}

// Ticket check per rider, plain and with the crew member (tween time).
inline constexpr float kCheckSeconds = 2.0f;
inline constexpr float kCrewCheckSeconds = 0.5f;
// A riding passenger pays each time this much carriage time has passed on the way.
inline constexpr float kRideFareSeconds = 17.0f;
// Cats walk this fast, and twice as fast under the speed boost.
inline constexpr float kWalkSpeed = 3.0f;
inline constexpr float kBoostWalkSpeed = 6.0f;
// On the way, each carriage sends one rider to a free place next door about this often (real
// seconds): the wait is kSeatChangeSeconds less a draw of -1.0 to 1.9 s, 0.45 s on average.
inline constexpr float kSeatChangeSeconds = 5.0f;
inline constexpr float kSeatChangeMeanDraw = 0.45f;
// Chance that a place of a line with more than one carriage, each with more than one row,
// gets a passenger: draws that succeed with falling odds in a row, then one that fails.
inline constexpr double kFilledShare = 0.7267;

enum class CarriageKind { Seat, Restaurant, Lavatory, Bar, Sleeper };

struct CarriageLayout {
    int rows;
    int placesPerRow;
    // Lavatory riders pay once more when they have washed their hands.
    bool washes;
};

inline constexpr CarriageLayout LayoutOf(CarriageKind kind) {
    switch (kind) {
        case CarriageKind::Seat:
            return {4, 4, false};
        case CarriageKind::Restaurant:
            return {3, 4, false};
        case CarriageKind::Lavatory:
            return {4, 2, true};
        case CarriageKind::Bar:
            return {3, 3, false};
        case CarriageKind::Sleeper:
            return {4, 2, false};
    }
    return {4, 4, false};
}

// Every layout opens with plain seats; the later slots take turns through the other kinds,
// shifted per layout so that no two look the same. `line` is the station layout (the N of a
// line template "Factory_N_1"), `slot` 1 to 10.
inline constexpr CarriageKind KindOf(int line, int slot) {
    constexpr CarriageKind kCycle[] = {
        CarriageKind::Restaurant, CarriageKind::Seat,    CarriageKind::Lavatory,
        CarriageKind::Bar,        CarriageKind::Sleeper, CarriageKind::Seat,
        CarriageKind::Restaurant, CarriageKind::Bar,     CarriageKind::Sleeper};
    if (slot <= 1) return CarriageKind::Seat;
    const int index = (slot - 2 + (line - 1) * 2) % 9;
    return kCycle[index < 0 ? index + 9 : index];
}

}  // namespace catline::station

namespace catline::station {

// The queue that serves a carriage, indexed by the last digit of its id (id % 10).
inline constexpr int kQueueOfDigit[10] = {3, 0, 0, 1, 1, 1, 2, 2, 2, 3};
inline constexpr int kQueueCount = 4;

}  // namespace catline::station
