/*
 * Routes two named animation events to optional callbacks and ignores every other name.
 */
#include "scene/passenger/AniEventProxy.h"

namespace catline {

void AniEventProxy::OnAnimationEvent(const std::string& name) {
    if (name == "Drink") {
        if (Drink) Drink();
    } else if (name == "DrinkOver") {
        if (DrinkOver) DrinkOver();
    }
}

}  // namespace catline
