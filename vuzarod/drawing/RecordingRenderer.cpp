/*
 * Draws nothing and instead records what it is asked to draw. Each drawing call appends one line
 * of text to `calls`, in the order received, so two runs can be compared line by line. Alongside
 * that log, Begin, Vertex and End build structured entries in `primitives`, and Text fills
 * `texts`. Colour and stipple settings are remembered between calls, so that Begin can stamp them
 * on the primitive it opens.
 */
#include "vuzarod/drawing/RecordingRenderer.h"

#include <cstdio>

namespace pelvarn {

namespace {
const char* PrimitiveName(vxPrimitive p) {
  switch (p) {
    case vxPrimitive::Lines: return "Lines";
    case vxPrimitive::LineStrip: return "LineStrip";
    case vxPrimitive::LineLoop: return "LineLoop";
    case vxPrimitive::TriangleStrip: return "TriangleStrip";
    case vxPrimitive::TriangleFan: return "TriangleFan";
    case vxPrimitive::Polygon: return "Polygon";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

std::string Numbers(std::initializer_list<double> values) {
  std::string text;
  for (double v : values) {
    // The separator goes before every number but the first, so the text has no trailing space.
    if (!text.empty()) text += ' ';
    text += FormatFixed3(v);
  }
  return text;
}
}  // namespace

void vxRecordingRenderer::SetColour(float r, float g, float b, float a) {
  colour[0] = r;
  colour[1] = g;
  colour[2] = b;
  colour[3] = a;
  calls.push_back("colour " + Numbers({r, g, b, a}));
}

void vxRecordingRenderer::EnableLineStipple(bool enabled) {
  stippleEnabled = enabled;
  calls.push_back(enabled ? "stipple on" : "stipple off");
}

void vxRecordingRenderer::LineStipple(int factor, uint16_t pattern) {
  stippleFactor = factor;
  stipplePattern = pattern;
  char text[48];
  // The pattern is padded to four hex digits: factor 2 with pattern 0xFF gives "stipple 2 0x00FF".
  // The longest result takes 26 characters, well within the buffer.
  std::snprintf(text, sizeof text, "stipple %d 0x%04X", factor, pattern);
  calls.emplace_back(text);
}

void vxRecordingRenderer::PolygonStipple(const uint8_t* mask) {
  // Only whether a mask was given is kept; its bytes are not read.
  polygonStipple = mask != nullptr;
  calls.push_back(mask != nullptr ? "polygon stipple on" : "polygon stipple off");
}

void vxRecordingRenderer::EnableBlending(bool enabled) { calls.push_back(enabled ? "blend on" : "blend off"); }

void vxRecordingRenderer::LineWidth(float width) { calls.push_back("line width " + Numbers({width})); }

void vxRecordingRenderer::Begin(vxPrimitive primitive) {
  Primitive p;
  p.kind = primitive;
  // The settings are copied at this moment, so a colour change between Begin and End shows in
  // `calls` but not in the open primitive.
  p.stipplePattern = stipplePattern;
  p.stippleEnabled = stippleEnabled;
  for (int i = 0; i < 4; ++i) p.colour[i] = colour[i];
  primitives.push_back(p);
  open_ = true;
  calls.push_back(std::string("begin ") + PrimitiveName(primitive));
}

void vxRecordingRenderer::Vertex(double x, double y, double z) {
  // A vertex outside Begin and End is only logged; without the test it would join the previous
  // primitive, or call back() on an empty list.
  if (open_) primitives.back().vertices.push_back({x, y, z});
  calls.push_back("v " + Numbers({x, y, z}));
}

void vxRecordingRenderer::End() {
  open_ = false;
  calls.emplace_back("end");
}

void vxRecordingRenderer::PushMatrix() {
  // Only the depth is tracked: no matrix is applied, and vertices are stored as given. Balanced
  // pushes and pops bring it back to its earlier value, and a surplus pop takes it below.
  ++matrixDepth;
  calls.emplace_back("push");
}

void vxRecordingRenderer::PopMatrix() {
  --matrixDepth;
  calls.emplace_back("pop");
}

void vxRecordingRenderer::Translate(double x, double y, double z) { calls.push_back("translate " + Numbers({x, y, z})); }

void vxRecordingRenderer::Scale(double x, double y, double z) { calls.push_back("scale " + Numbers({x, y, z})); }

void vxRecordingRenderer::Rotate(double degrees) { calls.push_back("rotate " + Numbers({degrees})); }

void vxRecordingRenderer::Text(double x, double y, const std::string& text1252, int font, double scaleX, double scaleY) {
  texts.push_back({x, y, text1252, font, scaleX, scaleY});
  calls.push_back("text " + Numbers({x, y}) + " font " + std::to_string(font) + " '" + text1252 + "'");
}

void vxRecordingRenderer::CanvasPenColour(uint32_t c) { calls.push_back("pen colour " + std::to_string(c)); }

void vxRecordingRenderer::CanvasPenWidth(int width) { calls.push_back("pen width " + std::to_string(width)); }

void vxRecordingRenderer::CanvasBrush(vxBrushStyle style, uint32_t c) {
  // Any style other than Solid is logged as "clear", and the colour is written in both cases.
  calls.push_back(std::string("brush ") + (style == vxBrushStyle::Solid ? "solid " : "clear ") + std::to_string(c));
}

void vxRecordingRenderer::CanvasMoveTo(int x, int y) {
  calls.push_back("moveto " + std::to_string(x) + " " + std::to_string(y));
}

void vxRecordingRenderer::CanvasLineTo(int x, int y) {
  calls.push_back("lineto " + std::to_string(x) + " " + std::to_string(y));
}

void vxRecordingRenderer::CanvasPolygon(const vxPixel* points, int count) {
  std::string text = "polygon";
  // Points (1,2) and (3,4) give "polygon 1,2 3,4"; with a count of 0 the pointer is not read.
  for (int i = 0; i < count; ++i) text += " " + std::to_string(points[i].x) + "," + std::to_string(points[i].y);
  calls.push_back(text);
}

void vxRecordingRenderer::CanvasEllipse(int x1, int y1, int x2, int y2) {
  calls.push_back("ellipse " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                  std::to_string(y2));
}

void vxRecordingRenderer::CanvasArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  std::string text = "arc";
  for (int v : {x1, y1, x2, y2, x3, y3, x4, y4}) text += " " + std::to_string(v);
  calls.push_back(text);
}

void vxRecordingRenderer::CanvasText(const std::string& text1252, int font, const CMath& transform) {
  double x = 0, y = 0;
  // The text's place is where the transform takes the origin; its turning and scaling are not
  // logged, and nothing is added to `texts`.
  transform.TransformPoint(0, 0, 0, x, y);
  calls.push_back("canvas text font " + std::to_string(font) + " at " + Numbers({x, y}) + " '" + text1252 + "'");
}

void vxRecordingRenderer::Clear() {
  // Empties the records but keeps the colour, stipple and matrix depth, so later primitives still
  // carry the earlier settings. Call it outside a Begin and End pair, since Vertex appends to the
  // last recorded primitive.
  calls.clear();
  primitives.clear();
  texts.clear();
}

}  // namespace pelvarn
