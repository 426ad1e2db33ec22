// GameIcons: the game's pictograms for the "SampleUI" atlas (currencies, adverts and tickets,
// medals, boosts, CEOs, guides, research, window and tab controls), drawn as flat shapes with
// a dark outline so each reads at 48 px.
#pragma once

#include "tools/uiassets/AtlasPainter.h"

namespace tools {

void AddGameIcons(AtlasPainter& atlas);
// The "GuideUI" atlas: the tutorial's pointing hand.
void AddGuideIcons(AtlasPainter& atlas);
// The "EmojiFx" atlas: the pictures the cats' emoji show.
void AddEmojiIcons(AtlasPainter& atlas);

}  // namespace tools
