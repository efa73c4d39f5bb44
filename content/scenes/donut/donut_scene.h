#pragma once

class Object;

// One scene for the three donut levels.
void build_donuts(Object& root);
