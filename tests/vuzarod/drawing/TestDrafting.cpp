#include "TestDrafting.h"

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
  vxDbObject* record = model.FindObject("vxDbLayerTableRecord", layerName, false);
  if (record == nullptr) {
    record = new vxDbLayerTableRecord();
    model.AddObject(record);
  }
  record->name = layerName;
  record->colour = colour;
  record->linetype = linetypeName;
}

void TestDrafting::AddLine(double x1, double y1, double x2, double y2, int colour, const std::string& linetypeName) {
  auto* line = new vxDbLine(x1, y1, 0, x2, y2, 0);
  line->layer = currentLayer;
  line->colour = colour;
  line->linetype = linetypeName;
  model.AddObject(line);
}

void TestDrafting::AddCircle(double x, double y, double radius, int colour) {
  auto* circle = new vxDbCircle();
  circle->layer = currentLayer;
  circle->centre = {x, y, 0};
  circle->radius = radius;
  circle->colour = colour;
  model.AddObject(circle);
}

void TestDrafting::AddArc(double x, double y, double z, double radius, double startAngle, double endAngle, int colour) {
  auto* arc = new vxDbArc();
  arc->layer = currentLayer;
  arc->centre = {x, y, z};
  arc->arcRadius = radius;
  arc->startAngle = startAngle;
  arc->endAngle = endAngle;
  arc->colour = colour;
  model.AddObject(arc);
}

void TestDrafting::AddEllipse(double cx, double cy, double ax, double ay, double ratio, double startParameter,
                              double endParameter, int colour) {
  auto* ellipse = new vxDbEllipse();
  ellipse->layer = currentLayer;
  ellipse->centre = {cx, cy, 0};
  ellipse->majorAxis = {ax, ay, 0};
  ellipse->ratio = ratio;
  ellipse->startParameter = startParameter;
  ellipse->endParameter = endParameter;
  ellipse->colour = colour;
  model.AddObject(ellipse);
}

void TestDrafting::AddSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            int colour) {
  auto* trace = new vxDbTrace();
  trace->layer = currentLayer;
  trace->corners[0] = {x1, y1, 0};
  trace->corners[1] = {x2, y2, 0};
  trace->corners[2] = {x3, y3, 0};
  trace->corners[3] = {x4, y4, 0};
  trace->colour = colour;
  model.AddObject(trace);
}

void TestDrafting::AddText(double x, double y, const std::string& text, double height, double widthFactor,
                           int horizontalAlignment, int verticalAlignment, const std::string& styleName, int colour,
                           double rotation) {
  if (text.empty()) return;
  auto* t = new vxDbText();
  t->layer = currentLayer;
  t->insertionPoint = {x, y, 0};
  t->secondAlignmentPoint = {x + 10, y, 0};
  t->contents = text;
  t->height = height;
  t->widthFactor = widthFactor;
  t->horizontalJustification = horizontalAlignment;
  t->verticalJustification = verticalAlignment;
  t->styleName = styleName;
  t->colour = colour;
  t->rotation = rotation;
  model.AddObject(t);
}

void TestDrafting::AddMText(double x, double y, const std::string& text, double height, int colour, int attachment,
                            double rotation, const std::string& styleName) {
  auto* t = new vxDbMText();
  t->layer = currentLayer;
  t->linetype = "BYLAYER";
  t->insertionPoint = {x, y, 0};
  t->contents = text;
  t->height = height;
  t->colour = colour;
  t->attachmentPoint = attachment;
  t->rotation = rotation;
  t->styleName = styleName;
  t->Update();
  model.AddObject(t);
}

void TestDrafting::AddAttributeDefinition(double x, double y, double z, double height, const std::string& prompt,
                                          const std::string& tag, int flags) {
  auto* a = new vxDbAttributeDefinition();
  a->layer = currentLayer;
  a->insertionPoint = {x, y, z};
  a->height = height;
  a->prompt = prompt;
  a->tag = tag;
  a->flags = flags;
  model.AddObject(a);
}

void TestDrafting::BeginPolyline(int closed, int colour, double width, const std::string& linetypeName) {
  auto* p = new vxDbPolyline();
  p->layer = currentLayer;
  p->flags = closed;
  p->colour = colour;
  p->constantWidth = width;
  p->linetype = linetypeName;
  model.AddObject(p);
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
  auto* reference = new vxDbBlockReference();
  reference->name = blockName;
  reference->insertionPoint = {x, y, z};
  reference->scale = {scaleX, scaleY, scaleZ};
  reference->rotation = rotation;
  reference->linetype = linetypeName;
  reference->attributesFollow = attributesFollow;
  reference->shortForm = shortForm;
  const vxPoint3& lo = record->extentsMinimum;
  const vxPoint3& hi = record->extentsMaximum;
  if (std::hypot(lo.x, lo.y) + std::hypot(hi.x, hi.y) >= 0.1) {
    reference->blockExtentsMinimum = lo;
    reference->blockExtentsMaximum = hi;
  }
  model.AddObject(reference);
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
