#include "vuzarod/drawing/DXFHelper.h"

#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbTables.h"

#include <algorithm>

namespace pelvarn {

namespace {

// The 256 colour indexes of the drawings, 0x00BBGGRR.
constexpr uint32_t kColourTable[256] = {
    0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF,  // 0-7
    0x7F7F7F, 0xBFBFBF, 0x0000FF, 0x7F7FFF, 0x0000CF, 0x6067CF, 0x00009F, 0x404890,  // 8-15
    0x00007F, 0x3F3F7F, 0x00004F, 0x202040, 0x003FFF, 0x7F9FFF, 0x0030CF, 0x607FCF,  // 16-23
    0x00279F, 0x405F90, 0x001F7F, 0x3F4F7F, 0x00104F, 0x202F40, 0x007FFF, 0x7FBFFF,  // 24-31
    0x0067CF, 0x6098CF, 0x00489F, 0x406F90, 0x003F7F, 0x3F5F7F, 0x00274F, 0x203740,  // 32-39
    0x00BFFF, 0x7FDFFF, 0x0098CF, 0x60B0CF, 0x007090, 0x408090, 0x005F7F, 0x3F6F7F,  // 40-47
    0x00384F, 0x203F40, 0x00FFFF, 0x7FFFFF, 0x00C8CF, 0x60C8CF, 0x009890, 0x409790,  // 48-55
    0x007F7F, 0x3F7F7F, 0x00484F, 0x204840, 0x00FFB0, 0x7FFFDF, 0x00C890, 0x5FC8AF,  // 56-63
    0x00976F, 0x4F9780, 0x007F5F, 0x307860, 0x004830, 0x20483F, 0x00FF70, 0x7FFFBF,  // 64-71
    0x00C85F, 0x5FC890, 0x009740, 0x4F976F, 0x007F3F, 0x307850, 0x00481F, 0x204830,  // 72-79
    0x00FF3F, 0x7FFF9F, 0x00C82F, 0x5FC870, 0x00971F, 0x4F975F, 0x007F1F, 0x3F784F,  // 80-87
    0x00480F, 0x20482F, 0x00FF00, 0x7FFF7F, 0x00C800, 0x5FC85F, 0x009700, 0x4F974F,  // 88-95
    0x007F00, 0x307830, 0x004800, 0x204820, 0x30FF00, 0x9FFF7F, 0x2FC800, 0x7FC85F,  // 96-103
    0x1F9700, 0x5F974F, 0x1F7F00, 0x407830, 0x0F4800, 0x2F4820, 0x7FFF00, 0xBFFF7F,  // 104-111
    0x60C800, 0x90C860, 0x4F9800, 0x6F9740, 0x3F7F00, 0x5F7F3F, 0x204800, 0x304820,  // 112-119
    0xBFFF00, 0xDFFF7F, 0x9FC800, 0xB0C860, 0x709800, 0x7F9740, 0x5F7F00, 0x6F7F3F,  // 120-127
    0x3F4800, 0x3F4820, 0xFFFF00, 0xFFFF7F, 0xCFC800, 0xCFC860, 0x909800, 0x909740,  // 128-135
    0x7F7F00, 0x7F7F3F, 0x4F4800, 0x404820, 0xFFB800, 0xFFDF7F, 0xC09700, 0xC0AF5F,  // 136-143
    0x906F00, 0x90804F, 0x7F5F00, 0x706830, 0x403700, 0x4F4020, 0xFF7800, 0xFFBF7F,  // 144-151
    0xC06000, 0xC0975F, 0x904800, 0x90704F, 0x7F3F00, 0x705830, 0x402000, 0x4F3720,  // 152-159
    0xFF3800, 0xFF9F7F, 0xC02F00, 0xC0785F, 0x902000, 0x905F4F, 0x7F1F00, 0x7F483F,  // 160-167
    0x400F00, 0x4F2F20, 0xFF0000, 0xFF7F7F, 0xCF0000, 0xCF6760, 0x9F0000, 0x904840,  // 168-175
    0x7F0000, 0x7F3F3F, 0x4F0000, 0x402020, 0xFF003F, 0xFF7F9F, 0xCF0030, 0xCF677F,  // 176-183
    0x9F0020, 0x90485F, 0x7F001F, 0x7F3F4F, 0x4F0010, 0x40202F, 0xFF007F, 0xFF7FBF,  // 184-191
    0xC0005F, 0xC06090, 0x900040, 0x90486F, 0x7F003F, 0x7F385F, 0x40001F, 0x4F2730,  // 192-199
    0xFF00B0, 0xFF7FDF, 0xC00090, 0xC060AF, 0x90006F, 0x904880, 0x7F005F, 0x703860,  // 200-207
    0x400030, 0x4F273F, 0xFF00FF, 0xFF7FFF, 0xC000C0, 0xC060C0, 0x900090, 0x904890,  // 208-215
    0x7F007F, 0x7F387F, 0x400040, 0x4F274F, 0xBF00FF, 0xDF7FFF, 0x9000CF, 0xB067CF,  // 216-223
    0x700090, 0x804890, 0x5F007F, 0x6F3F7F, 0x30004F, 0x3F2040, 0x7F00FF, 0xBF7FFF,  // 224-231
    0x6000CF, 0x9F67CF, 0x4F0090, 0x6F4890, 0x3F007F, 0x5F3F7F, 0x20004F, 0x302040,  // 232-239
    0x3F00FF, 0x9F7FFF, 0x3000CF, 0x7F67CF, 0x20009F, 0x5F4890, 0x1F007F, 0x4F3F7F,  // 240-247
    0x10004F, 0x2F2040, 0x2F302F, 0x505850, 0x7F807F, 0xAFA8AF, 0xD0D0D0, 0xFFFFFF,  // 248-255
};

int gColour7Substitute = 0;

// Passes every call on to the renderer it wraps (none when it only measures) and adds the work
// of each to a counter.
class WorkCounter final : public vxRenderer {
public:
  WorkCounter(vxRenderer* inner, long& work) : inner_(inner), work_(work) {}
  void SetColour(float r, float g, float b, float a) override { Pass(1, &vxRenderer::SetColour, r, g, b, a); }
  void EnableLineStipple(bool on) override { Pass(1, &vxRenderer::EnableLineStipple, on); }
  void LineStipple(int factor, uint16_t pattern) override { Pass(1, &vxRenderer::LineStipple, factor, pattern); }
  void PolygonStipple(const uint8_t* mask) override { Pass(1, &vxRenderer::PolygonStipple, mask); }
  void EnableBlending(bool on) override { Pass(1, &vxRenderer::EnableBlending, on); }
  void LineWidth(float width) override { Pass(1, &vxRenderer::LineWidth, width); }
  void Begin(vxPrimitive primitive) override { Pass(1, &vxRenderer::Begin, primitive); }
  void Vertex(double x, double y, double z) override { Pass(1, &vxRenderer::Vertex, x, y, z); }
  void End() override { Pass(1, &vxRenderer::End); }
  void PushMatrix() override { Pass(1, &vxRenderer::PushMatrix); }
  void PopMatrix() override { Pass(1, &vxRenderer::PopMatrix); }
  void Translate(double x, double y, double z) override { Pass(1, &vxRenderer::Translate, x, y, z); }
  void Scale(double x, double y, double z) override { Pass(1, &vxRenderer::Scale, x, y, z); }
  void Rotate(double degrees) override { Pass(1, &vxRenderer::Rotate, degrees); }
  void Text(double x, double y, const std::string& text1252, int font, double scaleX, double scaleY) override {
    Pass(1 + static_cast<long>(text1252.size()), &vxRenderer::Text, x, y, text1252, font, scaleX, scaleY);
  }
  void CanvasPenColour(uint32_t colour) override { Pass(1, &vxRenderer::CanvasPenColour, colour); }
  void CanvasPenWidth(int width) override { Pass(1, &vxRenderer::CanvasPenWidth, width); }
  void CanvasBrush(vxBrushStyle style, uint32_t colour) override { Pass(1, &vxRenderer::CanvasBrush, style, colour); }
  void CanvasMoveTo(int x, int y) override { Pass(1, &vxRenderer::CanvasMoveTo, x, y); }
  void CanvasLineTo(int x, int y) override { Pass(1, &vxRenderer::CanvasLineTo, x, y); }
  void CanvasPolygon(const vxPixel* points, int count) override {
    Pass(1 + std::max(count, 0), &vxRenderer::CanvasPolygon, points, count);
  }
  void CanvasEllipse(int x1, int y1, int x2, int y2) override { Pass(1, &vxRenderer::CanvasEllipse, x1, y1, x2, y2); }
  void CanvasArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Pass(1, &vxRenderer::CanvasArc, x1, y1, x2, y2, x3, y3, x4, y4);
  }
  void CanvasText(const std::string& text1252, int font, const CMath& transform) override {
    Pass(1 + static_cast<long>(text1252.size()), &vxRenderer::CanvasText, text1252, font, transform);
  }

private:
  template <typename Call, typename... Args>
  void Pass(long work, Call call, Args&&... args) {
    work_ += work;
    if (inner_ != nullptr) (inner_->*call)(std::forward<Args>(args)...);
  }
  vxRenderer* inner_;
  long& work_;
};

// The work of placing one reference's contents (matrix pushed, moved, scaled, popped, pen).
constexpr long kReferenceDrawCalls = 6;
constexpr long kBeyondBudget = CDXFHelper::kMaxDrawCalls + 1;

long AddWithin(long a, long b) { return std::min(a + b, kBeyondBudget); }  // both <= kBeyondBudget

// The block a reference or a dimension draws; nullptr for any other object.
const std::string* NestedBlockName(const vxDbObject& object) {
  if (object.IsKindOf("vxDbBlockReference")) return &object.name;
  if (object.IsKindOf("vxDbDimension")) return &static_cast<const vxDbDimension&>(object).blockName;
  return nullptr;
}

}  // namespace

