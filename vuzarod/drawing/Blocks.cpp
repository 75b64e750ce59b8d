#include "vuzarod/drawing/Blocks.h"

#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DXFReader.h"
#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/DbText.h"

namespace pelvarn {

vxDbBlockTableRecord* BeginBlock(CvxDXFExport& model, const std::string& name, bool paperSpaceFlag, int flags) {
  auto* record = new vxDbBlockTableRecord();
  record->name = name;
  model.AddObject(record);
  auto* begin = new vxDbBlockBegin();
  begin->name = name;
  begin->secondName = name;
  begin->paperSpace = paperSpaceFlag;
  begin->flags = flags;
  model.AddObject(begin);
  return record;
}

void EndBlock(CvxDXFExport& model, bool centre) {
  model.AddObject(new vxDbBlockEnd());
  int k = -1;
  for (int i = model.Count() - 1; i >= 0; --i) {
    vxDbObject* object = model.At(i);
    if (object == nullptr) continue;
    if (object->spaceKind == kSpaceEntity) object->spaceKind = kSpaceBlockContents;
    if (object->IsKindOf("vxDbBlockTableRecord")) {
      k = i;
      break;
    }
  }
  if (k >= 0) {
    auto* record = static_cast<vxDbBlockTableRecord*>(model.At(k));
    record->contents.clear();
    for (int i = k + 1; i < model.Count(); ++i) {
      if (model.At(i) != nullptr) record->contents.push_back(model.At(i));
    }
    double width = 0, height = 0;
    vxPoint3 minimum, maximum;
    if (model.GetExtentsByIndex(k, model.Count() - 1, width, height, nullptr, &minimum, &maximum)) {
      record->extentsMinimum = minimum;
      record->extentsMaximum = maximum;
    }
    if (centre) {
      const vxPoint3& lo = record->extentsMinimum;
      const vxPoint3& hi = record->extentsMaximum;
      const double dx = -(lo.x + (hi.x - lo.x) * 0.5);
      const double dy = -(lo.y + (hi.y - lo.y) * 0.5);
      for (int i = model.Count() - 1; i > k; --i) {
        if (model.At(i) != nullptr) model.At(i)->Move(dx, dy, 0.0);
      }
      record->extentsMinimum.x += dx;
      record->extentsMinimum.y += dy;
      record->extentsMaximum.x += dx;
      record->extentsMaximum.y += dy;
    }
  }
  // The drawing's own extents are made when they are needed (saving, zooming), not here: a
  // drawing has a block for every dimension and leader, and recomputing them at each would make
  // the cost of a drawing grow with the square of its size.
}

bool AddLinetype(CvxDXFExport& model, const std::string& name) {
  if (model.FindObject("vxDbLinetypeTableRecord", name, false) != nullptr) return false;
  auto* record = new vxDbLinetypeTableRecord();
  record->name = name;
  model.AddObject(record);
  return true;
}

void Add2dPolyline(vxDraftingTarget& drafting, int flags, int curveType, int colour, const std::string& linetypeName) {
  auto* polyline = new vxDb2dPolyline();
  polyline->layer = drafting.CurrentLayer();
  polyline->linetype = linetypeName;
  polyline->colour = colour;
  polyline->flags = flags;
  polyline->curveType = curveType;
  drafting.Model()->AddObject(polyline);
}

void Add2dVertex(vxDraftingTarget& drafting, double x, double y, double z, int flags, int colour) {
  auto* vertex = new vxDb2dVertex();
  vertex->layer = drafting.CurrentLayer();
  vertex->point = {x, y, z};
  vertex->flags = flags;
  vertex->colour = colour;
  drafting.Model()->AddObject(vertex);
}

void CreateSymbolBlocks(vxDraftingTarget& drafting) {
  CvxDXFExport& model = *drafting.Model();
  drafting.SetLayer("0");
  BeginBlock(model, "nivel_ve", false, 0);

  // The level mark: a triangle standing on its apex, its right half filled, with the level text.
  auto* triangle = new vxDbPolyline();
  triangle->flags = 1;
  triangle->layer = "G-SIMBOLO";
  triangle->linetype = "Continuous";
  triangle->colour = 256;
  triangle->AddVertex(-7.094565095858342, 0, 0, 0, 0);
  triangle->AddVertex(-5.781804986352653, 5.162627881859407, 0, 0, 0);
  triangle->AddVertex(-8.407325205364032, 5.162627881859407, 0, 0, 0);
  model.AddObject(triangle);

  auto symbolPiece = [&](vxDbObject* object, int colour) {
    object->layer = triangle->layer;
    object->linetype = triangle->linetype;
    object->colour = colour;
    model.AddObject(object);
  };
  symbolPiece(new vxDbLine(-7.094565095858342, 0, 0, -7.094565095858342, 11.81276010947295, 0), 4);
  auto* level = new vxDbText();
  level->contents = "0000";
  level->styleName = "REGUA100";
  level->insertionPoint = {-18.75500545500714, 10.74082917712167, 0};
  level->secondAlignmentPoint = {-9.58833878834048, 10.74082917712167, 0};
  symbolPiece(level, 2);
  symbolPiece(new vxDbLine(-5.281804986352653, 10.00000000000091, 0, -18.89719798375518, 10.00000000000091, 0), 4);
  symbolPiece(new vxDbLine(-9.42893012121749, 0, 0, 0, 0, 0), 4);

  auto* fill = new vxDbTrace();
  fill->layer = "G-SIMBOLO";
  fill->colour = 4;
  fill->corners[0] = {-7.094565095858342, 9.095E-13, 0};
  fill->corners[1] = {-5.781804986352653, 5.162627881859407, 0};
  fill->corners[2] = {-7.094565095858342, 5.162627881859407, 0};
  fill->corners[3] = {-7.094565095858342, 5.162627881859407, 0};
  model.AddObject(fill);
  EndBlock(model, false);

  // The comment block: three attribute lines stacked one above the other.
  BeginBlock(model, "nomepec2", false, 2);
  drafting.SetLayer("REGUA80");
  for (double y : {4.557276462588149, 1.558088807017155, -1.436097574341147}) {
    drafting.AddAttributeDefinition(0.9861307168153672, y, 0, 2.03, "QUAL E O COMENTARIO:", "COMENTARIO", 0);
  }
  EndBlock(model, false);
}

bool LoadLogoBlock(vxDraftingTarget& drafting, const std::string& path) {
  const bool loaded = ImportBlock(drafting, path, true, "LOGO_EMPRESA");
  if (!loaded) drafting.CreateLogoBlock();
  return loaded;
}

namespace {

// The anchor-bolt nut: arcs (centre offsets, start and end angle in degrees) and lines (end point
// offsets), all offsets in units of the symbol size, in drawing order.
struct NutStroke {
  bool arc;
  double a, b, c, d;
};

constexpr double ax = 0.2361112055685189;
constexpr double axLeft = 0.2361112055612102;
constexpr double bx = 0.7083336166690966;
constexpr double bxLeft = 0.7083336166690996;
constexpr double ay = 0.1074846108933597;
constexpr double ayDown = 0.1074846108897183;

constexpr NutStroke kNutStrokes[] = {
    {true, ax, ay, 270, 293.9131684862347},
    {true, ax, -ayDown, 66.08683151376523, 90},
    {false, -bxLeft, -0.475000189998579, bx, -0.475000189998579},
    {false, -bxLeft, 0.4750001900021726, bx, 0.4750001900021726},
    {true, -axLeft, ay, 246.0868315137652, 270},
    {true, -bxLeft, ay, 246.0868315137652, 293.9131684862347},
    {false, -0.9444448222230143, -0.4250001699992588, -0.9444448222230143, 0.4250001700029002},
    {false, -0.472222411115125, -0.4250001700028968, -0.472222411115125, 0.4250001700029002},
    {true, -bxLeft, -ayDown, 66.08683151376523, 113.9131684862347},
    {true, -axLeft, -ayDown, 90, 113.9131684862347},
    {true, bx, ay, 246.0868315137652, 293.9131684862347},
    {false, 0.4722224111151817, -0.4250001700028968, 0.4722224111151817, 0.4250001700029002},
    {false, kAnchorNutHalfWidth, -0.4250001700028968, 0.9444448222157351, 0.4250001700029002},
    {true, bx, -ayDown, 66.08683151376523, 113.9131684862347},
};

constexpr double kNutArcRadius = 0.5824848008921725;

}  // namespace

void AddAnchorBoltSymbol(vxDraftingTarget& drafting, double x, double y, double size) {
  drafting.SetLayer("CHU-CHUMBADOR");
  for (const NutStroke& stroke : kNutStrokes) {
    if (stroke.arc) {
      drafting.AddArc(x + stroke.a * size, y + stroke.b * size, 0, kNutArcRadius * size, stroke.c, stroke.d, 256);
    } else {
      drafting.AddLine(x + stroke.a * size, y + stroke.b * size, x + stroke.c * size, y + stroke.d * size, 256, "BYLAYER");
    }
  }
}

void AddDrawingTitle(vxDraftingTarget& drafting, double x, double y, const std::string& title, const std::string& line2,
                     const std::string& line3, bool leftAligned) {
  const int attachment = leftAligned ? 7 : 9;
  auto underLine = [&](const std::string& text, double lineY) {
    if (!text.empty()) drafting.AddMText(x, lineY, text, 20.3, 256, attachment, 0, "STANDARD");
  };
  if (!title.empty()) {
    drafting.AddLayer("REGUA140", 2, "Continuous");  // yellow, as the title
    drafting.SetLayer("REGUA140");
    drafting.AddText(x, y + 6.7856, title, 23.0, 0.8, 0, 0, "STANDARD", 2, 0);
    drafting.SetLayer("REGUA80");
    underLine(line2, y - 30.1594);
    underLine(line3, y - 63.0501);
  } else {
    drafting.SetLayer("REGUA80");
    underLine(line2, y + 6.7856);
    underLine(line3, y - 30.1594);
  }
}

}  // namespace pelvarn
