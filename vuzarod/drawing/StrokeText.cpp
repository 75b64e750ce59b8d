#include "vuzarod/drawing/StrokeText.h"

namespace pelvarn {

namespace {

class StripsToRenderer : public CCvStrokeSink {
public:
  explicit StripsToRenderer(vxRenderer& renderer) : renderer_(renderer) {}
  void BeginStrip(float x, float y) override {
    renderer_.Begin(vxPrimitive::LineStrip);
    renderer_.Vertex(x, y, 0);
  }
  void AddVertex(float x, float y) override { renderer_.Vertex(x, y, 0); }
  void EndStrip() override { renderer_.End(); }

private:
  vxRenderer& renderer_;
};

class PenToRenderer : public CCvCanvas {
public:
  explicit PenToRenderer(vxRenderer& renderer) : renderer_(renderer) {}
  void MoveTo(int x, int y) override { renderer_.CanvasMoveTo(x, y); }
  void LineTo(int x, int y) override { renderer_.CanvasLineTo(x, y); }

private:
  vxRenderer& renderer_;
};

}  // namespace

void DrawStrokeTextGL(vxRenderer& renderer, const CCvCadFont& font, double x, double y, const std::string& text1252,
                      double scaleX, double scaleY) {
  renderer.PushMatrix();
  renderer.Translate(x, y, 0);
  renderer.Scale(scaleX, scaleY, 1);
  StripsToRenderer sink(renderer);
  font.DesenhaGL(text1252, sink);
  renderer.PopMatrix();
}

void DrawStrokeTextCanvas(vxRenderer& renderer, const CCvCadFont& font, const std::string& text1252,
                          const CMath& transform) {
  CMath m = transform;  // the font moves its pen through the matrix
  PenToRenderer pen(renderer);
  font.DesenhaCanvas(pen, text1252, m);
}

}  // namespace pelvarn
