#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <map>

#include "engine/core/world.h"
#include "engine/physics/collider.h"

// What the space knows of one live collider.
struct ColliderRecord {
    Collider* collider = nullptr;
    long id = 0;  // orders the reports the same way in every run
    btDbvtNode* leaf = nullptr;
    bool is_trigger = false;
    bool fills_its_bounds = false;  // an unturned box, whose bounds tell all
    const RigidBody* body = nullptr;
    bool changed = false, bounds_stale = false;
    unsigned revision = 0;                  // counts its moves
    std::vector<ColliderRecord*> overlaps;  // sorted by id
};

// Every live collider, in trees by place. Only those that moved are looked at again, so thousands may lie still.
class CollisionSpace : public System {
public:
    void add(Collider& collider);
    void remove(Collider& collider);
    void note_change(ColliderRecord& record);

    // The colliders whose bounds the ray crosses.
    std::vector<Collider*> near(const Ray& ray);
    // The colliders that are not triggers, by id.
    const std::map<long, ColliderRecord*>& solids();
    void report_triggers();

private:
    struct Report {
        Ref<Collider> first, second;
        bool entered;
    };

    btDbvt& tree_of(const ColliderRecord& record) { return record.is_trigger ? trigger_tree_ : solid_tree_; }
    void refresh_bounds();
    std::vector<ColliderRecord*> find_overlaps(const ColliderRecord& record) const;
    void update_overlaps(ColliderRecord& record, std::vector<Report>& reports);

    std::map<long, ColliderRecord> records_;
    std::map<long, ColliderRecord*> solids_;
    std::vector<ColliderRecord*> changed_;
    btDbvt trigger_tree_, solid_tree_;
    long next_id_ = 0;
};
