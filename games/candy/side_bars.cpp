/*
 * Carries a picture from a bar to a target in the scene. A press on a tile hides the tile and
 * starts the drag, and on_update then moves the picture and casts a ray under the pointer until
 * the finger lifts. Only a hit with the right tag reaches apply_to, where a subclass sends the
 * value chosen earlier.
 */
#include "games/candy/side_bars.h"

#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "games/candy/apple.h"
#include "games/candy/candy_sound.h"
#include "games/common/finger_follower.h"

void CandyDragBar::ObjectPointerDown(Ref<Image> img) {
    // Only the start of a drag is gated: on_update does not look at canIntract, so a drag under
    // way still ends normally after the bar is disarmed.
    if (!canIntract) return;
    imgOfObject = img;
    img->disable();
    canRaycast = true;
    sr->sprite = img->sprite;
    imgToMove->show();
    candy_sound().PlaySidebarSelectItemSound();
}

void CandyDragBar::on_update() {
    if (!canRaycast) return;
    place_under_finger(imgToMove);
    const std::optional<RayHit> hit = ray_cast(main_camera().ray_through(pointer_position()));
    const bool on_target = hit && hit->object->tag == target_tag();
    if (on_target) debug_log(hit->object->name);
    if (!pointer_released()) return;

    imgOfObject->enable();
    // The tile comes back whether or not the drop hit, so it can be dragged again.
    canRaycast = false;
    imgToMove->hide();
    if (on_target) apply_to(hit->object);
}

void SidebarStrawStickTexture::ChangeTexture(TexturePtr tex) {
    if (canIntract) texToChange = std::move(tex);
}

std::string_view SidebarStrawStickTexture::target_tag() const { return kAppleTag; }

void SidebarStrawStickTexture::apply_to(Object& target) {
    debug_log(target.name);
    target.send("ChangeTexture", texToChange);
}

void SidebarStrawStickTexture::slide(bool in) {
    // Takes effect at once, while the bar still has half a second to travel to x -10 (in) or -343
    // (out).
    canIntract = in;
    glide(sideBar, {in ? -10 : -343, 0, 0}, 0.5f);
    candy_sound().PlaySidebarSound();
}

void SidebarAppleFace::ChangeFace(int faceInt) {
    if (canIntract) faceToChange = faceInt;
}
