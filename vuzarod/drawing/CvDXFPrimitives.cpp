// The drafting interface's primitives: each adds one object to the model on the current layer.

#include <cmath>

#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbHatch.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/drawing/DraftingObjects.h"

namespace pelvarn {

// ---------------------------------------------------------------- the objects

std::unique_ptr<vxDbLine> NewLine(const std::string& layer, double x1, double y1, double x2, double y2, int colour,
                                  const std::string& linetypeName) {
  // Like the other New functions here, this only builds the object and hands its ownership to the
  // caller; nothing reaches the model until AddObject takes it. The layer comes in as a parameter,
  // and both ends lie at z = 0.
  auto line = std::make_unique<vxDbLine>(x1, y1, 0.0, x2, y2, 0.0);
  line->layer = layer;
  line->colour = colour;
  line->linetype = linetypeName;
  return line;
}

std::unique_ptr<vxDbCircle> NewCircle(const std::string& layer, double x, double y, double radius, int colour) {
  auto circle = std::make_unique<vxDbCircle>();
  circle->layer = layer;
  circle->colour = colour;
  circle->centre = {x, y, 0.0};
  circle->radius = radius;
  return circle;
}

// The arc runs counter-clockwise from the start to the end angle, in degrees, so the start may be
// the larger number: 270 to 0 is the lower right quarter. Swapping the two gives the other three
// quarters.
std::unique_ptr<vxDbArc> NewArc(const std::string& layer, double x, double y, double z, double radius,
                                double startAngle, double endAngle, int colour) {
  auto arc = std::make_unique<vxDbArc>();
  arc->layer = layer;
  arc->colour = colour;
  arc->centre = {x, y, z};
  arc->arcRadius = radius;
  arc->startAngle = startAngle;
  arc->endAngle = endAngle;
  return arc;
}

// The values are stored as given. In DXF the major axis is a vector from the centre, not a point:
// centre (10, 5) with axis (4, 0) and ratio 0.5 reaches (14, 5) and, sideways, (10, 7). The
// parameters are radians there, 0 to 2 pi for a full ellipse.
std::unique_ptr<vxDbEllipse> NewEllipse(const std::string& layer, double cx, double cy, double ax, double ay,
                                        double ratio, double startParameter, double endParameter, int colour) {
  auto ellipse = std::make_unique<vxDbEllipse>();
  ellipse->layer = layer;
  ellipse->colour = colour;
  ellipse->centre = {cx, cy, 0.0};
  ellipse->majorAxis = {ax, ay, 0.0};
  ellipse->ratio = ratio;
  ellipse->startParameter = startParameter;
  ellipse->endParameter = endParameter;
  return ellipse;
}

// All four corners must be given: a shorter braced list still compiles and leaves the last corner
// at its default. A triangle therefore repeats its third corner, as AddArrowHead does.
std::unique_ptr<vxDbTrace> NewTrace(const std::string& layer, int colour, const vxPoint3 (&corners)[4]) {
  auto trace = std::make_unique<vxDbTrace>();
  trace->layer = layer;
  trace->colour = colour;
  for (int i = 0; i < 4; ++i) trace->corners[i] = corners[i];
  return trace;
}

// The text is not checked here; AddText is what keeps empty ones out, so a direct caller gets an
// object even for an empty text.
std::unique_ptr<vxDbText> NewText(const std::string& layer, double x, double y, const std::string& text,
                                  double height, double widthFactor, int horizontalAlignment, int verticalAlignment,
                                  const std::string& styleName, int colour, double rotation) {
  auto entity = std::make_unique<vxDbText>();
  entity->layer = layer;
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
  return entity;
}

std::unique_ptr<vxDbMText> NewMText(const std::string& layer, double x, double y, const std::string& text,
                                    double height, int colour, int attachment, double rotation,
                                    const std::string& styleName) {
  auto entity = std::make_unique<vxDbMText>();
  entity->layer = layer;
  entity->linetype = "BYLAYER";
  entity->insertionPoint = {x, y, 0.0};
  entity->height = height;
  entity->colour = colour;
  entity->attachmentPoint = attachment;
  entity->rotation = rotation;
  entity->styleName = styleName;
  entity->contents = text;
  // Update comes last, once the contents, height and style are set, so that it works on the final
  // values.
  entity->Update();
  return entity;
}

std::unique_ptr<vxDbAttributeDefinition> NewAttributeDefinition(const std::string& layer, double x, double y,
                                                                double z, double height, const std::string& prompt,
                                                                const std::string& tag, int flags) {
  auto definition = std::make_unique<vxDbAttributeDefinition>();
  definition->layer = layer;
  definition->insertionPoint = {x, y, z};
  definition->height = height;
  definition->prompt = prompt;
  definition->tag = tag;
  definition->flags = flags;
  return definition;
}

std::unique_ptr<vxDbPolyline> NewPolyline(const std::string& layer, int closed, int colour, double width,
                                          const std::string& linetypeName) {
  auto polyline = std::make_unique<vxDbPolyline>();
  polyline->layer = layer;
  // The argument goes straight into the flags, where DXF uses bit 1 for a closed outline, so
  // callers pass 1 or 0. The polyline starts without vertices.
  polyline->flags = closed;
  polyline->colour = colour;
  polyline->constantWidth = width;
  polyline->linetype = linetypeName;
  return polyline;
}

std::unique_ptr<vxDbBlockReference> NewBlockReference(const vxDbBlockTableRecord& record,
                                                      const std::string& blockName, double x, double y, double z,
                                                      double scaleX, double scaleY, double scaleZ, double rotation,
                                                      const std::string& linetypeName, bool attributesFollow,
                                                      bool shortForm) {
  auto reference = std::make_unique<vxDbBlockReference>();
  reference->name = blockName;
  reference->insertionPoint = {x, y, z};
  reference->scale = {scaleX, scaleY, scaleZ};
  reference->rotation = rotation;
  reference->linetype = linetypeName;
  reference->attributesFollow = attributesFollow;
  reference->shortForm = shortForm;
  const vxPoint3& minimum = record.extentsMinimum;
  const vxPoint3& maximum = record.extentsMaximum;
  // The extents are copied only if the distances of both corners from the block's origin add up to
  // at least 0.1. Corners (0, 0) and (3, 4) give 0 + 5 and are copied; a block whose corners both
  // lie at the origin gives 0, and the reference keeps its default extents. Z plays no part in the
  // test.
  if (std::hypot(minimum.x, minimum.y) + std::hypot(maximum.x, maximum.y) >= 0.1) {
    reference->blockExtentsMinimum = minimum;
    reference->blockExtentsMaximum = maximum;
  }
  return reference;
}

void SetLayerRecord(CvxDXFExport& model, const std::string& layerName, int colour, const std::string& linetypeName) {
  // A layer that is already in the model is changed in place, so a second call with the same name
  // updates its colour and line type instead of adding a duplicate record.
  vxDbObject* layer = model.FindObject("vxDbLayerTableRecord", layerName, false);
  if (layer == nullptr) {
    auto record = std::make_unique<vxDbLayerTableRecord>();
    // The plain pointer is taken before the move, because record is empty afterwards; the model
    // owns the object from then on and the fields below are set through this pointer.
    layer = record.get();
    model.AddObject(std::move(record));
  }
  layer->name = layerName;
  layer->colour = colour;
  layer->linetype = linetypeName;
}

// ---------------------------------------------------------------- the primitives

void CCvDXFBase::AddLine(double x1, double y1, double x2, double y2, int colour, const std::string& linetypeName) {
  model->AddObject(NewLine(currentLayer, x1, y1, x2, y2, colour, linetypeName));
}

void CCvDXFBase::AddRectangle(double x1, double y1, double x2, double y2, int colour) {
  auto polyline = std::make_unique<vxDbPolyline>();
  polyline->layer = currentLayer;
  polyline->colour = colour;
  // The closed flag draws the fourth side, from the last vertex back to the first, so the first
  // corner is not repeated. The corners go round the outline, unlike those of AddSolidRectangle.
  polyline->flags = 1;
  polyline->constantWidth = 0.0;
  polyline->AddVertex(x1, y1, 0.0, 0.0, 0.0);
  polyline->AddVertex(x2, y1, 0.0, 0.0, 0.0);
  polyline->AddVertex(x2, y2, 0.0, 0.0, 0.0);
  polyline->AddVertex(x1, y2, 0.0, 0.0, 0.0);
  model->AddObject(std::move(polyline));
}

void CCvDXFBase::AddSolidRectangle(double x1, double y1, double x2, double y2, int colour) {
  // Corners in DXF order: the outline runs 1, 2, 4, 3, which fills the rectangle.
  model->AddObject(NewTrace(currentLayer, colour, {{x1, y1, 0.0}, {x2, y1, 0.0}, {x1, y2, 0.0}, {x2, y2, 0.0}}));
}

// The corners are passed on in the caller's order, and the third and fourth must be crosswise as
// DXF expects: (0, 0), (10, 0), (0, 5), (10, 5) fills a rectangle, while going round the outline
// would give a bow tie.
void CCvDXFBase::AddSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          int colour) {
  model->AddObject(NewTrace(currentLayer, colour, {{x1, y1, 0.0}, {x2, y2, 0.0}, {x3, y3, 0.0}, {x4, y4, 0.0}}));
}

