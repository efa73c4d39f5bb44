#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

// Empty on a device without cameras, such as the desktop.
std::vector<std::string> device_camera_names();

// A device camera as a live texture. The picture stays transparent until a camera has filled it, and keeps its last
// frame when stopped.
class DeviceCamera {
public:
    DeviceCamera() = default;
    DeviceCamera(const DeviceCamera&) = delete;
    DeviceCamera& operator=(const DeviceCamera&) = delete;
    ~DeviceCamera() { stop(); }

    std::string device_name;  // read by `play`
    const TexturePtr picture = Texture::live(640, 480);

    // Does nothing unless the device has a camera of that name.
    void play();
    void stop();
    bool is_playing() const { return playing_; }

private:
    bool playing_ = false;
};
