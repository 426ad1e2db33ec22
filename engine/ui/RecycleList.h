// RecycleList: the recycling scroll list. On a ScrollRect, it shows `cellCount` cells cut from
// one cell template but keeps only the visible ones alive, reusing cells that scroll out, and
// hands each shown cell to a callback with its 1-based index. Depends on ui/ScrollRect.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class ScrollRect;

class RecycleList : public Behaviour {
    ENGINE_COMPONENT(RecycleList)
public:
    using CellCallback = std::function<void(GameObject& cell, int index)>;

    // The template cell, a hidden child of the content (path from this object).
    std::string cellTemplatePath = "Viewport/Content/Cell";
    // Along the scroll direction only one of the two counts.
    Vec2 cellSize{100, 100};
    float spacing = 0;

    RecycleList() = default;
    // Cells are children of the original's content; a clone builds its own.
    RecycleList(const RecycleList& other)
        : Behaviour(other),
          cellTemplatePath(other.cellTemplatePath),
          cellSize(other.cellSize),
          spacing(other.spacing) {}

    void SetCallback(CellCallback callback) { callback_ = std::move(callback); }
    // Sets the number of cells and shows the visible ones again.
    void SetCellCount(int count);
    int cellCount() const { return count_; }
    // Calls the callback again for every visible cell.
    void RefreshAll();
    // Places the visible cells for the current scroll position (also every late step).
    void UpdateCells();
    // The live cell of a 1-based index, or null when it is not visible.
    GameObject* CellAt(int index) const;
    size_t liveCellCount() const { return live_.size(); }

    void LateUpdate() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    ScrollRect* Scroll() const;
    bool Vertical() const;
    float Step() const;
    void Place(GameObject& cell, int zeroBased) const;

    CellCallback callback_;
    int count_ = 0;
    std::map<int, GameObject*> live_;  // 0-based index -> cell
    std::vector<GameObject*> free_;
};

}  // namespace engine
