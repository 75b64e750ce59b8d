#include "vuzarod/drawing/DbCurves.h"

#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DXFHelper.h"
#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/DraftingTarget.h"
#include "vuzarod/drawing/Geometry.h"

#include <algorithm>
#include <cmath>

namespace pelvarn {

namespace {
constexpr double kTwoPi = 2.0 * M_PI;

vxPixel ToPixel(const CDXFHelper* context, double x, double y) {
  double px = 0, py = 0;
  context->current.TransformPoint(x, y, 0.0, px, py);
  return {static_cast<int>(px), static_cast<int>(py)};
}

bool Finite(const vxPoint3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// a1 raised by whole turns until it is not below a0.
double UnwrapAbove(double a0, double a1) {
  if (a1 < a0) a1 += std::ceil((a0 - a1) / kTwoPi) * kTwoPi;
  while (a1 < a0) a1 += kTwoPi;
  return a1;
}

// A polyline drawn with a width: each bulged vertex draws its arc at full width, each straight
// edge longer than 0.001 goes to `band` with its two ends and its unit direction. The walk ends
// at an open polyline's last vertex, and at a closed one's bulged last vertex lying on its first.
template <typename Band>
void DrawWide(vxDbPolyline& polyline, vxDbObject* parent, CDXFHelper* context, bool canvas, Band band) {
  using Vertex = vxDbPolyline::vxPOLYVertex;
  const std::vector<Vertex>& vertices = polyline.vertices;
  const size_t n = vertices.size();
  for (size_t k = 0; k < n; ++k) {
    const Vertex& v = vertices[k];
    const bool hasNext = k + 1 < n;
    if (std::fabs(v.bulge) > 0.01) {
      const Vertex* endVertex = nullptr;
      if (hasNext) {
        endVertex = &vertices[k + 1];
      } else if (polyline.IsClosed() && std::hypot(vertices[0].x - v.x, vertices[0].y - v.y) > 0.001) {
        endVertex = &vertices[0];
      } else {
        break;
      }
      polyline.DrawBulgeArc(v, *endVertex, v.bulge, true, parent, context, canvas);
    } else if (hasNext || polyline.IsClosed()) {
      const Vertex& e = hasNext ? vertices[k + 1] : vertices[0];
      const double dx = e.x - v.x;
      const double dy = e.y - v.y;
      const double L = std::sqrt(dx * dx + dy * dy);
      if (L > 0.001) band(v, e, dx / L, dy / L);
      if (!hasNext) break;
    } else {
      break;
    }
  }
}
}  // namespace

// ---------------------------------------------------------------- LWPOLYLINE

vxDbPolyline::vxDbPolyline() { selectable = true; }

vxDbPolyline::~vxDbPolyline() { ClearVertices(); }

bool vxDbPolyline::IsKindOf(std::string_view className) const {
  return className == "vxDbPolyline" || vxDbObject::IsKindOf(className);
}

void vxDbPolyline::AddVertex(double x, double y, double bulge, double startWidth, double endWidth) {
  vertices.push_back({x, y, startWidth, endWidth, bulge});
  ++vertexCount;
}

void vxDbPolyline::ClearVertices() {
  vertices.clear();
  vertexCount = 0;
}

void vxDbPolyline::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "LWPOLYLINE", true, false);
  model->WriteString(100, "AcDbPolyline");
  model->WriteLong(90, static_cast<int32_t>(vertices.size()));
  model->WriteInt(70, flags);
  if (constantWidthFlag) model->WriteReal(43, constantWidth);
  for (const vxPOLYVertex& v : vertices) {
    model->WriteReal(10, v.x);
    model->WriteReal(20, v.y);
    if (!constantWidthFlag) {
      model->WriteReal(40, v.startWidth);
      model->WriteReal(41, v.endWidth);
    }
    if (v.bulge != 0.0) model->WriteReal(42, v.bulge);
  }
}

