// The drafting interface's primitives: each adds one object to the model on the current layer.

#include <cmath>

#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbHatch.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/DbText.h"

namespace pelvarn {

void CCvDXFBase::AddLine(double x1, double y1, double x2, double y2, int colour, const std::string& linetypeName) {
  auto line = std::make_unique<vxDbLine>(x1, y1, 0.0, x2, y2, 0.0);
  line->layer = currentLayer;
  line->colour = colour;
  line->linetype = linetypeName;
  model->AddObject(std::move(line));
}

void CCvDXFBase::AddRectangle(double x1, double y1, double x2, double y2, int colour) {
  auto polyline = std::make_unique<vxDbPolyline>();
  polyline->layer = currentLayer;
  polyline->colour = colour;
  polyline->flags = 1;
  polyline->constantWidth = 0.0;
  polyline->AddVertex(x1, y1, 0.0, 0.0, 0.0);
  polyline->AddVertex(x2, y1, 0.0, 0.0, 0.0);
  polyline->AddVertex(x2, y2, 0.0, 0.0, 0.0);
  polyline->AddVertex(x1, y2, 0.0, 0.0, 0.0);
  model->AddObject(std::move(polyline));
}

namespace {

std::unique_ptr<vxDbTrace> Trace(const std::string& layer, int colour, const vxPoint3 (&corners)[4]) {
  auto trace = std::make_unique<vxDbTrace>();
  trace->layer = layer;
  trace->colour = colour;
  for (int i = 0; i < 4; ++i) trace->corners[i] = corners[i];
  return trace;
}

}  // namespace

void CCvDXFBase::AddSolidRectangle(double x1, double y1, double x2, double y2, int colour) {
  // Corners in DXF order: the outline runs 1, 2, 4, 3, which fills the rectangle.
  model->AddObject(Trace(currentLayer, colour, {{x1, y1, 0.0}, {x2, y1, 0.0}, {x1, y2, 0.0}, {x2, y2, 0.0}}));
}

void CCvDXFBase::AddSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          int colour) {
  model->AddObject(Trace(currentLayer, colour, {{x1, y1, 0.0}, {x2, y2, 0.0}, {x3, y3, 0.0}, {x4, y4, 0.0}}));
}

void CCvDXFBase::AddCircle(double x, double y, double radius, int colour) {
  auto circle = std::make_unique<vxDbCircle>();
  circle->layer = currentLayer;
  circle->colour = colour;
  circle->centre = {x, y, 0.0};
  circle->radius = radius;
  model->AddObject(std::move(circle));
}

void CCvDXFBase::AddSolidCircle(double x, double y, double size, int colour) {
  // Two half circles of bulge 1 drawn with a pen as wide as the dot.
  auto polyline = std::make_unique<vxDbPolyline>();
  polyline->layer = currentLayer;
  polyline->colour = colour;
  polyline->flags = 1;
  polyline->constantWidth = size;
  polyline->AddVertex(x - size / 2.0, y, 1.0, 0.0, 0.0);
  polyline->AddVertex(x + size / 2.0, y, 1.0, 0.0, 0.0);
  model->AddObject(std::move(polyline));
}

void CCvDXFBase::AddArc(double x, double y, double z, double radius, double startAngle, double endAngle,
                        int colour) {
  auto arc = std::make_unique<vxDbArc>();
  arc->layer = currentLayer;
  arc->colour = colour;
  arc->centre = {x, y, z};
  arc->arcRadius = radius;
  arc->startAngle = startAngle;
  arc->endAngle = endAngle;
  model->AddObject(std::move(arc));
}

void CCvDXFBase::AddEllipse(double cx, double cy, double ax, double ay, double ratio, double startParameter,
                            double endParameter, int colour) {
  auto ellipse = std::make_unique<vxDbEllipse>();
  ellipse->layer = currentLayer;
  ellipse->colour = colour;
  ellipse->centre = {cx, cy, 0.0};
  ellipse->majorAxis = {ax, ay, 0.0};
  ellipse->ratio = ratio;
  ellipse->startParameter = startParameter;
  ellipse->endParameter = endParameter;
  model->AddObject(std::move(ellipse));
}

void CCvDXFBase::AddText(double x, double y, const std::string& text, double height, double widthFactor,
                         int horizontalAlignment, int verticalAlignment, const std::string& styleName, int colour,
                         double rotation) {
  if (text.empty()) return;
  auto entity = std::make_unique<vxDbText>();
  entity->layer = currentLayer;
  entity->contents = text;
  entity->insertionPoint = {x, y, 0.0};
  entity->secondAlignmentPoint = {x + 10.0, y, 0.0};
  entity->height = height;
  entity->widthFactor = widthFactor;
  entity->horizontalJustification = horizontalAlignment;
  entity->verticalJustification = verticalAlignment;
  entity->styleName = styleName;
  entity->colour = colour;
  entity->rotation = rotation;
  model->AddObject(std::move(entity));
}

void CCvDXFBase::AddMText(double x, double y, const std::string& text, double height, int colour, int attachment,
                          double rotation, const std::string& styleName) {
  auto entity = std::make_unique<vxDbMText>();
  entity->layer = currentLayer;
  entity->linetype = "BYLAYER";
  entity->insertionPoint = {x, y, 0.0};
  entity->height = height;
  entity->colour = colour;
  entity->attachmentPoint = attachment;
  entity->rotation = rotation;
  entity->styleName = styleName;
  entity->contents = text;
  entity->Update();
  model->AddObject(std::move(entity));
}

