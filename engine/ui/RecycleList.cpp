/*
 * Shows a long list with few objects by passing cells between live_, the shown ones by index, and
 * free_, the inactive ones waiting for reuse. SetCellCount sizes the content and empties live_.
 * UpdateCells, called from there and from LateUpdate, turns the scroll offset into a range of
 * indices, frees the cells outside it and fills the gaps. The callback runs when a cell enters the
 * range or on RefreshAll, so data that changes under a visible cell needs a RefreshAll.
 */
#include "engine/ui/RecycleList.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecycleList::Scroll() const { return gameObject().GetComponent<ScrollRect>(); }

// Horizontal only when the ScrollRect scrolls sideways and not vertically; without a ScrollRect,
// or with both axes on, the list runs down.
bool RecycleList::Vertical() const {
    const ScrollRect* s = Scroll();
    return !s || s->vertical || !s->horizontal;
}

float RecycleList::Step() const { return (Vertical() ? cellSize.y : cellSize.x) + spacing; }

// The cell hangs from the content's leading edge and fills it crosswise, as a size delta of 0 adds
// nothing to stretched anchors. With y up, rows go down in negative steps: index 3 at height 100
// and spacing 10 sits at -330.
void RecycleList::Place(GameObject& cell, int i) const {
    auto* rt = cell.GetComponent<RectTransform>();
    if (!rt) rt = &cell.AddComponent<RectTransform>();
    if (Vertical()) {
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, cellSize.y};
        rt->anchoredPosition = {0, -static_cast<float>(i) * Step()};
    } else {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 1};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {cellSize.x, 0};
        rt->anchoredPosition = {static_cast<float>(i) * Step(), 0};
    }
}

void RecycleList::SetCellCount(int count) {
    count_ = std::max(0, count);
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (content) {
        // The last cell has no spacing after it: 5 cells of 100 with spacing 10 take 550 - 10 =
        // 540.
        const float length = count_ > 0 ? count_ * Step() - spacing : 0;
        if (Vertical()) {
            content->anchorMin = {0, 1};
            content->anchorMax = {1, 1};
            content->pivot = {0.5f, 1};
            content->sizeDelta = {0, length};
        } else {
            content->anchorMin = {0, 0};
            content->anchorMax = {0, 1};
            content->pivot = {0, 0.5f};
            content->sizeDelta = {length, 0};
        }
    }
    // Every cell shows new data: hand them all back, then place the visible ones.
    for (auto& [index, cell] : live_) {
        cell->SetActive(false);
        free_.push_back(cell);
    }
    // UpdateCells skips indices that are still in live_, so without this the callback would not
    // run for them.
    live_.clear();
    UpdateCells();
}

void RecycleList::RefreshAll() {
    if (!callback_) return;
    // The callback must not change the cell count here, as that would alter live_ while this loop
    // walks it.
    for (auto& [index, cell] : live_) callback_(*cell, index + 1);
}

GameObject* RecycleList::CellAt(int index) const {
    auto it = live_.find(index - 1);
    return it == live_.end() ? nullptr : it->second;
}

void RecycleList::UpdateCells() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    RectTransform* view = scroll ? scroll->viewport() : nullptr;
    Transform* templ = transform().Find(cellTemplatePath);
    // A step of zero would divide by zero below. Returning here leaves the live cells as they
    // stand.
    if (!content || !view || !templ || Step() <= 0) return;
    if (templ->gameObject().activeSelf()) templ->gameObject().SetActive(false);
    const Vec2 offset = scroll->ScrollOffset();
    // The scroll offset is in canvas units but cells are laid out in the content's own units: at
    // scale 2, an offset of 300 is 150 along the list.
    const Vec2 cs = content->worldScale();
    const float along =
        Vertical() ? offset.y / (cs.y != 0 ? cs.y : 1) : offset.x / (cs.x != 0 ? cs.x : 1);
    const float viewLength = Vertical() ? view->rect().height() : view->rect().width();
    // At 250 along, with a step of 110 and a view of 400, the range is floor(2.27) = 2 to
    // floor(5.9) = 5. With no cells, last becomes -1, so all live cells are handed back and none
    // is placed.
    int first = static_cast<int>(std::floor(along / Step()));
    int last = static_cast<int>(std::floor((along + viewLength) / Step()));
    first = std::max(first, 0);
    last = std::min(last, count_ - 1);
    // Hand back the cells that left the visible range (collected first, then removed).
    std::vector<int> gone;
    for (auto& [index, cell] : live_) {
        if (index < first || index > last) gone.push_back(index);
    }
    for (int index : gone) {
        GameObject* cell = live_[index];
        cell->SetActive(false);
        free_.push_back(cell);
        live_.erase(index);
    }
    Scene* scene = gameObject().scene();
    for (int i = first; i <= last; ++i) {
        if (live_.count(i)) continue;
        GameObject* cell = nullptr;
        // A new object is made only when free_ is empty, so the list never owns more cells than
        // were needed at one time.
        if (!free_.empty()) {
            cell = free_.back();
            free_.pop_back();
        } else if (scene) {
            cell = &scene->Instantiate(templ->gameObject(), &content->transform());
        } else {
            return;
        }
        cell->SetName(templ->gameObject().name() + "_" + std::to_string(i + 1));
        // The callback comes last, so it receives a cell that is placed, active and already found
        // by CellAt.
        Place(*cell, i);
        cell->SetActive(true);
        live_[i] = cell;
        if (callback_) callback_(*cell, i + 1);
    }
}

void RecycleList::LateUpdate() { UpdateCells(); }

void RecycleList::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    ReadField(fields, "cellTemplate", cellTemplatePath);
    ReadField(fields, "cellSize", cellSize);
    ReadField(fields, "spacing", spacing);
}

void RecycleList::Write(nlohmann::json& fields) const {
    Behaviour::Write(fields);
    fields["cellTemplate"] = cellTemplatePath;
    fields["cellSize"] = {cellSize.x, cellSize.y};
    fields["spacing"] = spacing;
}

}  // namespace engine
