#include "vuzarod/drawing/DbObject.h"

#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DXFHelper.h"
#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/Geometry.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pelvarn {

namespace {
vxMessageHook gMessageHook = nullptr;

// Every occurrence, left to right, the replacements not searched again; the text is built once,
// so the time is linear in its length (replacing in place moved the rest at every occurrence).
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  size_t pos = text.find(from);
  if (pos == std::string::npos) return;
  std::string replaced;
  replaced.reserve(text.size());
  size_t copied = 0;
  for (; pos != std::string::npos; pos = text.find(from, copied)) {
    replaced.append(text, copied, pos - copied);
    replaced.append(to);
    copied = pos + from.size();
  }
  replaced.append(text, copied, std::string::npos);
  text.swap(replaced);
}

}  // namespace

void SetDrawingMessageHook(vxMessageHook hook) { gMessageHook = hook; }

void ShowDrawingMessage(const std::string& text, const std::string& caption, vxMessageIcon icon) {
  if (gMessageHook != nullptr) gMessageHook(text, caption, icon);
}

vxDbObject::vxDbObject() = default;
vxDbObject::~vxDbObject() = default;

void vxDbObject::DrawGL(vxDbObject*, CDXFHelper*) {}
bool vxDbObject::Explode(vxDraftingTarget*) { return false; }
bool vxDbObject::GetExtents(vxPoint3&, vxPoint3&) { return false; }
bool vxDbObject::IsKindOf(std::string_view className) const { return className == "vxDBObject"; }
void vxDbObject::WriteDXF(CvxDXFExport*) { throw vxDbException("vxDbObject não pode ser gravado em arquivo."); }
void vxDbObject::DrawCanvas(vxDbObject*, CDXFHelper*) {}
bool vxDbObject::InWindow(double, double, double, double, bool) { return false; }
bool vxDbObject::Move(double, double, double) { return false; }
bool vxDbObject::Scale(double, double, double, double) { return false; }
void vxDbObject::Update() {}
bool vxDbObject::List(std::vector<std::string>&) { return false; }

std::string vxDbObject::ListTitle(const char* kind) const {
  char hex[16];
  auto result = std::to_chars(hex, hex + sizeof hex, handle, 16);
  std::string digits(hex, result.ptr);
  return std::string(kind) + "\tHandle: " + text::AsciiUpperCase(digits);
}

void vxDbObject::ListHead(std::vector<std::string>& lines, const char* kind) const {
  lines.push_back(ListTitle(kind));
  lines.push_back("\tLayer: " + layer);
  lines.push_back("\tLinetype: " + linetype);
}

void vxDbObject::WriteEntityHead(CvxDXFExport* model, const char* type, bool withLayer, bool withLinetype) {
  model->WriteString(0, type);
  model->WriteHandle(5, handle);
  model->WriteString(100, "AcDbEntity");
  if (paperSpace) model->WriteInt(67, 1);
  if (withLayer) model->WriteString(8, layer);
  if (withLinetype && linetype != "BYLAYER") model->WriteString(6, linetype);
  if (colour != 256) model->WriteInt(62, colour);
}

void vxDbObject::ApplyColour(int32_t colourIndex, vxDbObject*, CDXFHelper* context, bool) {
  if (context == nullptr || context->renderer == nullptr) return;
  int index = colourIndex;
  if (index == 256) index = context->LayerColour(layer);
  if (index == 7) {
    CorGL(*context->renderer, Colour7Substitute());
  } else {
    CorGL(*context->renderer, index);
  }
}

