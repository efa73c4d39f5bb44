/*
 * Runs a `Presenter` in a hidden window's GL context and waits for the GPU after each piece of
 * work.
 */
#include "host/offscreen.h"

#include "host/gl_window.h"
#include "host/png.h"
#include "host/presenter.h"

struct Offscreen::Parts {
    // The window must come first: it makes the context current before the presenter exists, and is
    // destroyed after it.
    GlWindow window{GlWindow::Kind::Offscreen};
    Presenter presenter;
};

Offscreen::Offscreen() : parts_(std::make_unique<Parts>()) {}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
Offscreen::~Offscreen() = default;

void Offscreen::prepare() {
    if (parts_->presenter.prepare()) glFinish();
}

void Offscreen::draw() {
    parts_->presenter.draw();
    glFinish();
}

DrawStats Offscreen::stats() const { return parts_->presenter.renderer().stats(); }

Pixels Offscreen::pixels() const { return parts_->presenter.renderer().picture().read(); }

void Offscreen::save_png(const std::string& path) const { write_png(pixels(), path); }
