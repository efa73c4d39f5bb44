#include "engine/services/services.h"

void Services::after_step() {
    for (const auto& reply : std::exchange(replies_, {})) guarded(world().kept_root(), reply);
    preferences.save_changes();
}

Services& services() { return world().system<Services>(); }

void AdsPort::initialize(const RequestExtras&, std::function<void()> on_done) {
    services().reply_later(std::move(on_done));
}

void AnalyticsPort::check_dependencies(std::function<void(AnalyticsStatus)> on_checked) {
    services().reply_later([on_checked] { on_checked(AnalyticsStatus::Available); });
}
