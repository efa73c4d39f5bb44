/*
 * Runs a named device camera through the camera service, which is told to stop only if it was
 * started.
 */
#include "engine/services/device_camera.h"

#include "engine/services/services.h"

std::vector<std::string> device_camera_names() { return services().cameras->device_names(); }

void DeviceCamera::play() {
    stop();
    // An unknown name leaves it stopped.
    playing_ = std::ranges::count(device_camera_names(), device_name) > 0;
    if (playing_) services().cameras->start(device_name, picture);
}

void DeviceCamera::stop() {
    if (std::exchange(playing_, false)) services().cameras->stop(picture);
}
