// Linked into the sanitizer build's programs, to keep other people's leaks out of the report.

// Mesa's driver keeps a few blocks for good, which only look lost once it has been unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL's connection to D-Bus; and the OpenXR loader's record of an instance, which outlives its destruction.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libopenxr_loader.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// This compiler's sanitizer takes a library's block of thread storage that begins 16 bytes into a page for
// one with a header in front, and reads where the block begins and how long it is from the allocator's own
// bytes there. The leak check at the end then reads from a made-up address and stops the program, once in
// some dozens of runs that load such a library. The C library allocates these blocks on the heap, so the leak
// check finds what they point to without watching them being made.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
