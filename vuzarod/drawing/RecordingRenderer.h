// A renderer that records what the drawing objects draw: every call as a line of text, and the
// primitives with their vertices. Tests and thumbnails-to-text use it.
#pragma once

#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/Renderer.h"

#include <string>
#include <vector>

namespace pelvarn {

class vxRecordingRenderer : public vxRenderer {
public:
  struct Primitive {
    vxPrimitive kind = vxPrimitive::Lines;
    std::vector<vxPoint3> vertices;
    uint16_t stipplePattern = 0xFFFF;  // in force when the primitive began
    bool stippleEnabled = false;
    float colour[4] = {0, 0, 0, 1};
  };
  struct TextCall {
    double x = 0, y = 0;
    std::string text;  // Windows-1252
    int font = 0;
    double scaleX = 0, scaleY = 0;
  };

  void SetColour(float r, float g, float b, float a) override;
  void EnableLineStipple(bool enabled) override;
  void LineStipple(int factor, uint16_t pattern) override;
  void PolygonStipple(const uint8_t* mask) override;
  void EnableBlending(bool enabled) override;
  void LineWidth(float width) override;
  void Begin(vxPrimitive primitive) override;
  void Vertex(double x, double y, double z) override;
  void End() override;
  void PushMatrix() override;
  void PopMatrix() override;
  void Translate(double x, double y, double z) override;
  void Scale(double x, double y, double z) override;
  void Rotate(double degrees) override;
  void Text(double x, double y, const std::string& text1252, int font, double scaleX, double scaleY) override;
  void CanvasPenColour(uint32_t colour) override;
  void CanvasPenWidth(int width) override;
  void CanvasBrush(vxBrushStyle style, uint32_t colour) override;
  void CanvasMoveTo(int x, int y) override;
  void CanvasLineTo(int x, int y) override;
  void CanvasPolygon(const vxPixel* points, int count) override;
  void CanvasEllipse(int x1, int y1, int x2, int y2) override;
  void CanvasArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void CanvasText(const std::string& text1252, int font, const CMath& transform) override;

  void Clear();

  std::vector<std::string> calls;
  std::vector<Primitive> primitives;
  std::vector<TextCall> texts;
  float colour[4] = {0, 0, 0, 1};
  bool stippleEnabled = false;
  uint16_t stipplePattern = 0xFFFF;
  int stippleFactor = 1;
  bool polygonStipple = false;
  int matrixDepth = 0;

private:
  bool open_ = false;
};

}  // namespace pelvarn
