// A rounded rectangle, with a border, a soft edge or a gradient; or an icon.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/icon.h"

namespace Engine {

class Image : public Graphic {
 public:
  static constexpr float kfFullyRound = 1e6f;

  explicit Image(Color color = Colors::White) { setColor(color); }

  void OnPopulateMesh(UiMesh& mesh) override;

  float cornerRadius = 0;  // At most half the shorter side is used.
  float borderWidth = 0;   // Inside the edge, over the fill.
  Color borderColor = Colors::Clear;
  float softness = 0;                // For a glow: it fades out over this width, centred on the edge.
  Color bottomTint = Colors::White;  // The colour is multiplied by this towards the bottom.
  Icon icon = nullptr;               // Drawn in place of the rectangle, in the largest square that fits.

 protected:
  // One patch is as quick to make as to check.
  bool isMeshStale() const override { return true; }
};

}  // namespace Engine
