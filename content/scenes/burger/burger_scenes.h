#pragma once

class Object;

void build_burger(Object& root);
// These two are loaded into the first.
void build_bun_making(Object& root);
void build_patty_making(Object& root);
