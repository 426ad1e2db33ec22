// SimplePlayer: the report's player. It stands on one line and buys on it the purchase with the
// best income per cost (unlocks, permits, upgrades, seat rows, cash research), as the line's
// income works it out from the cycle of its station, measured as the seconds
// until the purchase has paid for itself, the wait to afford it included. Once every carriage
// of its line runs it also weighs the next line's first carriage and moves on with it. It starts
// the next permit, and pays for it again once it has ended, as soon as it can. It never
// watches an advert or spends diamonds; the session rebuilds every carriage as soon as it can.
#pragma once

namespace catline {
class FloorInfo;
class UpgradeInfo;
}  // namespace catline

namespace catline::report {

struct Purchase {
    enum class Kind { None, Unlock, Upgrade, Seat, Research };
    Kind kind = Kind::None;
    FloorInfo* floor = nullptr;
    UpgradeInfo* research = nullptr;
    int line = 0;        // the line the purchase is made on
    double cost = 0.0;   // cash now
    double value = 0.0;  // added cash per second per cash spent (both payments of a permit)
};

class SimplePlayer {
public:
    // The best purchase on the current line or the next line's first carriage; None when
    // nothing is left to buy (or only permits that are running).
    Purchase Choose() const;
    // Pays and carries out the purchase; false when the model refused it.
    bool Buy(const Purchase& purchase) const;

private:
    void AddLineCandidates(int line, Purchase& best) const;
    void AddResearchCandidates(Purchase& best) const;
};

// What one fare of the carriage would be worth at `level` with its current multipliers.
double GainAt(const FloorInfo& floor, int level);

}  // namespace catline::report
