#include "TestDrafting.h"

#include "vuzarod/drawing/DraftingObjects.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelvarn::test {

namespace {
struct LinetypeSeed {
  const char* name;
  const char* description;
  double length;
  std::vector<double> elements;
};
struct LayerSeed {
  const char* name;
  int colour;
  const char* linetype;
};
struct StyleSeed {
  const char* name;
  double height;  // 0: the record's default
  const char* font;
};
}  // namespace

TestDrafting::TestDrafting(bool seed) {
  if (!seed) return;
  model.AddObject(new vxDbViewportTableRecord());
  const LinetypeSeed linetypes[] = {
      {"BYBLOCK", "", 0, {}},
      {"BYLAYER", "", 0, {}},
      {"CONTINUOUS", "Solid line", 0, {}},
      {"ACAD_ISO04W100", "ISO long-dash dot ____ . ____ . ____ . ____ . _", 30.5, {24.0, -3.0, 0.5, -3.0}},
      {"ACAD_ISO07W100", "ISO dot . . . . . . . . . . . . . . . . . . . .", 3.0, {0.0, -3.0}},
      {"ACAD_ISO01W100", "ISO little dash __ __ __ __ __ __ __ __ __ __ _", 5.0, {4.0, -1.0}},
  };
  for (const LinetypeSeed& seedLinetype : linetypes) {
    auto* record = new vxDbLinetypeTableRecord();
    record->name = seedLinetype.name;
    record->description = seedLinetype.description;
    record->patternLength = seedLinetype.length;
    for (double element : seedLinetype.elements) record->AddElement(element, 0);
    model.AddObject(record);
  }
  const LayerSeed layers[] = {
      {"0", 7, "Continuous"},          {"PERFIL", 1, "Continuous"},   {"FAB-CHAPA", 2, "Continuous"},
      {"EIXO", 5, "ACAD_ISO04W100"},   {"G-SIMBOLO", 4, "Continuous"}, {"DIM-1", 4, "Continuous"},
      {"L-HIDDEN", 7, "ACAD_ISO01W100"}, {"REGUA120", 2, "Continuous"}, {"REGUA80", 4, "Continuous"},
      {"DEFPOINTS", 7, "ACAD_ISO01W100"}, {"CHU-CHUMBADOR", 1, "Continuous"},
  };
  for (const LayerSeed& layer : layers) AddLayer(layer.name, layer.colour, layer.linetype);
  const StyleSeed styles[] = {
      {"STANDARD", 0, nullptr}, {"REGUA100", 2.54, "ROMANS.SHX"}, {"REGUA120", 3.05, "ROMANS.SHX"},
      {"REGUA", 0, nullptr},    {"ROMANS", 1.0, "ROMANS.SHX"},
  };
  for (const StyleSeed& style : styles) {
    auto* record = new vxDbTextStyleTableRecord();
    record->name = style.name;
    if (style.height != 0) {
      record->fixedHeight = style.height;
      record->lastHeightUsed = style.height;
    }
    if (style.font != nullptr) record->primaryFontFile = style.font;
    model.AddObject(record);
  }
  model.AddObject(new vxDbRegAppTableRecord());
  model.AddObject(new vxDbDimStyleTableRecord());
  auto* iso = new vxDbDimStyleTableRecord();
  iso->name = "ISO-25";
  iso->SetReal(41, 2.5);
  iso->SetReal(42, 0.625);
  iso->SetReal(43, 3.75);
  iso->SetReal(44, 1.25);
  iso->SetReal(140, 2.5);
  iso->SetReal(141, 2.5);
  iso->SetReal(143, 0.03937007874016);
  iso->SetReal(147, 0.625);
  iso->SetInt(73, 0);
  iso->SetInt(74, 0);
  iso->SetInt(77, 1);
  iso->SetInt(78, 8);
  iso->SetInt(171, 3);
  iso->SetInt(172, 1);
  iso->SetInt(271, 2);
  iso->SetInt(272, 2);
  iso->SetInt(273, 3);
  iso->SetInt(274, 44);
  iso->SetInt(283, 0);
  iso->SetInt(284, 8);
  model.AddObject(iso);
  BeginBlock(model, "*MODEL_SPACE", false, 0);
  EndBlock(model, false);
  BeginBlock(model, "*PAPER_SPACE", true, 0);
  EndBlock(model, false);
  BeginBlock(model, "_OBLIQUE", true, 0);
  SetLayer("0");
  AddLine(-0.5, -0.5, 0.5, 0.5, 0, "BYBLOCK");
  EndBlock(model, false);
  auto* main = new vxDbDictionary();
  main->name = "MAIN";
  main->entries = {"ACAD_GROUP=vxDbDictionary", "ACAD_MLINESTYLE=vxDbDictionary"};
  model.AddObject(main);
  auto* group = new vxDbDictionary();
  group->name = "ACAD_GROUP";
  group->owner = "MAIN";
  model.AddObject(group);
  auto* styles2 = new vxDbDictionary();
  styles2->name = "ACAD_MLINESTYLE";
  styles2->owner = "MAIN";
  styles2->entries = {"STANDARD=vxDbMlineStyle"};
  model.AddObject(styles2);
  auto* mline = new vxDbMlineStyle();
  mline->name = "STANDARD";
  mline->owner = "ACAD_MLINESTYLE";
  mline->AddElement(0.5, 256, "BYLAYER");
  mline->AddElement(-0.5, 256, "BYLAYER");
  model.AddObject(mline);
  CreateSymbolBlocks(*this);
}

