// Linked into every sanitized program. These libraries keep a few blocks for good, which the game cannot free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }
