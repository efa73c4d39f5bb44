#pragma once

// What one frame asked of the GPU.
struct DrawStats {
    int draw_calls = 0;
    int triangles = 0;
};