void TestDrafting::AddLayer(const std::string& layerName, int colour, const std::string& linetypeName) {
  SetLayerRecord(model, layerName, colour, linetypeName);
}

void TestDrafting::AddLine(double x1, double y1, double x2, double y2, int colour, const std::string& linetypeName) {
  model.AddObject(NewLine(currentLayer, x1, y1, x2, y2, colour, linetypeName));
}

void TestDrafting::AddCircle(double x, double y, double radius, int colour) {
  model.AddObject(NewCircle(currentLayer, x, y, radius, colour));
}

void TestDrafting::AddArc(double x, double y, double z, double radius, double startAngle, double endAngle, int colour) {
  model.AddObject(NewArc(currentLayer, x, y, z, radius, startAngle, endAngle, colour));
}

void TestDrafting::AddEllipse(double cx, double cy, double ax, double ay, double ratio, double startParameter,
                              double endParameter, int colour) {
  model.AddObject(NewEllipse(currentLayer, cx, cy, ax, ay, ratio, startParameter, endParameter, colour));
}

void TestDrafting::AddSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            int colour) {
  model.AddObject(NewTrace(currentLayer, colour, {{x1, y1, 0}, {x2, y2, 0}, {x3, y3, 0}, {x4, y4, 0}}));
}

void TestDrafting::AddText(double x, double y, const std::string& text, double height, double widthFactor,
                           int horizontalAlignment, int verticalAlignment, const std::string& styleName, int colour,
                           double rotation) {
  if (text.empty()) return;
  model.AddObject(NewText(currentLayer, x, y, text, height, widthFactor, horizontalAlignment, verticalAlignment,
                          styleName, colour, rotation));
}

void TestDrafting::AddMText(double x, double y, const std::string& text, double height, int colour, int attachment,
                            double rotation, const std::string& styleName) {
  model.AddObject(NewMText(currentLayer, x, y, text, height, colour, attachment, rotation, styleName));
}

void TestDrafting::AddAttributeDefinition(double x, double y, double z, double height, const std::string& prompt,
                                          const std::string& tag, int flags) {
  model.AddObject(NewAttributeDefinition(currentLayer, x, y, z, height, prompt, tag, flags));
}

void TestDrafting::BeginPolyline(int closed, int colour, double width, const std::string& linetypeName) {
  model.AddObject(NewPolyline(currentLayer, closed, colour, width, linetypeName));
  polylineOpen = true;
}

void TestDrafting::AddVertex(double x, double y, double bulge) {
  if (!polylineOpen) return;
  static_cast<vxDbPolyline*>(model.Last())->AddVertex(x, y, bulge, 0, 0);
}

void TestDrafting::EndPolyline(double width) {
  if (polylineOpen) static_cast<vxDbPolyline*>(model.Last())->constantWidth = width;
  polylineOpen = false;
}

void TestDrafting::InsertBlock(const std::string& blockName, double x, double y, double z, double scaleX, double scaleY,
                               double scaleZ, double rotation, const std::string& linetypeName, bool attributesFollow,
                               bool shortForm) {
  auto* record = static_cast<vxDbBlockTableRecord*>(model.FindObject("vxDbBlockTableRecord", blockName, true));
  model.AddObject(NewBlockReference(*record, blockName, x, y, z, scaleX, scaleY, scaleZ, rotation, linetypeName,
                                    attributesFollow, shortForm));
}

void TestDrafting::AddSequenceEnd() { model.AddObject(new vxDbSequenceEnd()); }

void TestDrafting::CreateLogoBlock() {
  ++logoBlocksMade;
  BeginBlock(model, "LOGO_CORVANE", true, 0);
  const std::string kept = currentLayer;
  SetLayer("0");
  BeginPolyline(1, 256, 0, "BYLAYER");
  AddVertex(0, 0, 0);
  AddVertex(50.8, 0, 0);
  AddVertex(50.8, 8, 0);
  AddVertex(0, 8, 0);
  EndPolyline(0);
  EndBlock(model, false);
  SetLayer(kept);
}

void TestDrafting::AddArrowHead(double x1, double y1, double x2, double y2, double size, int colour) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  const double ux = dx / length;  // no direction gives NaN, as in the drafting interface
  const double uy = dy / length;
  const double bx = x1 + size * ux;
  const double by = y1 + size * uy;
  AddSolid(x1, y1, bx - size / 6 * uy, by + size / 6 * ux, bx + size / 6 * uy, by - size / 6 * ux,
           bx + size / 6 * uy, by - size / 6 * ux, colour);
}

std::string DxfOutputDir() {
  const std::string dir = std::string(PELVARN_TEST_OUTPUT_DIR) + "/dxf";
  std::filesystem::create_directories(dir);
  return dir;
}

std::string DxfOutputPath(const std::string& name) { return DxfOutputDir() + "/" + name + ".dxf"; }

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> GroupValues(const std::string& dxf, int code) {
  std::vector<std::string> values;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < dxf.size()) {
    size_t end = dxf.find("\r\n", start);
    if (end == std::string::npos) end = dxf.size();
    lines.push_back(dxf.substr(start, end - start));
    start = end + 2;
  }
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (std::stoi(lines[i]) == code) values.push_back(lines[i + 1]);
  }
  return values;
}

}  // namespace pelvarn::test