void vxDbPolyline::DrawBulgeArc(const vxPOLYVertex& from, const vxPOLYVertex& to, double bulge, bool full, vxDbObject*,
                                CDXFHelper* context, bool canvas) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (!(d >= 0.01)) return;
  const double s = d * bulge * 0.5;
  const double R = d * d / (8.0 * s) + s / 2.0;
  const double e = R - s;
  const double cx = from.x + dx / 2.0 - e * dy / d;
  const double cy = from.y + dy / 2.0 + e * dx / d;
  double a0 = VectorAngle(from.x - cx, from.y - cy);
  double a1 = VectorAngle(to.x - cx, to.y - cy);
  if (bulge > 0 && a1 < a0) a1 += kTwoPi;
  if (bulge < 0 && a1 > a0) a1 -= kTwoPi;
  const double sweep = a1 - a0;
  int n = 36;
  if (canvas) {
    double x0, y0, xr, yr;
    context->current.TransformPoint(0, 0, 0, x0, y0);
    context->current.TransformPoint(R, 0, 0, xr, yr);
    const double r = std::hypot(xr - x0, yr - y0);
    const double steps = std::trunc(0.3 * r * std::fabs(sweep));
    n = static_cast<int>(std::clamp(std::isfinite(steps) ? steps : 5.0, 5.0, 360.0));
  }
  const double delta = sweep / n;
  if (bulge < 0) a0 += M_PI;
  auto point = [&](double rho, int i, double& x, double& y) {
    x = cx + rho * std::cos(a0 + i * delta);
    y = cy + rho * std::sin(a0 + i * delta);
  };
  const double w = constantWidth;
  double x = 0, y = 0;
  if (!canvas) {
    vxRenderer& r = *context->renderer;
    if (w != 0.0) {
      for (int i = full ? 0 : 1; i <= (full ? 36 : 35); ++i) {
        point(R + w / 2, i, x, y);
        r.Vertex(x, y, 0);
        point(R - w / 2, i, x, y);
        r.Vertex(x, y, 0);
      }
    } else {
      for (int i = 1; i <= 35; ++i) {
        point(R, i, x, y);
        r.Vertex(x, y, 0);
      }
    }
    return;
  }
  vxRenderer& r = *context->renderer;
  if (w != 0.0) {
    for (int i = full ? 0 : 1; i < (full ? n : n - 1); ++i) {
      vxPixel corners[4];
      point(R + w / 2, i, x, y);
      corners[0] = ToPixel(context, x, y);
      point(R - w / 2, i, x, y);
      corners[1] = ToPixel(context, x, y);
      point(R - w / 2, i + 1, x, y);
      corners[2] = ToPixel(context, x, y);
      point(R + w / 2, i + 1, x, y);
      corners[3] = ToPixel(context, x, y);
      r.CanvasBrush(vxBrushStyle::Solid, 0x000000);
      r.CanvasPolygon(corners, 4);
      r.CanvasBrush(vxBrushStyle::Solid, 0xFFFFFF);
    }
  } else {
    for (int i = 1; i < n; ++i) {
      point(R, i, x, y);
      const vxPixel p = ToPixel(context, x, y);
      r.CanvasLineTo(p.x, p.y);
    }
  }
}

void vxDbPolyline::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyColour(colour, parent, context, false);
  ApplyLinetype(linetype, parent, context, false);
  vxRenderer& r = *context->renderer;
  const double w = constantWidth;
  const size_t n = vertices.size();
  if (w != 0.0) {
    r.Begin(vxPrimitive::TriangleStrip);
    DrawWide(*this, parent, context, false,
             [&](const vxPOLYVertex& v, const vxPOLYVertex& e, double ux, double uy) {
               const double c = uy * 0.5;
               const double b = ux * 0.5;
               r.Vertex(v.x + c * w, v.y - b * w, 0);
               r.Vertex(v.x - c * w, v.y + b * w, 0);
               r.Vertex(e.x + c * w, e.y - b * w, 0);
               r.Vertex(e.x - c * w, e.y + b * w, 0);
             });
  } else {
    r.Begin(vxPrimitive::LineStrip);
    for (size_t k = 0; k < n; ++k) {
      const vxPOLYVertex& v = vertices[k];
      r.Vertex(v.x, v.y, 0);
      if (std::fabs(v.bulge) > 0.01) {
        if (k + 1 < n) {
          DrawBulgeArc(v, vertices[k + 1], v.bulge, false, parent, context, false);
        } else if (IsClosed() && std::hypot(vertices[0].x - v.x, vertices[0].y - v.y) > 0.001) {
          DrawBulgeArc(v, vertices[0], v.bulge, false, parent, context, false);
        }
      }
    }
    if (IsClosed() && n > 0) r.Vertex(vertices[0].x, vertices[0].y, 0);
  }
  r.End();
  r.LineWidth(1.0f);
}

void vxDbPolyline::DrawCanvas(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyLinetype(linetype, parent, context, true);
  vxRenderer& r = *context->renderer;
  const double w = constantWidth;
  const size_t n = vertices.size();
  if (w != 0.0) {
    DrawWide(*this, parent, context, true,
             [&](const vxPOLYVertex& v, const vxPOLYVertex& e, double ux, double uy) {
               const double hx = uy * w / 2;
               const double hy = ux * w / 2;
               vxPixel corners[4] = {ToPixel(context, v.x + hx, v.y - hy), ToPixel(context, v.x - hx, v.y + hy),
                                     ToPixel(context, e.x - hx, e.y + hy), ToPixel(context, e.x + hx, e.y - hy)};
               r.CanvasBrush(vxBrushStyle::Solid, 0x000000);
               r.CanvasPolygon(corners, 4);
               r.CanvasBrush(vxBrushStyle::Solid, 0xFFFFFF);
             });
  } else if (n > 0) {
    const vxPixel first = ToPixel(context, vertices[0].x, vertices[0].y);
    r.CanvasMoveTo(first.x, first.y);
    for (size_t k = 0; k < n; ++k) {
      const vxPOLYVertex& v = vertices[k];
      if (std::fabs(v.bulge) > 0.01) {
        if (k + 1 < n) {
          DrawBulgeArc(v, vertices[k + 1], v.bulge, false, parent, context, true);
        } else if (IsClosed()) {
          DrawBulgeArc(v, vertices[0], v.bulge, false, parent, context, true);
        }
      }
      if (k + 1 < n) {
        const vxPixel p = ToPixel(context, vertices[k + 1].x, vertices[k + 1].y);
        r.CanvasLineTo(p.x, p.y);
      }
    }
    if (IsClosed()) r.CanvasLineTo(first.x, first.y);
  }
  r.CanvasPenWidth(1);
}

bool vxDbPolyline::Explode(vxDraftingTarget* drafting) {
  if (drafting == nullptr) return false;
  drafting->SetLayer(layer);
  const size_t n = vertices.size();
  for (size_t k = 0; k + 1 < n; ++k) {
    drafting->AddLine(vertices[k].x, vertices[k].y, vertices[k + 1].x, vertices[k + 1].y, colour, "BYLAYER");
  }
  if (IsClosed() && n > 0) {
    drafting->AddLine(vertices[n - 1].x, vertices[n - 1].y, vertices[0].x, vertices[0].y, colour, "BYLAYER");
  }
  return true;
}

bool vxDbPolyline::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  if (vertices.empty()) return false;
  minimum = {vertices[0].x, vertices[0].y, 0.0};
  maximum = minimum;
  for (const vxPOLYVertex& v : vertices) {
    minimum.x = std::min(minimum.x, v.x);
    minimum.y = std::min(minimum.y, v.y);
    maximum.x = std::max(maximum.x, v.x);
    maximum.y = std::max(maximum.y, v.y);
  }
  return true;
}

bool vxDbPolyline::InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) {
  if (vertices.empty()) return true;
  bool all = true;
  bool any = false;
  for (const vxPOLYVertex& v : vertices) {
    const bool inside = xmin <= v.x && v.x <= xmax && ymin <= v.y && v.y <= ymax;
    all = all && inside;
    any = any || inside;
  }
  return crossing ? any : all;
}

