#pragma once

#include "engine/core/object.h"

// Every few seconds, darts an iris between preset points and back to rest.
class IrisRandomMove : public Component {
public:
    std::vector<Vec3> positions;  // local; the first is the resting place
    Ref<Object> iris;
    float startDelay = 0;

private:
    void on_enabled() override;
    void on_disabled() override;
    void IrisAnim();
};
