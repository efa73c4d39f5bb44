/*
 * Divides the camera's view by the sprite's size and lets each subclass choose which of the two
 * ratios to scale by.
 */
#include "presentation/screen_scalers.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void ScreenScaler::Resize() {
    const SpriteRenderer* sr = object().get<SpriteRenderer>();
    if (!sr) return;
    const float height = 2 * main_camera().orthographic_size;
    // The orthographic size is half the view's height: 5 on a 1920 by 1080 screen gives a view of
    // about 17.8 by 10.
    const Vec2 view(height / screen_height() * screen_width(), height);
    object().set_local_scale(scale_for(view / sr->size()));
}