bool vxDbPolyline::Move(double dx, double dy, double) {
  for (vxPOLYVertex& v : vertices) {
    v.x += dx;
    v.y += dy;
  }
  return true;
}

bool vxDbPolyline::List(std::vector<std::string>& lines) {
  ListHead(lines, "LWPOLYLINE");
  if (!name.empty()) lines.push_back("\tBloco: " + name);
  if (constantWidth != 0.0) lines.push_back("\tWidth: " + FormatFixed3(constantWidth));
  for (const vxPOLYVertex& v : vertices) {
    std::string line = "\tPonto: (" + FormatFixed3(v.x) + ", " + FormatFixed3(v.y) + ")";
    if (v.bulge != 0.0) line += " Bulge: " + FormatFixed3(v.bulge);
    lines.push_back(line);
  }
  lines.emplace_back();
  return true;
}

// ---------------------------------------------------------------- POLYLINE and VERTEX

vxDb2dPolyline::vxDb2dPolyline() { selectable = true; }

bool vxDb2dPolyline::IsKindOf(std::string_view className) const {
  return className == "vxDb2dPolyline" || vxDbObject::IsKindOf(className);
}

void vxDb2dPolyline::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "POLYLINE", true, true);
  model->WriteString(100, "AcDb2dPolyline");
  model->WritePoint3(10, {0.0, 0.0, 0.0});
  model->WriteInt(70, flags);
  model->WriteInt(75, curveType);
}

namespace {
// The vertices drawn by an old-style polyline: the VERTEX objects with flags 8 that follow it
// up to its SEQEND.
std::vector<const vxDb2dVertex*> DrawnVertices(const vxDb2dPolyline* polyline, const CDXFHelper* context) {
  std::vector<const vxDb2dVertex*> result;
  if (context->model == nullptr) return result;
  const int start = context->model->IndexOf(polyline);
  if (start < 0) return result;
  for (int i = start; i < context->model->Count(); ++i) {
    const vxDbObject* object = context->model->At(i);
    if (object == nullptr) continue;
    if (object->IsKindOf("vxDbSequenceEnd")) break;
    if (object->IsKindOf("vxDb2dVertex")) {
      const auto* vertex = static_cast<const vxDb2dVertex*>(object);
      if (vertex->flags == 8) result.push_back(vertex);
    }
  }
  return result;
}
}  // namespace

void vxDb2dPolyline::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyColour(colour, parent, context, false);
  ApplyLinetype(linetype, parent, context, false);
  vxRenderer& r = *context->renderer;
  r.Begin(vxPrimitive::LineStrip);
  for (const vxDb2dVertex* vertex : DrawnVertices(this, context)) r.Vertex(vertex->point.x, vertex->point.y, vertex->point.z);
  r.End();
}

void vxDb2dPolyline::DrawCanvas(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyLinetype(linetype, parent, context, true);
  bool first = true;
  for (const vxDb2dVertex* vertex : DrawnVertices(this, context)) {
    const vxPixel p = ToPixel(context, vertex->point.x, vertex->point.y);
    if (first) {
      context->renderer->CanvasMoveTo(p.x, p.y);
      first = false;
    } else {
      context->renderer->CanvasLineTo(p.x, p.y);
    }
  }
}

bool vxDb2dPolyline::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  minimum.x = extentsMinimum.x;
  minimum.y = extentsMinimum.y;
  maximum.x = extentsMaximum.x;
  maximum.y = extentsMaximum.y;
  return true;
}

bool vxDb2dPolyline::InWindow(double xmin, double ymin, double xmax, double ymax, bool) {
  return extentsMinimum.x >= xmin && extentsMaximum.x <= xmax && extentsMinimum.y >= ymin && extentsMaximum.y <= ymax;
}

bool vxDb2dPolyline::Move(double dx, double dy, double dz) {
  for (vxDb2dVertex* vertex : vertexList) {
    vertex->point.x += dx;
    vertex->point.y += dy;
    vertex->point.z += dz;
  }
  return true;
}

vxDb2dVertex::vxDb2dVertex() = default;

