#include "engine/services/preferences.h"

#include <utility>

#include "engine/services/services.h"

namespace {

template <class Value>
Value read(const PreferenceValues& values, const std::string& key) {
    const auto entry = values.find(key);
    const Value* value = entry == values.end() ? nullptr : std::get_if<Value>(&entry->second);
    return value ? *value : Value{};
}

}  // namespace

int Preferences::get_int(const std::string& key) const { return read<int>(values_, key); }

std::string Preferences::get_string(const std::string& key) const { return read<std::string>(values_, key); }

void Preferences::set(const std::string& key, std::variant<int, std::string> value) {
    if (has(key) && values_[key] == value) return;
    values_[key] = std::move(value);
    changed_ = true;
}

void Preferences::keep_in(std::unique_ptr<PreferencePort> store) {
    store_ = std::move(store);
    values_ = store_->load();
}

void Preferences::save_changes() {
    if (std::exchange(changed_, false)) store_->save(values_);
}

Preferences& preferences() { return services().preferences; }
