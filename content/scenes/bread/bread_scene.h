/*
 * Declares the one call that builds the bread scene.
 */
#pragma once

class Object;

void build_bread(Object& root);