bool vxDb2dVertex::IsKindOf(std::string_view className) const {
  return className == "vxDb2dVertex" || vxDbObject::IsKindOf(className);
}

void vxDb2dVertex::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "VERTEX", true, true);
  model->WriteString(100, "AcDbVertex");
  model->WriteString(100, "AcDb2dVertex");
  model->WritePoint3(10, point);
  model->WriteInt(70, flags);
}

bool vxDb2dVertex::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  minimum.x = maximum.x = point.x;
  minimum.y = maximum.y = point.y;
  return true;
}

// ---------------------------------------------------------------- CIRCLE

vxDbCircle::vxDbCircle() { selectable = true; }

bool vxDbCircle::IsKindOf(std::string_view className) const {
  return className == "vxDbCircle" || vxDbObject::IsKindOf(className);
}

void vxDbCircle::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "CIRCLE", true, true);
  model->WriteString(100, "AcDbCircle");
  model->WritePoint3(10, centre);
  model->WriteReal(40, radius);
}

void vxDbCircle::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyColour(colour, parent, context, false);
  ApplyLinetype(linetype, parent, context, false);
  vxRenderer& r = *context->renderer;
  r.Begin(vxPrimitive::LineStrip);
  for (int i = 0; i <= 36; ++i) {
    const double a = i * M_PI / 18.0;
    r.Vertex(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0);
  }
  r.End();
}

void vxDbCircle::DrawCanvas(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyLinetype(linetype, parent, context, true);
  const vxPixel a = ToPixel(context, centre.x - radius, centre.y - radius);
  const vxPixel b = ToPixel(context, centre.x + radius, centre.y + radius);
  context->renderer->CanvasBrush(vxBrushStyle::Clear, 0xFFFFFF);
  context->renderer->CanvasEllipse(a.x, a.y, b.x, b.y);
}

bool vxDbCircle::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  minimum = {centre.x - radius, centre.y - radius, centre.z};
  maximum = {centre.x + radius, centre.y + radius, centre.z};
  return true;
}

bool vxDbCircle::InWindow(double xmin, double ymin, double xmax, double ymax, bool) {
  const double R = BoxRadius();
  return centre.x - R >= xmin && centre.x + R <= xmax && centre.y - R >= ymin && centre.y + R <= ymax;
}

bool vxDbCircle::Move(double dx, double dy, double dz) {
  centre.x += dx;
  centre.y += dy;
  centre.z += dz;
  return true;
}

bool vxDbCircle::List(std::vector<std::string>& lines) {
  ListHead(lines, "C\xC3\x8DRCULO");
  lines.push_back("\tCentro: (" + FormatFixed3(centre.x) + ", " + FormatFixed3(centre.y) + ")");
  lines.push_back("\tRaio: " + FormatFixed3(radius));
  lines.emplace_back();
  return true;
}

// ---------------------------------------------------------------- ARC

vxDbArc::vxDbArc() = default;

bool vxDbArc::IsKindOf(std::string_view className) const {
  return className == "vxDbArc" || vxDbObject::IsKindOf(className);
}

void vxDbArc::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "ARC", true, true);
  model->WriteString(100, "AcDbCircle");
  model->WritePoint3(10, centre);
  model->WriteReal(40, arcRadius);
  model->WriteString(100, "AcDbArc");
  model->WriteReal(50, startAngle);
  model->WriteReal(51, endAngle);
}

void vxDbArc::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyColour(colour, parent, context, false);
  ApplyLinetype(linetype, parent, context, false);
  const double a0 = startAngle * M_PI / 180.0;
  double a1 = endAngle * M_PI / 180.0;
  if (!std::isfinite(a0) || !std::isfinite(a1)) return;
  a1 = UnwrapAbove(a0, a1);
  const double delta = (a1 - a0) / 36.0;
  vxRenderer& r = *context->renderer;
  ApplyColour(colour, parent, context, false);
  r.Begin(vxPrimitive::LineStrip);
  for (int i = 0; i <= 36; ++i) {
    r.Vertex(centre.x + arcRadius * std::cos(a0 + i * delta), centre.y + arcRadius * std::sin(a0 + i * delta), 0);
  }
  r.End();
}

