/*
 * Turns a texture x-offset into one of ten faces and gives the display renderer that face's mesh.
 * SetEmoji and SetEmojiState both go through SetOffset, which stores the offset and swaps the mesh
 * only when the face changes. The renderers are looked up once, on first use, by the names from
 * NameOf.
 */
#include "scene/passenger/Video_CatEmoji.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/tools/ToolMgr.h"

namespace catline {

float Video_CatEmoji::OffsetOf(CatEmoji emoji) {
    // DaiZhi 1.0, KaiXin 1.1, Shangxin 1.2, ... XingXing 1.9.
    return 1.0f + 0.1f * static_cast<float>(static_cast<int>(emoji));
}

const char* Video_CatEmoji::NameOf(CatEmoji emoji) {
    static constexpr const char* kNames[kCatEmojiCount] = {
        "DaiZhi", "KaiXin",   "Shangxin", "WuYu", "JIngYa",
        "SiWang", "Jingkong", "ShengQi",  "KuQi", "XingXing"};
    return kNames[std::clamp(static_cast<int>(emoji), 0, kCatEmojiCount - 1)];
}

void Video_CatEmoji::Look() {
    if (looked_) return;
    looked_ = true;
    display_ = gameObject().GetComponent<engine::MeshRenderer>();
    for (int i = 0; i < kCatEmojiCount; ++i) {
        // A missing child leaves its slot null; choosing that face stores the offset but keeps the
        // mesh drawn before.
        if (engine::Transform* t = transform().Find(NameOf(static_cast<CatEmoji>(i)))) {
            faces_[static_cast<size_t>(i)] = t->gameObject().GetComponent<engine::MeshRenderer>();
        }
    }
}

engine::MeshRenderer* Video_CatEmoji::Display() {
    Look();
    return display_;
}

engine::MeshRenderer* Video_CatEmoji::Carrier(CatEmoji emoji) {
    Look();
    return faces_[static_cast<size_t>(emoji)];
}

CatEmoji Video_CatEmoji::Current() const {
    // Rounded, not cut: 1.3f minus 1, times 10, comes to about 2.9999995, which must give index 3,
    // WuYu.
    const int index = static_cast<int>(std::lround((offsetX_ - 1.0f) * 10.0f));
    return static_cast<CatEmoji>(std::clamp(index, 0, kCatEmojiCount - 1));
}

void Video_CatEmoji::SetOffset(float x) {
    Look();
    // Read before offsetX_ is overwritten, since Current works from it.
    const CatEmoji before = Current();
    offsetX_ = x;
    const CatEmoji now = Current();
    engine::MeshRenderer* carrier = faces_[static_cast<size_t>(now)];
    // The offset starts at 1.0, so DaiZhi looks unchanged on the first call; shown_ makes sure its
    // mesh is still set that once.
    if (!display_ || !carrier || (now == before && shown_)) return;
    // The carrier keeps the mesh alive as long as the model lives: borrow it.
    display_->SetMesh(std::shared_ptr<const engine::Mesh>(std::shared_ptr<const engine::Mesh>(),
                                                          carrier->mesh()));
    shown_ = true;
}

void Video_CatEmoji::SetEmoji(CatEmoji emoji) { SetOffset(OffsetOf(emoji)); }

void Video_CatEmoji::SetEmojiState(CatEmojiState state) {
    const auto& list = state == CatEmojiState::Happy ? kHappyOffsets : kBadOffsets;
    SetOffset(
        list[static_cast<size_t>(ToolMgr::Instance().Range(0, static_cast<int>(list.size())))]);
}

void Video_CatEmoji::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["face"] = NameOf(Current());
}

}  // namespace catline
