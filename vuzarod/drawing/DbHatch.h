// HATCH with its boundary loops of line and circular-arc edges.
#pragma once

#include "vuzarod/drawing/DbObject.h"

#include <memory>

namespace pelvarn {

class vxDbHatchBoundary {
public:
  struct vxHATCHEdge {
    int32_t type = 1;  // 1 line, 2 circular arc
    // line: start x, start y, end x, end y; arc: centre x, centre y, radius, start and end
    // angle in degrees
    double values[5] = {0, 0, 0, 0, 0};
    bool counterClockwise = true;
  };

  void AddLineEdge(double x1, double y1, double x2, double y2);
  void AddArcEdge(double cx, double cy, double radius, double startAngle, double endAngle,
                  bool counterClockwise);
  void AddRectangle(double x1, double y1, double x2, double y2);
  static void SetEdge(vxHATCHEdge& edge, int32_t type, const double values[5]);
  void WriteDXF(CvxDXFExport* model) const;

  std::vector<vxHATCHEdge> edges;
};

class vxDbHatch : public vxDbObject {
public:
  vxDbHatch();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  const char* ClassName() const override { return "vxDbHatch"; }

  void AddLoop();
  void AddRectangle(double x1, double y1, double x2, double y2);
  // The same operation under the name the drafting interface uses.
  void AddRectangleLoop(double x1, double y1, double x2, double y2) { AddRectangle(x1, y1, x2, y2); }
  vxDbHatchBoundary* CurrentLoop() { return currentLoop; }

  std::string patternName = "ANSI31";
  int32_t solidFill = 0;
  std::vector<std::unique_ptr<vxDbHatchBoundary>> loops;
  vxDbHatchBoundary* currentLoop = nullptr;
  uint8_t hatchStyle = 0;
  uint8_t patternType = 1;
  bool drawable = false;
};

}  // namespace pelvarn
