/*
 * Declares the call that builds the pancake scene under `root`.
 */
#pragma once

class Object;

void build_pancake(Object& root);
