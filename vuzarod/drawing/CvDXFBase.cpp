// The drafting interface: construction and seeding of a drawing, layers, the model as a whole,
// blocks and the selection operations.

#include "vuzarod/drawing/CvDXFBase.h"

#include <exception>
#include <unordered_set>

#include "vuzarod/drawing/Blocks.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DXFReader.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/DraftingObjects.h"
#include "vuzarod/drawing/ModelEditing.h"

namespace pelvarn {

namespace {

// Linetypes of every drawing: name, description, total pattern length and the dash elements
// (positive a dash, negative a gap, 0 a dot).
struct LinetypeSeed {
  const char* name;
  const char* description;
  double patternLength;
  int elementCount;
  double elements[4];
};

constexpr LinetypeSeed kLinetypes[] = {
    {"BYBLOCK", "", 0.0, 0, {}},
    {"BYLAYER", "", 0.0, 0, {}},
    {"CONTINUOUS", "Solid line", 0.0, 0, {}},
    {"ACAD_ISO04W100", "ISO long-dash dot ____ . ____ . ____ . ____ . _", 30.5, 4, {24.0, -3.0, 0.5, -3.0}},
    {"ACAD_ISO07W100", "ISO dot . . . . . . . . . . . . . . . . . . . .", 3.0, 2, {0.0, -3.0}},
    {"ACAD_ISO01W100", "ISO little dash __ __ __ __ __ __ __ __ __ __ _", 5.0, 2, {4.0, -1.0}},
};

// Layers of every drawing, in order; the axis layer differs in the purlin mode.
struct LayerSeed {
  const char* name;
  int colour;
  const char* linetype;
  int colourTerca;
  const char* linetypeTerca;
};

constexpr LayerSeed kLayers[] = {
    {"0", 7, "Continuous", 7, "Continuous"},
    {"PERFIL", 1, "Continuous", 1, "Continuous"},
    {"FAB-CHAPA", 2, "Continuous", 2, "Continuous"},
    {"EIXO", 5, "ACAD_ISO04W100", 255, "ACAD_ISO07W100"},
    {"G-SIMBOLO", 4, "Continuous", 4, "Continuous"},
    {"DIM-1", 4, "Continuous", 4, "Continuous"},
    {"L-HIDDEN", 7, "ACAD_ISO01W100", 7, "ACAD_ISO01W100"},
    {"REGUA120", 2, "Continuous", 2, "Continuous"},
    {"REGUA80", 4, "Continuous", 4, "Continuous"},
    {"DEFPOINTS", 7, "ACAD_ISO01W100", 7, "ACAD_ISO01W100"},
    {"CHU-CHUMBADOR", 1, "Continuous", 1, "Continuous"},
};

// Text styles; a height below 0 and a null font keep the record's defaults. A given height is
// both the fixed height and the last height used.
struct StyleSeed {
  const char* name;
  double height;
  const char* font;
};

constexpr StyleSeed kStyles[] = {
    {"STANDARD", -1.0, nullptr},
    {"REGUA100", 2.54, "ROMANS.SHX"},
    {"REGUA120", 3.05, "ROMANS.SHX"},
    {"REGUA", -1.0, nullptr},
    {"ROMANS", 1.0, "ROMANS.SHX"},
};

// The dimension style "ISO-25" by DXF group code; DIMTXT (140) depends on the mode.
struct DimRealSeed {
  int code;
  double value;
};
struct DimIntSeed {
  int code;
  int32_t value;
};

constexpr int kDimTxt = 140;
constexpr double kDimTxtTerca = 2.25;
constexpr double kDimTxtOutros = 2.5;

constexpr DimRealSeed kIso25Reals[] = {
    {41, 2.5},  {42, 0.625}, {43, 3.75}, {44, 1.25}, {141, 2.5}, {143, 0.03937007874016}, {147, 0.625},
};

constexpr DimIntSeed kIso25Ints[] = {
    {73, 0}, {74, 0}, {77, 1}, {78, 8}, {171, 3}, {172, 1}, {271, 2}, {272, 2}, {273, 3}, {274, 44}, {283, 0}, {284, 8},
};

// The standard blocks: name, paper-space mark, block flags.
struct BlockSeed {
  const char* name;
  bool paperSpace;
  int flags;
};

constexpr BlockSeed kModelSpace{"*MODEL_SPACE", false, 0};
constexpr BlockSeed kPaperSpace{"*PAPER_SPACE", true, 0};
constexpr BlockSeed kOblique{"_OBLIQUE", true, 0};

}  // namespace

CCvDXFBase::CCvDXFBase() : model(std::make_unique<CvxDXFExport>()) { Seed(); }

CCvDXFBase::~CCvDXFBase() = default;

void CCvDXFBase::Seed() {
  polylineOpen = false;
  hatchOpen = false;
  currentLayer = "0";
  const bool terca = ModoVuzarodmento == kModoTerca;

  model->AddObject(std::make_unique<vxDbViewportTableRecord>());

  for (const LinetypeSeed& seed : kLinetypes) {
    auto linetype = std::make_unique<vxDbLinetypeTableRecord>();
    linetype->name = seed.name;
    linetype->description = seed.description;
    linetype->patternLength = seed.patternLength;  // before the dashes: they compute the stipple from it
    for (int i = 0; i < seed.elementCount; ++i) linetype->AddElement(seed.elements[i], 0);
    model->AddObject(std::move(linetype));
  }

  for (const LayerSeed& seed : kLayers)
    AddLayer(seed.name, terca ? seed.colourTerca : seed.colour, terca ? seed.linetypeTerca : seed.linetype);

  for (const StyleSeed& seed : kStyles) {
    auto style = std::make_unique<vxDbTextStyleTableRecord>();
    style->name = seed.name;
    if (seed.height >= 0.0) {
      style->fixedHeight = seed.height;
      style->lastHeightUsed = seed.height;
    }
    if (seed.font != nullptr) style->primaryFontFile = seed.font;
    model->AddObject(std::move(style));
  }

  model->AddObject(std::make_unique<vxDbRegAppTableRecord>());

  model->AddObject(std::make_unique<vxDbDimStyleTableRecord>());
  auto iso25 = std::make_unique<vxDbDimStyleTableRecord>();
  iso25->name = "ISO-25";
  for (const DimRealSeed& seed : kIso25Reals) iso25->SetReal(seed.code, seed.value);
  iso25->SetReal(kDimTxt, terca ? kDimTxtTerca : kDimTxtOutros);
  for (const DimIntSeed& seed : kIso25Ints) iso25->SetInt(seed.code, seed.value);
  dimStyle = iso25.get();
  model->AddObject(std::move(iso25));

  for (const BlockSeed& seed : {kModelSpace, kPaperSpace}) {
    BeginBlock(seed.name, seed.paperSpace, seed.flags);
    EndBlock(false);
  }
  BeginBlock(kOblique.name, kOblique.paperSpace, kOblique.flags);
  AddLine(-0.5, -0.5, 0.5, 0.5, 0, "BYBLOCK");
  EndBlock(false);

  auto main = std::make_unique<vxDbDictionary>();
  main->name = "MAIN";
  main->entries = {"ACAD_GROUP=vxDbDictionary", "ACAD_MLINESTYLE=vxDbDictionary"};
  model->AddObject(std::move(main));
  auto group = std::make_unique<vxDbDictionary>();
  group->name = "ACAD_GROUP";
  group->owner = "MAIN";
  model->AddObject(std::move(group));
  auto mlineStyles = std::make_unique<vxDbDictionary>();
  mlineStyles->name = "ACAD_MLINESTYLE";
  mlineStyles->owner = "MAIN";
  mlineStyles->entries = {"STANDARD=vxDbMlineStyle"};
  model->AddObject(std::move(mlineStyles));
  auto standard = std::make_unique<vxDbMlineStyle>();
  standard->name = "STANDARD";
  standard->owner = "ACAD_MLINESTYLE";
  standard->AddElement(0.5, 256, "BYLAYER");
  standard->AddElement(-0.5, 256, "BYLAYER");
  model->AddObject(std::move(standard));

  CreateSymbolBlocks();
}

void CCvDXFBase::SetLayer(const std::string& layerName) { currentLayer = layerName.empty() ? "0" : layerName; }

void CCvDXFBase::AddLayer(const std::string& layerName, int colour, const std::string& linetypeName) {
  SetLayerRecord(*model, layerName, colour, linetypeName);
}

vxDbObject* CCvDXFBase::LastObject() const { return model->Last(); }

int32_t CCvDXFBase::ObjectCount() const { return model->Count(); }

bool CCvDXFBase::SaveToFile(const std::string& path) { return model->SaveToFile(path); }

void CCvDXFBase::Clear() {
  model->Clear();
  dimStyle = nullptr;
  dimensionTexts.clear();
  dimensionIndex.Clear();
  dimensionReadings.Clear();
  Seed();
}

// ---- blocks ----

vxDbBlockTableRecord* CCvDXFBase::BeginBlock(const std::string& name, bool paperSpace, int blockFlags) {
  return pelvarn::BeginBlock(*model, name, paperSpace, blockFlags);
}

void CCvDXFBase::EndBlock(bool centre) { pelvarn::EndBlock(*model, centre); }

std::string CCvDXFBase::NextDimensionBlockName() { return "*D" + std::to_string(blockCounter++); }

void CCvDXFBase::LoadLogoBlock(const std::string& path) {
  // A logo file that the reader refuses must not cost the drawing: whatever it left behind (a
  // half-built "LOGO_EMPRESA" block, layers, linetypes) is removed and the built-in logo stands in.
  std::unordered_set<const vxDbObject*> before;
  for (int i = 0; i < model->Count(); ++i) before.insert(model->At(i));
  try {
    pelvarn::LoadLogoBlock(*this, path);
  } catch (const std::exception&) {
    for (int i = model->Count() - 1; i >= 0; --i)
      if (before.count(model->At(i)) == 0) model->DeleteAt(i);
    model->Compact();
    polylineOpen = false;
    hatchOpen = false;
    if (!model->BlockExists("LOGO_CORVANE")) CreateLogoBlock();
  }
}

void CCvDXFBase::CreateSymbolBlocks() { pelvarn::CreateSymbolBlocks(*this); }

bool CCvDXFBase::AddLinetype(const std::string& name) { return pelvarn::AddLinetype(*model, name); }

void CCvDXFBase::Add2dPolyline(int flags, int curveType, int colour, const std::string& linetypeName) {
  pelvarn::Add2dPolyline(*this, flags, curveType, colour, linetypeName);
}

void CCvDXFBase::Add2dVertex(double x, double y, double z, int flags, int colour) {
  pelvarn::Add2dVertex(*this, x, y, z, flags, colour);
}

void CCvDXFBase::AddAnchorBoltSymbol(double x, double y, double size) {
  pelvarn::AddAnchorBoltSymbol(*this, x, y, size);
}

void CCvDXFBase::AddDrawingTitle(double x, double y, const std::string& title, const std::string& line2,
                                 const std::string& line3, bool leftAligned) {
  pelvarn::AddDrawingTitle(*this, x, y, title, line2, line3, leftAligned);
}

bool CCvDXFBase::ImportBlock(const std::string& path, bool asBlock, const std::string& name) {
  return pelvarn::ImportBlock(*this, path, asBlock, name);
}

// ---- selection editing ----

int CCvDXFBase::SelectEntities(double x1, double y1, double x2, double y2, int kind, uint8_t value) {
  return pelvarn::SelectEntities(*model, x1, y1, x2, y2, kind, value);
}

std::vector<vxDbObject*> CCvDXFBase::GetSelection() const { return pelvarn::GetSelection(*model); }

int CCvDXFBase::MoveSelection(double dx, double dy, double dz) { return pelvarn::MoveSelection(*model, dx, dy, dz); }

int CCvDXFBase::ScaleSelection(double baseX, double baseY, double baseZ, double factor) {
  return pelvarn::ScaleSelection(*model, baseX, baseY, baseZ, factor);
}

int CCvDXFBase::ListSelection(std::vector<std::string>& lines) { return pelvarn::ListSelection(*model, lines); }

int CCvDXFBase::EraseSelection() { return pelvarn::EraseSelection(*model); }

}  // namespace pelvarn
