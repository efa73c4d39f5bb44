#pragma once

class Object;

// For the first scene: the ads, the daily reminder, analytics and the shell's sound controller, which all live for the
// whole run. The consent dialog is not among them.
void add_app_services(Object& root);
