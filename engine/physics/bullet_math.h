// Bullet is seen only inside this folder.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

inline btVector3 to_bullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion to_bullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 from_bullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat's constructor takes w first while btQuaternion takes it last, so the order differs between
// the two directions.
inline Quat from_bullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
