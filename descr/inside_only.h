// Included first by every header of the core that is not part of its face
// (descr/include/descr/). The core, its own tests, its benchmarks and its
// fuzzing build with LORVANE_DESCR_INSIDE; the console program and the window
// do not, so that reaching one of these headers from them stops the build here.
#pragma once

#ifndef LORVANE_DESCR_INSIDE
#error \
    "this header is inside the description core: include only the headers of descr/include/descr/ (see the file that included it, above)"
#endif
