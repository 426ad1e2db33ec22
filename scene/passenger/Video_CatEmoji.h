// Video_CatEmoji: on a cat's "Root/Cat_Face": the cat's face. Each face's mesh is carried by a
// hidden child named after it; the face's texture x-offset picks the one the face object draws.
// Swapping the mesh leaves the hierarchy alone (showing and hiding objects would not).
#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

namespace catline {

enum class CatEmojiState { Happy = 0, Bad = 1 };
enum class CatEmoji {
    DaiZhi,
    KaiXin,
    Shangxin,
    WuYu,
    JIngYa,
    SiWang,
    Jingkong,
    ShengQi,
    KuQi,
    XingXing
};
inline constexpr int kCatEmojiCount = 10;

class Video_CatEmoji final : public engine::Component {
    ENGINE_COMPONENT(Video_CatEmoji)
public:
    static constexpr std::array<float, 5> kHappyOffsets{1.0f, 1.3f, 1.1f, 1.4f, 1.9f};
    static constexpr std::array<float, 5> kBadOffsets{1.2f, 1.5f, 1.6f, 1.7f, 1.8f};

    Video_CatEmoji() = default;
    // A copy looks up its own faces.
    Video_CatEmoji(const Video_CatEmoji& other) : Component(other) {}

    // A face drawn at random from the happy or the bad ones.
    void SetEmojiState(CatEmojiState state);
    void SetEmoji(CatEmoji emoji);
    // Shows the face of texture x-offset `x` (1.0 to 1.9, one face per tenth).
    void SetOffset(float x);
    float Offset() const { return offsetX_; }
    // The face showing, by offset; DaiZhi before any was set.
    CatEmoji Current() const;
    // The renderer that draws the face, and the hidden carrier of a face's mesh.
    engine::MeshRenderer* Display();
    engine::MeshRenderer* Carrier(CatEmoji emoji);
    static float OffsetOf(CatEmoji emoji);
    static const char* NameOf(CatEmoji emoji);

    void Write(nlohmann::json& fields) const override;

private:
    void Look();

    engine::MeshRenderer* display_ = nullptr;
    std::array<engine::MeshRenderer*, kCatEmojiCount> faces_{};
    bool looked_ = false;
    bool shown_ = false;
    float offsetX_ = 1.0f;
};

}  // namespace catline
