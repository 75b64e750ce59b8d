// Symbol-table records (VPORT, LTYPE, LAYER, STYLE, APPID, DIMSTYLE, BLOCK_RECORD) and the
// OBJECTS-section objects (DICTIONARY, MLINESTYLE).
#pragma once

#include "vuzarod/drawing/DbObject.h"

namespace pelvarn {


// The common head of every table record writer: 0 type, 5 (or 105) handle, 100
// AcDbSymbolTableRecord, 100 marker, 2 name, 70 flags.
void WriteTableRecordHead(vxDbObject* record, CvxDXFExport* model, const char* type, int handleCode,
                          const char* marker, int32_t flags);

class vxDbViewportTableRecord : public vxDbObject {
public:
  vxDbViewportTableRecord();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbViewportTableRecord"; }

  int32_t circleZoomPercent = 100;
  uint8_t fastZoom = 1;
  uint8_t gridOn = 0;
  vxPoint2 gridSpacing{0.5, 0.5};
  uint8_t ucsIcon = 1;
  uint8_t snapStyle = 0;
  vxPoint2 extentsMinimum{0.0, 0.0};
  double snapRotationAngle = 0.0;
  vxPoint2 snapBasePoint{0.0, 0.0};
  uint8_t snapOn = 0;
  vxPoint2 snapSpacing{0.5, 0.5};
  int32_t snapIsometricPair = 0;
  vxPoint2 extentsMaximum{1.0, 1.0};
};

class vxDbLinetypeTableRecord : public vxDbObject {
public:
  struct vxLTYPEElement {
    double length = 0.0;  // positive a dash, negative a gap, 0 a dot
    int32_t shapeFlag = 0;
  };

  vxDbLinetypeTableRecord();
  ~vxDbLinetypeTableRecord() override;

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void Update() override;
  const char* ClassName() const override { return "vxDbLinetypeTableRecord"; }

  void AddElement(double length, int32_t shapeFlag);
  void ClearElements();

  int32_t elementCount = 0;
  std::string description;
  double patternLength = 0.0;
  std::vector<vxLTYPEElement> elements;  // in order along the line
  uint16_t stipplePattern = 0xFFFF;
  int32_t stippleFactor = 1;
};

// The layer's colour and linetype are the base object's colour and linetype.
class vxDbLayerTableRecord : public vxDbObject {
public:
  vxDbLayerTableRecord();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbLayerTableRecord"; }
};

class vxDbTextStyleTableRecord : public vxDbObject {
public:
  vxDbTextStyleTableRecord();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbTextStyleTableRecord"; }

  int32_t flags = 0;
  int32_t textGenerationFlags = 0;
  double fixedHeight = 0.0;
  double widthFactor = 1.0;
  double obliqueAngle = 0.0;
  double lastHeightUsed = 0.2;
  std::string primaryFontFile = "txt";
  std::string bigFontFile;
};

class vxDbRegAppTableRecord : public vxDbObject {
public:
  vxDbRegAppTableRecord();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbRegAppTableRecord"; }
};

// Dimension style. The value arrays are indexed by the DXF group code minus the first code of
// their run: reals40[1] is DIMASZ (41), ints70[6] is DIMTAD (77) and so on.
class vxDbDimStyleTableRecord : public vxDbObject {
public:
  vxDbDimStyleTableRecord();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbDimStyleTableRecord"; }

  // A value by its DXF group code (3..7 texts; 40..48, 140..147 reals; 71..78, 170..178,
  // 270..275, 280..288 integers). Unknown codes are ignored by the setters and read as 0 / "".
  void SetReal(int code, double value);
  void SetInt(int code, int32_t value);
  void SetText(int code, const std::string& value);
  double GetReal(int code) const;
  int32_t GetInt(int code) const;
  std::string GetText(int code) const;

  std::string texts3[5];   // DIMPOST, DIMAPOST, DIMBLK, DIMBLK1, DIMBLK2
  double reals40[9];       // DIMSCALE .. DIMTM
  double reals140[8];      // DIMTXT .. DIMGAP
  int32_t ints70[8];       // 71..78: DIMTOL .. DIMZIN
  int32_t ints170[9];      // DIMALT .. DIMCLRT
  int32_t ints270[5];      // DIMUNIT .. DIMALTTD
  std::string textStyleName = "STANDARD";  // DIMTXSTY, written as handle 340
  int32_t int275 = 0;      // DIMAUNIT
  int32_t ints280[5];      // DIMJUST .. DIMTZIN
  int32_t ints285[4];      // DIMALTZ .. DIMUPT
};

// A block's record; contents are the block's objects from BLOCK to ENDBLK (not owned).
class vxDbBlockTableRecord : public vxDbObject {
public:
  vxDbBlockTableRecord();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbBlockTableRecord"; }

  std::vector<vxDbObject*> contents;
  vxPoint3 extentsMinimum;
  vxPoint3 extentsMaximum;
};

// DICTIONARY (OBJECTS section). Each entry is "entry name=class name".
class vxDbDictionary : public vxDbObject {
public:
  vxDbDictionary();
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbDictionary"; }

  std::vector<std::string> entries;
  std::string owner;
};

class vxDbMlineStyle : public vxDbObject {
public:
  struct vxMLINEElement {
    double offset = 0.0;
    int32_t colour = 256;
    std::string linetype;
  };

  vxDbMlineStyle();
  ~vxDbMlineStyle() override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbMlineStyle"; }

  void AddElement(double offset, int32_t colour, const std::string& linetype);
  void ClearElements();

  std::vector<vxMLINEElement> elements;
  int32_t elementCount = 0;
  std::string owner;
  int32_t fillColour = 256;
  double startAngle = 90.0;
  double endAngle = 90.0;
  std::string description;
};

}  // namespace pelvarn
