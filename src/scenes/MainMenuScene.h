#pragma once

namespace quorvik {

class World;

// The drop game's menu, "MainMenu": a spinning glowing tube behind a canvas of pages that share
// one screen. Every page element starts where its show request begins (off screen, the title
// flattened, the Play button and the popups scaled to nothing), so the menu's first show
// brings the main page in. Also the six characters of the character page, the ad controllers
// and the house ads.
class MainMenuScene {
  public:
    static void build(World& world);
};

}  // namespace quorvik
