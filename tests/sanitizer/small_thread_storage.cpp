// A library with a little thread storage of its own, as some of the libraries the game loads have.

namespace {
thread_local char tacSmall[24];
}

extern "C" char* SmallThreadStorage() {
  ++tacSmall[0];
  return tacSmall;
}
