/*
 * Lets a picture be dragged from the side bar to a donut, whose material then takes the chosen
 * texture. A press stores the texture and starts the drag, on_update moves the picture and casts a
 * ray each frame, and a release over a donut sends it ChangeTexture. The donut swaps its texture,
 * shows its particles for a while and reports to methodGO.
 */
#include "games/donut_bread/flavours.h"

#include "engine/render/camera.h"
#include "games/common/finger_follower.h"
#include "games/donut_bread/kitchen_steps.h"

namespace {

constexpr Vec3 kSideBarAside{300, 0, 0};

}  // namespace

void SideBarDonutTexture::messages(Messages& m) {
    m.add("CanIntract", &SideBarDonutTexture::CanIntract);
    m.add("DoneTextureChange", &SideBarDonutTexture::DoneTextureChange);
}

void SideBarDonutTexture::CanIntract() {
    glide(sideBar, kSideBarShown, 0.5f);
    canIntract = true;
    donut_sounds().PlayButtonTapSound();
}

void SideBarDonutTexture::DoneTextureChange() {
    // A drag already under way still runs to its release, because on_update looks at canRaycast
    // and not at this flag.
    canIntract = false;
    glide(sideBar, kSideBarAside, 0.5f);
    donut_sounds().PlaySidebarSound();
}

void SideBarDonutTexture::ChangeTexture(TexturePtr texture) {
    if (canIntract) texToChange = std::move(texture);
}

void SideBarDonutTexture::ObjectPointerDown(Ref<Image> image) {
    if (!canIntract || secondTouchDisable) return;
    imgOfObject = image;
    secondTouchDisable = true;
    image->disable();
    canRaycast = true;
    sr->sprite = image->sprite;
    imgToMove->show();
    donut_sounds().PlaySidebarSelectItemSound();
}

void SideBarDonutTexture::on_update() {
    if (!canRaycast) return;
    place_under_finger(imgToMove);
    const std::optional<RayHit> hit = ray_cast(main_camera().ray_through(pointer_position()));
    const bool over_donut = hit && hit->object->tag == kDonutTag;
    if (over_donut) debug_log(hit->object->name);
    // The hit comes from this same frame, so the donut under the finger at the release counts, not
    // one passed earlier.
    if (!pointer_released()) return;

    imgOfObject->enable();
    canRaycast = false;
    imgToMove->hide();
    if (over_donut) {
        debug_log(hit->object->name);
        donut_sounds().PlayDoneEffectSound();
        hit->object->send("ChangeTexture", texToChange);
    }
    secondTouchDisable = false;
}

void ChangeDonutTexture::ChangeTexture(TexturePtr texture) {
    mr->own_material().set_texture("_MainTex", std::move(texture));
    particles->show();
    methodGO->send(methodToCall);
    start(DisableParticle());
}

Routine ChangeDonutTexture::DisableParticle() {
    co_await seconds(1.5f);
    particles->hide();
}
