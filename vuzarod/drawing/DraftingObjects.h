#pragma once
// The objects the drafting interface's primitives add to a model, built but not yet added: each
// lies on the layer it is given. Every drafting target that draws into a model builds them here.

#include <memory>
#include <string>

#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/DbText.h"

namespace pelvarn {

class CvxDXFExport;

std::unique_ptr<vxDbLine> NewLine(const std::string& layer, double x1, double y1, double x2, double y2, int colour,
                                  const std::string& linetypeName);
std::unique_ptr<vxDbCircle> NewCircle(const std::string& layer, double x, double y, double radius, int colour);
std::unique_ptr<vxDbArc> NewArc(const std::string& layer, double x, double y, double z, double radius,
                                double startAngle, double endAngle, int colour);
std::unique_ptr<vxDbEllipse> NewEllipse(const std::string& layer, double cx, double cy, double ax, double ay,
                                        double ratio, double startParameter, double endParameter, int colour);
// A filled figure with its corners in DXF order.
std::unique_ptr<vxDbTrace> NewTrace(const std::string& layer, int colour, const vxPoint3 (&corners)[4]);
// A single-line text; its second alignment point lies 10 units to the right of (x, y).
std::unique_ptr<vxDbText> NewText(const std::string& layer, double x, double y, const std::string& text,
                                  double height, double widthFactor, int horizontalAlignment, int verticalAlignment,
                                  const std::string& styleName, int colour, double rotation);
// A paragraph text on linetype BYLAYER, updated once its fields are set.
std::unique_ptr<vxDbMText> NewMText(const std::string& layer, double x, double y, const std::string& text,
                                    double height, int colour, int attachment, double rotation,
                                    const std::string& styleName);
std::unique_ptr<vxDbAttributeDefinition> NewAttributeDefinition(const std::string& layer, double x, double y,
                                                                double z, double height, const std::string& prompt,
                                                                const std::string& tag, int flags);
// A polyline with no vertices yet.
std::unique_ptr<vxDbPolyline> NewPolyline(const std::string& layer, int closed, int colour, double width,
                                          const std::string& linetypeName);
// A reference to the block of `record`; it keeps the block's extents unless both corners lie
// within 0.1 of the origin together.
std::unique_ptr<vxDbBlockReference> NewBlockReference(const vxDbBlockTableRecord& record,
                                                      const std::string& blockName, double x, double y, double z,
                                                      double scaleX, double scaleY, double scaleZ, double rotation,
                                                      const std::string& linetypeName, bool attributesFollow,
                                                      bool shortForm);

// Finds the LAYER record of that exact name (case counts) or adds one, then sets its colour and
// linetype.
void SetLayerRecord(CvxDXFExport& model, const std::string& layerName, int colour, const std::string& linetypeName);

}  // namespace pelvarn