void vxDbArc::DrawCanvas(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  const double R = arcRadius;
  const double a0 = startAngle * M_PI / 180.0;
  const double a1 = endAngle * M_PI / 180.0;
  const vxPixel p1 = ToPixel(context, centre.x - R, centre.y - R);
  const vxPixel p2 = ToPixel(context, centre.x + R, centre.y + R);
  const vxPixel p3 = ToPixel(context, centre.x + R * std::cos(a0), centre.y + R * std::sin(a0));
  const vxPixel p4 = ToPixel(context, centre.x + R * std::cos(a1), centre.y + R * std::sin(a1));
  ApplyLinetype(linetype, parent, context, true);
  context->renderer->CanvasArc(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
}

bool vxDbArc::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  minimum = {centre.x - arcRadius, centre.y - arcRadius, centre.z};
  maximum = {centre.x + arcRadius, centre.y + arcRadius, centre.z};
  return true;
}

bool vxDbArc::List(std::vector<std::string>& lines) {
  ListHead(lines, "ARCO");
  lines.push_back("\tCentro: (" + FormatFixed3(centre.x) + ", " + FormatFixed3(centre.y) + ")");
  lines.push_back("\tRaio: " + FormatFixed3(arcRadius));
  lines.push_back("\t\xC3\x82ngulos inicial e final: " + FormatFixed3(startAngle) + " - " + FormatFixed3(endAngle));
  lines.emplace_back();
  return true;
}

// ---------------------------------------------------------------- ELLIPSE

vxDbEllipse::vxDbEllipse() { selectable = true; }

bool vxDbEllipse::IsKindOf(std::string_view className) const {
  return className == "vxDbEllipse" || vxDbObject::IsKindOf(className);
}

void vxDbEllipse::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "ELLIPSE", true, true);
  model->WriteString(100, "AcDbEllipse");
  model->WritePoint3(10, centre);
  model->WritePoint3(11, majorAxis);
  model->WriteReal(40, ratio);
  model->WriteReal(41, startParameter);
  model->WriteReal(42, endParameter);
}

void vxDbEllipse::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  const double L = std::hypot(majorAxis.x, majorAxis.y);
  if (!(L > 0.0)) return;  // no direction: nothing to draw
  double theta = std::acos(std::clamp(majorAxis.x / L, -1.0, 1.0));
  if (majorAxis.y < 0) theta = kTwoPi - theta;
  vxRenderer& r = *context->renderer;
  r.PushMatrix();
  r.Translate(centre.x, centre.y, 0);
  r.Rotate(theta * 180.0 / M_PI);
  r.Translate(-centre.x, -centre.y, 0);
  ApplyColour(colour, parent, context, false);
  r.Begin(vxPrimitive::LineStrip);
  for (int i = 0; i <= 36; ++i) {
    const double t = startParameter + i * (endParameter - startParameter) / 36.0;
    r.Vertex(centre.x + L * std::cos(t), centre.y + L * ratio * std::sin(t), 0);
  }
  r.End();
  r.PopMatrix();
}

void vxDbEllipse::DrawCanvas(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyLinetype(linetype, parent, context, true);
  const double L = std::hypot(majorAxis.x, majorAxis.y);
  vxPixel a, b;
  if (std::fabs(majorAxis.y) < std::fabs(majorAxis.x)) {
    a = ToPixel(context, centre.x - L, centre.y - L * ratio);
    b = ToPixel(context, centre.x + L, centre.y + L * ratio);
  } else {
    a = ToPixel(context, centre.x - L * ratio, centre.y - L);
    b = ToPixel(context, centre.x + L * ratio, centre.y + L);
  }
  context->renderer->CanvasBrush(vxBrushStyle::Clear, 0xFFFFFF);
  context->renderer->CanvasEllipse(a.x, a.y, b.x, b.y);
}

bool vxDbEllipse::GetExtents(vxPoint3&, vxPoint3&) { return false; }
bool vxDbEllipse::InWindow(double, double, double, double, bool) { return false; }
bool vxDbEllipse::Move(double, double, double) { return false; }

