// Lets the libraries and the game use the names of the layers below them without a prefix.
#pragma once

namespace Engine {}

namespace Common {
using namespace Engine;
}

namespace Zorvane {
using namespace Common;
}