uint32_t ColourTableEntry(int index) { return kColourTable[static_cast<unsigned>(index) & 0xFF]; }

void CorGL(vxRenderer& renderer, int index) {
  const uint32_t c = ColourTableEntry(index);
  constexpr float kScale = 0.003921569f;
  renderer.SetColour(static_cast<float>(c & 0xFF) * kScale, static_cast<float>((c >> 8) & 0xFF) * kScale,
                     static_cast<float>((c >> 16) & 0xFF) * kScale, 1.0f);
}

uint32_t CorCanvas(int index) { return ColourTableEntry(index); }

void SetColour7Substitute(int index) { gColour7Substitute = index; }

int Colour7Substitute() { return gColour7Substitute; }

int Colour7SubstituteForBackground(uint32_t background) {
  const uint32_t red = background & 0xFF;
  const uint32_t green = (background >> 8) & 0xFF;
  const uint32_t blue = (background >> 16) & 0xFF;
  return red > 128 || green > 128 || blue > 128 ? 0 : 0xFFFFFF;
}

CDXFHelper::CDXFHelper() : current(4, 4) { current.SetIdentity(); }

CDXFHelper::~CDXFHelper() = default;

void CDXFHelper::Attach(CvxDXFExport* shownModel) {
  model = shownModel;
  layers.clear();
  linetypes.clear();
  blocks.clear();
  markerIndex.clear();
  if (model == nullptr) return;
  for (int i = 0; i < model->Count(); ++i) {
    vxDbObject* object = model->At(i);
    if (object == nullptr) continue;
    if (object->IsKindOf("vxDbLayerTableRecord")) {
      layers.push_back(static_cast<vxDbLayerTableRecord*>(object));
    } else if (object->IsKindOf("vxDbLinetypeTableRecord")) {
      linetypes.push_back(static_cast<vxDbLinetypeTableRecord*>(object));
    } else if (object->IsKindOf("vxDbBlockBegin")) {
      blocks.push_back(static_cast<vxDbBlockBegin*>(object));
      markerIndex[object] = i;
    }
  }
}

