#include "vuzarod/drawing/DbHatch.h"

#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DXFHelper.h"

namespace pelvarn {

namespace {
// The screen pattern of ANSI31: diagonal lines every 8 pixels.
struct StippleMask {
  uint8_t bytes[128];
  StippleMask() {
    for (int row = 0; row < 32; ++row) {
      for (int k = 0; k < 4; ++k) bytes[row * 4 + k] = static_cast<uint8_t>(0x80 >> (row % 8));
    }
  }
};
const StippleMask kAnsi31Mask;
}  // namespace

void vxDbHatchBoundary::SetEdge(vxHATCHEdge& edge, int32_t type, const double values[5]) {
  edge.type = type;
  const int count = type == 1 ? 4 : 5;
  for (int i = 0; i < 5; ++i) edge.values[i] = i < count ? values[i] : 0.0;
}

void vxDbHatchBoundary::AddLineEdge(double x1, double y1, double x2, double y2) {
  vxHATCHEdge edge;
  const double values[5] = {x1, y1, x2, y2, 0.0};
  SetEdge(edge, 1, values);
  edges.push_back(edge);
}

void vxDbHatchBoundary::AddArcEdge(double cx, double cy, double radius, double startAngle, double endAngle,
                                   bool counterClockwise) {
  vxHATCHEdge edge;
  const double values[5] = {cx, cy, radius, startAngle, endAngle};
  SetEdge(edge, 2, values);
  edge.counterClockwise = counterClockwise;
  edges.push_back(edge);
}

void vxDbHatchBoundary::AddRectangle(double x1, double y1, double x2, double y2) {
  AddLineEdge(x1, y1, x1, y2);
  AddLineEdge(x1, y2, x2, y2);
  AddLineEdge(x2, y2, x2, y1);
  AddLineEdge(x2, y1, x1, y1);
}

void vxDbHatchBoundary::WriteDXF(CvxDXFExport* model) const {
  model->WriteLong(92, 1);
  model->WriteLong(93, static_cast<int32_t>(edges.size()));
  for (const vxHATCHEdge& edge : edges) {
    model->WriteInt(72, edge.type);
    if (edge.type == 1) {
      model->WritePoint(edge.values[0], edge.values[1], 0.0, false, 10);
      model->WritePoint(edge.values[2], edge.values[3], 0.0, false, 11);
    } else {
      model->WritePoint(edge.values[0], edge.values[1], 0.0, false, 10);
      model->WriteReal(40, edge.values[2]);
      model->WriteReal(50, edge.values[3]);
      model->WriteReal(51, edge.values[4]);
      model->WriteInt(73, edge.counterClockwise ? 1 : 0);
    }
  }
  model->WriteLong(97, 0);
}

vxDbHatch::vxDbHatch() { AddLoop(); }

bool vxDbHatch::IsKindOf(std::string_view className) const {
  return className == "vxDbHatch" || vxDbObject::IsKindOf(className);
}

void vxDbHatch::AddLoop() {
  loops.push_back(std::make_unique<vxDbHatchBoundary>());
  currentLoop = loops.back().get();
}

void vxDbHatch::AddRectangle(double x1, double y1, double x2, double y2) {
  currentLoop->AddRectangle(x1, y1, x2, y2);
  drawable = true;
}

void vxDbHatch::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "HATCH", true, false);
  model->WriteString(100, "AcDbHatch");
  model->WritePoint3(10, {0.0, 0.0, 0.0});
  model->WritePoint3(210, {0.0, 0.0, 1.0});
  model->WriteString(2, patternName);
  model->WriteInt(70, solidFill != 0 ? 1 : 0);
  model->WriteInt(71, 0);
  model->WriteLong(91, static_cast<int32_t>(loops.size()));
  for (const auto& loop : loops) loop->WriteDXF(model);
  model->WriteInt(75, hatchStyle);
  model->WriteInt(76, patternType);
  // The one line of ANSI31, whatever the pattern name.
  model->WriteReal(52, 0.0);
  model->WriteReal(41, 1.0);
  model->WriteInt(77, 0);
  model->WriteInt(78, 1);
  model->WriteReal(53, 45.0);
  model->WriteReal(43, 0.0);
  model->WriteReal(44, 0.0);
  model->WriteReal(45, -2.245064030267287);
  model->WriteReal(46, 2.245064030267287);
  model->WriteInt(79, 0);
  model->WriteLong(98, 1);
  model->WritePoint(0.0, 0.0, 0.0, false, 10);
}

void vxDbHatch::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyColour(colour, parent, context, false);
  ApplyLinetype(linetype, parent, context, false);
  vxRenderer& r = *context->renderer;
  if (patternName == "ANSI31") r.PolygonStipple(kAnsi31Mask.bytes);
  if (drawable && currentLoop != nullptr) {
    r.Begin(vxPrimitive::TriangleFan);
    for (const auto& edge : currentLoop->edges) r.Vertex(edge.values[0], edge.values[1], 0);
    r.End();
  }
  r.PolygonStipple(nullptr);
}

bool vxDbHatch::GetExtents(vxPoint3&, vxPoint3&) { return false; }
bool vxDbHatch::InWindow(double, double, double, double, bool) { return false; }
bool vxDbHatch::Move(double, double, double) { return false; }

}  // namespace pelvarn
