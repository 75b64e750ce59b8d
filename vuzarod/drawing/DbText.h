// Text entities: TEXT, ATTDEF and MTEXT; the conversion of DXF control codes to display text
// and the text measurement of the layout.
#pragma once

#include "vuzarod/drawing/DbObject.h"

namespace pelvarn {

// Glyph widths and the Windows-1252 character codes of the stroke fonts: GlyphWidth and
// TextoCp1252 of StrokeFont.h.

class vxDbText : public vxDbObject {
public:
  vxDbText();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  bool List(std::vector<std::string>& lines) override;
  const char* ClassName() const override { return "vxDbText"; }

  // Font 1 (romans) when the style name differs from "STANDARD", else font 0.
  int FontIndex() const { return FontOfStyle(styleName); }
  static int FontOfStyle(const std::string& styleName);

  vxPoint3 insertionPoint;
  vxPoint3 secondAlignmentPoint;
  double height = 2.5;
  std::string contents;
  std::string styleName;
  double widthFactor = 1.0;
  double rotation = 0.0;  // degrees
  int32_t horizontalJustification = 0;
  int32_t verticalJustification = 0;
};

// The width of a one-line TEXT of that style, height and width factor as the stroke font draws
// it: the advances of its characters times the height times the width factor.
double TextDrawnWidth(const std::string& contents, const std::string& styleName, double height, double widthFactor);

// ATTDEF; the contents hold the default value.
class vxDbAttributeDefinition : public vxDbText {
public:
  vxDbAttributeDefinition();

  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  const char* ClassName() const override { return "vxDbAttributeDefinition"; }

  std::string prompt;
  std::string tag;
  int32_t flags = 0;
};

class vxDbMText : public vxDbObject {
public:
  vxDbMText();

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  void Update() override;  // lays out the box from the contents, height and attachment point
  bool List(std::vector<std::string>& lines) override;
  const char* ClassName() const override { return "vxDbMText"; }

  // The widest line of the converted text, in font 0's widths, times 0.03 times the height.
  double TextWidth(const std::string& text) const;
  // The width of one converted line as the stroke font draws it, in drawing units.
  double DrawnWidth(const std::string& line) const;
  // The same in a font already looked up (FontIndex scans the whole contents).
  double DrawnWidth(const std::string& line, int font) const;
  // Font 1 when the contents select the romans font with "\F", else font 0.
  int FontIndex() const;

  vxPoint3 boxMinimum;  // layout box, relative to the insertion point
  vxPoint3 boxMaximum;
  vxPoint3 insertionPoint;
  double height = 1.0;
  double referenceWidth = 0.0;
  double rotation = 0.0;  // degrees
  int32_t attachmentPoint = 5;  // 1..9, top left to bottom right
  int32_t drawingDirection = 1;
  std::string contents;  // with DXF control codes
  std::string styleName = "STANDARD";
};

}  // namespace pelvarn
