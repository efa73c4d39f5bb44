/*
 * Lets a caller build the pizza level beneath an object it supplies.
 */
#pragma once

class Object;

void build_pizza(Object& root);
