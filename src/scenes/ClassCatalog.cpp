/*
 * Registers the classes of both games, the hub and the shared code, and describes the two games'
 * sessions to the session keeper. Registration starts with the platform's classes and the game
 * content, goes on to the app's own classes one by one, and ends by installing the drop game's ad
 * behaviour. The session list is built separately and does not depend on registration here.
 * Classes are named by type, so a new one needs both its include and its own line.
 */
#include "scenes/ClassCatalog.h"

#include "drop/DropSession.h"
#include "drop/GameData.h"
#include "drop/end/ContinueGame.h"
#include "drop/menu/AudioManager.h"
#include "drop/menu/LoadingBar.h"
#include "drop/menu/LoadingSpin.h"
#include "drop/menu/LoadingSplashScreen.h"
#include "drop/menu/MainMenu.h"
#include "drop/menu/SpalshScreen.h"
#include "drop/menu/loading.h"
#include "drop/menu/playerselection.h"
#include "drop/menu/randomscenes.h"
#include "drop/run/Ball.h"
#include "drop/run/CameraController.h"
#include "drop/run/ColourManager.h"
#include "drop/run/Destroyer.h"
#include "drop/run/GameManager.h"
#include "drop/run/GamePlayUi.h"
#include "drop/run/GroundScroll.h"
#include "drop/run/HelixContoller.h"
#include "drop/run/LeafsHandler.h"
#include "drop/run/LivesButton.h"
#include "drop/run/LivesIcon.h"
#include "drop/run/MouseDrag.h"
#include "drop/run/PlayerController.h"
#include "drop/run/Power.h"
#include "drop/run/PullPlatforms.h"
#include "drop/run/RingController.h"
#include "drop/run/RotateBall.h"
#include "drop/run/RotateSet.h"
#include "drop/run/RunFeedback.h"
#include "drop/run/ScoreAnimDestroyer.h"
#include "drop/run/SetPositionCoins.h"
#include "drop/run/WheelHandler.h"
#include "drop/run/cam.h"
#include "drop/run/camcolor.h"
#include "drop/run/crossrotate.h"
#include "drop/run/lightcolor.h"
#include "drop/run/mov.h"
#include "drop/run/obsrotate.h"
#include "drop/run/obsrotate1.h"
#include "drop/run/plattexchange.h"
#include "drop/run/rigidbodyTravel.h"
#include "drop/run/rockRotate.h"
#include "drop/run/rotatedai.h"
#include "drop/run/sideStaticObjects.h"
#include "drop/run/skyboxchangesss.h"
#include "drop/services/DropSceneAds.h"
#include "drop/services/OfflineAds.h"
#include "drop/services/videoads.h"
#include "hub/combinedpage.h"
#include "hub/orvantamenu.h"
#include "platform/core/Registry.h"
#include "platform/runtime/PlatformClasses.h"
#include "racer/GamePlayController.h"
#include "racer/RacerSession.h"
#include "racer/TiltTuto.h"
#include "racer/hud/BIKECamera.h"
#include "racer/hud/EndScoreDisplayer.h"
#include "racer/hud/NitrousIndicator.h"
#include "racer/hud/SoundController.h"
#include "racer/hud/UIControl.h"
#include "racer/hud/tweens.h"
#include "racer/menu/BIKESelection.h"
#include "racer/menu/InappPurchases.h"
#include "racer/menu/MainMen.h"
#include "racer/menu/PageShade.h"
#include "racer/menu/PageSlider.h"
#include "racer/menu/PurchaseItems.h"
#include "racer/menu/TotalCoins.h"
#include "racer/menu/buyPopUP.h"
#include "racer/menu/freeCoinsADpromotion.h"
#include "racer/menu/levelSelection.h"
#include "racer/menu/mainmenu.h"
#include "racer/menu/store.h"
#include "racer/playerBIKEControl.h"
#include "racer/road/CloseCall.h"
#include "racer/road/CollectedCoinLook.h"
#include "racer/road/JustOneHeavyVechileOnScene.h"
#include "racer/road/RoadGenerator.h"
#include "racer/road/TimedRemoval.h"
#include "racer/road/coinControl.h"
#include "racer/road/rigidSpeed.h"
#include "racer/road/scrollUv.h"
#include "racer/road/skyFollow.h"
#include "racer/road/trafficCar.h"
#include "racer/road/uvscro.h"
#include "scenes/GameContent.h"
#include "shared/effects/ScreenSpaceLocalReflection.h"
#include "shared/rewards/HourlyRewards.h"
#include "shared/rewards/TimeManager.h"
#include "shared/rewards/chest.h"
#include "shared/services/AdProbe.h"
#include "shared/services/AdViewScene.h"
#include "shared/services/AppAds.h"
#include "shared/services/DeviceProbe.h"
#include "shared/services/Dummy.h"
#include "shared/services/InterstitialAdScene.h"
#include "shared/services/PushMessageController.h"
#include "shared/services/RewardedVideoAdScene.h"
#include "shared/services/SceneAds.h"
#include "shared/services/takeScreenShot.h"

