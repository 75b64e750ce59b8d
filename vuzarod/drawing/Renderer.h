// What the drawing objects draw through. Screen drawing follows an immediate-mode model (colour,
// line stipple, primitives of vertices in drawing units, a matrix stack); canvas drawing (printer,
// thumbnails) works in device pixels through a transform that the render context keeps. The
// OpenGL and QPainter implementations belong to the detailing window; tests record the calls.
#pragma once

#include <cstdint>
#include <string>

#include "vuzarod/drawing/CMath.h"

namespace pelvarn {

enum class vxPrimitive { Lines, LineStrip, LineLoop, TriangleStrip, TriangleFan, Polygon };
enum class vxBrushStyle { Solid, Clear };

struct vxPixel {
  int x = 0;
  int y = 0;
};

class vxRenderer {
public:
  virtual ~vxRenderer() = default;

  // ---- screen ----
  virtual void SetColour(float r, float g, float b, float a) = 0;
  virtual void EnableLineStipple(bool enabled) = 0;
  virtual void LineStipple(int factor, uint16_t pattern) = 0;
  // A 32 x 32 polygon stipple mask of 128 bytes (row 0 first); null switches it off.
  virtual void PolygonStipple(const uint8_t* mask) = 0;
  // Blending with source alpha and one (the highlight box of selected references).
  virtual void EnableBlending(bool enabled) = 0;
  virtual void LineWidth(float width) = 0;
  virtual void Begin(vxPrimitive primitive) = 0;
  virtual void Vertex(double x, double y, double z) = 0;
  virtual void End() = 0;
  virtual void PushMatrix() = 0;
  virtual void PopMatrix() = 0;
  virtual void Translate(double x, double y, double z) = 0;
  virtual void Scale(double x, double y, double z) = 0;
  virtual void Rotate(double degrees) = 0;  // about z
  // A text drawn with a stroke font (0 "txt", 1 "romans") at (x, y) of the current matrix,
  // scaled by (scaleX, scaleY). The text is in Windows-1252, the fonts' character codes.
  virtual void Text(double x, double y, const std::string& text1252, int font, double scaleX, double scaleY) = 0;

  // ---- canvas (device pixels) ----
  virtual void CanvasPenColour(uint32_t colour) = 0;  // 0x00BBGGRR
  virtual void CanvasPenWidth(int width) = 0;
  virtual void CanvasBrush(vxBrushStyle style, uint32_t colour) = 0;
  virtual void CanvasMoveTo(int x, int y) = 0;
  virtual void CanvasLineTo(int x, int y) = 0;
  virtual void CanvasPolygon(const vxPixel* points, int count) = 0;
  virtual void CanvasEllipse(int x1, int y1, int x2, int y2) = 0;
  // The arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise from the ray through
  // (x3, y3) to the ray through (x4, y4).
  virtual void CanvasArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // A text drawn with a stroke font through the transform (font units to pixels).
  virtual void CanvasText(const std::string& text1252, int font, const CMath& transform) = 0;
};

}  // namespace pelvarn
