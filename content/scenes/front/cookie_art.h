// The pictures of the cookies that are splatted with icing, all seen from above.
#pragma once

#include "engine/render/texture.h"

// Round, a heart or a star, by `index`.
TexturePtr cookie_picture(int index);
TexturePtr iced_cookie_picture();
// White, to be tinted; each `index` has its own shape.
TexturePtr splat_picture(int index);
TexturePtr icing_pot_picture();
TexturePtr cookie_plate_picture();