void CCvDXFBase::AddCircle(double x, double y, double radius, int colour) {
  model->AddObject(NewCircle(currentLayer, x, y, radius, colour));
}

void CCvDXFBase::AddSolidCircle(double x, double y, double size, int colour) {
  // Two half circles of bulge 1 drawn with a pen as wide as the dot.
  auto polyline = std::make_unique<vxDbPolyline>();
  polyline->layer = currentLayer;
  polyline->colour = colour;
  polyline->flags = 1;
  polyline->constantWidth = size;
  // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. With size 2 the
  // vertices lie 1 to either side of the centre, the centre line has radius 1, and the pen reaches
  // 1 inwards and outwards: the fill runs from the centre to radius 2.
  polyline->AddVertex(x - size / 2.0, y, 1.0, 0.0, 0.0);
  polyline->AddVertex(x + size / 2.0, y, 1.0, 0.0, 0.0);
  model->AddObject(std::move(polyline));
}

void CCvDXFBase::AddArc(double x, double y, double z, double radius, double startAngle, double endAngle,
                        int colour) {
  model->AddObject(NewArc(currentLayer, x, y, z, radius, startAngle, endAngle, colour));
}

void CCvDXFBase::AddEllipse(double cx, double cy, double ax, double ay, double ratio, double startParameter,
                            double endParameter, int colour) {
  model->AddObject(NewEllipse(currentLayer, cx, cy, ax, ay, ratio, startParameter, endParameter, colour));
}