namespace quorvik {

void ClassCatalog::registerAll() {
    PlatformClasses::registerAll();
    GameContent::registerAll();
    // Held by reference, so the calls below act on the shared registry itself. Their results are
    // not used; each call is made for its effect on the registry.
    Registry& r = Registry::shared();
    // From here to `skyboxchangesss` come the drop game's classes, with the shared `AdProbe` among
    // them.
    r.of<GameData>();
    r.of<AdProbe>();
    r.of<AudioManager>();
    r.of<Ball>();
    r.of<CameraController>();
    r.of<ColourManager>();
    r.of<Destroyer>();
    r.of<GameManager>();
    r.of<GamePlayUi>();
    r.of<GroundScroll>();
    // The spelling is that of the class and its header, so a rename has to change those and this
    // line together.
    r.of<HelixContoller>();
    r.of<LeafsHandler>();
    r.of<MouseDrag>();
    r.of<PlayerController>();
    r.of<Power>();
    r.of<PullPlatforms>();
    r.of<RingController>();
    r.of<RotateBall>();
    r.of<RotateSet>();
    r.of<ScoreAnimDestroyer>();
    r.of<SetPositionCoins>();
    r.of<WheelHandler>();
    r.of<LivesIcon>();
    r.of<LivesButton>();
    r.of<RunFeedback>();
    r.of<cam>();
    r.of<camcolor>();
    r.of<crossrotate>();
    r.of<lightcolor>();
    r.of<mov>();
    // `obsrotate` and `obsrotate1` are separate types, and registering one does not cover the
    // other.
    r.of<obsrotate>();
    r.of<obsrotate1>();
    r.of<plattexchange>();
    r.of<rigidbodyTravel>();
    r.of<rockRotate>();
    r.of<rotatedai>();
    r.of<sideStaticObjects>();
    r.of<skyboxchangesss>();
    r.of<BIKESelection>();
    // From here to `uvscro` come the racer's classes for the race itself: its control, its hud and
    // its road.
    r.of<GamePlayController>();
    r.of<TiltTuto>();
    r.of<playerBIKEControl>();
    r.of<BIKECamera>();
    r.of<EndScoreDisplayer>();
    r.of<NitrousIndicator>();
    r.of<SoundController>();
    r.of<UIControl>();
    r.of<tweens>();
    r.of<CloseCall>();
    r.of<CollectedCoinLook>();
    r.of<JustOneHeavyVechileOnScene>();
    r.of<RoadGenerator>();
    r.of<TimedRemoval>();
    r.of<coinControl>();
    r.of<rigidSpeed>();
    r.of<scrollUv>();
    r.of<skyFollow>();
    r.of<trafficCar>();
    r.of<uvscro>();
    // The three reward classes come from the shared code and belong to neither game.
    r.of<TimeManager>();
    r.of<chest>();
    r.of<HourlyRewards>();
    // The menu classes of both games are mixed from here to `LoadingSplashScreen`: the drop game's
    // stand at both ends, the racer's between them.
    r.of<SpalshScreen>();
    r.of<LoadingSpin>();
    r.of<randomscenes>();
    r.of<levelSelection>();
    r.of<BIKESelection>();
    r.of<InappPurchases>();
    // `MainMen` and `mainmenu` are two racer classes and `MainMenu` further down is the drop
    // game's. The last two differ only in case, so their names must be compared with case kept.
    r.of<MainMen>();
    r.of<PurchaseItems>();
    r.of<PageSlider>();
    r.of<PageShade>();
    r.of<TotalCoins>();
    r.of<buyPopUP>();
    r.of<freeCoinsADpromotion>();
    r.of<mainmenu>();
    r.of<store>();
    r.of<loading>();
    r.of<LoadingBar>();
    r.of<LoadingSplashScreen>();
    // The hub's two pages, which are part of neither game.
    r.of<combinedpage>();
    r.of<orvantamenu>();
    // Service classes, shared except for `videoads` and `OfflineAds`, which are the drop game's.
    r.of<AppAds>();
    // The shared controller is what gets registered; `DropSceneAds` has no line of its own and is
    // only installed at the end.
    r.of<SceneAds>();
    r.of<videoads>();
    r.of<InterstitialAdScene>();
    r.of<RewardedVideoAdScene>();
    r.of<AdViewScene>();
    r.of<OfflineAds>();
    r.of<PushMessageController>();
    r.of<Dummy>();
    r.of<takeScreenShot>();
    // The remaining classes come from several places: the drop game's end and menu code, and the
    // shared services and effects.
    r.of<ContinueGame>();
    r.of<DeviceProbe>();
    r.of<MainMenu>();
    r.of<playerselection>();
    r.of<ScreenSpaceLocalReflection>();
    // The drop game's scenes carry the shared scene ad controller; what the back key and a
    // watched video do there is the drop game's.
    DropSceneAds::install();
}

// Gives one entry per game, racer first. Each is filled by position: the game's scenes, then its
// leave function, then its drop function, so the order inside the braces matters.
std::vector<SessionKeeper::Game> ClassCatalog::sessions() {
    // The scene list is built from the session class's own `kScenes`, so a scene added there is
    // included without a change here. The functions are passed by address and nothing is left or
    // dropped by making the list.
    return {{{RacerSession::kScenes.begin(), RacerSession::kScenes.end()},
             &RacerSession::leave,
             &RacerSession::drop},
            {{DropSession::kScenes.begin(), DropSession::kScenes.end()},
             &DropSession::leave,
             &DropSession::drop}};
}

}  // namespace quorvik
