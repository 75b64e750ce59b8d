// Block markers (BLOCK, ENDBLK), block references (INSERT) and the SEQEND of old-style
// polylines. A block's objects stand in the model list between its BLOCK and the next ENDBLK,
// preceded by its BLOCK_RECORD.
#pragma once

#include "vuzarod/drawing/DbObject.h"

namespace pelvarn {

class vxDbBlockBegin : public vxDbObject {
public:
  vxDbBlockBegin();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbBlockBegin"; }

  int32_t flags = 0;
  vxPoint3 basePoint;
  std::string secondName;
  std::string path;
};

class vxDbBlockEnd : public vxDbObject {
public:
  vxDbBlockEnd();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbBlockEnd"; }
};

class vxDbSequenceEnd : public vxDbObject {
public:
  vxDbSequenceEnd();
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbSequenceEnd"; }
};

// INSERT. The name is the referenced block's name.
class vxDbBlockReference : public vxDbObject {
public:
  vxDbBlockReference();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  bool Scale(double baseX, double baseY, double baseZ, double factor) override;
  bool List(std::vector<std::string>& lines) override;
  const char* ClassName() const override { return "vxDbBlockReference"; }

  bool attributesFollow = false;
  vxPoint3 scale{1.0, 1.0, 1.0};
  double rotation = 0.0;  // degrees, written only
  vxPoint3 insertionPoint;
  int32_t columnCount = 1;
  int32_t rowCount = 1;
  double columnSpacing = 0.0;
  double rowSpacing = 0.0;
  bool shortForm = false;
  vxPoint3 blockExtentsMinimum;
  vxPoint3 blockExtentsMaximum;
};

}  // namespace pelvarn