void CCvDXFBase::AddText(double x, double y, const std::string& text, double height, double widthFactor,
                         int horizontalAlignment, int verticalAlignment, const std::string& styleName, int colour,
                         double rotation) {
  // Nothing is added for an empty text, so the model's last object is then still the one before
  // this call. AddMText has no such check.
  if (text.empty()) return;
  model->AddObject(NewText(currentLayer, x, y, text, height, widthFactor, horizontalAlignment, verticalAlignment,
                           styleName, colour, rotation));
}

void CCvDXFBase::AddMText(double x, double y, const std::string& text, double height, int colour, int attachment,
                          double rotation, const std::string& styleName) {
  model->AddObject(NewMText(currentLayer, x, y, text, height, colour, attachment, rotation, styleName));
}

// The open polyline is not remembered by pointer: it is simply the model's last object while
// polylineOpen is set. Anything else added between BeginPolyline and EndPolyline takes that place,
// and later vertices no longer reach the polyline.
vxDbPolyline* CCvDXFBase::OpenPolyline() const {
  if (!polylineOpen) return nullptr;
  vxDbObject* last = model->Last();
  if (last == nullptr || !last->IsKindOf("vxDbPolyline")) return nullptr;
  return static_cast<vxDbPolyline*>(last);
}

// The polyline enters the model at once, still empty, and takes the layer current at this moment;
// a later layer change does not affect it.
void CCvDXFBase::BeginPolyline(int closed, int colour, double width, const std::string& linetypeName) {
  model->AddObject(NewPolyline(currentLayer, closed, colour, width, linetypeName));
  polylineOpen = true;
}

// The bulge belongs to the segment that starts at this vertex. Without an open polyline the vertex
// is dropped silently.
void CCvDXFBase::AddVertex(double x, double y, double bulge) {
  if (vxDbPolyline* polyline = OpenPolyline()) polyline->AddVertex(x, y, bulge, 0.0, 0.0);
}

