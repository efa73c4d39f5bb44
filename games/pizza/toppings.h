// The side bar of toppings: pieces that are dropped on the pizza one by one, and layers that cover it at once.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "games/common/ray_picker.h"
#include "games/pizza/pizza_manager.h"
#include "games/pizza/uses_pizza_sound.h"

class RayCastToPizza : public RayPicker {
public:
    bool canChangeTex = false;  // like `canDraw`, but kept through the release

private:
    bool is_dish(const Object& object) const override { return object.name == "PizzaPan"; }
    void on_hit() override;
};

// Sits on the object of its own picture. It acts only while the pizza is being topped, and only if it is unlocked.
class PizzaBarItem : public Component {
public:
    std::string keyToCheck;
    Ref<Object> videoIcon;  // the padlock
    Ref<MANAGER_PizzaMaking> _manager;

    void ObjectPointerDown();
    void ObjectPointerUp();

private:
    virtual void picked_up() = 0;
    virtual void let_go() {}
    void on_start() override;
    bool is_usable() const;

    Ref<Image> imgOfThis;
};

class Pizza_ToppingDecoration : public PizzaBarItem, UsesPizzaSound {
public:
    Template fruitGO;
    Ref<Object> instantiateParent;

private:
    void picked_up() override;
};

class Pizza_TopDecoration : public PizzaBarItem {
public:
    Ref<Object> moveableImage;
    Ref<RayCastToPizza> _rayCastToPizza;
    Ref<Object> objectToEnable;

private:
    void picked_up() override { moveableImage->show(); }
    void let_go() override;
};

// The picture of a layer, under the finger until it lifts.
class MovingImages : public Component {
public:
    static constexpr float kDepth = 10;

    Ref<SpriteRenderer> srOfThis;

    void EnableSprite() { srOfThis->enable(); }

private:
    void on_enabled() override;
    void on_update() override;
};

// One piece. It is born in the hand, stays if it is let go on the pizza, and can be moved again.
class PizzaToppingObject : public Component, UsesPizzaSound {
public:
    static constexpr float kPizzaHeight = -4;  // world y

    Ref<Object> parent;           // the piece's root
    Ref<Object> refrenceTopping;  // what it turns to face
    bool canDrag = true;
    bool isAttached = false;
    Ref<RayCastToPizza> _rayCastPizza;
    Ref<MANAGER_PizzaMaking> _manager;

private:
    void on_start() override { on_press(); }
    void on_press() override;
    void on_update() override;
    void on_trigger_enter(Object& other) override;
    void on_trigger_exit(Object& other) override;
    void follow_finger();
    void let_go();
};

namespace pizzamaker {

// Lays its items out in a column below the first.
class ScrollingItemRepos : public Component {
public:
    std::vector<Ref<Object>> rect;
    int spacing = 0;

    void Repos();

private:
    void on_enabled() override { Repos(); }
    void on_start() override { Repos(); }
};

}  // namespace pizzamaker
