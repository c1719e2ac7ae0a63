// The graphics driver keeps a few blocks for as long as it is loaded, and closing the window unloads it. The leak check
// comes later and would find those blocks without an owner. With every library left in place nothing needs to be
// suppressed, so whatever is reported is a real leak, and its stack has names.

#include <dlfcn.h>

extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