// This width replaces the one given to BeginPolyline, so a caller who wants a wide line must pass
// it here too. The flag is cleared even if no polyline was found.
void CCvDXFBase::EndPolyline(double width) {
  if (vxDbPolyline* polyline = OpenPolyline()) polyline->constantWidth = width;
  polylineOpen = false;
}

// Complete in one call: it neither needs nor sets hatchOpen, so AddHatchLoop cannot extend this
// hatch unless BeginHatch has left one open.
void CCvDXFBase::AddHatch(double x1, double y1, double x2, double y2, const std::string& pattern, int colour) {
  auto hatch = std::make_unique<vxDbHatch>();
  hatch->layer = currentLayer;
  hatch->patternName = pattern;
  hatch->colour = colour;
  hatch->AddRectangle(x1, y1, x2, y2);
  model->AddObject(std::move(hatch));
}

// Starts a hatch that is built in steps: BeginHatch, then AddHatchLoop for a boundary, then its
// edges, and EndHatch. The hatch has no loop yet when it enters the model.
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
  // An edge needs a loop to belong to; without an AddHatchLoop call before it the edge is dropped.
  if (hatch == nullptr || hatch->CurrentLoop() == nullptr) return;
  hatch->CurrentLoop()->AddArcEdge(cx, cy, radius, startAngle, endAngle, counterClockwise);
}

// Only closes the hatch to further loops and edges; the object has been in the model since
// BeginHatch.
void CCvDXFBase::EndHatch() { hatchOpen = false; }

void CCvDXFBase::InsertBlock(const std::string& blockName, double x, double y, double z, double scaleX,
                             double scaleY, double scaleZ, double rotation, const std::string& linetypeName,
                             bool attributesFollow, bool shortForm) {
  // The block must exist before anything is added.
  const auto* record =
      static_cast<const vxDbBlockTableRecord*>(model->FindObject("vxDbBlockTableRecord", blockName, true));
  // The record is dereferenced without a test, so blockName must name a block the model already
  // has. It supplies the extents that the reference copies.
  model->AddObject(NewBlockReference(*record, blockName, x, y, z, scaleX, scaleY, scaleZ, rotation, linetypeName,
                                     attributesFollow, shortForm));
}

// The prompt comes before the tag, and as both are strings the compiler will not notice if a
// caller swaps them.
void CCvDXFBase::AddAttributeDefinition(double x, double y, double z, double height, const std::string& prompt,
                                        const std::string& tag, int flags) {
  model->AddObject(NewAttributeDefinition(currentLayer, x, y, z, height, prompt, tag, flags));
}

// In DXF a sequence end closes the attributes that follow an insert, so the caller adds it after
// the last of them.
void CCvDXFBase::AddSequenceEnd() { model->AddObject(std::make_unique<vxDbSequenceEnd>()); }

// Draws a filled triangle with its tip at the first point, pointing away from the second; the
// second point gives the direction only, not the length. From (0, 0) towards (10, 0) with size 3
// the base centre is (3, 0) and the corners are (0, 0), (3, 0.5) and (3, -0.5).
void CCvDXFBase::AddArrowHead(double x1, double y1, double x2, double y2, double size, int colour, double* baseX,
                              double* baseY) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double length = std::hypot(dx, dy);
  // A direction without length cannot be divided by: the arrow shrinks to its tip.
  if (!(length > 0.0) || !std::isfinite(length)) length = 1.0;
  // The unit vector from the tip towards the second point. If both points coincide it is (0, 0),
  // so all corners and the base centre fall on the tip.
  const double ux = dx / length;
  const double uy = dy / length;
  const double bx = x1 + size * ux;
  const double by = y1 + size * uy;
  // Half the base width: the head is three times as long as it is wide. The offsets below use
  // (-uy, ux), the direction turned by 90 degrees.
  const double half = size / 6.0;
  auto arrow = NewTrace(currentLayer, colour,
                     {{x1, y1, 0.0}, {bx - half * uy, by + half * ux, 0.0}, {bx + half * uy, by - half * ux, 0.0},
                      {bx + half * uy, by - half * ux, 0.0}});
  arrow->arrowHead = true;
  model->AddObject(std::move(arrow));
  // The base centre lets the caller end the arrow's line where the head begins; either pointer may
  // be null if it is not wanted.
  if (baseX != nullptr) *baseX = bx;
  if (baseY != nullptr) *baseY = by;
}

}  // namespace pelvarn
