// Texts drawn with the stroke fonts through a renderer: what a renderer's Text and CanvasText
// calls do when it has the two fonts of the drawings.
#pragma once

#include "vuzarod/drawing/Renderer.h"
#include "vuzarod/drawing/StrokeFont.h"

namespace pelvarn {

// The text's line strips at (x, y) of the renderer's current matrix, scaled by (scaleX, scaleY).
void DrawStrokeTextGL(vxRenderer& renderer, const CCvCadFont& font, double x, double y, const std::string& text1252,
                      double scaleX, double scaleY);

// The text's strokes as canvas lines through the transform (font units to pixels).
void DrawStrokeTextCanvas(vxRenderer& renderer, const CCvCadFont& font, const std::string& text1252,
                          const CMath& transform);

}  // namespace pelvarn
