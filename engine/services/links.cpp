#include "engine/services/links.h"

#include "engine/services/services.h"

void open_link(const std::string& address) {
    debug_log("Open link " + address);
    services().links->open(address);
}
