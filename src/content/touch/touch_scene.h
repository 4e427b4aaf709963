// The touch edition's only scene.
#pragma once

namespace Zorvane::Content {

void BuildTouchScene();

}  // namespace Zorvane::Content
