// Linked into the sanitizer build's programs, to keep other people's leaks out of the report.

// Mesa's driver keeps a few blocks for good, which only look lost once it has been unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL's connection to D-Bus; and the OpenXR loader's record of an instance, which outlives its destruction.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libopenxr_loader.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
