/*
 * Throws out of line, so `ref.h` needs no diagnostics header.
 */
#include "engine/core/ref.h"

#include "engine/core/diagnostics.h"

void throw_empty_reference() { throw EngineError("an empty reference was used"); }
