#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

// Keeps the GPU's copy of each shared thing for as long as that thing lives.
template <class Source, class Copy>
class GpuCache {
public:
    // The copy, and whether it has only just been made and is still blank.
    std::pair<Copy&, bool> obtain(const std::shared_ptr<Source>& source) {
        auto found = entries_.find(source.get());
        if (found != entries_.end()) {
            if (!found->second.source.expired()) return {found->second.copy, false};
            entries_.erase(found);  // the address has been reused
        }
        Entry& entry = entries_[source.get()];
        entry.source = source;
        return {entry.copy, true};
    }

    void drop_dead() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries_;
};