int CDXFHelper::LayerColour(const std::string& layerName) {
  for (const vxDbLayerTableRecord* record : layers) {
    if (record->name == layerName) return record->colour;
  }
  if (model != nullptr) {
    if (vxDbObject* found = model->FindObject("vxDbLayerTableRecord", layerName, false)) {
      layers.push_back(static_cast<vxDbLayerTableRecord*>(found));
      return found->colour;
    }
  }
  return 6;
}

std::string CDXFHelper::LayerLinetype(const std::string& layerName) const {
  for (const vxDbLayerTableRecord* record : layers) {
    if (record->name == layerName) return record->linetype;
  }
  return "CONTINUOUS";
}

void CDXFHelper::PushMatrix() { stack.push_back(current); }

void CDXFHelper::PopMatrix() {
  if (stack.empty()) return;
  current = stack.back();
  stack.pop_back();
}

bool CDXFHelper::DrawEntities(CvxDXFExport& shownModel, bool canvas) {
  WorkCounter counter(renderer, drawCalls);
  struct Budget {
    CDXFHelper& context;
    vxRenderer* shown;
    Budget(CDXFHelper& c, vxRenderer* counting) : context(c), shown(c.renderer) {
      context.blockObjectsDrawn = 0;
      context.drawingEntities = true;
      context.drawCalls = 0;
      context.drawingCut = false;
      context.blockCosts_.clear();
      context.objectCosts_.clear();
      if (shown != nullptr) context.renderer = counting;
    }
    ~Budget() {
      context.drawingEntities = false;
      context.renderer = shown;
    }
  } budget(*this, &counter);
  for (int i = 0; i < shownModel.Count(); ++i) {
    vxDbObject* object = shownModel.At(i);
    if (object == nullptr || object->erased || object->spaceKind != kSpaceEntity) continue;
    if (drawCalls > kMaxDrawCalls) {
      drawingCut = true;
      break;
    }
    if (canvas) {
      object->DrawCanvas(nullptr, this);
    } else {
      object->DrawGL(nullptr, this);
    }
  }
  return !drawingCut;
}

