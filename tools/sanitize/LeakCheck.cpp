// Keeps the system's libraries out of the leak check, without hiding any leak of the game's.

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the sanitizer chooses the names.
extern "C" {

// The graphics driver keeps a few blocks for as long as it is loaded, and closing the window unloads it. The check
// comes later and would find them without an owner, so every library stays in place.
int dlclose(void* /*library*/) noexcept { return 0; }

// SDL's connection to the desktop loses a block. No code of the game ever runs below this library.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

// GCC 12 guesses the bounds of a loaded library's thread-local storage, and now and then the check crashes on its
// guess.
const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