void vxDbObject::ApplyLinetype(const std::string& linetypeName, vxDbObject* parent, CDXFHelper* context, bool canvas) {
  if (context == nullptr) return;
  std::string resolved;
  if (linetypeName == "BYLAYER") {
    resolved = context->LayerLinetype(layer);
  } else if (text::EqualsIgnoringAsciiCase(linetypeName, "BYBLOCK")) {
    resolved = parent != nullptr ? parent->linetype : context->LayerLinetype(layer);
  } else {
    resolved = linetypeName;
  }
  resolved = text::AsciiUpperCase(resolved);
  vxRenderer* renderer = context->renderer;
  if (renderer != nullptr) renderer->EnableLineStipple(true);
  if (selectionFlags != 0 && !canvas) {
    if (renderer != nullptr) renderer->LineStipple(1, 0x5555);
    return;
  }
  for (vxDbLinetypeTableRecord* record : context->linetypes) {
    if (record->name == resolved) {
      if (!canvas) record->DrawGL(this, context);
      return;
    }
  }
  if (context->model == nullptr) return;
  if (vxDbObject* found = context->model->FindObject("vxDbLinetypeTableRecord", resolved, false)) {
    auto* record = static_cast<vxDbLinetypeTableRecord*>(found);
    context->linetypes.push_back(record);
    if (!canvas) record->DrawGL(this, context);
  }
}

void vxDbObject::DrawGrip(double x, double y, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  vxRenderer& r = *context->renderer;
  const double h = 4.0 / context->zoom;
  r.EnableLineStipple(false);
  r.SetColour(0.5f, 0.5f, 1.0f, 0.5f);
  r.Begin(vxPrimitive::TriangleFan);
  r.Vertex(x - h, y - h, 0);
  r.Vertex(x + h, y - h, 0);
  r.Vertex(x + h, y + h, 0);
  r.Vertex(x - h, y + h, 0);
  r.End();
  CorGL(r, 5);
  r.EnableLineStipple(false);
  r.Begin(vxPrimitive::LineLoop);
  r.Vertex(x - h, y - h, 0);
  r.Vertex(x + h, y - h, 0);
  r.Vertex(x + h, y + h, 0);
  r.Vertex(x - h, y + h, 0);
  r.End();
}

void vxDbObject::DrawBlockContents(const std::string& blockName, vxDbObject* parent, CDXFHelper* context, bool canvas) {
  if (context == nullptr || context->model == nullptr) return;
  if (context->blockDepth >= CDXFHelper::kMaxBlockDepth) return;
  for (const std::string& open : context->blockPath) {
    if (open == blockName) return;  // a block that holds itself
  }
  if (context->blockDepth == 0 && !context->drawingEntities) context->blockObjectsDrawn = 0;
  const int start = context->BlockStartIndex(blockName);
  if (start < 0) return;
  // In a paint of the drawing, a reference is drawn whole or not at all.
  if (context->drawingEntities && !context->BlockFits(blockName, canvas)) return;
  ++context->blockDepth;
  context->blockPath.push_back(blockName);
  const CvxDXFExport& model = *context->model;
  for (int i = start + 1; i < model.Count(); ++i) {
    vxDbObject* object = model.At(i);
    if (object == nullptr) continue;
    if (object->IsKindOf("vxDbBlockEnd")) break;
    if (++context->blockObjectsDrawn > CDXFHelper::kMaxBlockObjects) break;
    if (context->drawingEntities && context->drawCalls > CDXFHelper::kMaxDrawCalls) {
      context->drawingCut = true;
      break;
    }
    const uint8_t remembered = object->selectionFlags;
    object->selectionFlags = selectionFlags & 1;
    if (canvas) {
      object->DrawCanvas(parent, context);
    } else {
      object->DrawGL(parent, context);
    }
    object->selectionFlags = remembered;
  }
  context->blockPath.pop_back();
  --context->blockDepth;
}

std::string vxDbObject::ConvertText(const std::string& text) {
  std::string s = text;
  ReplaceAll(s, "%%c", "\xC3\xB8");  // ø, which the stroke fonts draw as the diameter sign
  ReplaceAll(s, "%%C", "\xC3\xB8");
  ReplaceAll(s, "%%237 ", "\xC3\xB8");
  ReplaceAll(s, "\\A1;", "");
  ReplaceAll(s, "\\P", "\n");
  const size_t fontPos = s.find("{\\F");
  if (fontPos != std::string::npos) {
    std::string piece = s.substr(fontPos, 100);
    const size_t semicolon = piece.find(';');
    if (semicolon != std::string::npos) piece.resize(semicolon + 1);
    ReplaceAll(s, piece, "");
    std::string kept;
    kept.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '}' && (i == 0 || s[i - 1] != '\\')) continue;
      kept.push_back(s[i]);
    }
    s = kept;
    ReplaceAll(s, "\\{", "{");
    ReplaceAll(s, "\\}", "}");
  }
  return s;
}

