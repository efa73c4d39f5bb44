/*
 * Offers the one call that builds the cake scene under a given root.
 */
#pragma once

class Object;

void build_cake(Object& root);
