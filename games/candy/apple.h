#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/common/drag_to_drop.h"

inline constexpr const char* kAppleTag = "AppleCollider";
inline constexpr const char* kFirstPotName = "PotParentFirstMelt";
inline constexpr const char* kSecondPotName = "PotParentSecondMelt";

// Shows one of its variants, a face or a plate, and reports the first choice.
class AppleFaceChange : public Component {
public:
    std::vector<Ref<Object>> faces;
    int previousFace = 0;
    bool isAssigned = false;
    Ref<Object> manager;
    std::string methodToCall;

    void ChangeFace(int faceInt);
    void messages(Messages& m) override { m.add("ChangeFace", &AppleFaceChange::ChangeFace); }
};

// One apple: it takes a stick, is dragged into each of the two pots, and takes a face.
class AppleCollider : public DragToDrop {
public:
    // In the pot's coordinates.
    static constexpr Vec3 kAbovePot{0.0015f, 0.0152f, -0.0004f}, kInPot{0.0015f, 0.0012f, -0.0004f};

    Ref<Object> straw;
    Ref<MeshRenderer> mr;  // of the stick
    Ref<Object> manager;
    bool strawAssigned = false;
    bool canMove = false;
    Ref<Object> appleParent;
    float yPos = 0;  // its height when dragged too low, and on its way back from a dip
    Ref<Object> baseApple, firstDipApple, secondDipApple;
    Ref<BoxCollider> _boxCollider;
    Ref<AppleFaceChange> _faceChangeCategory1, _faceChangeCategory2, _faceChangeCategory3;
    Ref<AppleFaceChange> _appleFaceChange;  // the set in use

    void ChangeTexture(TexturePtr tex);
    void CanDip();
    void EnableCollider() { _boxCollider->enable(); }
    void DisableCollider() { _boxCollider->disable(); }
    void ChangeAppleFace(int i);
    void messages(Messages& m) override;

private:
    void on_start() override { FaceChangeScriptAssign(); }
    void FaceChangeScriptAssign();
    bool is_armed() const override;
    bool is_target(const Object& other) const override;
    void follow() override;
    void drop_on(Object& pot) override;
    Routine CollidedWithFirstMeltE();
    Routine CollidedWithSecondMeltE();
    Routine dip(float time_to_centre, Ref<Object> coated);

    bool isFirstDipCollided = false, isSecondDipCollided = false;
};

// Holds the three apples, and poses them on the plate.
class AppleParent : public Component {
public:
    static constexpr Vec3 kPlatedAngles{0, -90, 0};

    std::vector<Ref<Object>> go;
    std::vector<Vec3> goPosRespectively, goRotRespectively;

    void AdjustPositon();
};
