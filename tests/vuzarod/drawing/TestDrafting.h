// A small drafting target for the model's tests: a model seeded with the tables and blocks every
// drawing carries, and the drawing operations as plain object creators.
#pragma once

#include "vuzarod/drawing/Drawing.h"

#include <string>

namespace pelvarn::test {

class TestDrafting : public vxDraftingTarget {
public:
  // seed: the default tables, blocks, dictionaries and symbol blocks; otherwise an empty model.
  explicit TestDrafting(bool seed = true);

  CvxDXFExport* Model() override { return &model; }
  void SetLayer(const std::string& layerName) override { currentLayer = layerName.empty() ? "0" : layerName; }
  std::string CurrentLayer() const override { return currentLayer; }
  void AddLayer(const std::string& layerName, int colour, const std::string& linetypeName) override;
  void AddLine(double x1, double y1, double x2, double y2, int colour, const std::string& linetypeName) override;
  void AddCircle(double x, double y, double radius, int colour) override;
  void AddArc(double x, double y, double z, double radius, double startAngle, double endAngle, int colour) override;
  void AddEllipse(double cx, double cy, double ax, double ay, double ratio, double startParameter, double endParameter,
                  int colour) override;
  void AddSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                int colour) override;
  void AddText(double x, double y, const std::string& text, double height, double widthFactor, int horizontalAlignment,
               int verticalAlignment, const std::string& styleName, int colour, double rotation) override;
  void AddMText(double x, double y, const std::string& text, double height, int colour, int attachment, double rotation,
                const std::string& styleName) override;
  void AddAttributeDefinition(double x, double y, double z, double height, const std::string& prompt,
                              const std::string& tag, int flags) override;
  void BeginPolyline(int closed, int colour, double width, const std::string& linetypeName) override;
  void AddVertex(double x, double y, double bulge) override;
  void EndPolyline(double width) override;
  void InsertBlock(const std::string& blockName, double x, double y, double z, double scaleX, double scaleY,
                   double scaleZ, double rotation, const std::string& linetypeName, bool attributesFollow,
                   bool shortForm) override;
  void AddSequenceEnd() override;
  void CreateLogoBlock() override;

  // An arrow head as the drafting interface makes it: tip at (x1, y1), aimed at (x2, y2).
  void AddArrowHead(double x1, double y1, double x2, double y2, double size, int colour);

  CvxDXFExport model;
  std::string currentLayer = "0";
  bool polylineOpen = false;
  int logoBlocksMade = 0;
};

// The folder under the build tree where every DXF the tests write is kept for the audit.
std::string DxfOutputDir();
// DxfOutputDir() + "/" + name + ".dxf".
std::string DxfOutputPath(const std::string& name);
// The text of a file, as bytes.
std::string ReadFileBytes(const std::string& path);
// The value lines following each occurrence of group `code` in a DXF text (CR LF lines).
std::vector<std::string> GroupValues(const std::string& dxf, int code);

}  // namespace pelvarn::test

#include "DxfChecker.h"

namespace pelvarn::test {

// Saves the model as test-output/dxf/<name>.dxf and returns the file's bytes; `check` receives the
// structural checker's verdict.
inline std::string SaveForAudit(CvxDXFExport& model, const std::string& name, DxfCheckResult& check) {
  const std::string path = DxfOutputPath(name);
  if (!model.SaveToFile(path)) return {};
  std::string bytes = ReadFileBytes(path);
  check = CheckDxfStructure(bytes);
  return bytes;
}

}  // namespace pelvarn::test
