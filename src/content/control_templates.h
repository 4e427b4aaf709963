// The controls that table cells carry: the switch, the disclosure arrow and the button with several states.
#pragma once

namespace Zorvane::Content {

// Among the resources, under "Prefabs/UI/Common/Controls/". Each sits at the right edge of its parent.
void RegisterControlTemplates();

}  // namespace Zorvane::Content
