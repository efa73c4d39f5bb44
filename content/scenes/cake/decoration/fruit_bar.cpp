#include "content/art/attach.h"
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"
#include "content/props/staging.h"
#include "content/scenes/cake/decoration/cake_shape.h"
#include "content/scenes/cake/decoration/decorating.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "games/cake/topping_object.h"

namespace {

constexpr float kPieceScale = 0.1f;  // what the side bar gives a new piece
constexpr float kPieceReach = 0.1f;
// From this far under the top, a piece begins to tip where the cake's shoulder does, and the whole side is in reach.
constexpr float kCentreDepth = 0.1f;
constexpr float kFarthestCarry = 0.5f;  // beyond the cake's middle
constexpr size_t kPiecesOfAGoodTry = 3;

Model on_cream(const Model& berry) {
    return cream_rosette(0.16f).transform(at().scale(1, 0.55f, 1)).add(berry, at(0, 0.035f, 0));
}

Model blueberries() {
    Model m;
    for (int i = 0; i < 3; ++i) m.add(blueberry(0.075f), at(polar(i * kTau / 3, 0.04f)));
    return m.add(blueberry(0.07f), at(0, 0.055f, 0));
}

// Thick enough to stand out of a glaze.
Model thick(Model slice) { return slice.transform(at().scale(1, 1.5f, 1)); }

Model fruit(int index) {
    switch (index) {
        case 0: return on_cream(strawberry_tip(0.125f));
        case 1: return on_cream(cherry(0.09f));
        case 2: return blueberries();
        case 3: return raspberry(0.115f);
        case 4: return thick(orange_slice(0.19f));
        case 5: return thick(kiwi_slice(0.18f));
        case 6: return banana_slice(0.14f);
        default: return on_cream(grape(0.08f));
    }
}

TexturePtr fruit_picture(int index) {
    const bool is_slice = index >= 4 && index <= 6;
    return portrait(kItemPictureSize, [index] { return fruit(index); }, {is_slice ? 60 : 15, 0, 0});
}

// The distance from the camera at which the finger is on the cake, or else level with its top. At a fixed distance a
// piece would fall behind the finger under the tilted camera.
float carrying_distance(const MeshCollider& cake) {
    const Camera& camera = main_camera();
    const Ray ray = camera.ray_through(pointer_position());
    const Vec3 origin = cake.object().to_local(ray.origin);
    const auto hit = cake.intersect({origin, cake.object().to_local(ray.at(1)) - origin});
    const float along = hit ? hit->distance : (kCakeTop.y - ray.origin.y) / std::min(ray.direction.y, -0.01f);
    return std::min(camera.world_to_screen(ray.at(along)).z, camera.world_to_screen(kCakeTop).z + kFarthestCarry);
}

// The point of the cake's surface nearest to a piece that is tilted by that many degrees.
Vec3 seat_of(Vec3 piece, float tilt) {
    const Vec3 level(piece.x - kCakeTop.x, 0, piece.z - kCakeTop.z);
    const float flat = kCakeRadius - kCakeShoulder, lean = glm::radians(tilt);
    if (glm::length(level) <= flat) return kCakeTop + level;
    const float drop = std::max(kCakeTop.y - piece.y, kCakeShoulder * (1 - std::cos(lean)));
    return kCakeTop + glm::normalize(level) * (flat + kCakeShoulder * std::sin(lean)) - kUp * drop;
}

// Keeps a carried piece under the finger, and sets it on the cake as soon as it would stay there.
void dress_piece(CakeToppingObject& piece, Object& model, const MeshCollider& cake) {
    piece.object().layer = piece._cakeManager->_cakeGameState == CakeState::FruitTopping ? 0 : kUntouchableLayer;
    if (!piece.canDrag) return;
    piece.screenSpace.z = carrying_distance(cake);
    const float tilt = angle_between(piece.object().local_angles().x, 0);
    const float in_hand = main_camera().world_to_screen(kCakeTop).z - kCakeRadius;
    model.set_position(piece.isAttached ? seat_of(piece.parent->position(), tilt) : pointer_in_world(in_hand));
}

Template piece_template(const Decorating& decorating, Object& centre, const SharedModel& look) {
    return [&manager = decorating.manager, &cake = decorating.cake.require<MeshCollider>(), &centre,
            look](Object& parent) -> Object& {
        Object& root = parent.add_child("FruitPiece", {kCakeTop}).hide();
        Object& holder = root.add_child("Holder", {.scale = Vec3(1 / kPieceScale)});
        holder.add<SphereCollider>(kPieceReach).as_trigger();
        auto& piece = holder.add<CakeToppingObject>();
        piece.parent = root;
        piece.returnPosition = kCakeTop;
        piece.refrenceTopping = centre;
        piece._cakeTurnTween = manager._tweenRotOfCake;
        piece.cakeAndCamRotate = manager.cameraRotate;
        piece._cakeManager = manager;
        Object& model = add_model(holder, "Model", {}, look);
        every_step(holder, [&piece, &model, &cake] { dress_piece(piece, model, cake); });
        return root;
    };
}

}  // namespace

void add_fruit_bar(const Decorating& decorating) {
    Object& centre = decorating.picker.object().add_child("CakeCentre", {kCakeTop - kUp * kCentreDepth});
    centre.tag = "Cake";
    centre.layer = kUntouchableLayer;
    centre.add<SphereCollider>(kCakeRadius);
    Object& pieces = decorating.cake.add_child("FruitPieces");

    std::vector<TexturePtr> pictures;
    for (int i = 0; i < kItemsInBar; ++i) pictures.push_back(fruit_picture(i));
    const SideBar bar = add_side_bar(decorating.bars, "Fruit", pictures, {.tone = palette::kMint});
    for (int i = 0; i < kItemsInBar; ++i) {
        auto& item = add_item<Cake_FruitToppingDecoration>(bar, i);
        item.cakeCameraRotate = decorating.manager.cameraRotate;
        item.fruitGO = piece_template(decorating, centre, fruit(i));
        item.instantiateParent = pieces;
    }
    decorating.manager.fruitToppingSideBar = bar.object.hide();
    add_hints(decorating, CakeState::FruitTopping, bar,
              [&pieces] { return pieces.children().size() >= kPiecesOfAGoodTry; });
}