vxDbPolyline* CCvDXFBase::OpenPolyline() const {
  if (!polylineOpen) return nullptr;
  vxDbObject* last = model->Last();
  if (last == nullptr || !last->IsKindOf("vxDbPolyline")) return nullptr;
  return static_cast<vxDbPolyline*>(last);
}

void CCvDXFBase::BeginPolyline(int closed, int colour, double width, const std::string& linetypeName) {
  auto polyline = std::make_unique<vxDbPolyline>();
  polyline->layer = currentLayer;
  polyline->flags = closed;
  polyline->colour = colour;
  polyline->constantWidth = width;
  polyline->linetype = linetypeName;
  model->AddObject(std::move(polyline));
  polylineOpen = true;
}

void CCvDXFBase::AddVertex(double x, double y, double bulge) {
  if (vxDbPolyline* polyline = OpenPolyline()) polyline->AddVertex(x, y, bulge, 0.0, 0.0);
}

void CCvDXFBase::EndPolyline(double width) {
  if (vxDbPolyline* polyline = OpenPolyline()) polyline->constantWidth = width;
  polylineOpen = false;
}

void CCvDXFBase::AddHatch(double x1, double y1, double x2, double y2, const std::string& pattern, int colour) {
  auto hatch = std::make_unique<vxDbHatch>();
  hatch->layer = currentLayer;
  hatch->patternName = pattern;
  hatch->colour = colour;
  hatch->AddRectangle(x1, y1, x2, y2);
  model->AddObject(std::move(hatch));
}

void CCvDXFBase::BeginHatch(const std::string& pattern, int colour) {
  auto hatch = std::make_unique<vxDbHatch>();
  hatch->layer = currentLayer;
  hatch->patternName = pattern;
  hatch->colour = colour;
  model->AddObject(std::move(hatch));
  hatchOpen = true;
}

void CCvDXFBase::AddHatchLoop() {
  if (!hatchOpen) return;
  if (vxDbHatch* hatch = model->LastHatch()) hatch->AddLoop();
}

void CCvDXFBase::AddHatchArcEdge(double cx, double cy, double radius, double startAngle, double endAngle,
                                 bool counterClockwise) {
  if (!hatchOpen) return;
  vxDbHatch* hatch = model->LastHatch();
  if (hatch == nullptr || hatch->CurrentLoop() == nullptr) return;
  hatch->CurrentLoop()->AddArcEdge(cx, cy, radius, startAngle, endAngle, counterClockwise);
}

void CCvDXFBase::EndHatch() { hatchOpen = false; }

void CCvDXFBase::InsertBlock(const std::string& blockName, double x, double y, double z, double scaleX,
                             double scaleY, double scaleZ, double rotation, const std::string& linetypeName,
                             bool attributesFollow, bool shortForm) {
  // The block must exist before anything is added.
  const auto* record =
      static_cast<const vxDbBlockTableRecord*>(model->FindObject("vxDbBlockTableRecord", blockName, true));
  auto reference = std::make_unique<vxDbBlockReference>();
  reference->name = blockName;
  reference->insertionPoint = {x, y, z};
  reference->scale = {scaleX, scaleY, scaleZ};
  reference->rotation = rotation;
  reference->linetype = linetypeName;
  reference->attributesFollow = attributesFollow;
  reference->shortForm = shortForm;
  const vxPoint3& minimum = record->extentsMinimum;
  const vxPoint3& maximum = record->extentsMaximum;
  if (std::hypot(minimum.x, minimum.y) + std::hypot(maximum.x, maximum.y) >= 0.1) {
    reference->blockExtentsMinimum = minimum;
    reference->blockExtentsMaximum = maximum;
  }
  model->AddObject(std::move(reference));
}

void CCvDXFBase::AddAttributeDefinition(double x, double y, double z, double height, const std::string& prompt,
                                        const std::string& tag, int flags) {
  auto definition = std::make_unique<vxDbAttributeDefinition>();
  definition->layer = currentLayer;
  definition->insertionPoint = {x, y, z};
  definition->height = height;
  definition->prompt = prompt;
  definition->tag = tag;
  definition->flags = flags;
  model->AddObject(std::move(definition));
}

void CCvDXFBase::AddSequenceEnd() { model->AddObject(std::make_unique<vxDbSequenceEnd>()); }

void CCvDXFBase::AddArrowHead(double x1, double y1, double x2, double y2, double size, int colour, double* baseX,
                              double* baseY) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double length = std::hypot(dx, dy);
  // A direction without length cannot be divided by: the arrow shrinks to its tip.
  if (!(length > 0.0) || !std::isfinite(length)) length = 1.0;
  const double ux = dx / length;
  const double uy = dy / length;
  const double bx = x1 + size * ux;
  const double by = y1 + size * uy;
  const double half = size / 6.0;
  auto arrow = Trace(currentLayer, colour,
                     {{x1, y1, 0.0}, {bx - half * uy, by + half * ux, 0.0}, {bx + half * uy, by - half * ux, 0.0},
                      {bx + half * uy, by - half * ux, 0.0}});
  arrow->arrowHead = true;
  model->AddObject(std::move(arrow));
  if (baseX != nullptr) *baseX = bx;
  if (baseY != nullptr) *baseY = by;
}

}  // namespace pelvarn
