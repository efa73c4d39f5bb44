/*
 * Handles an apple's stick, its two dips, its face and its pose on the plate. The manager arms the
 * apples with `CanDip`; a drop on a pot then disarms that apple, runs the timed dip and reports
 * back by message. A flag shared by the apples blocks dragging while one is being dipped.
 */
#include "games/candy/apple.h"

#include "games/candy/candy_manager.h"
#include "games/candy/candy_sound.h"
#include "shell/my_constants.h"

void AppleFaceChange::ChangeFace(int faceInt) {
    Object& chosen = faces.at(faceInt);
    // Hiding the old variant before showing the new one keeps it visible when the same one is
    // picked twice. Both lookups throw on an index out of range, and the first does so before
    // anything has changed.
    faces.at(std::exchange(previousFace, faceInt))->hide();
    chosen.show();
    if (!std::exchange(isAssigned, true)) manager->send(methodToCall);
    candy_sound().PlayFacePlateChangeSound();
}

void AppleCollider::messages(Messages& m) {
    m.add("ChangeTexture", &AppleCollider::ChangeTexture);
    m.add("ChangeAppleFace", &AppleCollider::ChangeAppleFace);
}

void AppleCollider::FaceChangeScriptAssign() {
    const int variant = MyConstants::CATEGORY_INT;
    if (variant == 1) _appleFaceChange = _faceChangeCategory1;
    if (variant == 2) _appleFaceChange = _faceChangeCategory2;
    if (variant == 3) _appleFaceChange = _faceChangeCategory3;
}

void AppleCollider::ChangeTexture(TexturePtr tex) {
    straw->show();
    mr->own_material().set_texture("_MainTex", std::move(tex));
    // Later changes of stick are not reported, so the manager's count is of apples and not of
    // taps.
    if (!std::exchange(strawAssigned, true)) manager->send("StrawAssigned");
    candy_sound().PlayFacePlateChangeSound();
}

void AppleCollider::ChangeAppleFace(int i) {
    if (_appleFaceChange) _appleFaceChange->ChangeFace(i);
}

void AppleCollider::CanDip() {
    canMove = true;
    isCollided = false;
    EnableCollider();
}

// `canMove` belongs to this apple and is cleared by its drop; the other flag is shared, so one dip
// holds back the rest.
bool AppleCollider::is_armed() const { return canMove && !MANAGER_HalloweenCandy::isAppleServing; }

bool AppleCollider::is_target(const Object& other) const {
    return (other.name == kFirstPotName && !isFirstDipCollided) ||
           (other.name == kSecondPotName && !isSecondDipCollided);
}

void AppleCollider::follow() {
    finger.carry(object());
    const Vec3 at = object().local_position();
    // An apple dragged below its resting height is lifted to `yPos`.
    if (at.y < returningPos.y) object().set_local_position({at.x, yPos, at.z});
}

void AppleCollider::drop_on(Object& pot) {
    MANAGER_HalloweenCandy::isAppleServing = true;
    canMove = false;
    // A glide home would go on in the pot's coordinates.
    stop_tweens(object());
    object().set_parent(pot);
    start(pot.name == kFirstPotName ? CollidedWithFirstMeltE() : CollidedWithSecondMeltE());
}

Routine AppleCollider::CollidedWithFirstMeltE() {
    isFirstDipCollided = true;
    co_await dip(0.7f, firstDipApple);
    manager->send("FirstDipCount");
}

Routine AppleCollider::CollidedWithSecondMeltE() {
    isSecondDipCollided = true;
    co_await dip(0.5f, secondDipApple);
    candy_sound().PlayDoneEffectSound();
    manager->send("SecondDipCount");
}

Routine AppleCollider::dip(float time_to_centre, Ref<Object> coated) {
    co_await seconds(0.1f);
    // Rises straight up first, and moves over the centre only after that.
    move_to(object(), Axis::Y, kAbovePot.y, {.time = 0.3f, .ease = Ease::Linear, .local = true});
    co_await seconds(0.3f);
    glide(object(), kAbovePot, 0.5f);
    co_await seconds(time_to_centre);
    glide(object(), kInPot, 0.5f);
    candy_sound().PlayAppleDipSound();
    co_await seconds(1);

    baseApple->hide();
    // In the first dip `coated` is this same object, so it must be hidden before the show below,
    // not after.
    firstDipApple->hide();
    coated->show();
    co_await seconds(1);

    glide(object(), kAbovePot, 0.5f);
    co_await seconds(0.6f);
    object().set_parent(appleParent);
    co_await seconds(0.3f);
    // Back under its own parent, the apple glides in that parent's coordinates: first above its
    // place, then down. The shared flag clears as the descent begins, 4.5 seconds into a first dip
    // and 4.3 into a second.
    glide(object(), {returningPos.x, yPos, returningPos.z}, 0.5f);
    co_await seconds(0.5f);
    MANAGER_HalloweenCandy::isAppleServing = false;
    glide(object(), returningPos, 0.5f);
}

void AppleParent::AdjustPositon() {
    for (size_t i = 0; i < go.size(); ++i) {
        // Both lists need an entry for each object in `go`; a shorter one makes `at` throw.
        go[i]->set_local_position(goPosRespectively.at(i)).set_local_angles(goRotRespectively.at(i));
    }
    object().set_pose({.angles = kPlatedAngles});
}
