/*
 * Keeps live colliders in two bounding-volume trees, triggers apart from solids, and turns moves
 * into enter and exit reports. A change puts a record on a pending list; its bounds are brought up
 * to date when a ray, the solids or the reports next need them. Reporting empties the list,
 * compares each pending record's overlaps with those it had before, and calls the objects back
 * once the bookkeeping is done. Trees, solids and overlap lists hold plain pointers into the
 * record map, whose nodes stay put until erased.
 */
#include "engine/physics/collision_space.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/overlap.h"

namespace {

constexpr float kLongestRay = 1e4f;

struct Collector : btDbvt::ICollide {
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderRecord*>(leaf->data)); }

    std::vector<ColliderRecord*> found;
};

bool by_id(const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; }

bool is_unturned(const Mat4& m) { return !m[0][1] && !m[0][2] && !m[1][0] && !m[1][2] && !m[2][0] && !m[2][1]; }

// Half the extent on a world axis is the sum of what the box's three turned edges reach along it:
// a unit cube turned 45 degrees about y gets 0.71, 0.5, 0.71.
btDbvtVolume world_bounds(const Collider& collider) {
    const Mat4& matrix = collider.object().matrix();
    Box box = collider.bounds();
    Vec3 half{0};
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis]) * box.size[axis]) / 2.f;
    return btDbvtVolume::FromCE(to_bullet(transform_point(matrix, box.center)), to_bullet(half));
}

}  // namespace

void CollisionSpace::add(Collider& collider) {
    ColliderRecord& record = records_[next_id_];
    record.collider = &collider;
    record.id = next_id_++;
    // Copied, since tree_of picks the tree by it: the record must leave the tree it entered,
    // whatever the collider's flag says later.
    record.is_trigger = collider.is_trigger;
    record.leaf = tree_of(record).insert(world_bounds(collider), &record);
    if (!record.is_trigger) solids_[record.id] = &record;
    collider.record_ = &record;
    note_change(record);
}

void CollisionSpace::remove(Collider& collider) {
    ColliderRecord* record = std::exchange(collider.record_, nullptr);
    // No exit is reported here; the other records drop their pointers before this one is freed.
    for (ColliderRecord* other : record->overlaps) std::erase(other->overlaps, record);
    if (record->changed) std::erase(changed_, record);
    tree_of(*record).remove(record->leaf);
    solids_.erase(record->id);
    // The copy of the id outlives the record that erase destroys.
    records_.erase(long{record->id});
}

void CollisionSpace::note_change(ColliderRecord& record) {
    // Two flags, because a ray cast may refresh the bounds while the report of the change is still
    // due.
    record.bounds_stale = true;
    if (!std::exchange(record.changed, true)) changed_.push_back(&record);
}

void CollisionSpace::refresh_bounds() {
    for (ColliderRecord* record : changed_) {
        if (!std::exchange(record->bounds_stale, false)) continue;
        const Collider& collider = *record->collider;
        btDbvtVolume volume = world_bounds(collider);
        tree_of(*record).update(record->leaf, volume);
        record->fills_its_bounds =
            is_unturned(collider.object().matrix()) && dynamic_cast<const BoxCollider*>(&collider);
        record->body = collider.body();
        ++record->revision;
    }
}

std::vector<Collider*> CollisionSpace::near(const Ray& ray) {
    refresh_bounds();
    Collector crossed;
    for (const btDbvt* tree : {&trigger_tree_, &solid_tree_}) {
        btDbvt::rayTest(tree->m_root, to_bullet(ray.origin), to_bullet(ray.at(kLongestRay)), crossed);
    }
    std::ranges::sort(crossed.found, by_id);
    std::vector<Collider*> colliders;
    for (ColliderRecord* record : crossed.found) colliders.push_back(record->collider);
    return colliders;
}

const std::map<long, ColliderRecord*>& CollisionSpace::solids() {
    refresh_bounds();
    return solids_;
}

std::vector<ColliderRecord*> CollisionSpace::find_overlaps(const ColliderRecord& record) const {
    Collector near;
    // A solid looks among triggers alone, so two solids never make a pair. A trigger also finds
    // itself, and the body test below drops it.
    trigger_tree_.collideTV(trigger_tree_.m_root, record.leaf->volume, near);
    if (record.is_trigger) solid_tree_.collideTV(solid_tree_.m_root, record.leaf->volume, near);
    std::erase_if(near.found, [&](const ColliderRecord* other) {
        if (other->body == record.body) return true;  // neither has one, or they are parts of one thing
        return !(record.fills_its_bounds && other->fills_its_bounds) && !overlap(*record.collider, *other->collider);
    });
    std::ranges::sort(near.found, by_id);
    return std::move(near.found);
}

void CollisionSpace::update_overlaps(ColliderRecord& record, std::vector<Report>& reports) {
    std::vector<ColliderRecord*> now = find_overlaps(record), entered, left;
    std::ranges::set_difference(now, record.overlaps, std::back_inserter(entered), by_id);
    std::ranges::set_difference(record.overlaps, now, std::back_inserter(left), by_id);
    record.overlaps = std::move(now);
    for (ColliderRecord* other : left) {
        std::erase(other->overlaps, &record);
        reports.push_back({record.collider, other->collider, false});
    }
    for (ColliderRecord* other : entered) {
        // The other record learns of the pair too, in id order as set_difference needs. If it also
        // moved, its own turn finds no difference, so the pair is reported once.
        other->overlaps.insert(std::ranges::upper_bound(other->overlaps, &record, by_id), &record);
        reports.push_back({record.collider, other->collider, true});
    }
}

void CollisionSpace::report_triggers() {
    refresh_bounds();
    std::vector<Report> reports;
    // Taken whole before any callback runs, so what callbacks move waits for the next call.
    for (ColliderRecord* record : std::exchange(changed_, {})) {
        record->changed = false;
        update_overlaps(*record, reports);
    }
    for (const Report& report : reports) {
        // An earlier report may have switched one of them off.
        if (!report.first->is_live() || !report.second->is_live()) continue;
        auto callback = report.entered ? &Component::on_trigger_enter : &Component::on_trigger_exit;
        Object &first = report.first->object(), &second = report.second->object();
        first.notify([&](Component& component) { (component.*callback)(second); });
        second.notify([&](Component& component) { (component.*callback)(first); });
    }
}
