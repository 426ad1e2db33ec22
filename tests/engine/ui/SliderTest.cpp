// The slider: a press or a drag sets the value under the finger in whole steps, shown by its
// fill and handle; listeners hear only of changes; a non-interactable group holds it still.
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class SliderTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // 200 units wide from x 100 to 300, one pixel per unit (no scaler).
        RectTransform& track = Rect("Slider");
        track.anchorMin = track.anchorMax = {0, 0};
        track.pivot = {0, 0};
        track.anchoredPosition = {100, 100};
        track.sizeDelta = {200, 20};
        slider = &track.gameObject().AddComponent<Slider>();
        fill = &Rect("Fill", &track.gameObject()).gameObject().AddComponent<Image>();
        fill->type = Image::Type::Filled;
        handle = &Rect("Handle", &track.gameObject());
        slider->AddListener([this](float v) { heard.push_back(v); });
        canvas_->Rebuild();
    }
    static PointerEventData At(float x) {
        PointerEventData data;
        data.position = {x, 110};
        return data;
    }

    Slider* slider = nullptr;
    Image* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, APressOrADragSetsTheValueUnderTheFingerInSteps) {
    slider->OnPointerDown(At(151));  // a quarter of the way, and a little
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.25f);
    slider->OnDrag(At(252));
    slider->OnDrag(At(253));  // the same step: not heard again
    slider->OnDrag(At(400));  // past the end
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    slider->SetValue(0.5f);  // set by the game: shown, not heard
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    EXPECT_EQ(heard.size(), 3u);

    canvasObject_->AddComponent<CanvasGroup>().interactable = false;
    slider->OnPointerDown(At(100));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

}  // namespace
}  // namespace engine
