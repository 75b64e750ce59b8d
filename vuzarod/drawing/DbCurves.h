// Curve entities: LWPOLYLINE, POLYLINE with its VERTEX objects, CIRCLE, ARC, ELLIPSE, POINT and
// TRACE.
#pragma once

#include "vuzarod/drawing/DbObject.h"

namespace pelvarn {

class vxDbPolyline : public vxDbObject {
public:
  struct vxPOLYVertex {
    double x = 0.0;
    double y = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    double bulge = 0.0;  // tan(included angle / 4), positive counter-clockwise; for the segment after it
  };

  vxDbPolyline();
  ~vxDbPolyline() override;

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool Explode(vxDraftingTarget* drafting) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  bool List(std::vector<std::string>& lines) override;
  const char* ClassName() const override { return "vxDbPolyline"; }

  void AddVertex(double x, double y, double bulge, double startWidth, double endWidth);
  // The same operation under the name the drafting interface uses.
  void AppendVertex(double x, double y, double bulge, double startWidth, double endWidth) {
    AddVertex(x, y, bulge, startWidth, endWidth);
  }
  void ClearVertices();
  bool IsClosed() const { return (flags & 1) != 0; }

  // The points of one bulge arc from `from` to `to` (the caller has a primitive open, or the
  // canvas pen stands at `from`).
  void DrawBulgeArc(const vxPOLYVertex& from, const vxPOLYVertex& to, double bulge, bool full,
                    vxDbObject* parent, CDXFHelper* context, bool canvas);

  int32_t vertexCount = 0;
  std::vector<vxPOLYVertex> vertices;
  int32_t flags = 0;  // bit 1: closed
  bool constantWidthFlag = true;
  double constantWidth = 0.0;
};

class vxDb2dVertex;

// Old-style POLYLINE; its VERTEX objects and SEQEND follow it in the model list and write
// themselves.
class vxDb2dPolyline : public vxDbObject {
public:
  vxDb2dPolyline();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  const char* ClassName() const override { return "vxDb2dPolyline"; }

  int32_t flags = 4;
  int32_t curveType = 5;
  vxPoint3 extentsMinimum;
  vxPoint3 extentsMaximum;
  std::vector<vxDb2dVertex*> vertexList;  // not owned: the model owns the vertices
};

class vxDb2dVertex : public vxDbObject {
public:
  vxDb2dVertex();
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDb2dVertex"; }

  vxPoint3 point;
  int32_t flags = 16;
};

class vxDbCircle : public vxDbObject {
public:
  vxDbCircle();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  bool List(std::vector<std::string>& lines) override;
  const char* ClassName() const override { return "vxDbCircle"; }

  vxPoint3 centre;
  double radius = 1.0;

protected:
  // The radius that the window test uses: the circle's, or the arc's own.
  virtual double BoxRadius() const { return radius; }
};

// ARC. It keeps its own radius (arcRadius); the circle's radius stays 1.0 and is not used.
class vxDbArc : public vxDbCircle {
public:
  vxDbArc();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool List(std::vector<std::string>& lines) override;
  const char* ClassName() const override { return "vxDbArc"; }

  double arcRadius = 0.0;
  double startAngle = 0.0;  // degrees, counter-clockwise to endAngle
  double endAngle = 0.0;

protected:
  double BoxRadius() const override { return arcRadius; }
};

class vxDbEllipse : public vxDbObject {
public:
  vxDbEllipse();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  const char* ClassName() const override { return "vxDbEllipse"; }

  vxPoint3 centre;
  vxPoint3 majorAxis;  // end point relative to the centre
  double ratio = 1.0;
  double startParameter = 0.0;  // radians
  double endParameter = 0.0;
};

class vxDbPoint : public vxDbObject {
public:
  vxDbPoint(double x, double y, double z);

  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  const char* ClassName() const override { return "vxDbPoint"; }

  vxPoint3 position;
};

// TRACE: four corners in DXF order (the outline runs 1, 2, 4, 3).
class vxDbTrace : public vxDbObject {
public:
  vxDbTrace();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  const char* ClassName() const override { return "vxDbTrace"; }

  // An arrow head whose direction had no length has non-finite base corners: it has no shape,
  // so the writer leaves it out of the file and it adds nothing to extents. The arrow-head
  // creator sets arrowHead; a trace whose tip is finite and whose other three corners are all
  // non-finite is recognised as such an arrow too.
  bool IsDegenerateArrow() const;

  vxPoint3 corners[4];
  bool arrowHead = false;
};

}  // namespace pelvarn
