/*
 * Puts the candy scene together from the recipe that the chosen category calls for. The manager,
 * interface, sound and recipe travel in one SweetShop, which the builders read and through which
 * they hand their objects to the manager. The faces are painted before any builder runs, since the
 * apples and the face bar use them. The camera comes before the bars, which hang the item in hand
 * on it, and the apples before the pliers and bars that go through them.
 */
#include "content/scenes/candy/candy_scene.h"

#include "content/props/ui/settings_panel.h"
#include "content/props/viewpoint.h"
#include "content/scenes/candy/faces.h"
#include "content/scenes/candy/sweet_shop.h"
#include "content/sound/controllers.h"
#include "engine/render/camera.h"
#include "shell/my_constants.h"

namespace {

CandyRecipe chosen_recipe() {
    switch (MyConstants::CATEGORY_INT) {
        case 2: return {0xF5383F, 0xFFF3B8, 0x45B8FA, 0xFFC933, 0xFF9DBE, kMintKitchen, paint_monster_face};
        case 3: return {0x8FD94A, 0x9A5A38, 0xFF9224, 0x52C940, 0xAE8CF0, kLilacKitchen, paint_pumpkin_face};
        // Any category other than 2 and 3 ends up here.
        default: return {0xF5383F, 0xFF9DC4, 0xFFFAF2, 0xFF6FA0, 0x62C8F5, kSkyKitchen, paint_sweet_face};
    }
}

void add_camera(const SweetShop& shop) {
    MANAGER_HalloweenCandy& manager = shop.manager;
    manager.cam_initialPos = shop.add_marker(viewpoint({0, .95f, 0}, 5.8f, 24));
    manager.cam_StovePos = shop.add_marker(viewpoint(kCandyStove + Vec3(.9f, 1.55f, 0), 6, 28));
    // The whole party table shows from where the sprinkles fall, right of their bar, since the camera rises from there
    // into the party: a narrower screen steps back and leans left.
    const float narrow = narrowness(20.f / 9);
    manager.cam_PlatePos =
        shop.add_marker(viewpoint(kPlatePlace + Vec3(-.6f - .95f * narrow, .65f, 0), 5.3f + 1.2f * narrow, 25));
    manager.cameraGO = shop.root.add_child("Camera");
    manager.cameraGO->tag = kMainCameraTag;
    manager.cameraGO->add<Camera>().far_plane = 30;
}

}  // namespace

void build_candy(Object& root) {
    auto& manager = root.add_child("CandyManager").add<MANAGER_HalloweenCandy>();
    SweetShop shop{root, add_level_interface(root), add_candy_sound(root), manager, chosen_recipe()};
    for (int i = 0; i < kChoices; ++i) {
        shop.faces.push_back(
            paint(256, 256, [i, paint_face = shop.recipe.paint_face](Painter& p) { paint_face(p, i); }));
    }
    add_settings_panel(root, DishFamily::Candy);
    // Found by name, so this has to come after the interface and the settings panel are added.
    manager.pauseGO = root.find_child("PauseButton");

    add_camera(shop);
    add_sweet_shop_room(shop);
    add_apple_tray(shop);
    add_stem_pliers(shop);
    add_melting_station(shop);
    add_choice_bars(shop);
    add_sprinkle_bar(shop);
    add_candy_party(shop);
}
