#pragma once

#include "engine/core/object.h"

// For a service that lives for the whole run: the first one is stored in `kept` and survives scene loads, and a later
// one destroys its object. Tells whether `service` is the one kept.
template <class T>
bool keep_first(Ref<T>& kept, T& service) {
    if (kept && !kept.is(service)) {
        service.object().destroy();
        return false;
    }
    kept = service;
    service.object().keep_across_scenes();
    return true;
}
