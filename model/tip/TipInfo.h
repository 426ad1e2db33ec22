#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace catline {

enum class TipType : int32_t {
    Guide = 0,
    Gift = 1,
};

// One tip that can pop up in the HUD's tip column; the two kinds derive from it.
class TipInfo {
public:
    explicit TipInfo(TipType type) : tipType(type) {}
    virtual ~TipInfo() = default;
    TipInfo(const TipInfo&) = delete;
    TipInfo& operator=(const TipInfo&) = delete;

    virtual void Use() { canUse = false; }
    // The tip is back from the screen (its window closed).
    virtual void Recycle() { canUse = true; }
    virtual void m_Update(float /*deltaTime*/) {}
    virtual void Reset() { canUse = true; }
    virtual std::string GetIconStr(bool isBtnIcon = true, int factoryID = 0) const;
    virtual bool IsCanReset() const { return false; }
    virtual bool IsShowTip() const { return canUse; }
    // The player tapped the tip's button.
    virtual void Click() {}

    TipType tipType;
    bool canUse = true;

protected:
    // "<key>_<id>".
    static std::string GetSaveKey(std::string_view key, int id);
};

}  // namespace catline
