// The game without Java, for debuggers and sanitizers. Links, sharing and the games service do nothing here.

#include "jni/Entry.h"

int main(int argc, char** argv) { return pennyfold_main(argc, argv); }
