/*
 * Repacks RGBA bytes into the words cairo expects and lets cairo write the PNG.
 */
#include "host/png.h"

#include <cairo.h>

#include <stdexcept>

void write_png(const Pixels& pixels, const std::string& path) {
    std::vector<std::uint32_t> words(pixels.rgba.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // RGB24 is a native 32-bit word with red in bits 16 to 23, so bytes 1, 2, 3 become
        // 0x010203 on any byte order.
        words[i] = pixels.rgba[4 * i] << 16 | pixels.rgba[4 * i + 1] << 8 | pixels.rgba[4 * i + 2];
    }
    // Cairo uses `words` in place without copying, so it must outlive the image.
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_RGB24,
                                            pixels.width, pixels.height, 4 * pixels.width);
    const cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
    }
}
