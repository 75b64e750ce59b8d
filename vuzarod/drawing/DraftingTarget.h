// The drawing operations through which the DXF reader, the block and symbol builders and the
// range operations add objects to a drawing. The drafting interface of the detailing library
// implements them (its own operations of the same names); every Add puts its object on the
// current layer unless said otherwise, with z = 0 unless given.
#pragma once

#include "vuzarod/drawing/DbObject.h"

namespace pelvarn {

class CvxDXFExport;

class vxDraftingTarget {
public:
  virtual ~vxDraftingTarget() = default;

  // The drawing's model.
  virtual CvxDXFExport* Model() = 0;

  // An empty name makes "0" current.
  virtual void SetLayer(const std::string& layerName) = 0;
  virtual std::string CurrentLayer() const = 0;
  // Finds or adds the LAYER record of that exact name and sets its colour and linetype.
  virtual void AddLayer(const std::string& layerName, int colour, const std::string& linetypeName) = 0;

  virtual void AddLine(double x1, double y1, double x2, double y2, int colour, const std::string& linetypeName) = 0;
  virtual void AddCircle(double x, double y, double radius, int colour) = 0;
  virtual void AddArc(double x, double y, double z, double radius, double startAngle, double endAngle,
                      int colour) = 0;
  virtual void AddEllipse(double cx, double cy, double ax, double ay, double ratio, double startParameter,
                          double endParameter, int colour) = 0;
  virtual void AddSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        int colour) = 0;
  // An empty text adds nothing; the second alignment point is (x + 10, y, 0).
  virtual void AddText(double x, double y, const std::string& text, double height, double widthFactor,
                       int horizontalAlignment, int verticalAlignment, const std::string& styleName, int colour,
                       double rotation) = 0;
  // Linetype "BYLAYER"; laid out (Update) before it is added.
  virtual void AddMText(double x, double y, const std::string& text, double height, int colour, int attachment,
                        double rotation, const std::string& styleName) = 0;
  virtual void AddAttributeDefinition(double x, double y, double z, double height, const std::string& prompt,
                                      const std::string& tag, int flags) = 0;
  virtual void BeginPolyline(int closed, int colour, double width, const std::string& linetypeName) = 0;
  virtual void AddVertex(double x, double y, double bulge) = 0;
  virtual void EndPolyline(double width) = 0;
  // An INSERT on layer "0"; a vxDbException when the block does not exist.
  virtual void InsertBlock(const std::string& blockName, double x, double y, double z, double scaleX,
                           double scaleY, double scaleZ, double rotation, const std::string& linetypeName,
                           bool attributesFollow, bool shortForm) = 0;
  // A SEQEND on layer "0".
  virtual void AddSequenceEnd() = 0;
  // The built-in logo block, made when no company logo can be read.
  virtual void CreateLogoBlock() = 0;
};

}  // namespace pelvarn
