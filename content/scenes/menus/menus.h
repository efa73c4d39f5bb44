// The scenes on the way from launch to a level.
#pragma once

class Object;

void build_splash(Object& root);
void build_main_menu(Object& root);
void build_hub(Object& root);
