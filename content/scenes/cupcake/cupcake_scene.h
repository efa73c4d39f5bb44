/*
 * Declares the builder of the cupcake scene, which catalogue.cpp registers as CupCakeMaking.
 */
#pragma once

class Object;

void build_cupcake(Object& root);