// ---------------------------------------------------------------- LINE

vxDbLine::vxDbLine(double x1, double y1, double z1, double x2, double y2, double z2)
    : start{x1, y1, z1}, end{x2, y2, z2} {
  selectable = true;
}

bool vxDbLine::IsKindOf(std::string_view className) const {
  return className == "vxDbLine" || vxDbObject::IsKindOf(className);
}

void vxDbLine::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "LINE", true, true);
  model->WriteString(100, "AcDbLine");
  model->WritePoint3(10, start);
  model->WritePoint3(11, end);
}

void vxDbLine::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyColour(colour, parent, context, false);
  ApplyLinetype(linetype, parent, context, false);
  vxRenderer& r = *context->renderer;
  r.Begin(vxPrimitive::Lines);
  r.Vertex(start.x, start.y, start.z);
  r.Vertex(end.x, end.y, end.z);
  r.End();
  if ((selectionFlags & 2) != 0 && parent == nullptr) {
    DrawGrip(start.x, start.y, context);
    DrawGrip(end.x, end.y, context);
  }
}

bool vxDbLine::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  minimum = {std::min(start.x, end.x), std::min(start.y, end.y), std::min(start.z, end.z)};
  maximum = {std::max(start.x, end.x), std::max(start.y, end.y), std::max(start.z, end.z)};
  return true;
}

void vxDbLine::DrawCanvas(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyLinetype(linetype, parent, context, true);
  double x1, y1, x2, y2;
  context->current.TransformPoint(start.x, start.y, start.z, x1, y1);
  context->current.TransformPoint(end.x, end.y, end.z, x2, y2);
  context->renderer->CanvasMoveTo(static_cast<int>(x1), static_cast<int>(y1));
  context->renderer->CanvasLineTo(static_cast<int>(x2), static_cast<int>(y2));
}

bool vxDbLine::InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) {
  auto outcode = [&](const vxPoint3& p) {
    int code = 0;
    if (p.x < xmin) code |= 1;
    if (p.x > xmax) code |= 2;
    if (p.y < ymin) code |= 4;
    if (p.y > ymax) code |= 8;
    return code;
  };
  const int c1 = outcode(start);
  const int c2 = outcode(end);
  if (c1 == 0 && c2 == 0) return true;
  if (!crossing) return false;
  if ((c1 & c2) != 0) return false;
  if (c1 == 0 || c2 == 0 || (c1 ^ c2) == 3 || (c1 ^ c2) == 12) return true;
  const double edges[4][4] = {{xmin, ymin, xmin, ymax}, {xmin, ymin, xmax, ymin}, {xmin, ymax, xmax, ymax}, {xmax, ymin, xmax, ymax}};
  for (const auto& e : edges) {
    double x = 0, y = 0;
    if (IntersectSegments(x, y, start.x, start.y, end.x, end.y, e[0], e[1], e[2], e[3])) return true;
  }
  return false;
}

bool vxDbLine::Move(double dx, double dy, double dz) {
  start.x += dx;
  start.y += dy;
  start.z += dz;
  end.x += dx;
  end.y += dy;
  end.z += dz;
  return true;
}

bool vxDbLine::List(std::vector<std::string>& lines) {
  ListHead(lines, "LINHA");
  lines.push_back("\tPontos: (" + FormatFixed3(start.x) + ", " + FormatFixed3(start.y) + ")-(" + FormatFixed3(end.x) + ", " +
                  FormatFixed3(end.y) + ")");
  lines.emplace_back();
  return true;
}

}  // namespace pelvarn
