#pragma once

#include <list>
#include <optional>

#include "engine/core/world.h"

// Keeps the routines and delayed calls of every component. Components reach it through their own methods.
class Scheduler : public System {
public:
    void start(Component& host, std::string_view name, Routine routine);
    // Ends the host's routines of that name, or all of them.
    void stop(const Component& host, std::optional<std::string_view> name);
    void call_later(Component& host, std::string_view name, float delay, float period, std::function<void()> call);
    void cancel_calls(const Component& host, std::string_view name);
    void run_due();

private:
    struct Deadline {
        double time = 0;
        bool real = false;
        long set_at_step = 0;

        static Deadline after(Wait wait);
        bool has_come() const;
    };
    struct Running {
        Ref<Component> host;
        std::string name;
        Routine routine;
        unsigned times_hidden;  // the host object's count at the start: any other means it was hidden since
        Deadline deadline;
        bool ended = false;

        bool is_over() const;
        void resume();
    };
    struct Call {
        Ref<Component> host;
        std::string name;
        std::function<void()> call;
        Deadline deadline;
        float period;
        bool ended = false;
    };

    std::list<Running> routines_;
    std::list<Call> calls_;
};