// ---------------------------------------------------------------- POINT

vxDbPoint::vxDbPoint(double x, double y, double z) : position{x, y, z} {}

bool vxDbPoint::IsKindOf(std::string_view className) const {
  return className == "vxDbPoint" || vxDbObject::IsKindOf(className);
}

void vxDbPoint::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "POINT", true, true);
  model->WriteString(100, "AcDbPoint");
  model->WritePoint3(10, position);
}

bool vxDbPoint::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  minimum.x = position.x - 0.001;
  minimum.y = position.y - 0.001;
  maximum.x = position.x + 0.001;
  maximum.y = position.y + 0.001;
  return true;
}

bool vxDbPoint::InWindow(double xmin, double ymin, double xmax, double ymax, bool) {
  return xmin <= position.x && position.x <= xmax && ymin <= position.y && position.y <= ymax;
}

bool vxDbPoint::Move(double dx, double dy, double dz) {
  position.x += dx;
  position.y += dy;
  position.z += dz;
  return true;
}

// ---------------------------------------------------------------- TRACE

vxDbTrace::vxDbTrace() { selectable = true; }

bool vxDbTrace::IsKindOf(std::string_view className) const {
  return className == "vxDbTrace" || vxDbObject::IsKindOf(className);
}

bool vxDbTrace::IsDegenerateArrow() const {
  const bool anyNonFinite = !Finite(corners[0]) || !Finite(corners[1]) || !Finite(corners[2]) || !Finite(corners[3]);
  if (arrowHead) return anyNonFinite;
  return Finite(corners[0]) && !Finite(corners[1]) && !Finite(corners[2]) && !Finite(corners[3]);
}

void vxDbTrace::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "TRACE", true, false);
  model->WriteString(100, "AcDbTrace");
  model->WritePoint3(10, corners[0]);
  model->WritePoint3(11, corners[1]);
  model->WritePoint3(12, corners[2]);
  model->WritePoint3(13, corners[3]);
}

void vxDbTrace::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  vxRenderer& r = *context->renderer;
  ApplyColour(colour, parent, context, false);
  r.Begin(vxPrimitive::TriangleStrip);
  for (int i = 0; i < 3; ++i) r.Vertex(corners[i].x, corners[i].y, corners[i].z);
  const vxPoint3& c3 = corners[2];
  const vxPoint3& c4 = corners[3];
  if (!(c4.x == c3.x && c4.y == c3.y && c4.z == c3.z)) r.Vertex(c4.x, c4.y, c4.z);
  r.End();
}

void vxDbTrace::DrawCanvas(vxDbObject*, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  vxPixel points[4] = {ToPixel(context, corners[0].x, corners[0].y), ToPixel(context, corners[1].x, corners[1].y),
                       ToPixel(context, corners[3].x, corners[3].y), ToPixel(context, corners[2].x, corners[2].y)};
  context->renderer->CanvasBrush(vxBrushStyle::Solid, 0x000000);
  context->renderer->CanvasPolygon(points, 4);
  context->renderer->CanvasBrush(vxBrushStyle::Solid, 0xFFFFFF);
}

bool vxDbTrace::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  minimum = corners[0];
  maximum = corners[0];
  for (const vxPoint3& c : corners) {
    minimum = {std::min(minimum.x, c.x), std::min(minimum.y, c.y), std::min(minimum.z, c.z)};
    maximum = {std::max(maximum.x, c.x), std::max(maximum.y, c.y), std::max(maximum.z, c.z)};
  }
  return true;
}

bool vxDbTrace::InWindow(double xmin, double ymin, double xmax, double ymax, bool) {
  for (const vxPoint3& c : corners) {
    if (!(xmin <= c.x && c.x <= xmax && ymin <= c.y && c.y <= ymax)) return false;
  }
  return true;
}

bool vxDbTrace::Move(double dx, double dy, double dz) {
  for (vxPoint3& c : corners) {
    c.x += dx;
    c.y += dy;
    c.z += dz;
  }
  return true;
}

}  // namespace pelvarn
