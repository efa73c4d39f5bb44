// The burger level's main scene: it opens the bun and patty scenes inside itself, then assembles the burger.
#pragma once

#include "games/burger/services.h"

class Burger_BunTop;
class Burger_PattyTransfer;
class CameraRotate;
class Exit;
class Fade;

// Its object must stay active, outside `thisLevelParent`, for the other two scenes to find it by name.
class BurgerMakingMANAGER : public Component {
public:
    enum class GameState { BunMaking, PattyMaking, KetchupMasking, Topping, DoneTopping };

    static constexpr float kTable = -0.337f, kLane = 0.976f;  // y and z of the plates as they slide along
    static constexpr Vec3 kOffToTheRight{1.7864f, kTable, kLane};
    static constexpr Vec3 kServingPlace{1.082f, kTable, kLane};
    static constexpr Vec3 kTopPlatePlace{1.001f, -0.3084f, kLane};
    static constexpr Vec3 kBarShown{0, -30, 0};
    static constexpr float kFirstLayer = -0.287f, kLayerHeight = 0.004f;

    Ref<Object> bunMakerItems, bunMade, pattyMakerItems, pattyMade;
    Ref<Object> cameraGO;
    Ref<Object> thisLevelParent;  // hidden while another scene runs
    Ref<Fade> _fade;
    Ref<Object> beef, chicken, steak;
    Ref<Object> bunTopPlate;
    Ref<Object> camPosInitital, camPosMasking;
    GameState _gameState = GameState::BunMaking;
    Ref<Object> maskingBar, toppingBar;
    Ref<Object> rayCastToObject, brushCursor, plane;  // on only while sauce is painted
    Ref<Object> pattyCollider;
    Ref<Burger_PattyTransfer> _pattyTransfer;
    float yPosTopping = kFirstLayer;  // the world height of the next piece
    int yIncreaseCount = 0;
    Ref<Object> toppingCollider;  // its children are the pieces laid
    Ref<Object> bunTopOverPatty;
    Ref<Object> doneBtn, backBtnGO;
    Ref<Object> lettuceGO, pattyFinal;
    Ref<Object> finalPopup;
    Ref<Object> storyGirl, speechBubble, storyParent;
    Ref<CameraRotate> _camRotate;
    Ref<Object> camFinalParent;
    Ref<Burger_BunTop> _burgerBunTop;
    Ref<ParticleSimulate> _particleSimulate;

    void GameStart() { start(GameStartE()); }
    void BunMade();
    void PattyMade();
    void SwitchScene() { set_in_front(false); }
    void ReloadAgain() { set_in_front(true); }
    void HomeButton();

    // The assembly
    void MaskingDone();
    void BackButton();
    void TypeVegi() {}  // slices share a layer
    void TypeCheese();
    void TypeLastObjectVegi() { lastObjectType = typeVegi; }
    void TypeLastObjectCheese();
    void ToppingYpos();
    void ToppingDecreaseYpos() { yPosTopping -= kLayerHeight; }
    void DoneVegiTopping();
    void GameplayEnd();
    void DoneButton();

    void messages(Messages& m) override;

private:
    void on_start() override;
    void set_in_front(bool in_front);
    void set_painting(bool painting);

    Routine GameStartE();
    Routine SwitchToBunMakerE();
    Routine BunMadeE();
    Routine SwitchToPattyMakerE();
    Routine PattyMadeE();
    Routine homeE();

    Routine StartBurgerMakingE();
    Routine BunTopTransfered();
    Routine KetchupMaskingE();
    Routine PattyTransferE();
    Routine PattyTransferedE();
    Routine SecondOrMoreTimeMaskingDoneE();
    Routine BackButtonE();
    Routine DoneVegiToppingE();
    Routine BunTopTransferAfterPattyE();

    Ref<Exit> exit;
    bool isFirstTime = true;
    float backupYposTopping = kFirstLayer;  // where Back starts the stack again
    // The kind of the last piece laid while its layer is open, 0 when none is: slices leave their layer open, and a
    // cheese or lettuce closes its own at once, so it never stays there.
    int lastObjectType = 0, typeVegi = 1, typeCheese = 2;
    bool awaits_sauce_ = false;
    bool going_home_ = false;
};

// The things on the table whose tap opens the bun scene.
class BunMakerItem : public Component {
public:
    bool canIntract = false;  // spent by the tap
    Ref<BurgerMakingMANAGER> _manager;
    std::string methodToCall;

private:
    void on_press() override;
};