bool CDXFHelper::BlockFits(const std::string& blockName, bool canvas) {
  const long cost = BlockDrawCost(blockName, kMaxBlockDepth - blockDepth, canvas);
  if (drawCalls + cost <= kMaxDrawCalls) return true;
  drawingCut = true;
  return false;
}

long CDXFHelper::ObjectDrawCost(vxDbObject* object, bool canvas) {
  const auto known = objectCosts_.find(object);
  if (known != objectCosts_.end()) return known->second;
  long work = 0;
  WorkCounter counter(nullptr, work);
  vxRenderer* const shown = renderer;
  renderer = &counter;
  if (canvas) {
    object->DrawCanvas(nullptr, this);
  } else {
    object->DrawGL(nullptr, this);
  }
  renderer = shown;
  work = std::min(work, kBeyondBudget);
  objectCosts_[object] = work;
  return work;
}

long CDXFHelper::BlockDrawCost(const std::string& blockName, int levels, bool canvas) {
  // Drawing stops at the nesting limit and at a block already open on the path: both cost nothing.
  if (levels <= 0 || model == nullptr) return 0;
  if (std::find(costPath_.begin(), costPath_.end(), blockName) != costPath_.end()) return 0;
  std::vector<long>& known = blockCosts_[blockName];
  if (known.empty()) known.assign(kMaxBlockDepth + 1, -1);
  const int level = std::min(levels, kMaxBlockDepth);
  if (known[level] >= 0) return known[level];
  const int start = BlockStartIndex(blockName);
  long cost = 0;
  if (start >= 0) {
    costPath_.push_back(blockName);
    for (int i = start + 1; i < model->Count() && cost < kBeyondBudget; ++i) {
      vxDbObject* object = model->At(i);
      if (object == nullptr) continue;
      if (object->IsKindOf("vxDbBlockEnd")) break;
      const std::string* nested = NestedBlockName(*object);
      cost = AddWithin(cost, nested != nullptr
                                 ? AddWithin(kReferenceDrawCalls, BlockDrawCost(*nested, level - 1, canvas))
                                 : ObjectDrawCost(object, canvas));
    }
    costPath_.pop_back();
  }
  // The map may have grown during the nested sums: look the entry up again.
  blockCosts_[blockName][level] = cost;
  return cost;
}

int CDXFHelper::BlockStartIndex(const std::string& blockName) const {
  if (model == nullptr) return -1;
  for (const vxDbBlockBegin* marker : blocks) {
    if (marker->name != blockName) continue;
    const auto cached = markerIndex.find(marker);
    if (cached != markerIndex.end() && model->At(cached->second) == marker) return cached->second;
    const int index = model->IndexOf(marker);
    if (index >= 0) return index;
  }
  for (int i = 0; i < model->Count(); ++i) {
    const vxDbObject* object = model->At(i);
    if (object != nullptr && object->name == blockName) return i;
  }
  return -1;
}

}  // namespace pelvarn
