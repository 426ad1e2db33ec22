#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgValue.h"
#include "framework/tools/Format.h"

namespace catline {

// Sits on a label and shows a text key in the current language, again after every LangChange.
class LangProxy : public engine::Component {
    ENGINE_COMPONENT(LangProxy)
public:
    LangProxy() = default;
    // A clone keeps the key and arguments but finds its own label and registers itself.
    LangProxy(const LangProxy& other);
    ~LangProxy() override;

    // The key shown; may come with the layout. Empty: the label's own text is the key.
    std::string baseKey;
    // Inserted at {0}, {1}, ...
    std::vector<FormatArg> objs;

    // Shows this key with these arguments from now on.
    void SetData(const std::string& key, std::vector<FormatArg> args = {});
    // Renders the label again; an empty key leaves it as it is.
    void SetText();

    void Awake() override { Initialise(); }
    void OnDestroy() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

    bool HasInit() const { return hasInit; }

private:
    void Initialise();
    void OnLangChange(MsgArgs) { SetText(); }
    void Unregister();

    engine::Weak<engine::Text> txt;
    bool hasInit = false;
    bool registered = false;
};

}  // namespace catline
