// Linked into the sanitizer build's programs. Mesa's driver keeps a few blocks for good; were it unloaded
// before the leak check, they would be reported as the game's.
extern "C" int dlclose(void* /*library*/) { return 0; }
