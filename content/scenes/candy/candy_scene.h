/*
 * Declares the function that builds the candy scene under a given root.
 */
#pragma once

class Object;

void build_candy(Object& root);
