/*
 * Lets a caller build the whole scene under one object.
 */
#pragma once

class Object;

void build_one_pot(Object& root);
