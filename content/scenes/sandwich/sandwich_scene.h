/*
 * Declares the one call that builds the sandwich scene under `root`.
 */
#pragma once

class Object;

void build_sandwich(Object& root);
