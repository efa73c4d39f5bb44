#pragma once

#include "engine/audio/audio_source.h"

// Gives its scene one tune, and leaves no loop behind on the controllers that outlive the scene.
// The tune starts with the scene if music is on, and takes the place of any other that something starts.
class SceneSound : public Component {
public:
    Ref<AudioSource> tune;

private:
    void on_settled() override;
    void on_destroyed() override;

    bool opened_ = false;
};
